// Exports of the import table: plain text, CSV ";", spreadsheet, Leica GSI-16, HTML,
// fixed-width text and XML.
#pragma once

#include <QList>
#include <QString>
#include <optional>

class ImportTable;

/// The types in the order of the export dialog, numbered as it numbers them.
enum class ExportType { Texte = 1, Csv, Tableur, Gsi16, Html, Fixe, Xml };

/// "Fichier Texte ( *.TXT)|*.TXT|...": the file types of the export's save dialog.
extern const char* const kExportFileTypes;

/// ".TXT", ".CSV", ".XLSX", ".GSI", ".HTM", ".TXT", ".XML".
QString ExportExtension(ExportType type);
/// The type of a file name's extension (".TXT" is plain text); none for others.
std::optional<ExportType> ExportTypeOfPath(const QString& path);

/// The widths of the columns of the fixed-width export of table, the last one aside: each
/// column as wide as its default (18, then 12) or its longest text and a blank.
QList<int> FixedExportWidths(const ImportTable& table);

/// Writes the table to path, replaced atomically. The plain text export quotes the cells
/// that are empty or hold a blank, so that every export the import reads gives the same
/// cells back. False with a French reason when a
/// coordinate of the GSI export is not a number or the file cannot be written.
bool WriteExport(ImportTable& table, const QString& path, ExportType type, QString* error);

/// "Exporter": asks for the file and its type (the chosen filter; the extension when the
/// dialog does not tell), gives it the type's extension, asks before replacing an existing
/// file, writes it and shows its path.
void ExportTable(ImportTable& table);
