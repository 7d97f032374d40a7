// A fresh engine drawing for rendering tests, and pictures of it: a world square shown on a
// raster image, pixels looked up in drawing co-ordinates.
#pragma once

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/render/RenderOptions.h"

#include <QImage>
#include <QRectF>
#include <QTransform>

#include <gtest/gtest.h>

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The model space shown over a 200 x 200 image: world (0, 0)-(100, 100), 2 pixels a unit.
    QImage renderModel(const render::RenderOptions& options = crisp()) const;
    /// The pixel at a drawing point of that picture.
    static QPoint pixelOf(double x, double y) {
        return worldToImage().map(QPointF(x, y)).toPoint();
    }
    /// Whether a pixel within one of the drawing point has exactly that colour.
    static bool colourNear(const QImage& image, double x, double y, const QColor& colour);
    /// Whether every pixel of the drawing rectangle (x0, y0)-(x1, y1) is white.
    static bool blank(const QImage& image, double x0, double y0, double x1, double y1);
    static QTransform worldToImage();
    static render::RenderOptions crisp();

    lcHandle addLayer(const QString& name, const QString& colour, lcHandle lineType = nullptr);
    lcHandle line(lcHandle block, double x0, double y0, double x1, double y1,
                  const QString& colour = {});
    lcHandle modelView() const {
        return lcDrwGetObjectByName(drw, LC_OBJ_VIEW, QStringLiteral("Model"));
    }

    lcHandle drw = nullptr;
    lcHandle model = nullptr;
};
