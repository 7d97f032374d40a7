// "points convert": the points of a survey file or a points file converted from one
// coordinate system to another into a points file; all points or none.
#include "CliConversion.h"
#include "CliSurvey.h"

#include "app/UserInterface.h"
#include "topo/Ctopo.h"
#include "topo/ImportIntegration.h"
#include "topo/ImportTable.h"

#include <QFileInfo>

namespace {

/// Every point of the store converted, or none (the user told which point failed).
bool convertStore(cTopo& store, GeoConversion::CConversion& conversion) {
    // The XY pairs are copied out so ConvertPoints can work in place on them, leaving the store
    // untouched until the end.
    std::vector<std::pair<double, double>> converted(std::size_t(store.Count()));
    for (int i = 0; i < store.Count(); ++i)
        converted[std::size_t(i)] = {store.At(i)->X(), store.At(i)->Y()};
    // done is how many points converted before it stopped, so it is also the index of the first
    // failure: with 10 points failing on the fourth, done is 3 and the point at index 3 is the one
    // named.
    const std::size_t done = conversion.ConvertPoints(converted);
    if (done < converted.size()) {
        ShowInformation(QStringLiteral("Conversion impossible du point « ") +
                        store.At(int(done))->Name() + QStringLiteral(" » : ") +
                        conversion.LastMessage() + QStringLiteral("\nAucun point n'est converti"));
        return false;
    }
    // The converted coordinates go back into the store only when every point converted, which
    // keeps the all-or-nothing rule.
    store.MoveAll(converted);
    return true;
}

// The source is only read; the converted points are saved under target, and a failure at load,
// conversion or save gives kExitFailure.
int convertPointsFile(const QString& src, const QString& target, CliConversion& c) {
    cTopo store;
    store.PointsFile = src;
    if (store.LoadPoints() != LecturePoints::Lu) return kExitFailure;
    if (!convertStore(store, c.conversion)) return kExitFailure;
    store.PointsFile = target;
    return store.SavePoints() == EcriturePoints::Ecrit ? kExitOk : kExitFailure;
}

}  // namespace

int RunPointsConvert(const QStringList& args) {
    CliArgs cli(args);
    const std::optional<SurveyCommand> command = TakeSurveyCommand(cli);
    // No usage text is printed here; kExitUsage is returned directly.
    if (!command) return kExitUsage;
    const SurveyOptions& options = command->options;
    // Without a source system there is nothing to convert from.
    if (options.fromSystem.isEmpty())
        return UsageError(QStringLiteral("--from et --to-sys manquent"));
    // The suffix is upper-cased first, so ".pts" also takes the points-file path; any other file
    // is read as a survey through LoadSurvey with the same options.
    if (QFileInfo(command->source).suffix().toUpper() == u"PTS") {
        CliConversion c;
        if (!c.Load() || !c.Select(options.fromSystem, options.toSystem)) return kExitFailure;
        return convertPointsFile(command->source, command->target, c);
    }
    ImportTable table;
    ImportData notes;
    PointList pending;
    QStringList skippedRows;
    if (!LoadSurvey(command->source, options, table, notes) || RefuseOnBadLines(notes) ||
        !BuildSurveyPoints(table, pending, skippedRows))
        return kExitFailure;
    cTopo store;
    store.PointsFile = command->target;
    // Emptying mode: the store is not loaded from the target first, so the file is replaced by the
    // survey's points.
    IntegrateImport(store, pending, ModeIntegration::ViderLeFichier);
    return FinishImport(store) == EcriturePoints::Ecrit ? kExitOk : kExitFailure;
}
