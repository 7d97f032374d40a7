// "workspace": prepares the workspace as start-up does and prints its folders.
#include "CliVerbs.h"

#include "app/AppContext.h"

#include <QJsonDocument>
#include <QJsonObject>

int RunWorkspace(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    if (!cli.positional().isEmpty() || cli.bad()) return UsageError();
    // main prepares the workspace before any verb runs, so these folders are already set.
    const Workspace& ws = App().workspace;
    // JSON uses short keys; the text below prints the same four folders, one tab-separated line
    // each.
    if (json) {
        const QJsonObject o{{"program", ws.programFolder},
                            {"general", ws.generalFolder},
                            {"modeles", ws.modelesFolder},
                            {"temp", ws.tempFolder}};
        PrintLine(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
        return kExitOk;
    }
    PrintLine(QStringLiteral("ProgramFolder\t") + ws.programFolder);
    PrintLine(QStringLiteral("GeneralFolder\t") + ws.generalFolder);
    PrintLine(QStringLiteral("ModelesFolder\t") + ws.modelesFolder);
    PrintLine(QStringLiteral("TempFolder\t") + ws.tempFolder);
    return kExitOk;
}
