// Start-up of the desktop application: identity, workspace, engine and main window, in that
// order; the engine outlives the main window.
#pragma once

#include "drawing/Cglobal.h"
#include "gui/MainWindow.h"
#include "gui/SmallDialogs.h"

#include <memory>

/// Sets the names and version under which the settings are kept and the about box shows, and
/// puts Qt's own dialogs and buttons in French.
void SetApplicationIdentity();

class Application {
public:
    /// Installs the Qt user interface, prepares the workspace, starts the engine and creates
    /// the main window (not shown yet).
    Application();
    ~Application();
    MainWindow& Window() { return *m_window; }
    bool Started() const { return m_engine->Started(); }

private:
    ToolPanelUserInterface m_ui;
    std::unique_ptr<cGlobal> m_engine;
    std::unique_ptr<MainWindow> m_window;
};
