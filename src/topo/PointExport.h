// Exports of the import table: plain text, CSV ";", spreadsheet, Leica GSI-16, HTML,
// fixed-width text and XML.
#pragma once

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

/// Writes the table to path, replaced atomically. False with a French reason when a
/// coordinate of the GSI export is not a number or the file cannot be written.
bool WriteExport(ImportTable& table, const QString& path, ExportType type, QString* error);

/// "Exporter": asks for the file and its type, gives it the type's extension, asks before
/// replacing an existing file, writes it and shows its path.
void ExportTable(ImportTable& table);
