// Reading the first sheet of ".XLS" and ".XLSX" workbooks into rows.
#include "SpreadsheetImport.h"

#include "app/ZipReader.h"

#include "app/Tools.h"

#include <freexl.h>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>

namespace {

constexpr qint64 kMaxPartBytes = qint64(256) << 20;  // one XML part of a workbook, unpacked
constexpr int kMaxColumns = 16384;

QString unreadable(const QString& path) {
    return QStringLiteral("Le fichier ") + path + QStringLiteral(" n'est pas un classeur lisible");
}

/// Collects sheet rows: empty rows are left out, titles taken from the first row if asked.
class RowSink {
public:
    RowSink(bool firstRowTitles, ImportData& data)
        : m_titlesPending(firstRowTitles), m_data(data) {}
    void add(QStringList cells, int line) {
        while (!cells.isEmpty() && cells.last().trimmed().isEmpty()) cells.removeLast();
        if (cells.isEmpty()) return;
        for (QString& cell : cells) cell = cell.trimmed();
        if (m_titlesPending) {
            m_data.titles = cells;
            m_titlesPending = false;
            m_data.Note(line, ImportNote::Kind::Skipped, QStringLiteral("titres des colonnes"));
            return;
        }
        m_data.AddRow(cells, line);
    }

private:
    bool m_titlesPending;
    ImportData& m_data;
};

QString numberText(double value) {
    return std::isfinite(value) ? FormatGeneral(value) : QString();
}

// --- XLS ------------------------------------------------------------------------------

QString xlsCell(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT:
            return QString::number(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return numberText(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return QString::fromUtf8(cell.value.text_value);
        default:
            return {};
    }
}

// --- XLSX -----------------------------------------------------------------------------

/// Column (from 1) of a cell reference such as "AB12"; 0 when it has no letters.
int referenceColumn(QStringView ref) {
    int column = 0;
    for (const QChar c : ref) {
        if (c < u'A' || c > u'Z') break;
        column = column * 26 + (c.unicode() - u'A' + 1);
        if (column > kMaxColumns) return 0;
    }
    return column;
}

/// The text of the current element's <t> descendants, phonetic runs left out.
QString textOfElement(QXmlStreamReader& xml) {
    QString text;
    const QString end = xml.name().toString();
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == u"rPh")
                xml.skipCurrentElement(), --depth;
            else if (xml.name() == u"t")
                text += xml.readElementText(), --depth;
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

QStringList sharedStrings(const QByteArray& bytes) {
    QStringList strings;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si")
            strings << textOfElement(xml);
    return strings;
}

/// The path inside the zip of the first sheet of the workbook.
QString firstSheetPart(const ZipReader& zip) {
    QByteArray workbook, rels;
    QString id;
    if (zip.Read(QStringLiteral("xl/workbook.xml"), workbook, kMaxPartBytes)) {
        QXmlStreamReader xml(workbook);
        while (!xml.atEnd() && id.isEmpty())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet")
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() == u"id") id = a.value().toString();
    }
    if (!id.isEmpty() &&
        zip.Read(QStringLiteral("xl/_rels/workbook.xml.rels"), rels, kMaxPartBytes)) {
        QXmlStreamReader xml(rels);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.attributes().value(QLatin1String("Id")) == id) {
                const QString target = xml.attributes().value(QLatin1String("Target")).toString();
                return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
            }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

/// One <c> element: its column and text.
void readCell(QXmlStreamReader& xml, const QStringList& strings, QStringList& cells) {
    const int column = referenceColumn(xml.attributes().value(QLatin1String("r")));
    const QString type = xml.attributes().value(QLatin1String("t")).toString();
    QString value;
    if (type == u"inlineStr") {
        value = textOfElement(xml);
    } else {
        while (xml.readNextStartElement())
            if (xml.name() == u"v")
                value = xml.readElementText();
            else
                xml.skipCurrentElement();
        if (type == u"s")
            value = strings.value(value.toInt());
        else if (type.isEmpty() || type == u"n")
            value = numberText(TextToFloat(value, NAN));
    }
    const int at = column ? column : int(cells.size()) + 1;
    while (cells.size() < at) cells.append(QString());
    cells[at - 1] = value;
}

bool readSheet(const QByteArray& bytes, const QStringList& strings, RowSink& sink) {
    QXmlStreamReader xml(bytes);
    int line = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"row") continue;
        line = std::max(line + 1, xml.attributes().value(QLatin1String("r")).toInt());
        QStringList cells;
        while (xml.readNextStartElement())
            if (xml.name() == u"c")
                readCell(xml, strings, cells);
            else
                xml.skipCurrentElement();
        sink.add(cells, line);
    }
    return !xml.hasError();
}

}  // namespace

bool ReadXlsFile(const QString& path, bool firstRowTitles, ImportData& data, QString* error) {
    const void* handle = nullptr;
    const QByteArray name = QFile::encodeName(path);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_open(name.constData(), &handle) != FREEXL_OK ||
        freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        if (handle) freexl_close(handle);
        if (error) *error = unreadable(path);
        return false;
    }
    RowSink sink(firstRowTitles, data);
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList cells;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            cells << (freexl_get_cell_value(handle, r, c, &cell) == FREEXL_OK ? xlsCell(cell)
                                                                              : QString());
        }
        sink.add(cells, int(r + 1));
    }
    freexl_close(handle);
    return true;
}

bool ReadXlsxBytes(QByteArray bytes, bool firstRowTitles, ImportData& data) {
    const ZipReader zip(std::move(bytes));
    const QString shared = QStringLiteral("xl/sharedStrings.xml");
    QByteArray strings, sheet;
    RowSink sink(firstRowTitles, data);
    return zip.Ok() && zip.Read(firstSheetPart(zip), sheet, kMaxPartBytes) &&
           (!zip.Contains(shared) || zip.Read(shared, strings, kMaxPartBytes)) &&
           readSheet(sheet, sharedStrings(strings), sink);
}

bool ReadXlsxFile(const QString& path, bool firstRowTitles, ImportData& data, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !ReadXlsxBytes(file.readAll(), firstRowTitles, data)) {
        if (error) *error = unreadable(path);
        return false;
    }
    return true;
}
