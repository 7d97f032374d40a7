// The engine's own drawing and editing commands.
#pragma once

#include "platform/cadengine/window/CommandRun.h"

#include <memory>

namespace lcw {

/// The run of a built-in command, or null for a number that is none.
std::unique_ptr<CommandRun> MakeBuiltin(DrawingWindow& window, int command);
/// The number of a built-in command by its French name in capitals ("POLYLIGNE"); 0 when
/// none has that name.
int BuiltinNumber(const QString& name);

}  // namespace lcw
