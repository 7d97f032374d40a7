// Strokes on a raster canvas: line weights, dashes and the order of batched pens.
#include "platform/cadengine/render/Canvas.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace render;

namespace {

// A fresh 200 × 40 white image for each stroke test.
QImage Blank() {
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// With antialiasing off a stroke either inks a pixel or leaves it white, which lets the tests
// count pixels exactly.
RenderOptions Crisp() {
    RenderOptions o;
    o.antialias = false;
    return o;
}

// Counts the pixels darker than mid-gray in one column; for a horizontal stroke crossing x, that
// count is its thickness in pixels.
int DarkPixelsInColumn(const QImage& image, int x) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) n += qGray(image.pixel(x, y)) < 128;
    return n;
}

}  // namespace

// y = 20.5 puts a one-pixel line on row 20. "A,10,-10" inks x 0–10, 20–30 and 40–50 and leaves
// 10–20, 30–40 and 50–60 blank. At scale 2, "A,5,-5" gives the same 10-pixel dashes. Half-pixel
// dashes are drawn as a continuous line, so columns 0 to 199 all hold ink.
TEST(Canvas, DashesFollowTheLineTypeScaledToTheDevice) {
    const struct {
        const char* definition;
        double scale;
        std::vector<int> inked, blank;
    } cases[] = {
        {"A,10,-10", 1, {2, 8, 22, 28, 45}, {12, 18, 32, 38, 55}},
        {"A,5,-5", 2, {2, 8, 22, 28, 45}, {12, 18, 32, 38, 55}},  // 10 device pixels a dash
        {"A,0.5,-0.5", 1, {0, 1, 2, 3, 50, 199}, {}},             // too fine: continuous
    };
    for (const auto& c : cases) {
        QImage image = Blank();
        QPainter painter(&image);
        const DashPattern dashes = ParseDashes(QString::fromUtf8(c.definition));
        {
            // The canvas is destroyed before painter.end() and before any pixel is read.
            Canvas canvas(painter, Crisp());
            canvas.stroke(QPolygonF{{0, 20.5}, {200, 20.5}}, Style{Qt::black, 0, &dashes, 1},
                          c.scale);
        }
        painter.end();
        for (int x : c.inked)
            EXPECT_GT(DarkPixelsInColumn(image, x), 0) << c.definition << " " << x;
        for (int x : c.blank)
            EXPECT_EQ(DarkPixelsInColumn(image, x), 0) << c.definition << " " << x;
    }
}

// dpi 101.6 gives 101.6 / 25.4 = 4 pixels a millimetre. Weight 100 with line weights on gives 4
// rows, one millimetre, so weights count hundredths of a millimetre. Weight 0, or line weights
// turned off, gives one row.
TEST(Canvas, LineWeightsAreMillimetresAtTheDeviceResolution) {
    for (const auto& [weight, lineWeights, rows] :
         {std::tuple{0, true, 1}, std::tuple{100, true, 4}, std::tuple{100, false, 1}}) {
        QImage image = Blank();
        QPainter painter(&image);
        RenderOptions o = Crisp();
        o.lineWeights = lineWeights;
        o.dpi = 101.6;  // 4 pixels per millimetre
        {
            Canvas canvas(painter, o);
            canvas.stroke(QPolygonF{{20, 20.5}, {180, 20.5}}, Style{Qt::black, weight, nullptr, 1},
                          1.0);
        }
        painter.end();
        EXPECT_EQ(DarkPixelsInColumn(image, 100), rows) << weight << lineWeights;
    }
}

// The thick red and blue lines cross at (100, 20), where the later blue must show. The thin red
// line at y = 30 is drawn last, in the same color as the first, and must lie over the blue. So
// strokes keep the order they were given even when a color repeats.
TEST(Canvas, LaterPensDrawOverEarlierOnes) {
    QImage image = Blank();
    QPainter painter(&image);
    {
        Canvas canvas(painter, Crisp());
        canvas.stroke(QPolygonF{{0, 20}, {200, 20}}, Style{Qt::red, 50, nullptr, 1}, 1.0);
        canvas.stroke(QPolygonF{{100, 0}, {100, 40}}, Style{Qt::blue, 50, nullptr, 1}, 1.0);
        canvas.stroke(QPolygonF{{0, 30}, {200, 30}}, Style{Qt::red, 0, nullptr, 1}, 1.0);
    }
    painter.end();
    EXPECT_EQ(image.pixelColor(100, 20), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(100, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(50, 20), QColor(Qt::red));
}
