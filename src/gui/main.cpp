// voltrace: the desktop application. Arguments name drawings to open; --screenshot PNG saves
// the main window once it is idle, then quits.
#include "gui/Application.h"
#include "gui/DocumentWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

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
    args.process(app);

    Application voltrace;
    if (!voltrace.Started()) return 1;
    MainWindow& window = voltrace.Window();
    window.show();
    for (const QString& file : args.positionalArguments()) window.OpenFile(file);
    if (args.isSet(shot)) {
        QTimer::singleShot(0, &window,
                           [&] { app.exit(window.grab().save(args.value(shot)) ? 0 : 1); });
    }
    return app.exec();
}
