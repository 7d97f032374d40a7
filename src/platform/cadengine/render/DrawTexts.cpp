// Drawers of texts: single-line texts in their style's font, window-font texts, multiline
// texts and attribute definitions.
#include "platform/cadengine/render/DrawContext.h"

namespace render {

namespace {

/// Below this height on the device a text is not drawn (screen pixels).
constexpr double kMinTextPixels = 0.7;

}  // namespace

void PaintText(Pass& pass, const Frame& frame, const TextSpec& spec, const QColor& color) {
    if (spec.text.isEmpty() || spec.height * frame.scale < kMinTextPixels * pass.canvas.pixel()) return;
    const TextPlacement placed = PlaceText(spec);
    QPainter& painter = pass.canvas.painter();
    painter.save();
    painter.setTransform(placed.fontToWorld * frame.toDevice);
    painter.setFont(placed.font);
    painter.setPen(color);
    painter.drawText(QPointF(0, 0), spec.text);
    painter.restore();
}

void DrawText(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    TextSpec s;
    s.text = lcPropGetStr(e, LC_PROP_TEXT_STR);
    s.font = pass.styles.fontOf(lcPropGetHandle(e, LC_PROP_TEXT_STYLE));
    s.x = lcPropGetFloat(e, LC_PROP_TEXT_X);
    s.y = lcPropGetFloat(e, LC_PROP_TEXT_Y);
    s.height = lcPropGetFloat(e, LC_PROP_TEXT_H);
    s.widthScale = lcPropGetFloat(e, LC_PROP_TEXT_WSCALE);
    s.angle = lcPropGetFloat(e, LC_PROP_TEXT_ANGLE);
    s.oblique = lcPropGetFloat(e, LC_PROP_TEXT_OBLIQUE);
    s.align = lcPropGetInt(e, LC_PROP_TEXT_ALIGN);
    PaintText(pass, frame, s, style.color);
}

void DrawTextWin(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    TextSpec s;
    s.text = lcPropGetStr(e, LC_PROP_TEXTW_STR);
    s.font = pass.styles.fontOf(lcPropGetHandle(e, LC_PROP_TEXTW_STYLE));
    s.bold = lcPropGetBool(e, LC_PROP_TEXTW_BOLD);
    s.italic = lcPropGetBool(e, LC_PROP_TEXTW_ITALIC);
    s.x = lcPropGetFloat(e, LC_PROP_TEXTW_X);
    s.y = lcPropGetFloat(e, LC_PROP_TEXTW_Y);
    s.height = lcPropGetFloat(e, LC_PROP_TEXTW_H);
    s.widthScale = lcPropGetFloat(e, LC_PROP_TEXTW_WSCALE);
    s.angle = lcPropGetFloat(e, LC_PROP_TEXTW_ANGLE);
    s.align = lcPropGetInt(e, LC_PROP_TEXTW_ALIGN);
    PaintText(pass, frame, s, style.color);
}

void DrawMText(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    TextSpec s;
    s.text = lcPropGetStr(e, LC_PROP_MTEXT_STR);
    s.font = pass.styles.fontOf(lcPropGetHandle(e, LC_PROP_MTEXT_STYLE));
    s.x = lcPropGetFloat(e, LC_PROP_MTEXT_X);
    s.y = lcPropGetFloat(e, LC_PROP_MTEXT_Y);
    s.height = lcPropGetFloat(e, LC_PROP_MTEXT_H);
    s.widthScale = lcPropGetFloat(e, LC_PROP_MTEXT_WSCALE);
    s.angle = lcPropGetFloat(e, LC_PROP_MTEXT_ANGLE);
    s.align = lcPropGetInt(e, LC_PROP_MTEXT_ALIGN);
    for (const TextSpec& line : MultilineText(s, lcPropGetFloat(e, LC_PROP_MTEXT_BOXW)))
        PaintText(pass, frame, line, style.color);
}

void DrawAttDef(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    TextSpec s;
    s.text = lcPropGetStr(e, LC_PROP_ATTDEF_TAG);
    s.x = lcPropGetFloat(e, LC_PROP_ATTDEF_X);
    s.y = lcPropGetFloat(e, LC_PROP_ATTDEF_Y);
    s.height = lcPropGetFloat(e, LC_PROP_ATTDEF_H);
    s.angle = lcPropGetFloat(e, LC_PROP_ATTDEF_ANGLE);
    s.align = lcPropGetInt(e, LC_PROP_ATTDEF_ALIGN);
    PaintText(pass, frame, s, style.color);
}

}  // namespace render
