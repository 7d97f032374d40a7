// Writing the import table in the seven export formats.
#include "PointExport.h"

#include "ImportTable.h"
#include "LeicaGsi.h"
#include "app/AppContext.h"
#include "app/TableExport.h"
#include "app/TextFile.h"
#include "app/UserInterface.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

// Pairs of description and pattern. The position of a pair, counted from 1, is taken by
// ExportTable as the ExportType, in the order ExportExtension lists them.
const char* const kExportFileTypes =
    "Fichier Texte ( *.TXT)|*.TXT|Fichier CSV, sep ; (*-.CSV)|*.CSV|Tableau EXCEL (*.XLSX)|*.XLSX|"
    "Fichiers LEICA GSI 16 (*.GSI)|*.GSI|Fichier HTML (*.HTM)|*.HTM|"
    "Fichier tab fixe (*.TXT)|*.TXT|Fichier XML (*.XML) |*.XML";

namespace {

// Default widths of the first five columns; any later column reuses the last one, 30.
constexpr int kFixedWidths[] = {18, 12, 12, 12, 30};

TextTable textTable(const ImportTable& table) {
    TextTable t;
    t.title = QStringLiteral("Points");
    for (int c = 1; c <= table.Columns(); ++c) t.header << table.Title(c);
    t.rows.reserve(table.Rows());
    for (int r = 1; r <= table.Rows(); ++r) {
        QStringList row;
        for (int c = 1; c <= table.Columns(); ++c) row << table.Cell(r, c).toString();
        t.rows << row;
    }
    return t;
}

/// A cell of a ";" file: quoted when it holds the separator or a quote.
QString csvCell(const QString& cell) {
    // An inner quote is doubled: a"b becomes "a""b".
    if (!cell.contains(u';') && !cell.contains(u'"')) return cell;
    return u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

/// A cell of a blank-separated file: quoted when empty or holding a blank or a quote, so
/// that the file reads back into the same columns.
QString blankCell(const QString& cell) {
    if (!cell.isEmpty() && !cell.contains(u' ') && !cell.contains(u'"')) return cell;
    return u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QStringList delimitedLines(const TextTable& t, QChar separator) {
    QStringList lines;
    // Row −1 stands for the header line, so the titles get the same quoting as the cells.
    for (qsizetype r = -1; r < t.rows.size(); ++r) {
        QStringList cells = r < 0 ? t.header : t.rows[r];
        for (QString& cell : cells) cell = separator == u';' ? csvCell(cell) : blankCell(cell);
        lines << cells.join(separator);
    }
    return lines;
}

/// Widths of the fixed export: each column but the last as wide as its default or its
/// longest text and a blank.
QList<int> fixedWidths(const TextTable& t) {
    QList<int> widths;
    // The last column is excluded, so it is never padded. A column is at least its default wide,
    // or its longest text plus one blank: a title of 20 characters in column 1 gives 21.
    for (qsizetype c = 0; c + 1 < t.header.size(); ++c) {
        int width = kFixedWidths[std::min<qsizetype>(c, std::size(kFixedWidths) - 1)];
        width = std::max(width, int(t.header[c].size()) + 1);
        for (const QStringList& row : t.rows) width = std::max(width, int(row.value(c).size()) + 1);
        widths << width;
    }
    return widths;
}

/// Each cell padded to its column's width, the last one as it is.
QStringList fixedLines(const TextTable& t) {
    const QList<int> widths = fixedWidths(t);
    QStringList lines;
    for (qsizetype r = -1; r < t.rows.size(); ++r) {
        const QStringList& cells = r < 0 ? t.header : t.rows[r];
        QString line;
        for (qsizetype c = 0; c < cells.size(); ++c)
            line += c < widths.size() ? cells[c].leftJustified(widths[c]) : cells[c];
        while (line.endsWith(u' ')) line.chop(1);
        lines << line;
    }
    return lines;
}

/// An XML element name made of a column title.
QString elementName(const QString& title, int column) {
    QString name;
    // Every character other than a letter, a digit or '_' becomes '_', so "Code 1" gives "Code_1".
    // A name that is empty or starts with a digit is prefixed: "1er" in column 3 gives
    // "Colonne3_1er".
    for (const QChar c : title) name += c.isLetterOrNumber() || c == u'_' ? c : QChar(u'_');
    if (name.isEmpty() || !(name[0].isLetter() || name[0] == u'_'))
        name.prepend(QStringLiteral("Colonne") + QString::number(column) + u'_');
    return name;
}

QByteArray xmlBytes(const TextTable& t) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("POINTS"));
    QStringList names;
    for (qsizetype c = 0; c < t.header.size(); ++c) names << elementName(t.header[c], int(c + 1));
    for (const QStringList& row : t.rows) {
        xml.writeStartElement(QStringLiteral("Point"));
        // A row shorter than the header gives empty elements for its missing columns.
        for (qsizetype c = 0; c < names.size(); ++c) xml.writeTextElement(names[c], row.value(c));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

/// GSI-16 lines of the table: the columns found by their titles, a missing one empty; rows
/// without X or Y left out.
bool gsiLines(ImportTable& table, QStringList& lines, QString* error) {
    // FindColumns runs without messages; a nature with no column leaves ColumnOf at 0.
    table.FindColumns();
    const int cn = table.ColumnOf(ImportTable::NatureNo), cx = table.ColumnOf(ImportTable::NatureX),
              cy = table.ColumnOf(ImportTable::NatureY), cz = table.ColumnOf(ImportTable::NatureZ);
    for (int r = 1; r <= table.Rows(); ++r) {
        // A row with an empty X or Y is skipped silently. A non-empty cell that is not a number
        // stops the whole export before anything is written.
        if (table.Cell(r, cx).isEmpty() || table.Cell(r, cy).isEmpty()) continue;  // no point
        const std::optional<double> x = table.CellNumber(r, cx), y = table.CellNumber(r, cy);
        const bool hasZ = !table.Cell(r, cz).isEmpty();
        // An empty Z stands as 0 with hasZ false, so no word 83 is written.
        const std::optional<double> z = hasZ ? table.CellNumber(r, cz) : 0.0;
        if (!x || !y || !z) {
            if (error)
                *error = QStringLiteral("Rangée ") + QString::number(r) +
                         QStringLiteral(" : coordonnée qui n'est pas un nombre, rien n'est écrit");
            return false;
        }
        // The line counter is the table row, so skipped rows leave gaps in the numbering.
        lines << GsiPointLine(r, table.Cell(r, cn).toString(), *x, *y, *z, hasZ);
    }
    return true;
}

}  // namespace

QString ExportExtension(ExportType type) {
    static const char* const extensions[] = {".TXT", ".CSV", ".XLSX", ".GSI",
                                             ".HTM", ".TXT", ".XML"};
    // Types run from 1 to 7, hence the index int(type) − 1.
    return QLatin1String(extensions[int(type) - 1]);
}

std::optional<ExportType> ExportTypeOfPath(const QString& path) {
    // The loop runs in type order, so ".TXT" gives Texte rather than Fixe. ".XLS" and ".HTML" are
    // accepted as aliases.
    const QString ext = u'.' + QFileInfo(path).suffix().toUpper();
    for (int t = 1; t <= 7; ++t)
        if (ExportExtension(ExportType(t)) == ext) return ExportType(t);
    if (ext == u".XLS") return ExportType::Tableur;
    if (ext == u".HTML") return ExportType::Html;
    return std::nullopt;
}

QList<int> FixedExportWidths(const ImportTable& table) {
    return fixedWidths(textTable(table));
}

bool WriteExport(ImportTable& table, const QString& path, ExportType type, QString* error) {
    // Spreadsheet, HTML and XML are written directly. The other four collect lines first and write
    // them once at the end.
    QStringList lines;
    switch (type) {
        case ExportType::Tableur:
            return WriteXlsxTable(path, textTable(table), error);
        case ExportType::Html:
            return WriteHtmlTable(path, textTable(table), error);
        case ExportType::Xml:
            return WriteFileAtomically(path, xmlBytes(textTable(table)), error);
        case ExportType::Gsi16:
            if (!gsiLines(table, lines, error)) return false;
            break;
        case ExportType::Texte:
            lines = delimitedLines(textTable(table), u' ');
            break;
        case ExportType::Csv:
            lines = delimitedLines(textTable(table), u';');
            break;
        case ExportType::Fixe:
            lines = fixedLines(textTable(table));
            break;
    }
    return WriteTextLines(path, lines, error);
}

void ExportTable(ImportTable& table) {
    const QString types = QLatin1String(kExportFileTypes);
    // The dialog comes back when the user declines to replace an existing file.
    for (;;) {
        const SaveChoice choice =
            Ui().AskSaveFile(QStringLiteral("Exporter un fichier de points"), {}, types);
        const QString& chosen = choice.path;
        if (chosen.isEmpty()) return;
        // The filter the user chose names the type (two types share ".TXT"); the typed
        // extension only serves when no filter is known.
        const ExportType type = choice.filter >= 1 && choice.filter <= 7
                                    ? ExportType(choice.filter)
                                    : ExportTypeOfPath(chosen).value_or(ExportType::Texte);
        const QFileInfo info(chosen);
        // The chosen extension is replaced by the type's: "pts.dat" with the CSV filter gives
        // "pts.CSV", and "a.b.txt" keeps "a.b".
        const QString path = info.path() + u'/' + info.completeBaseName() + ExportExtension(type);
        if (QFileInfo::exists(path)) {
            if (AskYesNo(QStringLiteral("Le fichier ") + path +
                         QStringLiteral(" existe\nOn remplace ?")) != kYes)
                continue;
        }
        QString error;
        // A failure shows the message and ends; a success shows the written path.
        if (!WriteExport(table, path, type, &error)) {
            ShowInformation(WriteFailureMessage(path, error));
            return;
        }
        ShowInformation(path);
        return;
    }
}
