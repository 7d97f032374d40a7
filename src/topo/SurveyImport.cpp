// Reading a survey file of any kind the import knows.
#include "SurveyImport.h"

#include "ImportTable.h"
#include "LeicaGsi.h"
#include "SpreadsheetImport.h"
#include "app/AppContext.h"
#include "app/TextFile.h"
#include "app/Tools.h"
#include "app/UserInterface.h"

#include <QFileInfo>
#include <charconv>
#include <cmath>

// Pairs of "label|pattern" joined by "|", for the open dialog.
const char* const kImportFileTypes =
    "Fichier texte (*.TXT)|*.TXT|Fichiers CSV (*.CSV)|*.CSV|Fichiers LEICA (*.GSI)|*.GSI|"
    "Tableau EXCEL (*.XLS)|*.XLS|Tous les fichiers (*.*)|*.*";

namespace {

// 1 GiB, checked against the file's size before anything is read.
constexpr qint64 kMaxSurveyBytes = qint64(1) << 30;

/// Appends the cell separator and v with the decimals of its unit, trailing zeros left out.
void appendValue(QString& row, double v, int decimals) {
    char buffer[64];
    // Fixed with the unit's decimals: 12.3400 with 3 decimals gives "12.340", trimmed below to
    // "12.34"; 5 gives "5.000", then "5".
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    // A conversion failure leaves an empty cell after the separator.
    if (ec != std::errc()) end = buffer;
    // Zeros are trimmed only after a decimal point, so "100" keeps its zeros.
    if (std::find(buffer, end, '.') != end) {
        while (end[-1] == '0') --end;
        if (end[-1] == '.') --end;
    }
    row += ImportData::kCellSeparator;
    const QLatin1String text(buffer, end - buffer);
    // Trimming can leave "-0", as -0.0004 at 3 decimals gives "-0.000"; it is written "0".
    row += text == QLatin1String("-0") ? QLatin1String("0") : text;
}

/// The sheet of a workbook of several: the first that holds numbers, or one the user picks;
/// none when cancelled.
std::optional<TextCutting> askSheet(const QString& path) {
    const QStringList sheets = WorkbookSheets(path);
    // With fewer than two sheets, or none that can be read, the sheet is left empty, so the first
    // that holds numbers is read.
    if (sheets.size() < 2) return TextCutting{};
    const int choice = Ui().AskChoice(
        QStringLiteral("Feuille"), QStringLiteral("Feuille du classeur à importer"),
        QStringList{QStringLiteral("La première qui porte des nombres")} + sheets, 0);
    // Choice 0 is the first entry; choice i above it is sheet i, passed as its position from 1,
    // which chooseSheet reads as a number.
    if (choice < 0 || choice > sheets.size()) return std::nullopt;
    TextCutting cutting;
    if (choice > 0) cutting.sheet = QString::number(choice);
    return cutting;
}

}  // namespace

void ReadGsiLines(const QStringList& lines, ImportData& data) {
    using Kind = ImportNote::Kind;
    using Result = cLigneLEICA::Result;
    // GSI rows always have these five titles, whatever the lines hold.
    data.titles = {QStringLiteral("No"), QStringLiteral("X"), QStringLiteral("Y"),
                   QStringLiteral("Z"), QStringLiteral("Code1")};
    data.rows.reserve(lines.size());
    data.lines.reserve(lines.size());
    cLigneLEICA gsi;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line = int(i + 1);
        gsi.Parse(lines[i]);
        // Only Point lines make a row; every other result gives a note on its line and goes on to
        // the next line.
        switch (gsi.Decode()) {
            case Result::NotPoint:
                if (lines[i].trimmed().isEmpty())
                    data.Note(line, Kind::Layout, QStringLiteral("ligne vide"));
                else
                    data.Note(line, Kind::Skipped,
                              QStringLiteral("pas une ligne de point (mot ") +
                                  QString::number(gsi.FirstIndex) + u')');
                continue;
            case Result::NoCoordinates:
                data.Note(line, Kind::Skipped,
                          QStringLiteral("ni X ni Y (station ou observation brute)"));
                continue;
            case Result::ZeroCoordinates:
                data.Note(line, Kind::Skipped, QStringLiteral("pas de coordonnées (X et Y nuls)"));
                continue;
            case Result::Malformed:
                data.Note(line, Kind::Refused, gsi.Problem);
                continue;
            case Result::Point:
                break;
        }
        // A point with a problem is still kept, its problem noted as a remark.
        if (!gsi.Problem.isEmpty()) data.Note(line, Kind::Remark, gsi.Problem);
        QString row = gsi.Number;
        appendValue(row, gsi.X, gsi.Decimals);
        appendValue(row, gsi.Y, gsi.Decimals);
        // Without a Z, an empty cell is still appended so the row keeps four cells.
        if (gsi.NoZ)
            row += ImportData::kCellSeparator;
        else
            appendValue(row, gsi.Z, gsi.Decimals);
        data.rows.append(std::move(row));
        // lines runs alongside rows, giving the file line of each row.
        data.lines.append(line);
    }
}

bool ReadSurveyFile(const QString& path, const TextCutting& cutting, ImportData& data,
                    QString* error) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        if (error) *error = ReadFailureMessage(path, QStringLiteral("fichier introuvable"));
        return false;
    }
    if (info.size() > kMaxSurveyBytes) {
        if (error) *error = ReadFailureMessage(path, QStringLiteral("fichier trop volumineux"));
        return false;
    }
    const QString extension = info.suffix().toUpper();
    // Read into a local copy, so data is replaced only when the read succeeds.
    ImportData read;
    bool ok = false;
    if (extension == u"XLS") {
        ok = ReadXlsFile(path, cutting.firstLineTitles, cutting.sheet, read, error);
    } else if (extension == u"XLSX") {
        ok = ReadXlsxFile(path, cutting.firstLineTitles, cutting.sheet, read, error);
    } else if (extension == u"GSI") {
        QStringList lines;
        ok = ReadTextLines(path, lines);
        if (ok)
            ReadGsiLines(lines, read);
        else if (error)
            *error = ReadFailureMessage(path);
    } else {
        // Every other extension, ".TXT", ".CSV" and none included, is read as text cut as cutting
        // says.
        ok = ReadTextImport(path, cutting, read, error);
    }
    if (ok) data = std::move(read);
    return ok;
}

bool ImportInto(ImportTable& table, const std::function<std::optional<TextCutting>()>& askCutting) {
    const QString path = Ui().AskOpenFile(QStringLiteral("Import de fichiers de points"), {},
                                          QLatin1String(kImportFileTypes));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return false;
    Ui().SetStatus(QStringLiteral("Cliquez sur le titre de la colonne pour changer sa nature"));
    const QString extension = QFileInfo(path).suffix().toUpper();
    // GSI needs no cutting, so it keeps the default; workbooks ask for a sheet, other text asks
    // for its cutting.
    std::optional<TextCutting> cutting = TextCutting{};
    if (extension == u"XLS" || extension == u"XLSX")
        cutting = askSheet(path);
    else if (extension != u"GSI")
        cutting = askCutting();
    if (!cutting) return false;
    ImportData data;
    QString error;
    if (!ReadSurveyFile(path, *cutting, data, &error)) {
        ShowInformation(error);
        return false;
    }
    // Refused rows do not stop the import: the first refusal is shown and the table still takes
    // the data.
    if (data.refused) ShowInformation(data.FirstRefusal());
    table.SetTable(std::move(data));
    table.TitleFirstColumns();
    return true;
}
