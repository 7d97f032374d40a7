// "profile": prints a profile file, and imports a TARVENIS profile into a profile file.
#include "CliVerbs.h"

#include "app/Tools.h"
#include "app/UserInterface.h"
#include "profile/Cprof.h"
#include "profile/ParametresProfil.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

/// A row as "profile show --json" prints it.
QJsonObject RowObject(const cLProf& row) {
    // Builds the JSON object of one profile row, its keys matching the row's fields; "profile
    // compute" declares and reuses it for its "rows", so renaming a key changes the output of both
    // verbs.
    return {{"nom", row.Nom},
            {"type", row.Type},
            {"distance", row.Distance},
            {"altitude", row.Altitude},
            {"ecartAngle", row.EcartAngle},
            {"code2", row.Code2},
            {"code3", row.Code3},
            {"commentaire", row.Commentaire}};
}

// Defined in the verb files of their own and reached only through the sub-command switch of
// RunProfile below.
int RunProfileDraw(const QStringList& args);
int RunProfileCompute(const QStringList& args);
int RunProfileClearance(const QStringList& args);

namespace {

void PrintJson(const cProf& prof) {
    QJsonArray rows;
    // Rows go out in file order, from index 0 to Count() - 1, so the array order is the row order
    // of the file.
    for (int i = 0; i < prof.Count(); ++i) rows.append(RowObject(prof.Ligne(i)));
    const QJsonObject o{{"nom", prof.Nom},       {"numero", prof.Numero}, {"libelle", prof.Libelle},
                        {"dessin", prof.Dessin}, {"format", prof.Format}, {"rows", rows}};
    // trimmed() drops the newline that indented toJson output ends with, leaving PrintLine to end
    // the text.
    PrintLine(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
}

void PrintText(const cProf& prof) {
    PrintLine(QStringLiteral("Nom\t") + prof.Nom);
    PrintLine(QStringLiteral("Numero\t") + QString::number(prof.Numero));
    PrintLine(QStringLiteral("Libelle\t") + prof.Libelle);
    PrintLine(QStringLiteral("Dessin\t") + prof.Dessin);
    // The text output passes Format through FormatGeneral, while the JSON output gives the raw
    // number.
    PrintLine(QStringLiteral("Format\t") + FormatGeneral(prof.Format));
    for (int i = 0; i < prof.Count(); ++i) {
        const cLProf& r = prof.Ligne(i);
        // One tab-separated line per row, with precisions of 3 for distance and altitude and 4 for
        // the angle deviation.
        PrintLine(QStringList{r.Nom, QString::number(r.Type), FormatNumber(3, false, r.Distance),
                              FormatNumber(3, false, r.Altitude),
                              FormatNumber(4, false, r.EcartAngle), r.Code2, r.Code3, r.Commentaire}
                      .join(u'\t'));
    }
}

int Show(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const QStringList files = cli.positional();
    // Exactly one profile file is required; none, two, or an option CliArgs flags as bad all give
    // the usage error.
    if (files.size() != 1 || cli.bad()) return UsageError();
    cProf prof;
    prof.Fic = files.front();
    // Any result other than Lu fails, an empty profile included, while "profile compute" accepts
    // an empty one before recomputing it.
    if (const LitResultat result = prof.Lit(); result != LitResultat::Lu) {
        ShowInformation(MessageLecture(result, prof.Fic));
        return kExitFailure;
    }
    if (json)
        PrintJson(prof);
    else
        PrintText(prof);
    return kExitOk;
}

int ImportTarvenis(const QStringList& args) {
    CliArgs cli(args);
    const QString target = cli.option(QStringLiteral("--to"));
    const QStringList sources = cli.positional();
    // Needs one TARVENIS source and a non-empty --to target.
    if (sources.size() != 1 || target.isEmpty() || cli.bad()) return UsageError();
    cProf prof;
    // A failed import returns before Fic is set, so nothing is written.
    if (prof.ImporteTarvenis(sources.front()) != ImportResultat::Lu) return kExitFailure;
    prof.Fic = QFileInfo(target).absoluteFilePath();
    // The target's suffix sets the number when it is "P" and two digits, in any case: "ligne.p07"
    // gives Numero 7; any other suffix leaves the number the import set.
    static const QRegularExpression numbered(QStringLiteral("^P(\\d\\d)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (const auto m = numbered.match(QFileInfo(target).suffix()); m.hasMatch())
        prof.Numero = m.captured(1).toInt();
    // The page height a window would show: the one of the settings.
    prof.Format = ParametresProfil::Lit({}).Page;
    // The exit code follows Ecrit alone.
    return prof.Ecrit() ? kExitOk : kExitFailure;
}

}  // namespace

// The first word picks the sub-command and the rest goes on to it; no word, or an unknown one,
// gives the usage error.
int RunProfile(const QStringList& args) {
    if (args.isEmpty()) return UsageError();
    const QString sub = args.front();
    if (sub == QStringLiteral("show")) return Show(args.mid(1));
    if (sub == QStringLiteral("tarvenis")) return ImportTarvenis(args.mid(1));
    if (sub == QStringLiteral("draw")) return RunProfileDraw(args.mid(1));
    if (sub == QStringLiteral("compute")) return RunProfileCompute(args.mid(1));
    if (sub == QStringLiteral("clearance")) return RunProfileClearance(args.mid(1));
    return UsageError();
}
