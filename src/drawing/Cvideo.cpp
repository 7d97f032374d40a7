// Start-up and shutdown of the CAD engine.
#include "drawing/Cvideo.h"

#include "app/UserInterface.h"
#include "drawing/CpropSymbol.h"
#include "platform/cadengine/dxf/DxfFormat.h"
#include "platform/cadengine/lcApi.h"

#include <QFileInfo>

bool StartEngine(const QString& programFolder) {
    // Global settings use a null handle and are set before lcInitialize; file names are appended
    // directly, so programFolder needs its trailing separator, e.g. "prog/" gives
    // "prog/hatches.pat".
    lcPropPutStr(nullptr, LC_PROP_G_APPDIR, programFolder);
    lcPropPutStr(nullptr, LC_PROP_G_HATCHFILE, programFolder + QStringLiteral("hatches.pat"));
    lcPropPutStr(nullptr, LC_PROP_G_LINETYPEFILE, programFolder + QStringLiteral("topo.lin"));
    lcPropPutBool(nullptr, LC_PROP_G_LWEIGHTSHOW, true);
    lcPropPutBool(nullptr, LC_PROP_G_UNDO, true);
    if (!lcInitialize()) {
        ShowInformation(QStringLiteral("Impossible de charger LITECAD.DLL"));
        return false;
    }
    // The DXF format and the symbol renumbering are only registered once the engine has started.
    RegisterDxfFormat();
    SetXDataIdRenumber(RenumberSymbolGroup);
    const QString strings = programFolder + QStringLiteral("Languages/french.lng");
    // A missing strings file is reported but does not fail the start; true is still returned.
    if (QFileInfo::exists(strings))
        lcStrFileLoad(strings);
    else
        ShowInformation(strings + QStringLiteral(" inconnu"));
    return true;
}

void StopEngine() {
    lcUninitialize(false);
}
