// Spreadsheet, RTF and HTML exports of a table of texts.
#include "TableExport.h"

#include "TextFile.h"
#include "Tools.h"

#include "FileAccess.h"
#include "ZipReader.h"

#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// A sheet name Office accepts: at most 31 characters, none of []:*?/\.
QByteArray sheetName(const QString& title) {
    QString name = title.isEmpty() ? QStringLiteral("Table") : title;
    for (QChar& c : name)
        if (QStringLiteral("[]:*?/\\").contains(c)) c = u'_';
    return name.left(31).toUtf8();
}

bool isGeneralNumber(const QString& text) {
    const double value = TextToFloat(text, std::nan(""));
    return !text.isEmpty() && std::isfinite(value) && FormatGeneral(value) == text;
}

QByteArray rtfText(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}')
            out += '\\' + QByteArray(1, char(u));
        else if (u >= 0x20 && u < 0x80)
            out += char(u);
        else if (u == u'\t')
            out += "\\tab ";
        else if (u >= 0x80)
            out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    }
    return out;
}

QByteArray rtfRow(const QStringList& cells, int columns, bool bold) {
    QByteArray row = "\\trowd\\trgaph70";
    const int width = 9600 / std::max(columns, 1);
    for (int c = 1; c <= columns; ++c)
        row += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx" +
               QByteArray::number(c * width);
    row += "\r\n";
    for (int c = 0; c < columns; ++c) {
        row += "\\pard\\intbl";
        row += bold ? "\\b " : " ";
        row += rtfText(cells.value(c));
        row += bold ? "\\b0\\cell\r\n" : "\\cell\r\n";
    }
    return row + "\\row\r\n";
}

QString htmlText(const QString& text) {
    return text.toHtmlEscaped();
}

/// Largest sheet read back to check a built workbook (bytes).
constexpr qint64 kMaxSheetBytes = qint64(1) << 31;

/// A scratch file without a name in a folder, reached by the library through its descriptor's
/// path: it vanishes with the process, however the process ends. Where the file system has no
/// unnamed files, a hidden named one, removed when the object goes.
class ScratchFile {
public:
    explicit ScratchFile(const QString& folder) {
        const QByteArray dir = QFile::encodeName(folder);
        m_fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (m_fd < 0) {
            QByteArray name = dir + "/.classeur-XXXXXX";
            m_fd = ::mkstemp(name.data());
            m_path = m_named = name;
        } else {
            m_path = "/proc/self/fd/" + QByteArray::number(m_fd);
        }
        m_error = m_fd < 0 ? errno : 0;
    }
    ~ScratchFile() {
        if (m_fd < 0) return;
        ::close(m_fd);
        if (!m_named.isEmpty()) ::unlink(m_named.constData());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    bool ok() const { return m_fd >= 0; }
    int error() const { return m_error; }
    const QByteArray& path() const { return m_path; }
    /// The bytes the library wrote; false with the French reason when they cannot be read.
    bool readAll(QByteArray& bytes, QString& reason) const {
        return ReadWholeFile(QFile::decodeName(m_path), bytes, reason, kMaxSheetBytes);
    }

private:
    int m_fd = -1;
    int m_error = 0;
    QByteArray m_path, m_named;
};

/// Keeps standard error closed to the library while the object lives: it prints its failures
/// there in English, and the user is told ours instead.
class LibraryMuted {
public:
    LibraryMuted() : m_saved(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
    }
    ~LibraryMuted() {
        if (m_saved < 0) return;
        const int error = errno;
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        errno = error;
    }
    LibraryMuted(const LibraryMuted&) = delete;
    LibraryMuted& operator=(const LibraryMuted&) = delete;

private:
    int m_saved;
};

/// The French reason of a failed build of the library: the system's error when it left one.
QString LibraryFailure(lxw_error status, int systemError) {
    if (systemError != 0) return SystemErrorText(systemError);
    if (status == LXW_ERROR_MEMORY_MALLOC_FAILED) return MemoryShortText();
    return QStringLiteral("classeur impossible à construire (erreur %1)").arg(int(status));
}

/// Writes the table into a workbook at file (the library writes to a path only).
QString WriteWorkbook(const QByteArray& file, const QByteArray& scratchFolder,
                      const TextTable& table) {
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(scratchFolder.constData());
    const LibraryMuted muted;
    errno = 0;
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    lxw_worksheet* sheet =
        book ? workbook_add_worksheet(book, sheetName(table.title).constData()) : nullptr;
    if (!sheet) {
        const int systemError = errno;
        if (book) workbook_close(book);
        return LibraryFailure(LXW_ERROR_MEMORY_MALLOC_FAILED, systemError);
    }
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    const auto writeRow = [&](int r, const QStringList& cells, lxw_format* format) {
        for (int c = 0; c < cells.size(); ++c) {
            if (format == nullptr && isGeneralNumber(cells[c]))
                worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), TextToFloat(cells[c], 0),
                                       nullptr);
            else
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c),
                                       cells[c].toUtf8().constData(), format);
        }
    };
    writeRow(0, table.header, bold);
    for (int r = 0; r < table.rows.size(); ++r) writeRow(r + 1, table.rows[r], nullptr);
    errno = 0;
    const lxw_error status = workbook_close(book);
    return status == LXW_NO_ERROR ? QString() : LibraryFailure(status, errno);
}

