// Reading one sheet of ".XLS" and ".XLSX" workbooks into rows.
#include "SpreadsheetImport.h"

#include "app/ZipReader.h"

#include "app/Tools.h"

#include <freexl.h>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <new>

namespace {

// 256 MiB, passed as the size limit to every zip read of a workbook part (shared strings,
// workbook, relations, sheets).
constexpr qint64 kMaxPartBytes = qint64(256) << 20;  // one XML part of a workbook, unpacked
// referenceColumn treats a column letter run past this as no column at all.
constexpr int kMaxColumns = 16384;                   // XFD, the last column of a sheet
// XlsxBook::Read refuses the sheet once its line number passes this.
constexpr qint64 kMaxRows = 1048576;                 // the last row of a sheet
// putCell leaves out any cell past this column, with a remark when it holds text.
constexpr int kKeptColumns = 256;                    // columns read; a survey never has more
// Longer cell texts are cut to this, both in putCell and for each shared string.
constexpr qsizetype kMaxCellChars = 1024;
// RowSink counts each kept cell as its trimmed length plus one, so 64 Mi is roughly the size of
// the joined rows.
constexpr qint64 kMaxTextChars = qint64(64) << 20;  // the cells of one import, joined

// The reason follows " : " only when there is one, so an empty why still gives a whole sentence.
QString unreadable(const QString& path, const QString& why) {
    QString text =
        QStringLiteral("Le fichier ") + path + QStringLiteral(" n'est pas un classeur lisible");
    return why.isEmpty() ? text : text + QStringLiteral(" : ") + why;
}

QString memoryShort() {
    return QStringLiteral("mémoire insuffisante pour lire le classeur");
}

/// The name of a column from 1: "A", "Z", "AA", "XFD".
QString columnName(int column) {
    QString name;
    // Bijective base 26, last letter first: 28 gives (27 % 26) = 1, so "B", then column (27 / 26)
    // = 1 gives "A", so "AB"; 0 or less gives an empty name.
    for (; column > 0; column = (column - 1) / 26) name.prepend(QChar(u'A' + (column - 1) % 26));
    return name;
}

/// Collects sheet rows: empty rows are left out, titles taken from the first row if asked,
/// the text of the whole import kept within its budget.
class RowSink {
public:
    // titles are taken only from the first row that survives the blank-row test, so blank leading
    // rows do not use up the title slot.
    RowSink(bool firstRowTitles, ImportData& data)
        : m_titlesPending(firstRowTitles), m_data(data) {}
    /// False when the rows read so far pass the budget.
    bool add(QStringList cells, int line) {
        while (!cells.isEmpty() && cells.last().trimmed().isEmpty()) cells.removeLast();
        // A row whose cells are all blank is dropped without counting toward the budget and
        // without a line in data.
        if (cells.isEmpty()) return true;
        for (QString& cell : cells) {
            cell = cell.trimmed();
            // Blank cells inside a row still count one each, for the separator.
            m_chars += cell.size() + 1;
        }
        // Checked after counting, so the title row counts too; m_chars only grows, so once passed
        // every later call also fails.
        if (m_chars > kMaxTextChars) return false;
        if (m_titlesPending) {
            m_data.titles = cells;
            m_titlesPending = false;
            // The title row is recorded as a layout note on its line, not as a row.
            m_data.Note(line, ImportNote::Kind::Layout, QStringLiteral("titres des colonnes"));
            return true;
        }
        m_data.AddRow(cells, line);
        return true;
    }

private:
    bool m_titlesPending;
    ImportData& m_data;
    qint64 m_chars = 0;
};

// NaN and infinities become an empty cell.
QString numberText(double value) {
    return std::isfinite(value) ? FormatGeneral(value) : QString();
}

/// Puts text at column (from 1) of cells: a text past kMaxCellChars is cut with a remark, a
/// column past kKeptColumns left out with a remark.
void putCell(QStringList& cells, int column, QString text, int line, const QString& ref,
             ImportData& data) {
    // Column counts from 1; every caller passes at least 1.
    if (column > kKeptColumns) {
        if (!text.trimmed().isEmpty())
            data.Note(line, ImportNote::Kind::Remark,
                      QStringLiteral("cellule ") + ref + QStringLiteral(" au-delà de la colonne ") +
                          QString::number(kKeptColumns) + QStringLiteral(" ignorée"));
        return;
    }
    // A cut cell keeps its first kMaxCellChars characters and the row goes on.
    if (text.size() > kMaxCellChars) {
        text.truncate(kMaxCellChars);
        data.Note(line, ImportNote::Kind::Remark,
                  QStringLiteral("cellule ") + ref + QStringLiteral(" coupée à ") +
                      QString::number(kMaxCellChars) + QStringLiteral(" caractères"));
    }
    while (cells.size() < column) cells.append(QString());
    // The row is padded with empty cells up to column, so a cell after a gap lands at its own
    // column; a later cell at a smaller column overwrites.
    cells[column - 1] = std::move(text);
}

/// The sheet the user asked for among names: a number from 1 or a name in any case; else the
/// first sheet for which holdsNumbers says so, or the first sheet. -1 with why when the
/// asked sheet is not there.
int chooseSheet(const QStringList& names, const QString& asked,
                const std::function<bool(int)>& holdsNumbers, QString& why) {
    if (!asked.isEmpty()) {
        bool isNumber = false;
        const int n = asked.toInt(&isNumber);
        // A number in range wins over a name: with sheets "2" and "A", asked "2" gives index 1,
        // the sheet "A". A number out of range falls through to the name search.
        if (isNumber && n >= 1 && n <= names.size()) return n - 1;
        for (int i = 0; i < names.size(); ++i)
            if (names[i].compare(asked, Qt::CaseInsensitive) == 0) return i;
        // The reason lists every sheet so the user can see what to ask for.
        why = QStringLiteral("feuille « ") + asked + QStringLiteral(" » absente (feuilles : ") +
              names.join(QStringLiteral(", ")) + u')';
        return -1;
    }
    // This may read each sheet in turn until one holds a number.
    for (int i = 0; i < names.size(); ++i)
        if (holdsNumbers(i)) return i;
    // With no names at all, -1 comes back and why is left as it was.
    return names.isEmpty() ? -1 : 0;
}

// --- XLS ------------------------------------------------------------------------------

QString xlsCell(const FreeXL_CellValue& cell) {
    // Integers in decimal, doubles in the general form, text, date and time cells as the library's
    // UTF-8 text; any other kind, blank cells among them, gives an empty cell.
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

/// An open legacy workbook.
class XlsBook {
public:
    // When the open fails, the loop is never reached and Names stays empty, which makes
    // chooseSheet fail.
    explicit XlsBook(const QString& path) {
        if (freexl_open(QFile::encodeName(path).constData(), &m_handle) != FREEXL_OK) return;
        unsigned int count = 0;
        freexl_get_info(m_handle, FREEXL_BIFF_SHEET_COUNT, &count);
        for (unsigned int i = 0; i < count; ++i) {
            const char* name = nullptr;
            freexl_get_worksheet_name(m_handle, quint16(i), &name);
            // A sheet without a name is named by its position from 1.
            m_names << (name ? QString::fromUtf8(name) : QString::number(i + 1));
        }
    }
    ~XlsBook() {
        if (m_handle) freexl_close(m_handle);
    }
    // The book owns the handle and closes it once in its destructor; a copy would close it twice.
    XlsBook(const XlsBook&) = delete;
    XlsBook& operator=(const XlsBook&) = delete;

    const QStringList& Names() const { return m_names; }

    /// Selects sheet index (from 0): false when it cannot be read.
    bool Select(int index) {
        // Sets m_rows and m_columns for the active sheet; HoldsNumbers and Read scan only those,
        // so Select must come first.
        return m_handle && freexl_select_active_worksheet(m_handle, quint16(index)) == FREEXL_OK &&
               freexl_worksheet_dimensions(m_handle, &m_rows, &m_columns) == FREEXL_OK;
    }
    bool HoldsNumbers(int index) {
        if (!Select(index)) return false;
        // Row by row until the first integer or double cell; cells that fail to read are passed
        // over.
        for (unsigned int r = 0; r < m_rows; ++r)
            for (unsigned short c = 0; c < m_columns; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(m_handle, r, c, &cell) == FREEXL_OK &&
                    (cell.type == FREEXL_CELL_INT || cell.type == FREEXL_CELL_DOUBLE))
                    return true;
            }
        return false;
    }
    /// The rows of the selected sheet; false when they pass the budget.
    bool Read(RowSink& sink, ImportData& data) {
        // Line numbers are sheet rows from 1, and each cell is named as "C5" for remarks.
        for (unsigned int r = 0; r < m_rows; ++r) {
            QStringList cells;
            const int line = int(r + 1);
            for (unsigned short c = 0; c < m_columns; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(m_handle, r, c, &cell) == FREEXL_OK)
                    putCell(cells, c + 1, xlsCell(cell), line,
                            columnName(c + 1) + QString::number(line), data);
            }
            // Stops at the first row that passes the budget; the rows before it are already in
            // data.
            if (!sink.add(cells, line)) return false;
        }
        return true;
    }

private:
    const void* m_handle = nullptr;
    QStringList m_names;
    unsigned int m_rows = 0;
    unsigned short m_columns = 0;
};

