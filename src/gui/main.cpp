// voltrace: the desktop application. Arguments name drawings to open; --points shows the point
// window of the drawing opened last; --screenshot PNG saves the screen under the application's
// windows once it is idle, then quits.
#include "gui/Application.h"
#include "gui/DocumentWindow.h"
#include "topo/Ctopo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QPainter>
#include <QTimer>

namespace {

/// The visible windows of the application drawn where they stand, the main window below.
QImage WindowsPicture(QWidget* main) {
    QRect area;
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeAll(main);
    windows.prepend(main);
    for (QWidget* w : windows)
        if (w->isVisible()) area |= w->geometry();
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    for (QWidget* w : windows)
        if (w->isVisible()) painter.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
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
    args.process(app);

    Application voltrace;
    if (!voltrace.Started()) return 1;
    MainWindow& window = voltrace.Window();
    window.show();
    DocumentWindow* last = nullptr;
    for (const QString& file : args.positionalArguments())
        if (DocumentWindow* opened = window.OpenFile(file)) last = opened;
    if (last && last->Points() && args.isSet(points)) last->Points()->ShowPointWindow();
    if (args.isSet(shot)) {
        QTimer::singleShot(
            0, &window, [&] { app.exit(WindowsPicture(&window).save(args.value(shot)) ? 0 : 1); });
    }
    return app.exec();
}
