// Drawing-object helpers.
#include "drawing/CvecObjects.h"

#include "drawing/CvecTable.h"

// An existing block of that name is reused as it is, so x and y only set the base point of a block
// made here; a failed lookup followed by a refused add gives null.
lcHandle EnsureBlock(lcHandle drw, const QString& name, double x, double y) {
    const lcHandle block = lcDrwGetObjectByName(drw, LC_OBJ_BLOCK, name);
    return block ? block : lcDrwAddBlock(drw, name, x, y);
}

// fontName only matters when the style is made; an existing style keeps its font. Whatever is
// found or made becomes current, and the result of SetCurrent is not checked.
lcHandle EnsureTextStyle(lcHandle drw, const QString& name, const QString& fontName) {
    lcHandle style = lcDrwGetObjectByName(drw, LC_OBJ_TEXTSTYLE, name);
    if (!style) style = lcDrwAddTextStyle(drw, name, fontName);
    if (style) SetCurrent(style);
    return style;
}

void ListBlocks(lcHandle drw, QList<cNamedObject>& list, int filter) {
    for (lcHandle b = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK); b; b = lcDrwGetNextObject(drw, b)) {
        // Layout and hidden blocks are never listed, whatever the filter.
        if (lcPropGetBool(b, LC_PROP_BLOCK_LAYOUT) || lcPropGetBool(b, LC_PROP_BLOCK_HIDDEN))
            continue;
        const int kind = lcPropGetInt(b, LC_PROP_BLOCK_KIND);
        const bool symbol = kind == LC_BLOCK_COMPOSITE || kind == LC_BLOCK_BASE;
        // Filter LC_BLOCK_BASE keeps only blocks of kind LC_BLOCK_BASE, and likewise for
        // LC_BLOCK_COMPOSITE; any other filter, such as 0, keeps the blocks of neither kind.
        const bool wanted =
            filter == LC_BLOCK_COMPOSITE || filter == LC_BLOCK_BASE ? kind == filter : !symbol;
        if (wanted) list << cNamedObject{lcPropGetStr(b, LC_PROP_OBJ_NAME), b};
    }
}

int CountEntities(lcHandle drw) {
    int count = 0;
    // Every block is counted, with no skipping of layout or hidden blocks as ListBlocks does.
    for (lcHandle b = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK); b; b = lcDrwGetNextObject(drw, b))
        count += lcPropGetInt(b, LC_PROP_BLOCK_NENT);
    return count;
}

lcHandle FindView(lcHandle drw) {
    // The first view whose model flag is set wins; no such view gives null.
    for (lcHandle v = lcDrwGetFirstObject(drw, LC_OBJ_VIEW); v; v = lcDrwGetNextObject(drw, v))
        if (lcPropGetBool(v, LC_PROP_VIEW_MODEL)) return v;
    return nullptr;
}
