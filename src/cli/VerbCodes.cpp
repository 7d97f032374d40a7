// "codes": the label of a survey code and the check of the correspondence table.
#include "CliEngine.h"
#include "CliVerbs.h"

#include "symbols/Correspondance.h"
#include "symbols/SymbolLibrary.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
void PrintJson(const QJsonObject& o) {
    PrintLine(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
}

int Label(const CorrespondenceTable& table, const QString& code, bool json) {
    const QString label = table.CodeLabel(code);
    if (json)
        PrintJson({{"code", code}, {"row", table.FindRowOfCode(code)}, {"label", label}});
    else
        PrintLine(label);
    return kExitOk;
}

/// The check needs the symbol lists of the library: the engine runs for it. A table whose
/// file did not load whole (loaded false, already told) is not without error.
int Check(CorrespondenceTable& table, bool loaded, bool json) {
    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    SymbolLibrary library;
    library.LoadSymbols(SymbolLibrary::FileName());
    table.SetSymbolLists(library);
    const CorrespondenceTable::CheckResult result = table.CheckRows();
    const bool clean = loaded && result.count == 0;
    if (json)
        PrintJson({{"file", CorrespondenceTable::FileName()},
                   {"errors", result.count},
                   {"conforme", loaded},
                   {"text", result.text}});
    else if (clean)
        PrintLine(QStringLiteral("Table de correspondance sans erreur"));
    else if (result.count != 0)
        PrintLine(result.text.trimmed());
    return clean ? kExitOk : kExitFailure;
}
}  // namespace

int RunCodes(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const QStringList rest = cli.positional();
    const bool label = rest.size() == 2 && rest[0] == u"label";
    const bool check = rest.size() == 1 && rest[0] == u"check";
    if (cli.bad() || !(label || check)) return UsageError();
    CorrespondenceTable table;
    const bool loaded = table.LoadCorrespondence();
    return label ? Label(table, rest[1], json) : Check(table, loaded, json);
}
