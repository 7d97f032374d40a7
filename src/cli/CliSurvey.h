// What the verbs that read survey files share: their cutting and column options, the reading
// into the import table, and the line-by-line report.
#pragma once

#include "CliVerbs.h"
#include "topo/ImportData.h"
#include "topo/PointsFile.h"
#include "topo/TextImport.h"

#include <functional>
#include <optional>

class ImportTable;

/// Options "--sep CHAR", "--widths N,N,...", "--titles", "--skip N", "--sheet NAME|N",
/// "--columns T,T,...",
/// "--codes FILE", "--number-from N", "--prefix P", "--suffix S", and the corrections "--shift-z
/// DZ",
/// "--translate DX,DY", "--from SYS --to-sys SYS".
struct SurveyOptions {
    TextCutting cutting;
    QStringList columns;
    bool numbering = false;
    int firstNumber = 1;
    QString prefix, suffix;
    QString shiftZ, translateX, translateY;
    QString fromSystem, toSystem;
    QString codesFile;  ///< "--codes FILE"; empty: the section "[CODES]" of "Import.ini"

    /// Takes the options out of cli; false with the reason when one is malformed.
    bool Take(CliArgs& cli, QString& problem);
};

/// A verb that reads one survey file: "SRC --to OUT" and the survey options.
struct SurveyCommand {
    QString source, target;
    SurveyOptions options;
};

/// Takes "--to", the survey options and the one source out of cli, once the verb took its
/// own options; none after printing the usage.
std::optional<SurveyCommand> TakeSurveyCommand(CliArgs& cli);

/// Reads src into table as the options say: the file's rows, columns 1 to 5 titled "No",
/// "X", "Y", "Z", "Code1" (or the titles of "--columns" alone, rows with more cells than
/// those columns left out with a note), the field codes recoded, then the numbering and the
/// corrections (altitude shift, translation, change of system). notes keeps
/// what the reader said of the other lines. False after telling the user why.
bool LoadSurvey(const QString& src, const SurveyOptions& options, ImportTable& table,
                ImportData& notes);

/// Tells the user of the first refused line: true when there was one.
bool RefuseOnBadLines(const ImportData& notes);

/// One line per file line in file order: the notes; for each row of the table that gives a
/// point "ligne N : lue : point « No »", followed by what rowFate(row) says (from 1) when
/// given; for each row that does not, "ligne N : ignorée :" and why.
QStringList SurveyReport(const ImportTable& table, const ImportData& notes,
                         const std::function<QString(int)>& rowFate = {});
/// The same lines printed.
void PrintSurveyReport(const ImportTable& table, const ImportData& notes,
                       const std::function<QString(int)>& rowFate = {});

/// The lines that held something but gave no point: the reader's skipped lines (not the
/// empty lines, titles and skipped headers) and the table's rows without X or Y.
int DroppedLines(const ImportData& notes, const QStringList& skippedRows);

/// The points whose code 1 is set but is no type of the profile (they go to the plan band).
int PointsOutOfProfileTypes(const PointList& points);

/// The points of the table, the rows without X or Y in skippedRows. False after telling
/// the user when there is no X or Y column or no row gives a point.
bool BuildSurveyPoints(ImportTable& table, PointList& pending, QStringList& skippedRows);
