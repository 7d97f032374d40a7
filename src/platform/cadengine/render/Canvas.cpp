// Batched strokes, dashes and fills in device co-ordinates.
#include "platform/cadengine/render/Canvas.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>

namespace render {

namespace {

/// Below this period (screen pixels) a dash pattern reads as a continuous line.
constexpr double kMinDashPeriodPixels = 4;
/// Above this many dashes along one stroke the line is drawn continuous.
constexpr double kMaxDashesPerStroke = 20000;
/// The default thin line on paper.
constexpr double kThinMillimetres = 0.18;
/// Up to this width (device pixels) a raster polyline is drawn as separate segments: the
/// raster engine draws those without outlining the stroke, and a join that narrow is not seen.
constexpr double kSegmentedPenPixels = 2;
/// From this resolution a vector output (PDF, SVG, print) gets whole device units: a
/// twenty-fourth of a millimetre or finer is not seen, and whole numbers halve the file.
constexpr double kSnapMinDpi = 600;

void Snap(QPointF& p) {
    p = QPointF(std::round(p.x()), std::round(p.y()));
}

double Length(const QPolygonF& p) {
    double len = 0;
    for (qsizetype i = 1; i < p.size(); ++i) len += QLineF(p[i - 1], p[i]).length();
    return len;
}

}  // namespace

Canvas::Canvas(QPainter& painter, const RenderOptions& options)
    : m_painter(painter),
      m_options(options),
      m_pixel(options.dpi / 96.0),
      m_mm(options.dpi / 25.4),
      m_thin(std::max(m_pixel, kThinMillimetres * m_mm)),
      m_raster(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster),
      m_snap(!m_raster && options.dpi >= kSnapMinDpi) {
    m_painter.setRenderHint(QPainter::Antialiasing, options.antialias);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.setBrush(Qt::NoBrush);
}

void Canvas::flush() {
    if (m_lines.empty() && m_polylines.empty()) return;
    if (m_snap) snapBatch();
    if (!m_lines.empty()) m_painter.drawLines(m_lines.data(), int(m_lines.size()));
    for (const QPolygonF& p : m_polylines) m_painter.drawPolyline(p);
    m_lines.clear();
    m_polylines.clear();
}

void Canvas::snapBatch() {
    for (QLineF& l : m_lines) {
        QPointF a = l.p1(), b = l.p2();
        Snap(a);
        Snap(b);
        l.setPoints(a, b);
    }
    for (QPolygonF& p : m_polylines)
        for (QPointF& v : p) Snap(v);
}

void Canvas::usePen(const QColor& color, double width) {
    if (color == m_color && width == m_width) return;
    flush();
    m_color = color;
    m_width = width;
    QPen pen(color, width);
    const bool thin = width <= m_thin;
    pen.setCapStyle(thin ? Qt::FlatCap : Qt::RoundCap);
    pen.setJoinStyle(thin ? Qt::MiterJoin : Qt::RoundJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void Canvas::stroke(const QPolygonF& device, const Style& style, double scale) {
    if (device.size() < 2) return;
    const double width = m_options.lineWeights && style.weight > 0
                             ? std::max(m_thin, style.weight / 100.0 * m_mm)
                             : m_thin;
    usePen(style.color, width);
    if (style.dashes) {
        const double unit = style.ltscale * scale;
        const double period = style.dashes->period * unit;
        if (period >= kMinDashPeriodPixels * m_pixel &&
            Length(device) / period <= kMaxDashesPerStroke) {
            addDashed(device, *style.dashes, unit);
            return;
        }
    }
    if (device.size() == 2 || (m_raster && width <= kSegmentedPenPixels)) {
        for (qsizetype i = 1; i < device.size(); ++i)
            m_lines.emplace_back(device[i - 1], device[i]);
        return;
    }
    m_polylines.push_back(device);
}

void Canvas::addDashed(const QPolygonF& device, const DashPattern& dashes, double unit) {
    const std::size_t n = dashes.items.size();
    std::size_t item = 0;
    double left = std::fabs(dashes.items[0]) * unit;  // what remains of the current item
    auto next = [&] {
        item = (item + 1) % n;
        left = std::fabs(dashes.items[item]) * unit;
    };
    const double dot = std::max(m_thin, m_pixel);
    for (qsizetype i = 1; i < device.size(); ++i) {
        const QPointF a = device[i - 1], b = device[i];
        const double len = QLineF(a, b).length();
        if (len <= 0) continue;
        const QPointF dir = (b - a) / len;
        double pos = 0;
        while (pos < len) {
            const double v = dashes.items[item];
            if (v == 0) {  // a dot has no length: drawn, then the pattern moves on
                const QPointF c = a + dir * pos;
                m_lines.emplace_back(c - dir * (dot / 2), c + dir * (dot / 2));
                next();
                continue;
            }
            const double step = std::min(left, len - pos);
            if (v > 0) m_lines.emplace_back(a + dir * pos, a + dir * (pos + step));
            pos += step;
            left -= step;
            if (left <= 1e-9) next();
        }
    }
}

void Canvas::strokeWide(const QPolygonF& device, const QColor& color, double width, bool closed) {
    flush();
    m_width = -1;  // the batched pen is no longer the painter's
    QPen pen(color, std::max(width, m_thin), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    if (closed)
        m_painter.drawPolygon(device);
    else
        m_painter.drawPolyline(device);
}

void Canvas::fill(const QPainterPath& device, const QColor& color) {
    flush();
    m_painter.fillPath(device, color);
}

}  // namespace render
