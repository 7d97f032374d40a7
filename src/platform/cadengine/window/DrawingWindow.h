// The drawing window: a view of a drawing through the engine's renderer from a cached
// picture, zoom and pan, the crosshair and pick box, selection with grips, object snaps and
// drawing aids (grid, grid snap, ortho, polar), the running command, and the events the
// engine raises for all of them.
#pragma once

#include "platform/cadengine/HostObject.h"
#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/CommandRun.h"
#include "platform/cadengine/window/PropertyPane.h"
#include "platform/cadengine/window/Snap.h"
#include "platform/cadengine/window/ViewCache.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace lcw {

class SystemCommand;

class DrawingWindow : public QWidget, public lc::HostObject {
    Q_OBJECT
public:
    explicit DrawingWindow(QWidget* parent = nullptr);
    ~DrawingWindow() override;

    static DrawingWindow* of(lcHandle hWnd);
    lcHandle windowHandle() { return handle(); }

    // ---- the view ----
    lcHandle view() const;
    lcHandle drawing() const;
    /// The block the view shows (the model space or a paper block).
    lcHandle block() const;
    bool selectView(lcHandle hView);
    ViewMap map() const;
    void setMap(const ViewMap& m);
    void zoomAbout(QPointF pixel, double factor);
    /// A zoom step of a gesture in progress (wheel, real-time zoom): the last picture is
    /// stretched until the gesture rests.
    void zoomLive(QPointF pixel, double factor);
    void panBy(QPointF pixels);
    void zoomExtents();
    /// Shows the drawing rectangle as large as fits.
    void zoomTo(const QRectF& world);
    /// Back to the rectangle shown before the last zoom or pan.
    void zoomPrevious();
    /// Shows the selected entities.
    void zoomSelection();
    /// Opens the colour dialog; the colour chosen becomes the drawing's current colour.
    void chooseColour();
    /// Drops the cached picture and draws the view again.
    void regenerate();
    /// Pick tolerance in drawing units (the pick box's half size).
    double pickTolerance() const;
    /// Pixels of the last paint's cached picture that were drawn again (for tests).
    const QList<QRect>& lastDrawn() const { return m_cache.lastDrawn(); }
    /// Whether the window shows the view as drawn, not a picture stretched by a zoom step.
    bool pictureExact() const { return m_cache.exact(); }

    // ---- commands ----
    bool execute(int command, int mode);
    /// Ends the running command; cancelled drops what it was building.
    void endCommand(bool cancelled);
    CommandRun* running() const { return m_run.get(); }
    void addSystemCommand(std::unique_ptr<SystemCommand> cmd);
    /// The typed line of the command line or the keyboard.
    void typed(const QString& line);
    int commandNumber(const QString& typed) const;
    void prompt(const QString& text);
    void echo(const QString& text);
    void setCommandLine(CommandLine* line);
    CommandLine* commandLine() const { return m_cmdline; }
    void setPropertyPane(PropertyPane* pane);
    PropertyPane* propertyPane() const { return m_propPane; }
    /// The cursor in window pixels and in drawing co-ordinates (snapped).
    QPointF cursorPixel() const { return m_cursor; }
    QPointF cursorWorld() const { return m_cursorWorld; }
    void setPickboxAt(std::optional<QPointF> pixel);
    /// The previous point entered in the running command ("@" input starts there).
    QPointF lastPoint() const { return m_lastPoint; }
    void setLastPoint(QPointF p) {
        m_lastPoint = p;
        m_anchored = true;
    }
    /// Adds (or withdraws) an object snap mode for the next point only.
    void snapOnce(int bit, bool on) { m_snapOnce = on ? m_snapOnce | bit : m_snapOnce & ~bit; }
    int snapOnceMask() const { return m_snapOnce; }

    // ---- selection ----
    /// Selects the entity under the pixel (toggles it with toggle); a click on nothing clears.
    void pickAt(QPointF pixel, bool toggle);
    void selectionChanged();
    void clearSelection();
    /// Adds the entities to the selection (one selection event).
    void select(const QList<lcHandle>& entities);

    /// An event of this window at a pixel and drawing point, with its drawing and block.
    lcEvent makeEvent(int id, QPointF pixel, QPointF world);

    lc::Value getProp(int prop) const override;
    bool putProp(int prop, const lc::Value& v) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    struct Grip {
        lcHandle entity;
        int index;
        QPointF world;
    };
    int raise(int id, QPointF pixel, int button = 0, int flags = 0, int value = 0);
    QPointF snapped(QPointF pixel);
    /// The point the grid snap, ortho and polar modes make of w.
    QPointF aided(QPointF w) const;
    /// The point the ortho and polar modes constrain from: the dragged grip, or the last point
    /// of the running command.
    std::optional<QPointF> anchor() const;
    void finishWindowSelection(QPointF pixel);
    std::optional<Grip> gripAt(QPointF pixel);
    std::vector<Grip> grips() const;
    void dropGrip(QPointF world);
    void paintSelection(QPainter& p) const;
    void paintCursor(QPainter& p) const;
    void paintRubberRect(QPainter& p) const;
    bool commandKey(QKeyEvent* e);
    bool viewKey(QKeyEvent* e);
    void selectAll();
    void eraseSelection();

    void rememberView();

    lcHandle m_view = nullptr;
    ViewCache m_cache;
    QList<QRectF> m_previous;  ///< the rectangles shown before, the last one last
    /// Runs once the wheel rests: until then zoom steps stretch the last picture.
    QTimer m_settle;
    QPointF m_cursor, m_cursorWorld, m_lastPoint;
    bool m_inside = false;
    bool m_anchored = false;  ///< the running command has taken a point
    int m_snapOnce = 0;       ///< snap modes for the next point only
    std::optional<QPointF> m_panFrom, m_boxFrom, m_pickbox;
    std::optional<Grip> m_grip;
    std::optional<SnapHit> m_snap;
    std::unique_ptr<CommandRun> m_run, m_ended;
    std::vector<std::unique_ptr<SystemCommand>> m_commands;
    QPointer<CommandLine> m_cmdline;
    QPointer<PropertyPane> m_propPane;
    QString m_name;
    double m_pickTolPixels = 0;
};

}  // namespace lcw