// --- XLSX -----------------------------------------------------------------------------

/// Column (from 1) of a cell reference such as "AB12"; 0 when it has no letters.
int referenceColumn(QStringView ref) {
    // Only upper-case letters count, up to the first other character: "AB12" gives 1, then 1 × 26
    // + 2 = 28.
    int column = 0;
    for (const QChar c : ref) {
        if (c < u'A' || c > u'Z') break;
        column = column * 26 + (c.unicode() - u'A' + 1);
        // Checked at every letter, so a long run of letters gives 0 instead of overflowing.
        if (column > kMaxColumns) return 0;
    }
    return column;
}

/// The text of the current element's <t> descendants, phonetic runs left out.
QString textOfElement(QXmlStreamReader& xml) {
    QString text;
    // The reader sits on the element's start tag, so depth 1 means inside it, and the loop ends on
    // its matching end tag.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            // skipCurrentElement and readElementText both consume the end tag, so depth is undone
            // at once; runs of text join, so "Ab" then "c" give "Abc".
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
    // One entry per <si>, in order, so a cell of type "s" holding 3 takes the fourth; an XML error
    // ends the loop with the strings read so far.
    QStringList strings;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si") {
            QString text = textOfElement(xml);
            if (text.size() > kMaxCellChars) text.truncate(kMaxCellChars);
            strings << text;
        }
    return strings;
}

