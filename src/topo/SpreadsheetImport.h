// Spreadsheets read into the import table: one sheet of a legacy ".XLS" workbook (through
// FreeXL) or of an Office Open XML ".XLSX" workbook (its zip through our small zlib reader,
// its XML through Qt's stream reader).
#pragma once

#include "ImportData.h"

/// Fills data with the cells of one sheet, one row per sheet row, numbers in their general
/// form, a number cell that does not read kept as its text; with firstRowTitles the first
/// row gives the titles. sheet names the sheet (a number from 1, or its name in any case);
/// empty, the first sheet that holds a number is read. Columns past 256 are left out and
/// cells cut at 1024 characters, each with a remark. False, with a French reason that names
/// the file, when the file, the sheet or one of its cells cannot be read.
bool ReadXlsFile(const QString& path, bool firstRowTitles, const QString& sheet, ImportData& data,
                 QString* error);
bool ReadXlsxFile(const QString& path, bool firstRowTitles, const QString& sheet, ImportData& data,
                  QString* error);
/// The same over the bytes of a workbook; false, with the reason in why, when they are not
/// one.
bool ReadXlsxBytes(QByteArray bytes, bool firstRowTitles, const QString& sheet, ImportData& data,
                   QString* why = nullptr);

/// The names of the sheets of a workbook (".XLS" by its extension, else ".XLSX"); empty
/// when it cannot be read.
QStringList WorkbookSheets(const QString& path);
