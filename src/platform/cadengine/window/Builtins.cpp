// The table of the built-in commands: by number and by French name.
#include "platform/cadengine/window/Builtins.h"

#include "platform/cadengine/window/CommandIds.h"

#include <QString>

namespace lcw {

std::unique_ptr<CommandRun> MakeBuiltin(DrawingWindow& w, int command) {
    for (const auto table : {DrawCommands(), EditCommands(), ModifyCommands(), MeasureCommands()})
        for (const RunEntry& entry : table)
            if (entry.command == command) return entry.make(w, command);
    return nullptr;
}

int BuiltinNumber(const QString& name) {
    static const std::pair<const char*, int> kNames[] = {
        {"POINT", kCmdPoint},     {"POLYLIGNE", kCmdPolyline},
        {"RECTANGLE", kCmdRect},  {"CERCLE", kCmdCircle},
        {"ARC", kCmdArc},         {"TEXTE", kCmdText},
        {"EFFACER", kCmdErase},   {"DEPLACER", kCmdMove},
        {"COPIER", kCmdCopy},     {"ANNULER", kCmdUndo},
        {"ROTATION", kCmdRotate}, {"ECHELLE", kCmdScale},
        {"MIROIR", kCmdMirror},   {"DECOMPOSE", kCmdExplode},
        {"COUPER", kCmdClipCut},  {"COLLER", kCmdClipPaste},
        {"RETABLIR", kCmdRedo},   {"ZOOM", kCmdZoomExtents},
        {"REGEN", kCmdRegen},     {"REDESSINE", kCmdRedrawAll},
        {"JOINDRE", kCmdJoin},    {"DECOUPE", kCmdTrim},
        {"ETEND", kCmdExtend},    {"DECALAGE", kCmdOffset},
        {"ARRET", kCmdBreak},     {"DISTANCE", kCmdDistance},
        {"SURFACES", kCmdArea},
    };
    for (const auto& [n, id] : kNames)
        if (name == QLatin1String(n)) return id;
    return 0;
}

}  // namespace lcw
