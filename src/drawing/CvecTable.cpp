// Drawing-object wrappers and current objects.
#include "drawing/CvecTable.h"

int CurrentObjectProperty(int kind) {
    switch (kind) {
        case LC_OBJ_LAYER:
            return LC_PROP_DRW_LAYER;
        case LC_OBJ_LINETYPE:
            return LC_PROP_DRW_LINETYPE;
        case LC_OBJ_TEXTSTYLE:
            return LC_PROP_DRW_TEXTSTYLE;
        default:
            return 0;
    }
}

bool SetCurrent(lcHandle object) {
    // The object's type picks the property; a kind without one gives 0, which skips the write and
    // answers false, otherwise the object is written into the drawing it names through
    // LC_PROP_OBJ_DRW.
    const int prop = CurrentObjectProperty(lcPropGetInt(object, LC_PROP_ENT_TYPE));
    return prop && lcPropPutHandle(lcPropGetHandle(object, LC_PROP_OBJ_DRW), prop, object);
}