/// A workbook read from its zip: its sheets by name and part, its shared strings.
class XlsxBook {
public:
    explicit XlsxBook(QByteArray bytes) : m_zip(std::move(bytes)) {
        if (!m_zip.Ok()) return;
        const QString shared = QStringLiteral("xl/sharedStrings.xml");
        QByteArray strings;
        // The shared strings part is optional; m_hasStrings only picks the wording of a later
        // failure.
        m_hasStrings = m_zip.Contains(shared);
        // A shared strings part that is there but cannot be read leaves the book not Ok.
        if (m_hasStrings && !m_zip.Read(shared, strings, kMaxPartBytes)) return;
        m_strings = sharedStrings(strings);
        // readSheets always yields at least one sheet, so from here on the book is Ok.
        readSheets();
        m_ok = true;
    }
    bool Ok() const { return m_ok; }
    const QStringList& Names() const { return m_names; }

    /// The rows of sheet index (from 0); why tells of a failure.
    bool Read(int index, RowSink* sink, ImportData& data, bool* sawNumber, QString& why) const {
        QByteArray bytes;
        if (index < 0 || index >= m_parts.size() ||
            !m_zip.Read(m_parts[index], bytes, kMaxPartBytes)) {
            why = QStringLiteral("feuille illisible");
            return false;
        }
        QXmlStreamReader xml(bytes);
        qint64 line = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"row") continue;
            // A missing or unreadable "r" reads as 0.
            const qint64 r = xml.attributes().value(QLatin1String("r")).toLongLong();
            // Lines only go forward: after row 5, "r" 2 or none gives 6, while "r" 9 gives 9; rows
            // left out of the XML leave no row.
            line = std::max(line + 1, r);
            if (line > kMaxRows) {
                why = QStringLiteral("ligne ") + QString::number(line) +
                      QStringLiteral(" au-delà de la dernière ligne d'une feuille");
                return false;
            }
            QStringList cells;
            // Reads the children of <row> up to its end tag; anything but <c> is skipped.
            while (xml.readNextStartElement())
                if (xml.name() != u"c")
                    xml.skipCurrentElement();
                else if (!readCell(xml, int(line), cells, data, sawNumber, why))
                    return false;
            // Without a sink, the cells are read only for sawNumber and then dropped.
            if (sink && !sink->add(cells, int(line))) {
                why = QStringLiteral("classeur trop volumineux pour l'import");
                return false;
            }
        }
        // An XML error also ends the loop above, so it is reported here rather than inside it.
        if (xml.hasError()) why = QStringLiteral("XML de la feuille illisible");
        return !xml.hasError();
    }

