// voltrace-cli: the main task of VOLTRACE without a window.
#include "CliProgres.h"
#include "CliVerbs.h"

#include "app/AppContext.h"
#include "app/Cdossier.h"

#include <unistd.h>
#include <QDir>
#include <QGuiApplication>
#include <csignal>

namespace {
// Batch sessions often have no XDG runtime folder; give Qt a private one rather than a
// warning on every run.
void UsePrivateRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString folder =
        QDir::tempPath() + QStringLiteral("/runtime-voltrace-") + QString::number(getuid());
    if (QDir().mkpath(folder) &&
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
}

/// Runs the verb the arguments name; the exit code.
int RunCommand() {
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) return UsageError();
    const QString verb = args.first();
    if (verb == QStringLiteral("--version")) {
        PrintLine(ProductName() + u' ' + VersionText());
        return kExitOk;
    }
    if (verb == QStringLiteral("help") || AsksHelp(args)) {
        PrintHelp(verb == QStringLiteral("help") ? args.mid(1) : args);
        return kExitOk;
    }
    App().locale = QLocale::system();
    ProgresCli progress;
    App().ui = &progress;
    PrepareWorkspace(ProductName());
    // The verb of most words that begins the arguments: "points import" before "points".
    const CliVerb* chosen = nullptr;
    qsizetype words = 0;
    for (const CliVerb& v : CliVerbs()) {
        const QStringList name = QString::fromUtf8(v.name).split(u' ');
        if (name.size() > words && args.mid(0, name.size()) == name)
            chosen = &v, words = name.size();
    }
    if (chosen) return chosen->run(args.mid(words));
    return UsageError(QStringLiteral("Commande inconnue : ") + verb);
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file size limit, a write then fails with a message instead of killing us.
    std::signal(SIGXFSZ, SIG_IGN);
    // Drawing and text metrics need a GUI application, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    UsePrivateRuntimeFolder();
    QGuiApplication app(argc, argv);
    return CheckOutputAtExit(RunCommand());
}
