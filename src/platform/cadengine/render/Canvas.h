// The painting surface of one rendering pass: strokes in device co-ordinates with their line
// weights and dashes, batched by pen so that a run of entities drawn with one pen costs one
// painter call (the order between pens is kept), and fills that flush the batch first.
#pragma once

#include "platform/cadengine/render/RenderOptions.h"
#include "platform/cadengine/render/Style.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <vector>

namespace render {

class Canvas {
public:
    Canvas(QPainter& painter, const RenderOptions& options);
    ~Canvas() { flush(); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// The painter, with every batched stroke drawn; the caller may change its state.
    QPainter& painter() {
        flush();
        m_width = -1;
        return m_painter;
    }
    /// Device units of one screen pixel and of one millimetre.
    double pixel() const { return m_pixel; }
    double millimetre() const { return m_mm; }

    /// A polyline in device co-ordinates, with the style's pen and dashes; scale is the
    /// number of device units per drawing unit where it is drawn (for the dash lengths).
    void stroke(const QPolygonF& device, const Style& style, double scale);
    /// A stroke of its own device width (a polyline's width), no dashes.
    void strokeWide(const QPolygonF& device, const QColor& color, double width, bool closed);
    void fill(const QPainterPath& device, const QColor& color);
    void flush();

private:
    void usePen(const QColor& color, double width);
    void snapBatch();
    void addDashed(const QPolygonF& device, const DashPattern& dashes, double unit);

    QPainter& m_painter;
    RenderOptions m_options;
    double m_pixel;
    double m_mm;
    double m_thin;
    bool m_raster;  ///< painting into an image: thin polylines go as segments
    bool m_snap;    ///< fine vector output: strokes on whole device units
    QColor m_color;
    double m_width = -1;
    std::vector<QLineF> m_lines;
    std::vector<QPolygonF> m_polylines;
};

}  // namespace render
