// The map between drawing co-ordinates (y up) and a window's pixels (y down): the drawing
// point at the window's centre and the number of pixels per drawing unit.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QTransform>

namespace lcw {

struct ViewMap {
    double xc = 0, yc = 0;
    double scale = 1;  ///< pixels per drawing unit
    QSize size;

    QPointF toPixel(QPointF w) const {
        return {size.width() / 2.0 + (w.x() - xc) * scale,
                size.height() / 2.0 - (w.y() - yc) * scale};
    }
    QPointF toWorld(QPointF p) const {
        return {xc + (p.x() - size.width() / 2.0) / scale,
                yc - (p.y() - size.height() / 2.0) / scale};
    }
    QTransform transform() const {
        return QTransform(scale, 0, 0, -scale, size.width() / 2.0 - xc * scale,
                          size.height() / 2.0 + yc * scale);
    }
    /// The drawing rectangle the window shows.
    QRectF worldRect() const {
        const double w = size.width() / scale, h = size.height() / scale;
        return {xc - w / 2, yc - h / 2, w, h};
    }
    /// The map that keeps the drawing point under `pixel` where it is while the scale is
    /// multiplied by factor.
    ViewMap zoomedAbout(QPointF pixel, double factor) const {
        const QPointF w = toWorld(pixel);
        ViewMap m = *this;
        m.scale = scale * factor;
        m.xc = w.x() - (pixel.x() - size.width() / 2.0) / m.scale;
        m.yc = w.y() + (pixel.y() - size.height() / 2.0) / m.scale;
        return m;
    }
    /// The map after the picture moved by `pixels` (the drawing follows the mouse).
    ViewMap pannedBy(QPointF pixels) const {
        ViewMap m = *this;
        m.xc -= pixels.x() / scale;
        m.yc += pixels.y() / scale;
        return m;
    }
};

}  // namespace lcw
