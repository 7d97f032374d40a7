// "points import": a survey file integrated into a points file in one of the four modes,
// with an optional line-by-line report and a JSON summary.
#include "CliSurvey.h"

#include "app/Tools.h"
#include "app/UserInterface.h"
#include "topo/Ctopo.h"
#include "topo/ImportIntegration.h"
#include "topo/ImportTable.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The index is the ModeIntegration value: "vider" is 0 and "ajouter" is 3, so this order must
// match the enum.
const char* const kModes[] = {"vider", "remplacer", "ajouter-remplacer", "ajouter"};

std::optional<ModeIntegration> modeNamed(const QString& name) {
    // With no --mode the target file is emptied and refilled.
    if (name.isEmpty()) return ModeIntegration::ViderLeFichier;
    for (int m = 0; m < 4; ++m)
        if (name == QLatin1String(kModes[m])) return ModeIntegration(m);
    return std::nullopt;
}

// A fate outside the three cases adds nothing to its report line.
QString fateText(PointFate fate) {
    switch (fate) {
        case PointFate::Added:
            return QStringLiteral(", ajouté");
        case PointFate::Replaced:
            return QStringLiteral(", remplace le point du même numéro");
        case PointFate::Discarded:
            return QStringLiteral(", écarté (mode d'intégration)");
    }
    return {};
}

// The extent is added only when the store holds points, since an empty store keeps the extent's
// sentinel bounds.
QJsonObject summaryJson(const ImportData& notes, int rows, const IntegrationCounts& counts,
                        cTopo& store) {
    const gExtent e = store.GetExtent();
    QJsonObject o{{"lignesLues", rows},
                  {"lignesIgnorees", notes.skipped},
                  {"lignesRefusees", notes.refused},
                  {"ajoutes", counts.added},
                  {"remplaces", counts.replaced},
                  {"ecartes", counts.discarded},
                  {"points", e.Count}};
    if (e.Count > 0)
        o[QStringLiteral("etendue")] =
            QJsonObject{{"xmin", e.XMin}, {"xmax", e.XMax}, {"ymin", e.YMin},
                        {"ymax", e.YMax}, {"zmin", e.ZMin}, {"zmax", e.ZMax}};
    return o;
}

/// "246 points ; 432 doublons écartés ; 17 lignes ignorées (détail : --report)", and the
/// points whose code 1 is no type of the profile.
QString summaryLine(int points, int discarded, int dropped, int untyped) {
    // Parts with a count of zero are left out, and a count of 1 takes the singular: 1 duplicate
    // gives "1 doublon écarté".
    QString text = QString::number(points) + QStringLiteral(" points");
    if (discarded)
        text += QStringLiteral(" ; ") + QString::number(discarded) +
                (discarded > 1 ? QStringLiteral(" doublons écartés")
                               : QStringLiteral(" doublon écarté"));
    if (dropped)
        text +=
            QStringLiteral(" ; ") + QString::number(dropped) +
            (dropped > 1 ? QStringLiteral(" lignes ignorées") : QStringLiteral(" ligne ignorée")) +
            QStringLiteral(" (détail : --report)");
    if (untyped)
        text += QStringLiteral(" ; ") + QString::number(untyped) +
                QStringLiteral(" points de code 1 hors types du profil (bande plan)");
    return text;
}

}  // namespace

int RunPointsImport(const QStringList& args) {
    CliArgs cli(args);
    const bool report = cli.flag(QStringLiteral("--report"));
    const bool json = cli.flag(QStringLiteral("--json"));
    const std::optional<ModeIntegration> mode = modeNamed(cli.option(QStringLiteral("--mode")));
    const std::optional<SurveyCommand> command = TakeSurveyCommand(cli);
    if (!command) return kExitUsage;
    // The mode is checked after the command was taken, so a usage error in the command is reported
    // first.
    if (!mode) return UsageError(QStringLiteral("mode d'intégration inconnu"));
    const QString& target = command->target;

    ImportTable table;
    ImportData notes;
    if (!LoadSurvey(command->source, command->options, table, notes)) return kExitFailure;
    // On refused lines the report is still printed with --report, so the user sees which lines
    // were refused.
    if (RefuseOnBadLines(notes)) {
        if (report) PrintSurveyReport(table, notes);
        return kExitFailure;
    }
    PointList pending;
    QStringList skippedRows;
    if (!BuildSurveyPoints(table, pending, skippedRows)) {
        if (report) PrintSurveyReport(table, notes);
        return kExitFailure;
    }

    // Counted on the built points before they are integrated into the store.
    const int untyped = PointsOutOfProfileTypes(pending);
    cTopo store;
    // LoadPoints reads from PointsFile, so it must name the target before the load below.
    store.PointsFile = target;
    // "Vider le fichier" starts from an empty store: the old file is only replaced.
    if (*mode != ModeIntegration::ViderLeFichier && QFileInfo::exists(target) &&
        store.LoadPoints() != LecturePoints::Lu)
        return kExitFailure;
    std::vector<PointFate> fates;
    // The callback records one fate per point, in the order integration decides them.
    fates.reserve(pending.size());
    const IntegrationCounts counts =
        IntegrateImport(store, pending, *mode, [&fates](PointFate f) { fates.push_back(f); });
    // The file is written before anything is printed, so a failed write prints no report and no
    // summary.
    if (FinishImport(store) != EcriturePoints::Ecrit) return kExitFailure;
    QStringList lines;
    if (report) {
        std::size_t next = 0;
        // The int the report passes is ignored; next walks the fates in the order they were
        // recorded, one per call.
        lines = SurveyReport(table, notes, [&](int) { return fateText(fates[next++]); });
    }
    // The JSON holds the summary, the lines left without a point, the count outside the profile
    // types and, with --report, the report lines under "rapport".
    if (json) {
        QJsonObject o = summaryJson(notes, table.Rows(), counts, store);
        o[QStringLiteral("lignesSansPoint")] = DroppedLines(notes, skippedRows);
        o[QStringLiteral("horsTypesProfil")] = untyped;
        if (report) o[QStringLiteral("rapport")] = QJsonArray::fromStringList(lines);
        PrintLine(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
        return kExitOk;
    }
    for (const QString& line : lines) PrintLine(line);
    // Without --report one summary line is printed, counting the store after integration; with it,
    // only the report lines are printed.
    if (!report)
        PrintLine(summaryLine(store.Count(), counts.discarded, DroppedLines(notes, skippedRows),
                              untyped));
    return kExitOk;
}
