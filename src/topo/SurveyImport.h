// Survey files read into the import table's data, by their extension: Leica GSI, ".XLS"
// and ".XLSX" workbooks, and any other file as text cut as the user chose.
#pragma once

#include "ImportData.h"
#include "TextImport.h"

#include <functional>
#include <optional>

class ImportTable;

/// "Fichier texte (*.TXT)|*.TXT|...": the file types of the import's open dialog.
extern const char* const kImportFileTypes;

/// The rows of a GSI file's point lines: number, X, Y and Z to their unit, or an empty cell
/// without word 83; every other line is noted as skipped or refused, with its reason.
void ReadGsiLines(const QStringList& lines, ImportData& data);

/// "Importer": the open dialog "Import de fichiers de points", then the file read into
/// table by its kind, text files cut as askCutting says (none cancels), and columns 1 to 5
/// titled "No", "X", "Y", "Z", "Code1". False, the table unchanged, when cancelled or
/// unreadable (the user told why).
bool ImportInto(ImportTable& table, const std::function<std::optional<TextCutting>()>& askCutting);

/// Reads path by its extension (compared in upper case). False, with a French reason that
/// names the file, when it cannot be read; data is then left untouched.
bool ReadSurveyFile(const QString& path, const TextCutting& cutting, ImportData& data,
                    QString* error);
