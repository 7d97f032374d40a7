// Exports of a table of texts (a header row and data rows) to the formats other programs
// open: a spreadsheet (Office Open XML), a word-processor document (RTF) and an HTML page.
// Every file is replaced atomically; a failure leaves the previous file and gives the reason.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct TextTable {
    QString title;  ///< sheet name, document title
    QStringList header;
    QList<QStringList> rows;
};

/// A workbook of one sheet. Cells whose text is a number in its general form are numbers.
bool WriteXlsxTable(const QString& path, const TextTable& table, QString* error);
/// An RTF document holding the table (ASCII, with Unicode escapes beyond it).
bool WriteRtfTable(const QString& path, const TextTable& table, QString* error);
/// An HTML page in UTF-8 holding the table.
bool WriteHtmlTable(const QString& path, const TextTable& table, QString* error);
