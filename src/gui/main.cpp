// voltrace: the desktop application. Arguments name drawings to open; --screenshot PNG saves
// the main window (or, with --profil N, the window of profile N of the drawing) once it is
// idle, then quits.
#include "gui/Application.h"
#include "gui/DocumentWindow.h"
#include "gui/ProfileManagerWindow.h"
#include "gui/ProfileObjects.h"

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
    const QCommandLineOption profile(QStringLiteral("profil"),
                                     QStringLiteral("ouvre le profil N du dessin"),
                                     QStringLiteral("N"));
    args.addOption(profile);
    args.process(app);

    Application voltrace;
    if (!voltrace.Started()) return 1;
    MainWindow& window = voltrace.Window();
    window.show();
    for (const QString& file : args.positionalArguments()) window.OpenFile(file);
    QWidget* shown = &window;
    if (args.isSet(profile) && window.ActiveDocument() &&
        window.Profiles().Fenetre().OuvreProfil(args.value(profile).toInt()))
        shown = &window.Profiles().Fenetre();
    if (args.isSet(shot)) {
        QTimer::singleShot(0, &window,
                           [&] { app.exit(shown->grab().save(args.value(shot)) ? 0 : 1); });
    }
    return app.exec();
}
