// Spreadsheets read into the import table: the first sheet of a legacy ".XLS" workbook
// (through FreeXL) or of an Office Open XML ".XLSX" workbook (its zip through our small zlib
// reader, its XML through Qt's stream reader).
#pragma once

#include "ImportData.h"

/// Fills data with the cells of the first sheet, one row per sheet row, numbers in their
/// general form; with firstRowTitles the first row gives the titles. False, with a French
/// reason, when the file cannot be read.
bool ReadXlsFile(const QString& path, bool firstRowTitles, ImportData& data, QString* error);
bool ReadXlsxFile(const QString& path, bool firstRowTitles, ImportData& data, QString* error);
/// The same over the bytes of a workbook; false when they are not one.
bool ReadXlsxBytes(QByteArray bytes, bool firstRowTitles, ImportData& data);
