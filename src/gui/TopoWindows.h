// The windows of one point store: its point window, the import window and the code window,
// opened on the main window's request; the point window follows the points added to the
// store.
#pragma once

#include "topo/Ctopo.h"

#include <QPointer>

#include <functional>

class PointWindow;
class QWidget;

class TopoWindows {
public:
    /// redraw repaints the store's drawing; zoomExtents shows the whole of it.
    TopoWindows(cTopo& store, QWidget* parent, std::function<void()> redraw,
                std::function<void()> zoomExtents);
    ~TopoWindows();
    TopoWindows(const TopoWindows&) = delete;
    TopoWindows& operator=(const TopoWindows&) = delete;

    const cTopo& Store() const { return m_store; }
    bool PointWindowShowing() const;
    void ShowPointWindow();
    /// The import window, modally; afterwards the point window and a zoom to extents.
    void OpenImport();
    /// The code window, modally, with no table chosen.
    void ShowCodeWindow();

    /// The point window, made the first time it is asked for.
    PointWindow& Points();
    /// The point dialog on a point of the store, to edit it; the table follows.
    void EditPoint(gPoint* point);
    /// The point dialog in create mode on a point found at x, y: true when it was added.
    bool OfferPoint(double x, double y, const QString& title);
    /// The store's drawing is closing: its point window goes.
    void HidePointWindow();

private:
    cTopo& m_store;
    QWidget* m_parent;
    std::function<void()> m_redraw;
    std::function<void()> m_zoomExtents;
    QPointer<PointWindow> m_points;
    int m_ecoute = 0;
};
