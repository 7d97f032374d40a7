// Measuring a path: the engine keeps the command's points, the text follows the cursor.
#include "commands/CcMesure.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

const QString kPrompt = QStringLiteral("Saisissez le premier point (A)bandon");

QString Fixed2(double v) {
    return QString::number(v, 'f', 2);
}

}  // namespace

// Closed example: points (0,0),(4,0) and c (4,3) give the path (0,0),(4,0),(4,3),(0,0); the summed
// (a.x-b.x)(a.y+b.y) is 12, so S=6.00, and D is 3, giving "3 D=3.00 S=6.00". Open, the same input
// gives "3 D=3.00 /7.00".
QString MeasureText(const QList<QPointF>& points, QPointF c, bool closed) {
    if (points.isEmpty()) return {};
    QList<QPointF> path = points;
    path << c;
    if (closed) path << points.front();
    double length = 0, doubleArea = 0;
    for (qsizetype i = 1; i < path.size(); ++i) {
        const QPointF a = path[i - 1], b = path[i];
        length += std::hypot(b.x() - a.x(), b.y() - a.y());
        doubleArea += (a.x() - b.x()) * (a.y() + b.y());
    }
    const QPointF last = points.back();
    const double segment = std::hypot(c.x() - last.x(), c.y() - last.y());
    const QString head = QString::number(points.size() + 1) + " D=" + Fixed2(segment);
    return closed ? head + " S=" + Fixed2(std::abs(doubleArea * 0.5))
                  : head + " /" + Fixed2(length);
}

void ccMesure::OnStart(int mode) {
    Closed = mode != 0 ? 1 : 0;
    // The points live in the engine at indices 0 to m_count-1; m_count alone says how many of them
    // count.
    m_count = 0;
    lcPropPutInt(Handle, LC_PROP_CMD_MODE, 18);
    lcWndSetFocus(Window());
    lcCmdClearPoints(Handle);
    lcCmdPrompt(Handle, kPrompt);
}

void ccMesure::OnMouseDown(int button, int, double, double, double x, double y) {
    if (button == 2) return void(lcCmdExit(Handle));
    lcCmdAddPoint(Handle, m_count++, x, y);
    lcCmdPrompt(Handle, kPrompt);
}

// Reads back the first m_count engine points; slots past m_count are ignored.
QList<QPointF> ccMesure::Points() const {
    QList<QPointF> points;
    for (int i = 0; i < m_count; ++i) {
        double x = 0, y = 0;
        lcCmdGetPoint(Handle, i, &x, &y);
        points << QPointF(x, y);
    }
    return points;
}

void ccMesure::OnMouseMove(QPainter* dc, int, double xw, double yw, double x, double y) {
    const QList<QPointF> points = Points();
    if (!dc || points.isEmpty()) return;
    DrawBand(*dc, points, QPointF(xw, yw), QPen(Qt::yellow, 4, Qt::SolidLine));
    QFont font = dc->font();
    font.setPointSize(12);
    dc->setFont(font);
    // The text is placed at the window position but measured with the drawing position, the same
    // pair that clicks store.
    dc->drawText(QPointF(xw, yw), MeasureText(points, QPointF(x, y), Closed != 0));
}

void ccMesure::OnString(const QString& text) {
    if (text == "A") {
        m_count = 0;
        lcCmdExit(Handle);
    } else if (text == "P" && m_count > 0) {
        --m_count;
    }
    lcWndRedraw(Window());
}
