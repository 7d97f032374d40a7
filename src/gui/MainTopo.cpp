// The points of the main window's drawings: each document's store with its windows and its
// handlers, and the entries of the menu "TOPO".
#include "gui/DocumentWindow.h"
#include "gui/MainWindow.h"
#include "gui/TopoWindows.h"
#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "topo/PointDisplaySettings.h"
#include "topo/PointHooks.h"

#include <QStatusBar>

// Creates a point store for the document in m_topo, fills its display settings and hands it to the
// document. It then builds the store's windows and registers its point handlers.
void MainWindow::AttachTopo(DocumentWindow* document) {
    cTopo* store = m_topo.CreateStore(&document->Document());
    ReadPointDisplay(store->Display);
    document->AttachPoints(store);
    // The drawing window of the store's document, while the document is open.
    const auto run = [store](bool (*action)(lcHandle)) {
        if (store->Document) action(store->Document->Window());
    };
    TopoWindows* opened =
        m_topoWindows
            .emplace_back(std::make_unique<TopoWindows>(
                *store, this, [run] { run(&lcWndRedraw); },
                [run] {
                    // A captureless lambda converts to the function pointer that run expects.
                    run([](lcHandle wnd) { return lcWndExeCommand(wnd, LC_CMD_ZOOM_EXTENTS, 0); });
                }))
            .get();
    connect(document, &DocumentWindow::closing, this, [opened] { opened->HidePointWindow(); });
    // Point events report text in the status bar and open the point editor of this store's
    // windows.
    RegisterPointHooks(*store, {[this](const QString& text) { statusBar()->showMessage(text); },
                                [opened](gPoint* point) { opened->EditPoint(point); }});
}

TopoWindows* MainWindow::TopoOf(const DocumentWindow* document) const {
    // Matches windows to a document by store address. A null document, or one without points, has
    // no windows.
    if (!document || !document->Points()) return nullptr;
    for (const auto& windows : m_topoWindows)
        if (&windows->Store() == document->Points()) return windows.get();
    return nullptr;
}

void MainWindow::ImportPoints() {
    if (TopoWindows* windows = TopoOf(ActiveDocument())) windows->OpenImport();
}

void MainWindow::ManagePoints() {
    if (TopoWindows* windows = TopoOf(ActiveDocument())) windows->ShowPointWindow();
}

void MainWindow::ManageCodes() {
    if (TopoWindows* windows = TopoOf(ActiveDocument())) windows->ShowCodeWindow();
}
