// voltrace-view FILE: one drawing in the engine's drawing window, with its command line,
// property pane and the cursor co-ordinates in the status bar, for trying the engine alone.
// --screenshot PNG [--layout NAME] saves the window once it is shown, then quits.
#include "platform/cadengine/OwnedDrawing.h"
#include "platform/cadengine/dxf/DxfFormat.h"
#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/DrawingWindow.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>

namespace {

/// Dock holding an engine pane made by `create` (lcCreateCmdwin or lcCreatePropwin).
lcHandle AddPane(QMainWindow& main, const QString& title, Qt::DockWidgetArea area,
                 lcHandle (*create)(QWidget*, int, int, int, int)) {
    // The dock is made first so that it can be the parent the engine's pane maker gets. The
    // 300×140 size only seeds the pane's geometry, since the dock lays out the widget it holds.
    auto* dock = new QDockWidget(title, &main);
    const lcHandle pane = create(dock, 0, 0, 300, 140);
    // The same Kind::Cmdwin is passed for both pane makers, as lcPaneGetWidget also does for any
    // pane.
    dock->setWidget(lc::HostOf<QWidget>(pane, lc::Kind::Cmdwin));
    main.addDockWidget(area, dock);
    return pane;
}

void ShowCursorReadOut(QLabel* label) {
    // One handler serves every window's mouse move and writes the world x and y with three
    // decimals. It keeps the raw label pointer, which is why main clears it after the event loop.
    lcOnEventMouseMove([label](lcEvent& ev) {
        label->setText(QStringLiteral("%1   %2").arg(ev.x, 0, 'f', 3).arg(ev.y, 0, 'f', 3));
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("voltrace-view"));
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Ouvre un dessin dans la fenêtre de dessin."));
    args.addHelpOption();
    args.addPositionalArgument(QStringLiteral("FICHIER"), QStringLiteral("dessin .LCD ou .DXF"));
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("enregistre la fenêtre en PNG et quitte"),
                                  QStringLiteral("PNG"));
    const QCommandLineOption layout(
        QStringLiteral("layout"), QStringLiteral("présentation à montrer"), QStringLiteral("NOM"));
    args.addOptions({shot, layout});
    args.process(app);
    // Exactly one drawing file is required; otherwise the help is shown and the process ends with
    // code 2.
    if (args.positionalArguments().size() != 1) args.showHelp(2);

    // The engine is initialised and the DXF format registered before any window is made or any
    // file is loaded.
    lcInitialize();
    RegisterDxfFormat();
    QMainWindow main;
    main.resize(1280, 800);
    // lcCreateWindow ignores its second argument (it is unnamed there), so 263 has no effect. It
    // raises LC_EVENT_ADDCOMMAND before returning.
    const lcHandle wnd = lcCreateWindow(&main, 263, 0, 0, 1280, 600);
    lcw::DrawingWindow* window = lcw::DrawingWindow::of(wnd);
    main.setCentralWidget(window);
    lcWndSetCmdwin(
        wnd, AddPane(main, QStringLiteral("Commandes"), Qt::BottomDockWidgetArea, &lcCreateCmdwin));
    lcWndSetPropwin(wnd, AddPane(main, QStringLiteral("Propriétés"), Qt::RightDockWidgetArea,
                                 &lcCreatePropwin));
    auto* readOut = new QLabel(&main);
    main.statusBar()->addPermanentWidget(readOut);
    ShowCursorReadOut(readOut);

    OwnedDrawing drw;
    const QString file = args.positionalArguments().front();
    // A failed load prints the file name and the engine's last error, and exits with 1 before the
    // window is ever shown.
    if (!lcDrwLoad(drw, file, nullptr, wnd)) {
        std::fprintf(stderr, "%s : %s\n", qPrintable(file), qPrintable(lcGetErrorStr()));
        return 1;
    }
    // The result of selecting the named layout is not checked, so the viewer goes on with whatever
    // view the window then shows.
    if (args.isSet(layout))
        lcWndSelectView(wnd, lcDrwGetObjectByName(drw, LC_OBJ_VIEW, args.value(layout)));
    main.setWindowTitle(QStringLiteral("%1 — voltrace-view").arg(file));
    main.show();
    // Zooming to the extents runs after show(), once the main window has laid out the central
    // widget.
    lcWndExeCommand(wnd, LC_CMD_ZOOM_EXTENTS, 0);
    window->setFocus();
    if (args.isSet(shot)) {
        // The short delay lets the window paint before it is grabbed. The lambda captures main,
        // args and app by reference; all three live until exec returns. app.exit then makes exec
        // return 0 or 1.
        QTimer::singleShot(300, &main, [&] {
            const bool ok = main.grab().save(args.value(shot));
            app.exit(ok ? 0 : 1);
        });
    }
    const int code = app.exec();
    // The mouse-move handler is cleared before main and its label are destroyed, so no late event
    // reaches a dangling pointer.
    lcOnEventMouseMove({});
    return code;
}
