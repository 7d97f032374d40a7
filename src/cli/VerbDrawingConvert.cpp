// "drawing convert IN OUT": a drawing file written again in the format of OUT's extension
// (".LCD", ".DXF").
#include "CliVerbs.h"

#include "CliEngine.h"
#include "platform/cadengine/OwnedDrawing.h"

int RunDrawingConvert(const QStringList& args) {
    CliArgs cli(args);
    const QStringList pos = cli.positional();
    if (cli.bad() || pos.size() != 2) return UsageError();
    if (!CheckDrawingPaths(pos)) return kExitFailure;
    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    const OwnedDrawing drw;
    if (!lcDrwLoad(drw, pos[0]) || !lcDrwSave(drw, pos[1], false)) return FailWith(lcGetErrorStr());
    return kExitOk;
}