private:
    /// The sheets of the workbook in their order, with the path of their part in the zip.
    void readSheets() {
        QByteArray workbook, rels;
        QList<QString> ids;
        // Sheets come in workbook order; the id is matched on its local name, whatever its prefix.
        if (m_zip.Read(QStringLiteral("xl/workbook.xml"), workbook, kMaxPartBytes)) {
            QXmlStreamReader xml(workbook);
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet") {
                    QString id;
                    for (const QXmlStreamAttribute& a : xml.attributes())
                        if (a.name() == u"id") id = a.value().toString();
                    ids << id;
                    m_names << xml.attributes().value(QLatin1String("name")).toString();
                }
        }
        QHash<QString, QString> targets;
        // Each relation maps its Id to a zip path: "/xl/worksheets/a.xml" loses its slash,
        // "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml".
        if (m_zip.Read(QStringLiteral("xl/_rels/workbook.xml.rels"), rels, kMaxPartBytes)) {
            QXmlStreamReader xml(rels);
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement) {
                    const QString target =
                        xml.attributes().value(QLatin1String("Target")).toString();
                    targets[xml.attributes().value(QLatin1String("Id")).toString()] =
                        target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
                }
        }
        // A sheet whose id has no relation falls back to "xl/worksheets/sheetN.xml", N its
        // position from 1.
        for (qsizetype i = 0; i < ids.size(); ++i)
            m_parts << targets.value(ids[i],
                                     QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1));
        // A workbook that lists no sheet is read as one sheet named "1".
        if (m_parts.isEmpty()) {
            m_parts << QStringLiteral("xl/worksheets/sheet1.xml");
            m_names << QStringLiteral("1");
        }
    }

    /// One <c> element at line: its text in cells. A number that does not read keeps its
    /// text (the table then refuses it as it refuses the same text of a text file); a shared
    /// string that cannot be found refuses the workbook.
    bool readCell(QXmlStreamReader& xml, int line, QStringList& cells, ImportData& data,
                  bool* sawNumber, QString& why) const {
        const QString ref = xml.attributes().value(QLatin1String("r")).toString();
        const int column = referenceColumn(ref);
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        // A cell without a usable reference goes just after the cells already in the row.
        const int at = column ? column : int(cells.size()) + 1;
        // Cells without a reference are named from their place, as "C7", for messages.
        const QString name = ref.isEmpty() ? columnName(at) + QString::number(line) : ref;
        QString value;
        if (type == u"inlineStr") {
            value = textOfElement(xml);
        } else {
            // Only <v> gives the value; a formula and other children are skipped.
            while (xml.readNextStartElement())
                if (xml.name() == u"v")
                    value = xml.readElementText();
                else
                    xml.skipCurrentElement();
            if (type == u"s") {
                bool ok = false;
                const int index = value.trimmed().toInt(&ok);
                // A shared string index that does not read or is out of range refuses the whole
                // sheet, not just the cell.
                if (!ok || index < 0 || index >= m_strings.size()) {
                    why = QStringLiteral("cellule ") + name +
                          QStringLiteral(" : chaîne partagée ") + QuotedCell(value) +
                          (m_hasStrings ? QStringLiteral(" introuvable")
                                        : QStringLiteral(" sans table des chaînes partagées"));
                    return false;
                }
                value = m_strings[index];
            } else if (type.isEmpty() || type == u"n") {
                // A number is rewritten in the general form and marks sawNumber; text that is not
                // a finite number is kept as it is.
                const double v = TextToFloat(value, NAN);
                if (std::isfinite(v)) {
                    value = numberText(v);
                    if (sawNumber) *sawNumber = true;
                }
            }
        }
        putCell(cells, at, std::move(value), line, name, data);
        return true;
    }

    ZipReader m_zip;
    QStringList m_strings, m_names;
    QList<QString> m_parts;
    bool m_hasStrings = false, m_ok = false;
};

