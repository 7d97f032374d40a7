// The built-in drawing commands (point, polyline, rectangle, circle, arc, text) and the zoom
// window, with their French prompts.
#include "platform/cadengine/window/Builtins.h"

#include "platform/cadengine/window/CommandIds.h"
#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/PointInput.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace lcw {

namespace {

class PointCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Point :")); }
    void point(QPointF p) override {
        step([&] { lcBlockAddPoint(block(), p.x(), p.y()); });
    }
};

class PolylineCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Premier point :")); }
    void point(QPointF) override { ask(QStringLiteral("Point suivant ou [(C)lore (U)ndo] :")); }
    bool option(const QString& t) override {
        if (t == u"U" && !m_points.isEmpty()) {
            m_points.removeLast();
            if (!m_points.isEmpty()) m_window.setLastPoint(m_points.last());
            return true;
        }
        if (t != u"C" || m_points.size() < 3) return false;
        m_closed = true;
        done();
        return true;
    }
    void commit() override {
        if (m_points.size() < 2) return;
        step([&] {
            const lcHandle pl = lcBlockAddPolyline(block(), 0, m_closed, 0);
            for (const QPointF& p : m_points) lcPlineAddVer(pl, nullptr, p.x(), p.y());
            lcEntUpdate(pl);
        });
    }
    void preview(QPainter& p, QPointF cursor) override {
        if (m_points.isEmpty()) return;
        QPolygonF poly(m_points.toVector());
        poly << cursor;
        p.drawPolyline(poly);
    }

private:
    bool m_closed = false;
};

/// Commands that take two opposite corners of a rectangle.
class CornersCmd : public PointInput {
public:
    using PointInput::PointInput;
    void point(QPointF) override {
        if (m_points.size() < 2) return ask(QStringLiteral("Coin opposé :"));
        corners(QRectF(m_points[0], m_points[1]).normalized());
        done();
    }
    void preview(QPainter& p, QPointF cursor) override {
        if (!m_points.isEmpty()) p.drawRect(QRectF(m_points[0], cursor));
    }

protected:
    virtual void corners(const QRectF& r) = 0;
};

class RectCmd : public CornersCmd {
public:
    using CornersCmd::CornersCmd;
    void start(int) override { ask(QStringLiteral("Premier coin :")); }
    void corners(const QRectF& r) override {
        step([&] {
            lcBlockAddRect(block(), r.center().x(), r.center().y(), r.width(), r.height(), 0);
        });
    }
};

class ZoomWindowCmd : public CornersCmd {
public:
    using CornersCmd::CornersCmd;
    void start(int) override { ask(QStringLiteral("Premier coin de la fenêtre :")); }
    void corners(const QRectF& r) override { m_window.zoomTo(r); }
};

class CircleCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Centre :")); }
    void point(QPointF p) override {
        if (m_points.size() == 1) return ask(QStringLiteral("Rayon ou point du cercle :"));
        make(QLineF(m_points[0], p).length());
    }
    bool option(const QString& t) override {
        bool ok = false;
        const double r = t.toDouble(&ok);
        if (m_points.size() != 1 || !ok || !(r > 0)) return false;
        make(r);
        return true;
    }
    void preview(QPainter& p, QPointF cursor) override {
        if (m_points.isEmpty()) return;
        const double r = QLineF(m_points[0], cursor).length();
        p.drawEllipse(m_points[0], r, r);
    }

private:
    void make(double r) {
        if (r > 0) step([&] { lcBlockAddCircle(block(), m_points[0].x(), m_points[0].y(), r); });
        done();
    }
};

/// The circle through three points; false when they are aligned.
bool CircleThrough(QPointF a, QPointF b, QPointF c, QPointF& centre) {
    const double d =
        2 * (a.x() * (b.y() - c.y()) + b.x() * (c.y() - a.y()) + c.x() * (a.y() - b.y()));
    if (std::fabs(d) < 1e-12) return false;
    const double a2 = QPointF::dotProduct(a, a), b2 = QPointF::dotProduct(b, b),
                 c2 = QPointF::dotProduct(c, c);
    centre = QPointF((a2 * (b.y() - c.y()) + b2 * (c.y() - a.y()) + c2 * (a.y() - b.y())) / d,
                     (a2 * (c.x() - b.x()) + b2 * (a.x() - c.x()) + c2 * (b.x() - a.x())) / d);
    return true;
}

class ArcCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Point de départ de l'arc :")); }
    void point(QPointF) override {
        if (m_points.size() == 1) return ask(QStringLiteral("Deuxième point de l'arc :"));
        if (m_points.size() == 2) return ask(QStringLiteral("Point final de l'arc :"));
        QPointF c;
        if (CircleThrough(m_points[0], m_points[1], m_points[2], c)) {
            const auto angle = [&](QPointF p) { return std::atan2(p.y() - c.y(), p.x() - c.x()); };
            const double twoPi = 2 * std::numbers::pi;
            const auto ccw = [&](double from, double to) {
                return std::fmod(std::fmod(to - from, twoPi) + twoPi, twoPi);
            };
            const double a0 = angle(m_points[0]);
            double sweep = ccw(a0, angle(m_points[2]));
            if (ccw(a0, angle(m_points[1])) > sweep) sweep -= twoPi;
            step([&] {
                lcBlockAddArc(block(), c.x(), c.y(), QLineF(c, m_points[0]).length(), a0, sweep);
            });
        }
        done();
    }
    void preview(QPainter& p, QPointF cursor) override {
        QPolygonF poly(m_points.toVector());
        if (!poly.isEmpty()) p.drawPolyline(poly << cursor);
    }
};

class TextCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Point d'insertion du texte :")); }
    void point(QPointF) override { ask(QStringLiteral("Texte :")); }
    void text(const QString& line) override {
        if (m_points.isEmpty()) return PointInput::text(line);
        if (!line.isEmpty())
            step([&] { lcBlockAddText(block(), line, m_points[0].x(), m_points[0].y()); });
        done();
    }
};

}  // namespace

std::span<const RunEntry> DrawCommands() {
    static const RunEntry kCommands[] = {
        {kCmdPoint, &MakeRun<PointCmd>},
        {kCmdPolyline, &MakeRun<PolylineCmd>},
        {kCmdRect, &MakeRun<RectCmd>},
        {kCmdCircle, &MakeRun<CircleCmd>},
        {kCmdArc, &MakeRun<ArcCmd>},
        {kCmdText, &MakeRun<TextCmd>},
        {kCmdZoomWindow, &MakeRun<ZoomWindowCmd>},
    };
    return kCommands;
}

}  // namespace lcw
