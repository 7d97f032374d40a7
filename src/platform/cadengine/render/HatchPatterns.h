// Hatch patterns read from a pattern file ("hatches.pat"): for each name, families of
// parallel dashed lines. Files are read once and kept until they change.
#pragma once

#include <QString>

#include <vector>

namespace render {

/// One family of parallel lines, in pattern units (angles in degrees), as a pattern file
/// gives it: "angle, x0, y0, shift, spacing [, dash, ...]".
struct HatchLine {
    double angle = 0;
    double x0 = 0, y0 = 0;
    double shift = 0;    ///< along the lines, from one line to the next
    double spacing = 0;  ///< between two lines, across them
    std::vector<double> dashes;  ///< above 0 a dash, below 0 a gap, 0 a dot; empty: solid
};

struct HatchPattern {
    QString name;
    std::vector<HatchLine> lines;
};

/// Reads the text of a pattern file: "*NAME, description" starts a pattern, the lines under
/// it are its families, ";" starts a comment. Families without spacing are dropped.
std::vector<HatchPattern> ParseHatchPatterns(const QString& text);

/// The pattern of that name (case ignored) in the file, or null when the file cannot be
/// read or lacks it.
const HatchPattern* FindHatchPattern(const QString& file, const QString& name);

}  // namespace render
