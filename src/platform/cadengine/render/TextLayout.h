// Text placement with real fonts: the fonts of text styles, the alignment codes, the box of a
// text and the map from font coordinates to the drawing. Layout rules that measure texts
// (fall-backs of the profile sheet, frames around labels) and the renderer use the same
// figures, so screen and paper agree.
#pragma once

#include <QFont>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <vector>

namespace render {

/// Where the insertion point lies on a text, as fractions of its box: fx of the width from
/// the left end, fy of the height above the base line. The alignment codes (LC_TA_*):
///
/// | code | across | up                          | on the profile sheet                     |
/// |------|--------|-----------------------------|------------------------------------------|
/// | 0    | left   | base line                   | most labels                              |
/// | 1    | centre | base line                   | lengths, spans, support numbers          |
/// | 2    | right  | base line                   | altitudes ending at a point, plane label |
/// | 3    | left   | middle (half height above)  | vertical partial distances fallen back   |
/// | 4    | centre | middle                      | partial distances centred in their span  |
/// | 5    | right  | middle                      |                                          |
/// | 6    | left   | top (the height above)      | title, lowered altitudes, support texts  |
/// | 7    | centre | top                         |                                          |
/// | 8    | right  | top                         |                                          |
/// | 9-11 | l/c/r  | bottom line, under the base |                                          |
/// | 12   | centre | middle with the descenders  |                                          |
///
/// The height of a text is the height of its capitals, as in every CAD program and DXF; its
/// box runs from the base line to that height above it, the width being the font's advance at
/// that height. The engine measures texts the same way (text width and extents), so what the
/// renderer draws fills the box the engine reports. Any other code reads as 0.
struct TextAlign {
    double fx = 0;
    double fy = 0;
};
TextAlign AlignOf(int code);

/// One line of text as the engine holds it (angles in radians).
struct TextSpec {
    QString text;
    QString font = QStringLiteral("Arial");
    bool bold = false;
    bool italic = false;
    double x = 0, y = 0;  ///< insertion point
    double height = 1;
    double widthScale = 1;
    double angle = 0;
    double oblique = 0;
    int align = 0;
};

/// A text laid out in the drawing.
struct TextPlacement {
    QFont font;              ///< at the reference size the map starts from
    QTransform fontToWorld;  ///< font pixels (y down, base line start at 0, 0) to the drawing
    double width = 0;        ///< along the base line, width factor included
    QPolygonF box;           ///< corners: base line start and end, then the cap line end and start
};

/// The font of a text style's font name at the reference size ("Arial" is met by the
/// metric-compatible Liberation Sans).
QFont FontFor(const QString& family, bool bold = false, bool italic = false);

/// The width of text at that height in that font (width factor 1), in drawing units.
double TextWidth(const QString& text, const QString& family, double height, bool bold = false,
                 bool italic = false);

TextPlacement PlaceText(const TextSpec& textSpec);

/// The lines of a multiline text: its "\n" lines, wrapped at boxWidth when it is above 0,
/// one under the other (base lines 1.5 heights apart) with the top of the block on the
/// insertion point, each line aligned left, centre or right as the code's column says.
std::vector<TextSpec> MultilineText(const TextSpec& textSpec, double boxWidth);

}  // namespace render
