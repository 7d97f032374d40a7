// Layer helpers.
#include "drawing/Flayer.h"

#include "app/AppContext.h"
#include "drawing/Cvec.h"
#include "drawing/FlayerWindow.h"

lcHandle CurrentDrawing() {
    // No current document gives null, which the callers pass on to the engine.
    return App().V ? App().V->Drawing() : nullptr;
}

lcHandle EnsureLayer(lcHandle drw, const QString& name, const QString& colour, lcHandle lineType,
                     int lineWeight) {
    // Colour, line type and weight only apply when the layer is made; an existing layer is
    // returned untouched.
    lcHandle layer = lcDrwGetObjectByName(drw, LC_OBJ_LAYER, name);
    if (!layer) {
        layer = lcDrwAddLayer(drw, name, colour, lineType, lineWeight);
        if (layer)
            lcPropPutInt(layer, LC_PROP_LAYER_INT1019, lcPropGetInt(layer, LC_PROP_LAYER_COLORVAL));
    }
    if (layer) SetCurrent(layer);
    // The layer window refreshes whether the layer was found, made or refused.
    if (App().layerWindow) App().layerWindow->Refresh(false);
    return layer;
}

int CountOnLayer(lcHandle layer, lcHandle block) {
    int count = 0;
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e)) {
        const lcHandle on = lcPropGetHandle(e, LC_PROP_ENT_LAYER);
        // Entities without a layer count too; e.g. 3 on the layer, 1 on none and 2 on others give
        // 4.
        if (!on || on == layer) ++count;
    }
    return count;
}

bool DeleteLayer(lcHandle layer) {
    // The drawing is read from the layer itself; a null layer answers false without calling the
    // engine.
    return layer && lcDrwDeleteObject(lcPropGetHandle(layer, LC_PROP_LAYER_DRW), layer);
}

bool EmptyLayer(lcHandle layer) {
    return layer && lcLayerClear(layer, nullptr);
}

QColor LayerColour(lcHandle layer) {
    const QString text = lcPropGetStr(layer, LC_PROP_LAYER_COLOR);
    // The colour text kForegroundColour is resolved through the drawing's foreground colour; any
    // other text goes through lcColorToVal.
    if (text == kForegroundColour)
        return lcColorToQColor(
            lcPropGetInt(lcPropGetHandle(layer, LC_PROP_LAYER_DRW), LC_PROP_DRW_COLORFORE));
    return lcColorToQColor(lcColorToVal(text));
}
