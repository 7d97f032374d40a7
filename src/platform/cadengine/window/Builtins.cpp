// The table of the built-in commands: by number and by French name.
#include "platform/cadengine/window/Builtins.h"

#include "platform/cadengine/lcCommands.h"

#include <QString>

namespace lcw {

// Searches the draw, edit, modify and measure tables in that order and builds the run of the first
// entry with this number, so a number listed in two tables is made by the earlier one; a number
// found in none gives null.
std::unique_ptr<CommandRun> MakeBuiltin(DrawingWindow& w, int command) {
    for (const auto table : {DrawCommands(), EditCommands(), ModifyCommands(), MeasureCommands()})
        for (const RunEntry& entry : table)
            if (entry.command == command) return entry.make(w, command);
    return nullptr;
}

// The match is exact and case-sensitive, so "polyligne" or "CERCLE " gives 0. COPIER is the entity
// copy (LC_CMD_COPY), while COUPER and COLLER are the clipboard cut and paste.
int BuiltinNumber(const QString& name) {
    static const std::pair<const char*, int> kNames[] = {
        {"POINT", LC_CMD_POINT},     {"POLYLIGNE", LC_CMD_POLYLINE},
        {"RECTANGLE", LC_CMD_RECT},  {"CERCLE", LC_CMD_CIRCLE},
        {"ARC", LC_CMD_ARC},         {"TEXTE", LC_CMD_TEXT},
        {"EFFACER", LC_CMD_ERASE},   {"DEPLACER", LC_CMD_MOVE},
        {"COPIER", LC_CMD_COPY},     {"ANNULER", LC_CMD_UNDO},
        {"ROTATION", LC_CMD_ROTATE}, {"ECHELLE", LC_CMD_SCALE},
        {"MIROIR", LC_CMD_MIRROR},   {"DECOMPOSE", LC_CMD_EXPLODE},
        {"COUPER", LC_CMD_CLIP_CUT}, {"COLLER", LC_CMD_CLIP_PASTE},
        {"RETABLIR", LC_CMD_REDO},   {"ZOOM", LC_CMD_ZOOM_EXTENTS},
        {"REGEN", LC_CMD_REGEN},     {"REDESSINE", LC_CMD_REDRAW_ALL},
        {"JOINDRE", LC_CMD_JOIN},    {"DECOUPE", LC_CMD_TRIM},
        {"ETEND", LC_CMD_EXTEND},    {"DECALAGE", LC_CMD_OFFSET},
        {"ARRET", LC_CMD_BREAK},     {"DISTANCE", LC_CMD_DISTANCE},
        {"SURFACES", LC_CMD_AREA},
    };
    // A linear scan of a small table that is built once, on the first call.
    for (const auto& [n, id] : kNames)
        if (name == QLatin1String(n)) return id;
    return 0;
}

}  // namespace lcw
