// Start-up of the desktop application.
#include "gui/Application.h"

#include "app/AppContext.h"
#include "app/Cdossier.h"

#include <QApplication>
#include <QStatusBar>

void SetApplicationIdentity() {
    QApplication::setOrganizationName(ProductName());
    QApplication::setApplicationName(ProductName());
    QApplication::setApplicationVersion(QStringLiteral(VOLTRACE_VERSION));
    QApplication::setApplicationDisplayName(ProductName());
}

Application::Application() {
    App().locale = QLocale::system();
    App().ui = &m_ui;
    PrepareWorkspace(ProductName());
    App().workspace.helpFile = App().workspace.programFolder + QStringLiteral("VOLTRACE.chm");
    m_engine = std::make_unique<cGlobal>(App().workspace.programFolder);
    m_window = std::make_unique<MainWindow>();
    m_ui.setParent(m_window.get());
    QStatusBar* status = m_window->statusBar();
    m_ui.setStatusSink([status](const QString& text) { status->showMessage(text); },
                       [](int, int) {});
}

Application::~Application() {
    m_window.reset();
    m_engine.reset();
    App().ui = nullptr;
}
