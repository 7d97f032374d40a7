// Opening a base symbol in the editing view and storing it back.
#include "BaseSymbolEditor.h"

#include "app/AppContext.h"
#include "app/Tools.h"
#include "drawing/Flayer.h"
#include "symbols/SymbolLibrary.h"

#include <numbers>

namespace {
/// Entity roles (engine integer 3009) of the editing view.
constexpr int kExtentMark = 1, kFrameLine = 2, kBaseMark = 3;
// The radius of the base circle and the side of the extent square, against the frame's unit
// square.
constexpr double kMarkSize = 0.05;

// Shared by both refusals in Valider: a name another listed base symbol holds, and a name the
// engine will not accept.
const QString kDuplicateName =
    QStringLiteral("Ce nom est déjà donné pour un autre Bloc, changez le nom");

/// An entity that still stands in its block (not erased, not deleted).
bool IsLive(lcHandle e) {
    // An entity type of 0 counts as deleted; an erased entity is recognised by its flag.
    return lcPropGetInt(e, LC_PROP_ENT_TYPE) != 0 && !lcPropGetBool(e, LC_PROP_ENT_ERASED);
}

// Locked or construction entities are left out by copyBack, along with the two marks.
bool IsFrameOrLocked(lcHandle e) {
    return lcPropGetBool(e, LC_PROP_ENT_LOCKED) || lcPropGetBool(e, LC_PROP_ENT_CONSTRUCT);
}
}  // namespace

BaseSymbolEditor::BaseSymbolEditor() {
    EnsureTextStyle(m_drw, QStringLiteral("Arial"), QStringLiteral("Arial"));
}

lcHandle BaseSymbolEditor::Model() const {
    return lcPropGetHandle(FindView(m_drw), LC_PROP_VIEW_BLOCK);
}

void BaseSymbolEditor::drawFrame() {
    const lcHandle model = Model();
    // The current layer is read before EnsureLayer so that it can be put back at the end.
    const lcHandle current = lcPropGetHandle(m_drw, LC_PROP_DRW_LAYER);
    const lcHandle locked = EnsureLayer(m_drw, QStringLiteral("LOCKED"), kForegroundColour);
    lcPropPutBool(locked, LC_PROP_LAYER_LOCKED, true);
    // Two infinite lines through the origin, horizontal and vertical, tagged as frame lines.
    for (double angle : {0.0, std::numbers::pi / 2})
        lcPropPutInt(lcBlockAddXline(model, 0, 0, angle), LC_PROP_ENT_USERINT, kFrameLine);
    lcPropPutStr(lcBlockAddRect(model, 0.5, 0.5, 1, 1, 0), LC_PROP_ENT_COLOR,
                 QStringLiteral("ltgray"));
    // The symbol and its marks are drawn on the layer that was current, where they stay
    // movable.
    lcPropPutHandle(m_drw, LC_PROP_DRW_LAYER, current != locked ? current : nullptr);
}

void BaseSymbolEditor::Open(lcHandle block, lcHandle ref) {
    const lcHandle model = Model();
    // The model is cleared and purged so that each Open starts from the frame alone, with no
    // entity of the previous symbol.
    lcBlockClear(model);
    lcBlockPurge(model);
    drawFrame();
    // The symbol's entities are cloned, so the block keeps them until copyBack replaces them.
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e))
        lcBlockAddClone(model, e);
    m_baseMark = lcBlockAddCircle(model, lcPropGetFloat(block, LC_PROP_BLOCK_X),
                                  lcPropGetFloat(block, LC_PROP_BLOCK_Y), kMarkSize);
    lcPropPutInt(m_baseMark, LC_PROP_ENT_USERINT, kBaseMark);
    m_extentMark =
        lcBlockAddRect(model, lcPropGetFloat(block, LC_PROP_BLOCK_XEXT),
                       lcPropGetFloat(block, LC_PROP_BLOCK_YEXT), kMarkSize, kMarkSize, 0);
    lcPropPutInt(m_extentMark, LC_PROP_ENT_USERINT, kExtentMark);
    // A 1.5-wide view centred at (0.5, 0.5) spans from -0.25 to 1.25, which leaves a 0.25 margin
    // around the unit frame.
    lcViewSetRect(FindView(m_drw), 0.5, 0.5, 1.5, 1.5);
    name = lcPropGetStr(block, LC_PROP_OBJ_NAME);
    m_block = block;
    m_ref = ref;
}

bool BaseSymbolEditor::Valider(const QList<cNamedObject>& baseSymbols) {
    if (!m_block) return false;
    const QString wanted = TrimBlanks(name);
    // The trimmed name is compared exactly, with case, against every listed symbol except the open
    // one.
    for (const cNamedObject& other : baseSymbols)
        if (other.handle != m_block && other.name == wanted) {
            ShowInformation(kDuplicateName);
            return false;
        }
    // A name the engine refuses (empty, or another block's but for case) is not taken.
    if (wanted != lcPropGetStr(m_block, LC_PROP_OBJ_NAME) &&
        !lcPropPutStr(m_block, LC_PROP_OBJ_NAME, wanted)) {
        ShowInformation(kDuplicateName);
        return false;
    }
    // copyBack runs only after the name is accepted, so a refused name leaves the block's content
    // untouched.
    copyBack();
    const lcHandle symbols = lcPropGetHandle(m_block, LC_PROP_OBJ_DRW);
    if (m_ref) lcDrwRegenViews(symbols, m_ref);
    lcViewRegen(FindView(symbols));
    return true;
}

void BaseSymbolEditor::copyBack() const {
    // The block is emptied before the refill, so entities deleted in the editor vanish from the
    // symbol.
    lcBlockClear(m_block);
    lcBlockPurge(m_block);
    const lcHandle model = Model();
    for (lcHandle e = lcBlockGetFirstEnt(model); e; e = lcBlockGetNextEnt(model, e))
        if (e != m_baseMark && e != m_extentMark && !IsFrameOrLocked(e))
            lcBlockAddClone(m_block, e);
    // A mark the user erased leaves its point as it was.
    if (IsLive(m_baseMark)) {
        lcPropPutFloat(m_block, LC_PROP_BLOCK_X, lcPropGetFloat(m_baseMark, LC_PROP_CIRCLE_X));
        lcPropPutFloat(m_block, LC_PROP_BLOCK_Y, lcPropGetFloat(m_baseMark, LC_PROP_CIRCLE_Y));
    }
    if (IsLive(m_extentMark)) {
        lcPropPutFloat(m_block, LC_PROP_BLOCK_XEXT, lcPropGetFloat(m_extentMark, LC_PROP_RECT_X));
        lcPropPutFloat(m_block, LC_PROP_BLOCK_YEXT, lcPropGetFloat(m_extentMark, LC_PROP_RECT_Y));
    }
    // The kind is set on every store, so the block always leaves the editor as a base symbol.
    lcPropPutInt(m_block, LC_PROP_BLOCK_KIND, LC_BLOCK_BASE);
}
