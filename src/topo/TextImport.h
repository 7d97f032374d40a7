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

    /// The separator Automatic picks for these lines: ";", tab, "|", "," or a blank.
    static QChar DetectSeparator(const QStringList& lines);
};

/// Cuts lines into data: blank lines are skipped; outside Fixed, runs of blanks become one
/// blank first. Cells are trimmed; a field between double quotes may hold the separator.
/// When the separator is not a comma, number cells may carry a decimal comma.
void CutTextLines(const QStringList& lines, const TextCutting& cutting, ImportData& data);

/// Reads path (Windows-1252, or Unicode by its byte-order mark) and cuts it. False, with
/// the reason, when it cannot be read.
bool ReadTextImport(const QString& path, const TextCutting& cutting, ImportData& data,
                    QString* error);
