// Hatch patterns of a pattern file ("hatches.pat"), read through the engine's reader once
// per version of the file.
#pragma once

#include "platform/cadengine/PatternFile.h"

#include <QString>

namespace render {

/// The pattern of that name (case ignored) in the file, or null when the file cannot be
/// read or lacks it.
const lc::PatternDef* FindHatchPattern(const QString& file, const QString& name);

}  // namespace render
