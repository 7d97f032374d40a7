// Text and CSV survey files cut into the import table: the cutting choices of the grid
// import dialog ("Délimité" at a blank or another character, "Fixe" widths, "Automatique",
// "1er ligne en tete") and the cutting itself.
#pragma once

#include "ImportData.h"

#include <QList>
#include <QString>
#include <QStringList>

/// How the lines of a text file are cut into cells.
struct TextCutting {
    enum class Mode { Automatic, Delimited, Fixed };
    Mode mode = Mode::Automatic;
    QChar separator = u' ';  ///< "Espace/Autre", for Delimited
    QList<int> widths;       ///< for Fixed: the width of each cell but the last
    bool firstLineTitles = false;
    int skipLines = 0;  ///< leading lines left out (headers), before the titles
    QString sheet;      ///< workbooks: the sheet's name or number from 1; empty for the first
                        ///< sheet that holds numbers

    /// The separator Automatic picks for these lines: among ";", tab, "|", a blank and ",",
    /// the one that cuts the most lines into the usual field count with numbers in fields 2
    /// and 3 (the X and Y of "No X Y Z"); the comma only when it does strictly better than
    /// every other (it is the decimal mark of French files). A blank when none fits.
    static QChar DetectSeparator(const QStringList& lines);
};

/// Cuts lines into data: the first skipLines lines and blank lines are skipped; outside
/// Fixed, runs of blanks become one blank first. Cells are trimmed; a field between double
/// quotes may hold the separator. When the separator is not a comma, number cells may carry
/// a decimal comma. Outside Fixed, a line whose field count is not the file's usual one is
/// skipped with a note: always with more fields, and with fewer when the separator is a
/// blank (a missing field would shift the next ones into the wrong columns).
void CutTextLines(const QStringList& lines, const TextCutting& cutting, ImportData& data);

/// Reads path (Windows-1252, or Unicode by its byte-order mark) and cuts it. False, with
/// the reason, when it cannot be read.
bool ReadTextImport(const QString& path, const TextCutting& cutting, ImportData& data,
                    QString* error);
