// Reading a survey file of any kind the import knows.
#include "SurveyImport.h"

#include "LeicaGsi.h"
#include "SpreadsheetImport.h"
#include "app/TextFile.h"
#include "app/Tools.h"

#include <QFileInfo>
#include <charconv>
#include <cmath>

const char* const kImportFileTypes =
    "Fichier texte (*.TXT)|*.TXT|Fichiers CSV (*.CSV)|*.CSV|Fichiers LEICA (*.GSI)|*.GSI|"
    "Tableau EXCEL (*.XLS)|*.XLS|Tous les fichiers (*.*)|*.*";

namespace {

constexpr qint64 kMaxSurveyBytes = qint64(1) << 30;

/// Appends v with two decimals, as FormatNumber(2, ...) writes it, and the cell separator.
void appendTwoDecimals(QString& row, double v) {
    double rounded = std::round(v * 100) / 100;
    if (rounded == 0.0) rounded = 0.0;
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
    row += ImportData::kCellSeparator;
    row += QLatin1String(buffer, ec == std::errc() ? end - buffer : 0);
}

}  // namespace

void ReadGsiLines(const QStringList& lines, ImportData& data) {
    using Kind = ImportNote::Kind;
    using Result = cLigneLEICA::Result;
    data.titles = {QStringLiteral("No"), QStringLiteral("X"), QStringLiteral("Y"),
                   QStringLiteral("Z"), QStringLiteral("Code1")};
    data.rows.reserve(lines.size());
    data.lines.reserve(lines.size());
    cLigneLEICA gsi;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line = int(i + 1);
        gsi.Parse(lines[i]);
        switch (gsi.Decode()) {
            case Result::NotPoint:
                data.Note(line, Kind::Skipped,
                          lines[i].trimmed().isEmpty()
                              ? QStringLiteral("ligne vide")
                              : QStringLiteral("pas une ligne de point (mot ") +
                                    QString::number(gsi.FirstIndex) + u')');
                continue;
            case Result::NoCoordinates:
                data.Note(line, Kind::Skipped,
                          QStringLiteral("ni X ni Y (station ou observation brute)"));
                continue;
            case Result::Malformed:
                data.Note(line, Kind::Refused, gsi.Problem);
                continue;
            case Result::Point:
                break;
        }
        if (!gsi.Problem.isEmpty()) data.Note(line, Kind::Remark, gsi.Problem);
        QString row = gsi.Number;
        appendTwoDecimals(row, gsi.X);
        appendTwoDecimals(row, gsi.Y);
        if (gsi.NoZ)
            row += ImportData::kCellSeparator;
        else
            appendTwoDecimals(row, gsi.Z);
        data.rows.append(std::move(row));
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
    ImportData read;
    bool ok = false;
    if (extension == u"XLS") {
        ok = ReadXlsFile(path, cutting.firstLineTitles, read, error);
    } else if (extension == u"XLSX") {
        ok = ReadXlsxFile(path, cutting.firstLineTitles, read, error);
    } else if (extension == u"GSI") {
        QStringList lines;
        ok = ReadTextLines(path, lines);
        if (ok)
            ReadGsiLines(lines, read);
        else if (error)
            *error = ReadFailureMessage(path);
    } else {
        ok = ReadTextImport(path, cutting, read, error);
    }
    if (ok) data = std::move(read);
    return ok;
}
