// The drawing and pictures of the rendering tests.
#include "RenderFixture.h"

#include "platform/cadengine/render/Renderer.h"

#include <QPainter>

using namespace render;

// Starts the engine, makes an empty drawing and keeps its model view's block in model. The ASSERTs
// end the test before any helper can use a null handle.
void RenderFixture::SetUp() {
    lcInitialize();
    drw = lcCreateDrawing();
    ASSERT_NE(drw, nullptr);
    ASSERT_TRUE(lcDrwNew(drw, {}));
    model = lcPropGetHandle(modelView(), LC_PROP_VIEW_BLOCK);
    ASSERT_NE(model, nullptr);
}

void RenderFixture::TearDown() {
    // drw stays null if SetUp stopped before the drawing was created.
    if (drw) lcDeleteDrawing(drw);
}

// With antialiasing off, lines keep exact colours, which colourNear and blank compare with ==.
RenderOptions RenderFixture::crisp() {
    RenderOptions o;
    o.antialias = false;
    return o;
}

QTransform RenderFixture::worldToImage() {
    // Two pixels per unit. World y grows upward while image y grows downward, which is why blank
    // takes (x0, y1) as its top-left corner.
    return FitTransform(QRectF(0, 0, 100, 100), QRectF(0, 0, 200, 200));
}

QImage RenderFixture::renderModel(const RenderOptions& options) const {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    // Gray, so the white that blank looks for must come from RenderView painting the options'
    // background.
    image.fill(Qt::gray);
    QPainter painter(&image);
    RenderView(painter, modelView(), worldToImage(), QRectF(0, 0, 200, 200), options);
    return image;
}

// Searches the 3 x 3 pixels around the point's pixel, skipping any outside the image, so a
// one-pixel line that rounds to a neighbour still counts. The colour must match exactly.
bool RenderFixture::colourNear(const QImage& image, double x, double y, const QColor& colour) {
    const QPoint c = pixelOf(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = c + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixelColor(p) == colour) return true;
        }
    return false;
}

bool RenderFixture::blank(const QImage& image, double x0, double y0, double x1, double y1) {
    // (x0, y1) and (x1, y0) are the top-left and bottom-right pixels. The rectangle is clipped to
    // the image, and an empty intersection counts as blank.
    const QRect r = QRect(pixelOf(x0, y1), pixelOf(x1, y0)).intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) return false;
    return true;
}

lcHandle RenderFixture::addLayer(const QString& name, const QString& colour, lcHandle lineType) {
    return lcDrwAddLayer(drw, name, colour, lineType);
}

lcHandle RenderFixture::line(lcHandle block, double x0, double y0, double x1, double y1,
                             const QString& colour) {
    const lcHandle e = lcBlockAddLine(block, x0, y0, x1, y1);
    // An empty colour leaves the engine's default for the new line, which the tests treat as
    // ByLayer.
    if (!colour.isEmpty()) lcPropPutStr(e, LC_PROP_ENT_COLOR, colour);
    return e;
}
