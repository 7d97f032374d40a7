// The built-in editing commands: erase, move, copy, rotate, scale and mirror the selection,
// with their French prompts. Each takes the selection made before it, or asks for one.
#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/Builtins.h"
#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/SelectionInput.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace lcw {

namespace {

/// Erase, and explode (block references, polylines and the like into their pieces).
class EraseCmd : public SelectionInput {
public:
    using SelectionInput::SelectionInput;
    void point(QPointF) override {}
    void selected() override {
        if (id() == LC_CMD_EXPLODE)
            eachSelected([](lcHandle e) { lcEntExplode(e, false); });
        else
            eachSelected([](lcHandle e) { lcEntErase(e, true); });
        m_window.selectionChanged();
        done();
    }
};

/// Move, and copy (which asks for destinations until Enter).
class MoveCmd : public SelectionInput {
public:
    using SelectionInput::SelectionInput;
    void point(QPointF) override {
        if (m_points.size() == 1) return ask(QStringLiteral("Point de destination :"));
        const QPointF d = m_points[1] - m_points[0];
        const bool copy = id() == LC_CMD_COPY;
        eachSelected(
            [&](lcHandle e) { lcEntMove(copy ? lcBlockAddClone(block(), e) : e, d.x(), d.y()); });
        if (!copy) return done();
        m_points.removeLast();
        ask(QStringLiteral("Point de destination :"));
    }
};

/// Rotate about the base point: an angle typed in grads (counter-clockwise), or the
/// direction of a point from the base point.
class RotateCmd : public SelectionInput {
public:
    using SelectionInput::SelectionInput;
    void point(QPointF p) override {
        if (m_points.size() == 1)
            return ask(QStringLiteral("Angle de rotation (grades) ou point :"));
        const QPointF d = p - m_points[0];
        rotate(std::atan2(d.y(), d.x()));
    }
    bool option(const QString& t) override {
        bool ok = false;
        const double grads = t.toDouble(&ok);
        if (m_points.size() != 1 || !ok || !std::isfinite(grads)) return false;
        rotate(grads * std::numbers::pi / 200);
        return true;
    }

private:
    void rotate(double radians) {
        const QPointF c = m_points[0];
        eachSelected([&](lcHandle e) { lcEntRotate(e, c.x(), c.y(), radians); });
        done();
    }
};

/// Scale about the base point by a typed factor, or by the distance of a point from it.
class ScaleCmd : public SelectionInput {
public:
    using SelectionInput::SelectionInput;
    void point(QPointF p) override {
        if (m_points.size() == 1) return ask(QStringLiteral("Facteur d'échelle ou point :"));
        scale(QLineF(m_points[0], p).length());
    }
    bool option(const QString& t) override {
        bool ok = false;
        const double factor = t.toDouble(&ok);
        if (m_points.size() != 1 || !ok || !(factor > 0) || !std::isfinite(factor)) return false;
        scale(factor);
        return true;
    }

private:
    void scale(double factor) {
        const QPointF c = m_points[0];
        if (factor > 0) eachSelected([&](lcHandle e) { lcEntScale(e, c.x(), c.y(), factor); });
        done();
    }
};

/// Mirror copies of the selection about the line through two points; the sources stay.
class MirrorCmd : public SelectionInput {
public:
    using SelectionInput::SelectionInput;
    void selected() override { ask(QStringLiteral("Premier point de l'axe de symétrie :")); }
    void point(QPointF) override {
        if (m_points.size() == 1) return ask(QStringLiteral("Second point de l'axe de symétrie :"));
        const QPointF a = m_points[0], b = m_points[1];
        if (a != b)
            eachSelected([&](lcHandle e) {
                lcEntMirror(lcBlockAddClone(block(), e), a.x(), a.y(), b.x(), b.y());
            });
        done();
    }
};

/// A hatch over the selected closed entities, of a pattern of the hatch file ("SOLID" when
/// none is typed).
class HatchCmd : public SelectionInput {
public:
    using SelectionInput::SelectionInput;
    void selected() override { ask(QStringLiteral("Motif de hachure <SOLID> :")); }
    void point(QPointF) override {}
    void text(const QString& line) override {
        if (selecting()) return SelectionInput::text(line);
        const QString pattern = line.isEmpty() ? QStringLiteral("SOLID") : line;
        lcHandle hatch = nullptr;
        step([&] { hatch = lcBlockAddHatch(block(), pattern, 1, 0); });
        if (!hatch) m_window.echo(lcGetErrorStr());
        done();
    }
};

}  // namespace

std::span<const RunEntry> EditCommands() {
    static const RunEntry kCommands[] = {
        {LC_CMD_ERASE, &MakeRun<EraseCmd>}, {LC_CMD_MOVE, &MakeRun<MoveCmd>},
        {LC_CMD_COPY, &MakeRun<MoveCmd>},   {LC_CMD_ROTATE, &MakeRun<RotateCmd>},
        {LC_CMD_SCALE, &MakeRun<ScaleCmd>}, {LC_CMD_MIRROR, &MakeRun<MirrorCmd>},
        {LC_CMD_HATCH, &MakeRun<HatchCmd>}, {LC_CMD_EXPLODE, &MakeRun<EraseCmd>},
    };
    return kCommands;
}

}  // namespace lcw
