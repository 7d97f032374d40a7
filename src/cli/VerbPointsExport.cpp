// "points export": a survey file (any kind the import reads) written in one of the seven
// export formats.
#include "CliSurvey.h"

#include "app/TextFile.h"
#include "app/UserInterface.h"
#include "topo/ImportTable.h"
#include "topo/PointExport.h"

namespace {

// The order is the ExportType numbering: index t is ExportType(t + 1), so "txt" is 1 and "xml" is
// 7.
const char* const kTypes[] = {"txt", "csv", "xlsx", "gsi", "htm", "fixed", "xml"};

std::optional<ExportType> typeNamed(const QString& name, const QString& path) {
    // Without --type the target's path decides; a path it cannot match gives no type, and that
    // becomes a usage error.
    if (name.isEmpty()) return ExportTypeOfPath(path);
    for (int t = 0; t < 7; ++t)
        if (name == QLatin1String(kTypes[t])) return ExportType(t + 1);
    return std::nullopt;
}

}  // namespace

int RunPointsExport(const QStringList& args) {
    CliArgs cli(args);
    const bool report = cli.flag(QStringLiteral("--report"));
    const QString typeName = cli.option(QStringLiteral("--type"));
    const std::optional<SurveyCommand> command = TakeSurveyCommand(cli);
    if (!command) return kExitUsage;
    const QString& target = command->target;
    const std::optional<ExportType> type = typeNamed(typeName, target);
    if (!type) return UsageError(QStringLiteral("type d'export inconnu"));

    ImportTable table;
    ImportData notes;
    if (!LoadSurvey(command->source, command->options, table, notes)) return kExitFailure;
    // Columns are found before both the report and the write, which each rely on them.
    table.FindColumns();
    // The report is printed before the refusal test, so refused lines are shown even when nothing
    // is written.
    if (report) PrintSurveyReport(table, notes);
    if (RefuseOnBadLines(notes)) return kExitFailure;
    QString error;
    if (!WriteExport(table, target, *type, &error))
        return FailWith(WriteFailureMessage(target, error));
    // With --report the report stands in for the point count.
    if (!report) PrintLine(QString::number(table.Rows()) + QStringLiteral(" points"));
    // A fixed-width file has no separators, so its column widths are printed to be given back with
    // --widths when the file is read again.
    if (*type == ExportType::Fixe) {
        QStringList widths;
        for (const int w : FixedExportWidths(table)) widths << QString::number(w);
        PrintLine(QStringLiteral("largeurs : ") + widths.join(u',') +
                  QStringLiteral(" (à relire avec --widths)"));
    }
    return kExitOk;
}
