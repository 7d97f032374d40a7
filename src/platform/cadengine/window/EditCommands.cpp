// The built-in editing commands: erase, move, copy, rotate, scale and mirror the selection,
// with their French prompts. Each takes the selection made before it, or asks for one.
#include "platform/cadengine/window/Builtins.h"
#include "platform/cadengine/window/CommandIds.h"
#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/PointInput.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace lcw {

namespace {

/// The selection first (clicks add to it until Enter or the right button), then the steps
/// of the command from its base point.
class SelectionInput : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override {
        m_selecting = selection().empty();
        if (m_selecting) return ask(QStringLiteral("Choisissez les objets puis Entrée :"));
        selected();
    }
    void mouseDown(int button, int flags, QPointF world, QPointF pixel) override {
        if (m_selecting && button == 1) return m_window.pickAt(pixel, false);
        if (m_selecting && button == 2) return text({});
        PointInput::mouseDown(button, flags, world, pixel);
    }
    void text(const QString& line) override {
        if (!m_selecting || !line.isEmpty()) return PointInput::text(line);
        m_selecting = false;
        if (selection().empty()) return done();
        selected();
    }
    void preview(QPainter& p, QPointF cursor) override {
        if (!m_points.isEmpty()) p.drawLine(m_points[0], cursor);
    }

protected:
    /// The selection is made: the command goes on (by default, asking for the base point).
    virtual void selected() { ask(QStringLiteral("Point de base :")); }
    /// Applies an operation to every selected entity as one undo step.
    template <class F>
    void eachSelected(F&& op) {
        step([&] {
            for (lcHandle e : selection()) op(e);
        });
    }

private:
    bool m_selecting = false;
};

class EraseCmd : public SelectionInput {
public:
    using SelectionInput::SelectionInput;
    void point(QPointF) override {}
    void selected() override {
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
        const bool copy = id() == kCmdCopy;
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

}  // namespace

std::span<const RunEntry> EditCommands() {
    static const RunEntry kCommands[] = {
        {kCmdErase, &MakeRun<EraseCmd>}, {kCmdMove, &MakeRun<MoveCmd>},
        {kCmdCopy, &MakeRun<MoveCmd>},   {kCmdRotate, &MakeRun<RotateCmd>},
        {kCmdScale, &MakeRun<ScaleCmd>}, {kCmdMirror, &MakeRun<MirrorCmd>},
    };
    return kCommands;
}

}  // namespace lcw
