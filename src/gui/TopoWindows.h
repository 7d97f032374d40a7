// The windows of one point store: its point window, the import window and the code window,
// opened for the store on the main window's request or the store's own.
#pragma once

#include "topo/Ctopo.h"

#include <QPointer>

#include <functional>

class PointWindow;
class QWidget;

class TopoWindows : public cTopoWindows {
public:
    /// redraw repaints the store's drawing; zoomExtents shows the whole of it.
    TopoWindows(cTopo& store, QWidget* parent, std::function<void()> redraw,
                std::function<void()> zoomExtents);
    ~TopoWindows() override;

    bool PointWindowShowing() const override;
    void AppendPointRow(gPoint* point) override;
    void ShowPointWindow() override;
    void OpenImport() override;
    void ShowCodeWindow() override;

    /// The point window, made the first time it is asked for.
    PointWindow& Points();
    /// The point dialog on a point of the store, to edit it; the table follows.
    void EditPoint(gPoint* point);

private:
    cTopo& m_store;
    QWidget* m_parent;
    std::function<void()> m_redraw;
    std::function<void()> m_zoomExtents;
    QPointer<PointWindow> m_points;
};
