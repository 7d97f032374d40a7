// The measuring commands: the distance between two points and the area of a contour of
// points or of a closed entity, written to the command line.
#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/Builtins.h"
#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/Path.h"
#include "platform/cadengine/window/PointInput.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace lcw {

namespace {

QString Fixed(double v, int decimals = 3) {
    return QString::number(v, 'f', decimals);
}

/// Distance, dX, dY and bearing (grads, clockwise from north) from the first point to the
/// second.
class DistanceCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Premier point :")); }
    void point(QPointF) override {
        if (m_points.size() == 1) return ask(QStringLiteral("Second point :"));
        const QPointF d = m_points[1] - m_points[0];
        double bearing = std::atan2(d.x(), d.y()) * 200 / std::numbers::pi;
        if (bearing < 0) bearing += 400;
        m_window.echo(QStringLiteral("Distance = %1  dX = %2  dY = %3  Gisement = %4 gr")
                          .arg(Fixed(std::hypot(d.x(), d.y())), Fixed(d.x()), Fixed(d.y()),
                               Fixed(bearing, 4)));
        done();
    }
    void preview(QPainter& p, QPointF cursor) override {
        if (!m_points.isEmpty()) p.drawLine(m_points[0], cursor);
    }
};

/// The area and perimeter of the polygon of the points given (ended by Enter), or of a
/// closed entity picked after "O".
class AreaCmd : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override { ask(QStringLiteral("Premier point ou (O)bjet :")); }
    bool option(const QString& t) override {
        if (t != u"O" || !m_points.isEmpty()) return false;
        m_object = true;
        ask(QStringLiteral("Choisissez un objet fermé :"));
        return true;
    }
    void point(QPointF p) override {
        if (!m_object) return ask(QStringLiteral("Point suivant :"));
        m_points.clear();
        const Path path = PathOf(entityAt(p));
        if (!path.closed) return m_window.echo(QStringLiteral("Ce n'est pas un objet fermé"));
        report(path);
        done();
    }
    void commit() override {
        if (m_object || m_points.size() < 3) return;
        Path polygon{{}, true};
        for (qsizetype i = 0; i < m_points.size(); ++i)
            polygon.pieces.push_back({m_points[i], m_points[(i + 1) % m_points.size()], 0});
        report(polygon);
    }
    void preview(QPainter& p, QPointF cursor) override {
        if (m_object || m_points.isEmpty()) return;
        QPolygonF poly(m_points.toVector());
        p.drawPolygon(poly << cursor);
    }

    bool wantsPoint() const override { return !m_object; }

private:
    void report(const Path& path) {
        m_window.echo(QStringLiteral("Surface = %1  Périmètre = %2")
                          .arg(Fixed(path.area()), Fixed(path.length())));
    }
    bool m_object = false;
};

}  // namespace

std::span<const RunEntry> MeasureCommands() {
    static const RunEntry kCommands[] = {
        {LC_CMD_DISTANCE, &MakeRun<DistanceCmd>},
        {LC_CMD_AREA, &MakeRun<AreaCmd>},
    };
    return kCommands;
}

}  // namespace lcw