/// The rows the library writes: it leaves out a row without any text (an empty cell
/// without a format is no cell); the header is bold.
qsizetype RowsWritten(const TextTable& table) {
    qsizetype rows = table.header.isEmpty() ? 0 : 1;
    for (const QStringList& row : table.rows)
        if (std::any_of(row.cbegin(), row.cend(), [](const QString& c) { return !c.isEmpty(); }))
            ++rows;
    return rows;
}

/// Whether the workbook's bytes hold the whole table: the library does not check its own
/// writes, so a full disk can leave a well-formed archive of a truncated sheet.
bool WholeWorkbook(const QByteArray& bytes, const TextTable& table) {
    const ZipReader zip(bytes);
    QByteArray sheet, strings;
    if (!zip.Ok() || !zip.Read(QStringLiteral("xl/worksheets/sheet1.xml"), sheet, kMaxSheetBytes))
        return false;
    const QString stringsPart = QStringLiteral("xl/sharedStrings.xml");
    if (zip.Contains(stringsPart) &&
        (!zip.Read(stringsPart, strings, kMaxSheetBytes) || !strings.trimmed().endsWith("</sst>")))
        return false;
    return sheet.trimmed().endsWith("</worksheet>") && sheet.count("<row ") == RowsWritten(table);
}

/// Builds the workbook beside path, so that its scratch files take room on the target's disk,
/// checks it and replaces path with it; empty, or the French reason of the failure.
QString BuildWorkbook(const QString& path, const TextTable& table) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const ScratchFile built(QFile::decodeName(folder));
    if (!built.ok()) return SystemErrorText(built.error());
    QString reason = WriteWorkbook(built.path(), folder, table);
    if (!reason.isEmpty()) return reason;
    QByteArray bytes;
    if (!built.readAll(bytes, reason)) return reason;
    if (!WholeWorkbook(bytes, table))
        return QStringLiteral("classeur incomplet : fichiers de travail tronqués (disque plein ?)");
    if (WriteFileAtomically(path, bytes, &reason)) return {};
    return reason;
}

}  // namespace

bool WriteXlsxTable(const QString& path, const TextTable& table, QString* error) {
    const QString reason = BuildWorkbook(path, table);
    if (!reason.isEmpty() && error) *error = reason;
    return reason.isEmpty();
}

bool WriteRtfTable(const QString& path, const TextTable& table, QString* error) {
    int columns = int(table.header.size());
    for (const QStringList& row : table.rows) columns = std::max(columns, int(row.size()));
    QByteArray doc = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n";
    if (!table.title.isEmpty()) doc += "{\\info{\\title " + rtfText(table.title) + "}}\r\n";
    doc += "\\f0\\fs20\r\n";
    doc += rtfRow(table.header, columns, true);
    for (const QStringList& row : table.rows) doc += rtfRow(row, columns, false);
    doc += "\\pard\\par\r\n}\r\n";
    return WriteFileAtomically(path, doc, error);
}

bool WriteHtmlTable(const QString& path, const TextTable& table, QString* error) {
    QString page =
        QStringLiteral(
            "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta "
            "charset=\"utf-8\">\r\n<title>%1</title>\r\n"
            "</head>\r\n<body>\r\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\r\n")
            .arg(htmlText(table.title));
    page += QStringLiteral("<tr>");
    for (const QString& cell : table.header)
        page += QStringLiteral("<th>") + htmlText(cell) + QStringLiteral("</th>");
    page += QStringLiteral("</tr>\r\n");
    for (const QStringList& row : table.rows) {
        page += QStringLiteral("<tr>");
        for (const QString& cell : row)
            page += QStringLiteral("<td>") + htmlText(cell) + QStringLiteral("</td>");
        page += QStringLiteral("</tr>\r\n");
    }
    page += QStringLiteral("</table>\r\n</body>\r\n</html>\r\n");
    return WriteFileAtomically(path, page.toUtf8(), error);
}
