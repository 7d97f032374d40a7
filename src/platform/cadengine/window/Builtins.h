// The engine's own drawing and editing commands.
#pragma once

#include "platform/cadengine/window/CommandRun.h"

#include <memory>
#include <span>

class QString;

namespace lcw {

/// The run of a built-in command, or null for a number that is none.
std::unique_ptr<CommandRun> MakeBuiltin(DrawingWindow& window, int command);
using RunMaker = std::unique_ptr<CommandRun> (*)(DrawingWindow&, int);
struct RunEntry {
    int command;
    RunMaker make;
};
/// The drawing commands and the zoom window (DrawCommands.cpp), the editing commands
/// (EditCommands.cpp).
std::span<const RunEntry> DrawCommands();
std::span<const RunEntry> EditCommands();
/// Join, trim, extend, offset and break (ModifyCommands.cpp); distance and area
/// (MeasureCommands.cpp).
std::span<const RunEntry> ModifyCommands();
std::span<const RunEntry> MeasureCommands();
/// Cut, copy and paste through the system clipboard, done at once; false for another number.
bool ClipboardCommand(DrawingWindow& window, int command);
/// The number of a built-in command by its French name in capitals ("POLYLIGNE"); 0 when
/// none has that name.
int BuiltinNumber(const QString& name);

template <class T>
std::unique_ptr<CommandRun> MakeRun(DrawingWindow& w, int id) {
    return std::make_unique<T>(w, id);
}

}  // namespace lcw
