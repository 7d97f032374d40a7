// Spreadsheet, RTF and HTML exports of a table of texts.
#include "TableExport.h"

#include "TextFile.h"
#include "Tools.h"

#include <xlsxwriter.h>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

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

}  // namespace

bool WriteXlsxTable(const QString& path, const TextTable& table, QString* error) {
    // The library writes to a path only: build the workbook aside, then replace atomically.
    QTemporaryDir scratch;
    const QByteArray scratchPath = (scratch.path() + QStringLiteral("/table.xlsx")).toUtf8();
    lxw_workbook* book = workbook_new(scratchPath.constData());
    lxw_worksheet* sheet =
        book ? workbook_add_worksheet(book, sheetName(table.title).constData()) : nullptr;
    if (!sheet) {
        if (book) workbook_close(book);
        if (error) *error = QStringLiteral("classeur impossible à créer");
        return false;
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
    const lxw_error status = workbook_close(book);
    if (status != LXW_NO_ERROR) {
        if (error) *error = QString::fromUtf8(lxw_strerror(status));
        return false;
    }
    QFile built(QString::fromUtf8(scratchPath));
    if (!built.open(QIODevice::ReadOnly)) {
        if (error) *error = built.errorString();
        return false;
    }
    return WriteFileAtomically(path, built.readAll(), error);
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
