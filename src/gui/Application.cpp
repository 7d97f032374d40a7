// Start-up of the desktop application.
#include "gui/Application.h"

#include "app/AppContext.h"
#include "app/Cdossier.h"

#include "gui/StatusPanels.h"
#include "gui/ToolPanel.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void SetApplicationIdentity() {
    QApplication::setOrganizationName(ProductName());
    QApplication::setApplicationName(ProductName());
    QApplication::setApplicationVersion(QStringLiteral(VOLTRACE_VERSION));
    QApplication::setApplicationDisplayName(ProductName());
    // Qt's own buttons and dialogs in French, installed once for the whole run.
    static const bool french = [] {
        // The translator is static because an installed translator must outlive its installation.
        // The static bool initialised by the lambda makes the load and install run on the first
        // call only.
        static QTranslator qtbase;
        return qtbase.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(&qtbase);
    }();
    Q_UNUSED(french);
}

// The order of steps matters. App().ui is set before the workspace and the engine exist. The
// engine is built from the program folder that PrepareWorkspace fills in. m_ui is given the main
// window as parent only once that window exists.
Application::Application() {
    App().locale = QLocale::system();
    App().ui = &m_ui;
    PrepareWorkspace(ProductName());
    m_engine = std::make_unique<cGlobal>(App().workspace.programFolder);
    m_window = std::make_unique<MainWindow>();
    m_ui.setParent(m_window.get());
    m_ui.setStatusSink(
        [](const QString& text) {
            // Both sinks test App().G on every call, so status text or progress sent while no
            // engine global is set is dropped.
            if (App().G) App().G->SetStatus(text);
        },
        [](int position, int maximum) {
            if (App().G) App().G->StatusBar()->SetProgress(position, maximum);
        });
}

// Teardown runs in reverse of construction: the window goes before the engine. App().ui is cleared
// last so App() stops pointing at m_ui.
Application::~Application() {
    m_window.reset();
    m_engine.reset();
    App().ui = nullptr;
}
