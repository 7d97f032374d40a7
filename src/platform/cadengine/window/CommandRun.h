// A command running in a drawing window: it receives the points clicked or typed, the texts
// typed, paints its rubber band and ends with Enter, Escape or the right button.
#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace lcw {

class DrawingWindow;

class CommandRun {
public:
    explicit CommandRun(DrawingWindow& window) : m_window(window) {}
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;
    virtual ~CommandRun() = default;

    virtual void start(int mode) = 0;
    /// A press of button (1 left, 2 right, 3 middle) at a drawing point (snapped) and pixel.
    virtual void mouseDown(int button, int flags, QPointF world, QPointF pixel) = 0;
    virtual void mouseUp(int, int, QPointF, QPointF) {}
    /// The cursor moved to a pixel with the buttons and keys of flags held.
    virtual void mouseMove(int, QPointF) {}
    /// Whether the command now asks for a point (snaps and aids apply), not for an entity.
    virtual bool wantsPoint() const { return true; }
    /// A line typed in the command line; empty for Enter alone.
    virtual void text(const QString& line) = 0;
    /// Draws the rubber band for the cursor at `world` (null painter: nothing to draw).
    virtual void paint(QPainter& painter, QPointF world, QPointF pixel) = 0;
    /// The command ends (Escape when cancelled): keep what was entered or drop it.
    virtual void finish(bool cancelled) = 0;
    /// The identifier the command was started with.
    virtual int id() const = 0;

protected:
    DrawingWindow& m_window;
};

}  // namespace lcw
