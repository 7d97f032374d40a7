// Drawers of texts: single-line texts in their style's font, window-font texts, multiline
// texts and attribute definitions, each read through its own property numbers.
#include "platform/cadengine/render/DrawContext.h"

namespace render {

namespace {

/// Below this height on the device a text is not drawn (screen pixels).
constexpr double kMinTextPixels = 0.7;

// Each table names the property that holds each text field for one entity kind. A zero slot means
// that kind lacks the field, and ReadText then leaves the default: window and multiline texts have
// no oblique angle.
constexpr TextProps kText{LC_PROP_TEXT_STR,   LC_PROP_TEXT_STYLE,   LC_PROP_TEXT_X,
                          LC_PROP_TEXT_Y,     LC_PROP_TEXT_H,       LC_PROP_TEXT_WSCALE,
                          LC_PROP_TEXT_ANGLE, LC_PROP_TEXT_OBLIQUE, LC_PROP_TEXT_ALIGN};
constexpr TextProps kTextWin{
    LC_PROP_TEXTW_STR,  LC_PROP_TEXTW_STYLE,  LC_PROP_TEXTW_X,     LC_PROP_TEXTW_Y,
    LC_PROP_TEXTW_H,    LC_PROP_TEXTW_WSCALE, LC_PROP_TEXTW_ANGLE, 0,
    LC_PROP_TEXTW_ALIGN};
constexpr TextProps kMText{
    LC_PROP_MTEXT_STR,  LC_PROP_MTEXT_STYLE,  LC_PROP_MTEXT_X,     LC_PROP_MTEXT_Y,
    LC_PROP_MTEXT_H,    LC_PROP_MTEXT_WSCALE, LC_PROP_MTEXT_ANGLE, 0,
    LC_PROP_MTEXT_ALIGN};

}  // namespace

// Builds a text description from the entity's properties through a table. The style, width scale
// and oblique angle are read only when their property number is nonzero. The font comes from
// pass.styles through the style handle.
TextSpec ReadText(Pass& pass, lcHandle e, const TextProps& props) {
    TextSpec s;
    s.text = lcPropGetStr(e, props.str);
    if (props.style) s.font = pass.styles.fontOf(lcPropGetHandle(e, props.style));
    s.x = lcPropGetFloat(e, props.x);
    s.y = lcPropGetFloat(e, props.y);
    s.height = lcPropGetFloat(e, props.height);
    if (props.widthScale) s.widthScale = lcPropGetFloat(e, props.widthScale);
    s.angle = lcPropGetFloat(e, props.angle);
    if (props.oblique) s.oblique = lcPropGetFloat(e, props.oblique);
    s.align = lcPropGetInt(e, props.align);
    return s;
}

// Skips empty text, and text whose height on the device (height × frame.scale) is under 0.7 of a
// canvas pixel. PlaceText gives the font and the font-to-world transform, which is chained with
// the frame's, and the text is drawn at the font origin. save and restore keep the transform, font
// and pen from leaking into later drawing.
void PaintText(Pass& pass, const Frame& frame, const TextSpec& textSpec, const QColor& color) {
    if (textSpec.text.isEmpty() ||
        textSpec.height * frame.scale < kMinTextPixels * pass.canvas.pixel())
        return;
    const TextPlacement placed = PlaceText(textSpec);
    QPainter& painter = pass.canvas.painter();
    painter.save();
    painter.setTransform(placed.fontToWorld * frame.toDevice);
    painter.setFont(placed.font);
    painter.setPen(color);
    painter.drawText(QPointF(0, 0), textSpec.text);
    painter.restore();
}

void DrawText(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    PaintText(pass, frame, ReadText(pass, e, kText), style.color);
}

// Bold and italic exist only for window texts, so they are set after the shared ReadText.
void DrawTextWin(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    TextSpec s = ReadText(pass, e, kTextWin);
    s.bold = lcPropGetBool(e, LC_PROP_TEXTW_BOLD);
    s.italic = lcPropGetBool(e, LC_PROP_TEXTW_ITALIC);
    PaintText(pass, frame, s, style.color);
}

// MultilineText splits the text into one description per line using the box width. Each line goes
// through PaintText on its own, so the size threshold applies per line.
void DrawMText(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    for (const TextSpec& line :
         MultilineText(ReadText(pass, e, kMText), lcPropGetFloat(e, LC_PROP_MTEXT_BOXW)))
        PaintText(pass, frame, line, style.color);
}

// Attribute definitions take the single-line path with their own property table.
void DrawAttDef(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    PaintText(pass, frame, ReadText(pass, e, kAttDefProps), style.color);
}

}  // namespace render
