// The shared input of the point-taking commands.
#include "platform/cadengine/window/PointInput.h"

#include "platform/cadengine/window/CoordInput.h"
#include "platform/cadengine/window/DrawingWindow.h"

#include <QPainter>

#include <cmath>

namespace lcw {

void PointInput::mouseDown(int button, int, QPointF world, QPointF) {
    if (button == 2) return m_window.endCommand(false);
    if (button == 1) take(world);
}

void PointInput::text(const QString& line) {
    if (line.isEmpty()) return m_window.endCommand(false);
    if (const auto p = ParsePoint(line, m_window.lastPoint())) return take(*p);
    if (option(line.toUpper())) return;
    if (const auto p = distanceAhead(line)) return take(*p);
    m_window.echo(QStringLiteral("Entrée non valide : %1").arg(line));
}

/// A distance typed alone: the point that far from the last one towards the cursor (as the
/// ortho and polar modes place it).
std::optional<QPointF> PointInput::distanceAhead(const QString& line) const {
    bool ok = false;
    const double d = line.toDouble(&ok);
    const QPointF from = m_window.lastPoint(), dir = m_window.cursorWorld() - from;
    const double len = std::hypot(dir.x(), dir.y());
    if (!ok || !std::isfinite(d) || m_points.isEmpty() || !wantsPoint() || !(len > 0))
        return std::nullopt;
    return from + dir * (d / len);
}

void PointInput::take(QPointF p) {
    m_points.append(p);
    m_window.setLastPoint(p);
    point(p);
}

void PointInput::paint(QPainter& painter, QPointF world, QPointF) {
    painter.setTransform(m_window.map().transform());
    QPen pen(QColor(255, 0, 255), 0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    preview(painter, world);
}

void PointInput::finish(bool cancelled) {
    if (!cancelled) commit();
}

void PointInput::ask(const QString& prompt) {
    m_window.prompt(prompt);
}

void PointInput::done() {
    m_window.endCommand(false);
}

lcHandle PointInput::block() const {
    return m_window.block();
}

lcHandle PointInput::entityAt(QPointF p) const {
    return lcBlockGetEntByPoint(block(), p.x(), p.y(), m_window.pickTolerance());
}

lcHandle PointInput::drawing() const {
    return m_window.drawing();
}

std::vector<lcHandle> PointInput::selection() const {
    std::vector<lcHandle> out;
    for (lcHandle e = lcBlockGetFirstSel(block()); e; e = lcBlockGetNextSel(block(), e))
        out.push_back(e);
    return out;
}

}  // namespace lcw
