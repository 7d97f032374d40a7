// Survey files read into the import table's data, by their extension: Leica GSI, ".XLS"
// and ".XLSX" workbooks, and any other file as text cut as the user chose.
#pragma once

#include "ImportData.h"
#include "TextImport.h"

/// "Fichier texte (*.TXT)|*.TXT|...": the file types of the import's open dialog.
extern const char* const kImportFileTypes;

/// The rows of a GSI file's point lines: number, X, Y (two decimals) and Z, or an empty cell
/// without word 83; every other line is noted as skipped or refused, with its reason.
void ReadGsiLines(const QStringList& lines, ImportData& data);

/// Reads path by its extension (compared in upper case). False, with a French reason that
/// names the file, when it cannot be read; data is then left untouched.
bool ReadSurveyFile(const QString& path, const TextCutting& cutting, ImportData& data,
                    QString* error);
