// voltrace: the desktop application. Arguments name drawings to open; --points shows the point
// window of the drawing opened last; --profil N opens its profile N in the profile window;
// --screenshot PNG saves the screen under the application's windows once it is idle, then
// quits.
#include "gui/Application.h"
#include "gui/DocumentWindow.h"
#include "gui/ProfileManagerWindow.h"
#include "gui/ProfileObjects.h"
#include "gui/TopoWindows.h"
#include "topo/Ctopo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace {

/// The visible windows of the application drawn where they stand, the main window below.
QPixmap WindowsPicture(QWidget* main) {
    QWidgetList windows;
    QRect area;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible()) {
            windows << w;
            area |= w->geometry();
        }
    if (windows.isEmpty()) return main->grab();
    area |= main->geometry();
    QPixmap picture(area.size());
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    windows.prepend(main);
    for (QWidget* w : windows)
        painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SetApplicationIdentity();
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("VOLTRACE : plans, points et profils."));
    args.addHelpOption();
    args.addVersionOption();
    args.addPositionalArgument(QStringLiteral("DESSINS"), QStringLiteral("dessins .LCD ou .DXF"));
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("enregistre la fenêtre en PNG et quitte"),
                                  QStringLiteral("PNG"));
    args.addOption(shot);
    const QCommandLineOption points(QStringLiteral("points"),
                                    QStringLiteral("montre la fenêtre des points du dessin"));
    args.addOption(points);
    const QCommandLineOption profile(QStringLiteral("profil"),
                                     QStringLiteral("ouvre le profil N du dessin"),
                                     QStringLiteral("N"));
    args.addOption(profile);
    args.process(app);

    Application voltrace;
    if (!voltrace.Started()) return 1;
    MainWindow& window = voltrace.Window();
    window.show();
    DocumentWindow* last = nullptr;
    for (const QString& file : args.positionalArguments())
        if (DocumentWindow* opened = window.OpenFile(file)) last = opened;
    if (TopoWindows* topo = window.TopoOf(last); topo && args.isSet(points))
        topo->ShowPointWindow();
    if (args.isSet(profile) && window.ActiveDocument())
        window.Profiles().Fenetre().OuvreProfil(args.value(profile).toInt());
    if (args.isSet(shot)) {
        QTimer::singleShot(
            0, &window, [&] { app.exit(WindowsPicture(&window).save(args.value(shot)) ? 0 : 1); });
    }
    return app.exec();
}
