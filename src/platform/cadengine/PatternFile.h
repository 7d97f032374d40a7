// Hatch pattern files (".pat"): "*NAME, description" followed by one line per family of
// parallel lines: "angle, x-origin, y-origin, delta-x, delta-y [, dash, gap, ...]".
#pragma once

#include <QList>
#include <QString>

namespace lc {

struct PatternLine {
    double angle = 0, x = 0, y = 0, dx = 0, dy = 0;  ///< angle in degrees
    QList<double> dashes;
};

struct PatternDef {
    QString name, description;
    QList<PatternLine> lines;
};

/// Every pattern of the file (malformed lines are skipped).
QList<PatternDef> ReadPatterns(const QString& fileName);
/// The pattern of that name (case ignored).
bool FindPattern(const QString& fileName, const QString& name, PatternDef& out);

}  // namespace lc
