// "points import": a survey file integrated into a points file in one of the four modes,
// with an optional line-by-line report and a JSON summary.
#include "CliSurvey.h"

#include "app/Tools.h"
#include "app/UserInterface.h"
#include "topo/Ctopo.h"
#include "topo/ImportIntegration.h"
#include "topo/ImportTable.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char* const kModes[] = {"vider", "remplacer", "ajouter-remplacer", "ajouter"};

std::optional<ModeIntegration> modeNamed(const QString& name) {
    if (name.isEmpty()) return ModeIntegration::ViderLeFichier;
    for (int m = 0; m < 4; ++m)
        if (name == QLatin1String(kModes[m])) return ModeIntegration(m);
    return std::nullopt;
}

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

void printJson(const ImportData& notes, int rows, const IntegrationCounts& counts, cTopo& store) {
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
    PrintLine(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
}

}  // namespace

int RunPointsImport(const QStringList& args) {
    CliArgs cli(args);
    const bool report = cli.flag(QStringLiteral("--report"));
    const bool json = cli.flag(QStringLiteral("--json"));
    const std::optional<ModeIntegration> mode = modeNamed(cli.option(QStringLiteral("--mode")));
    const std::optional<SurveyCommand> command = TakeSurveyCommand(cli);
    if (!command) return kExitUsage;
    if (!mode) return UsageError(QStringLiteral("mode d'intégration inconnu"));
    const QString& target = command->target;

    ImportTable table;
    ImportData notes;
    if (!LoadSurvey(command->source, command->options, table, notes)) return kExitFailure;
    PointList pending;
    QString bad;
    const bool built = table.BuildImportList(pending, &bad);
    if (report && !built)
        PrintSurveyReport(table, notes, [&table](int row) {
            const QString why = table.RowProblem(row);
            return why.isEmpty() ? QString() : QStringLiteral(", REFUSÉE : ") + why;
        });
    if (!built)
        return FailWith(bad.isEmpty()
                            ? QStringLiteral("Import refusé, aucun point n'est intégré")
                            : QStringLiteral("Import refusé, aucun point n'est intégré : ") + bad);
    if (RefuseOnBadLines(notes)) {
        if (report) PrintSurveyReport(table, notes);
        return kExitFailure;
    }

    cTopo store;
    store.PointsFile = target;
    if (QFileInfo::exists(target) && store.LoadPoints() != LecturePoints::Lu) return kExitFailure;
    std::vector<PointFate> fates;
    fates.reserve(pending.size());
    const IntegrationCounts counts =
        IntegrateImport(store, pending, *mode, [&fates](PointFate f) { fates.push_back(f); });
    if (report)
        PrintSurveyReport(table, notes, [&fates](int row) { return fateText(fates[row - 1]); });
    if (FinishImport(store) != 1) return kExitFailure;
    if (json)
        printJson(notes, table.Rows(), counts, store);
    else if (!report)
        PrintLine(QString::number(store.Count()) + QStringLiteral(" points"));
    return kExitOk;
}
