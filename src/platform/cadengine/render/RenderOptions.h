// What a caller of the renderer chooses: background, device resolution, line weights, what a
// print leaves out.
#pragma once

#include <QColor>
#include <QtGlobal>

namespace render {

struct RenderOptions {
    /// Colour behind the drawing; colour 7 draws in black on a light background, white on a
    /// dark one. For a paper layout it is the colour of the paper sheet.
    QColor background = Qt::white;
    /// Colour around the paper sheet of a layout (screen only; exports draw the page alone).
    QColor paperSurround = QColor(160, 160, 160);
    /// Draws the sheet's shadow around a paper layout.
    bool paperShadow = false;
    /// Device dots per inch: sizes given in millimetres (line weights) or in screen pixels
    /// (point markers) are converted with it.
    double dpi = 96;
    /// Draws line weights at their width; otherwise every line is one device pixel.
    bool lineWeights = true;
    /// Leaves out what is not printed: layers that are not printable, construction entities.
    bool printing = false;
    bool antialias = true;
    /// Most entities one pass draws, those inside block references included (a hatch counts
    /// its pieces): nested references multiply, and a small file can ask for billions. A
    /// pass stops there.
    qint64 maxEntities = 2'000'000;
};

}  // namespace render
