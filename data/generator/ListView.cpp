// The list view of the shipped library: its model space shows the base symbols one under
// the other, each in its unit frame with its name beside it.
#include "SymbolData.h"

#include "symbols/SymbolLibrary.h"

#include <algorithm>

namespace {
constexpr double kListStep = 2.5;
constexpr double kNameHeight = 0.25;
}  // namespace

void AddListView(lcHandle drw) {
    QList<cNamedObject> base;
    ListBlocks(drw, base, LC_BLOCK_BASE);
    std::sort(base.begin(), base.end(), [](const cNamedObject& a, const cNamedObject& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    const lcHandle model = lcPropGetHandle(FindView(drw), LC_PROP_VIEW_BLOCK);
    for (qsizetype i = 0; i < base.size(); ++i) {
        const double y = -kListStep * double(i);
        const lcHandle block = base[i].handle;
        const lcHandle ref =
            lcBlockAddBlockRef(model, block, lcPropGetFloat(block, LC_PROP_BLOCK_X),
                               y + lcPropGetFloat(block, LC_PROP_BLOCK_Y), 1, 0);
        // The frame carries the ID of the reference it frames.
        const lcHandle frame = lcBlockAddRect(model, 0.5, y + 0.5, 1, 1, 0);
        lcPropPutStr(frame, LC_PROP_ENT_COLOR, QStringLiteral("ltgray"));
        lcPropPutInt(frame, LC_PROP_ENT_KEY, lcPropGetInt(ref, LC_PROP_ENT_ID));
        lcBlockAddText2(model, base[i].name, 1.2, y + 0.4, 0, kNameHeight, 1, 0, 0);
    }
}
