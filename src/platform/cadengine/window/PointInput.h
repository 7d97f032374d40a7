// Base of the built-in commands that take points: clicks and typed points become point(),
// other texts option(); Enter and the right button end the command and keep its work.
#pragma once

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/window/CommandRun.h"

#include <QList>
#include <QPointF>

#include <optional>
#include <vector>

namespace lcw {

class PointInput : public CommandRun {
public:
    PointInput(DrawingWindow& window, int id) : CommandRun(window), m_id(id) {}
    void mouseDown(int button, int flags, QPointF world, QPointF pixel) override;
    void text(const QString& line) override;
    void paint(QPainter& painter, QPointF world, QPointF pixel) override;
    void finish(bool cancelled) override;
    int id() const override { return m_id; }

protected:
    virtual void point(QPointF p) = 0;
    /// A text that is no point; false when the command does not take it.
    virtual bool option(const QString&) { return false; }
    /// Keeps the work when the command ends without Escape.
    virtual void commit() {}
    /// The rubber band from the points so far to the cursor, in drawing co-ordinates.
    virtual void preview(QPainter&, QPointF) {}
    void ask(const QString& prompt);
    void take(QPointF p);
    std::optional<QPointF> distanceAhead(const QString& line) const;
    /// Ends the command from inside one of its steps.
    void done();
    lcHandle block() const;
    /// The entity under a drawing point (within the pick box), or null.
    lcHandle entityAt(QPointF p) const;
    /// The selected entities of the window's block.
    std::vector<lcHandle> selection() const;
    /// Runs an edit of the window's drawing as one undo step.
    template <class F>
    void step(F&& edit) {
        lcDrwUndoMark(drawing());
        edit();
        lcDrwUndoMark(drawing());
    }
    lcHandle drawing() const;
    QList<QPointF> m_points;

private:
    int m_id;
};

}  // namespace lcw