bool readXlsx(QByteArray bytes, bool firstRowTitles, const QString& sheet, ImportData& data,
              QString& why) {
    const XlsxBook book(std::move(bytes));
    if (!book.Ok()) {
        why = QStringLiteral("archive zip illisible");
        return false;
    }
    // Each test reads a whole sheet into scratch data without a sink; any failure counts as no
    // numbers.
    const auto holdsNumbers = [&book](int index) {
        ImportData scratch;
        QString ignored;
        bool numbers = false;
        return book.Read(index, nullptr, scratch, &numbers, ignored) && numbers;
    };
    const int index = chooseSheet(book.Names(), sheet, holdsNumbers, why);
    if (index < 0) return false;
    // The sink is made only after the choice, so the test reads leave data untouched.
    RowSink sink(firstRowTitles, data);
    return book.Read(index, &sink, data, nullptr, why);
}

}  // namespace

bool ReadXlsFile(const QString& path, bool firstRowTitles, const QString& sheet, ImportData& data,
                 QString* error) {
    QString why;
    try {
        // When the open fails, Names is empty and chooseSheet gives -1, with an empty reason
        // unless a sheet was asked for.
        XlsBook book(path);
        const int index = chooseSheet(
            book.Names(), sheet, [&book](int i) { return book.HoldsNumbers(i); }, why);
        RowSink sink(firstRowTitles, data);
        // Selected again because HoldsNumbers may have left another sheet active.
        if (index >= 0 && book.Select(index)) {
            if (book.Read(sink, data)) return true;
            why = QStringLiteral("classeur trop volumineux pour l'import");
        }
    } catch (const std::bad_alloc&) {
        why = memoryShort();
    }
    if (error) *error = unreadable(path, why);
    return false;
}

bool ReadXlsxBytes(QByteArray bytes, bool firstRowTitles, const QString& sheet, ImportData& data,
                   QString* why) {
    QString reason;
    bool ok = false;
    try {
        ok = readXlsx(std::move(bytes), firstRowTitles, sheet, data, reason);
    } catch (const std::bad_alloc&) {
        reason = memoryShort();
    }
    // why is written only on failure.
    if (!ok && why) *why = reason;
    return ok;
}

bool ReadXlsxFile(const QString& path, bool firstRowTitles, const QString& sheet, ImportData& data,
                  QString* error) {
    QFile file(path);
    QString why;
    // A file that does not open gives the message with no reason after it.
    if (!file.open(QIODevice::ReadOnly) ||
        !ReadXlsxBytes(file.readAll(), firstRowTitles, sheet, data, &why)) {
        if (error) *error = unreadable(path, why);
        return false;
    }
    return true;
}

QStringList WorkbookSheets(const QString& path) {
    // Only a ".xls" name goes to FreeXL; every other name is read as a zip workbook.
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) return XlsBook(path).Names();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const XlsxBook book(file.readAll());
    return book.Ok() ? book.Names() : QStringList();
}
