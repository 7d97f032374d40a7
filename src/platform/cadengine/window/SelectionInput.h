// Base of the commands that work on a selection: the selection made before the command, or
// one made by clicks until Enter, then the command's own steps.
#pragma once

#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/PointInput.h"

#include <QPainter>

namespace lcw {

/// The selection first (clicks add to it until Enter or the right button), then the steps
/// of the command from its base point.
class SelectionInput : public PointInput {
public:
    using PointInput::PointInput;
    void start(int) override {
        m_selecting = selection().empty();
        if (m_selecting) return ask(selectionPrompt());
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
        if (selection().empty()) return nothingSelected();
        selected();
    }
    bool wantsPoint() const override { return !m_selecting; }
    void preview(QPainter& p, QPointF cursor) override {
        if (!m_points.isEmpty()) p.drawLine(m_points[0], cursor);
    }

protected:
    virtual QString selectionPrompt() const {
        return QStringLiteral("Choisissez les objets puis Entrée :");
    }
    bool selecting() const { return m_selecting; }
    /// Enter with nothing selected: by default the command ends.
    virtual void nothingSelected() { done(); }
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

}  // namespace lcw
