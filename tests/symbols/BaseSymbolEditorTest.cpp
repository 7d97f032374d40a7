// The base-symbol editor: a symbol opened over its frame, edited and stored back.
#include "SymbolsFixture.h"

#include "symbols/SymbolWindowModel.h"

namespace {
QList<int> TypesOf(lcHandle block) {
    QList<int> types;
    // Entities are taken first to last, so tests compare drawing order as well as types.
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e))
        types << lcPropGetInt(e, LC_PROP_ENT_TYPE);
    return types;
}
}  // namespace

class BaseSymbolEditorTest : public SymbolsTest {
protected:
    BaseSymbolEditorTest() {
        writeLibrary();
        window.LoadSymbols(SymbolLibrary::FileName());
        window.ChooseBaseSymbol(0);  // "ARBRE"
    }
    SymbolWindowModel window;
    // Declared after window, so the reference binds only once window has been constructed.
    BaseSymbolEditor& editor = window.BaseEditor();
};

TEST_F(BaseSymbolEditorTest, OpeningDrawsTheFrameTheSymbolAndItsMarks) {
    EXPECT_EQ(editor.name, "ARBRE");
    EXPECT_TRUE(editor.CanValidate());
    // The first three entities are the frame, the line and circle are the symbol, and the last
    // rectangle is the remaining mark.
    EXPECT_EQ(TypesOf(editor.Model()), (QList<int>{LC_ENT_XLINE, LC_ENT_XLINE, LC_ENT_RECT,
                                                   LC_ENT_LINE, LC_ENT_CIRCLE, LC_ENT_RECT}));
    const lcHandle frame = lcBlockGetFirstEnt(editor.Model());
    EXPECT_TRUE(lcPropGetBool(frame, LC_PROP_ENT_LOCKED));
    EXPECT_EQ(lcPropGetStr(lcPropGetHandle(frame, LC_PROP_ENT_LAYER), LC_PROP_OBJ_NAME), "LOCKED");
    // The id three past the frame's is the fourth entity, the symbol's line, which stays editable
    // while the frame is locked.
    const lcHandle symbolLine =
        lcBlockGetEntByID(editor.Model(), lcPropGetInt(frame, LC_PROP_ENT_ID) + 3);
    EXPECT_FALSE(lcPropGetBool(symbolLine, LC_PROP_ENT_LOCKED));
}

TEST_F(BaseSymbolEditorTest, ValiderStoresTheDrawingWithTheMarkedPointsButNotTheFrame) {
    QList<lcHandle> ents;
    for (lcHandle e = lcBlockGetFirstEnt(editor.Model()); e;
         e = lcBlockGetNextEnt(editor.Model(), e))
        ents << e;
    lcEntMove(ents[4], -0.5, 0.25);  // base mark to (0, 0.25)
    lcEntMove(ents[5], 0.5, -1);     // extent mark to (1, 0)
    lcBlockAddCircle(editor.Model(), 0.5, 0.5, 0.3);
    editor.name = " ARBRE ROND ";
    // Only the line and the added circle come out; the frame and both marks are dropped, and the
    // marks give the block's base point and extent instead.
    ASSERT_TRUE(editor.Valider(window.Library().BaseSymbols()));
    const lcHandle block = editor.Block();
    EXPECT_EQ(TypesOf(block), (QList<int>{LC_ENT_LINE, LC_ENT_CIRCLE}));
    // The surrounding spaces of the typed name are trimmed before storing.
    EXPECT_EQ(lcPropGetStr(block, LC_PROP_OBJ_NAME), "ARBRE ROND");
    EXPECT_DOUBLE_EQ(lcPropGetFloat(block, LC_PROP_BLOCK_X), 0);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(block, LC_PROP_BLOCK_Y), 0.25);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(block, LC_PROP_BLOCK_XEXT), 1);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(block, LC_PROP_BLOCK_YEXT), 0);
    EXPECT_EQ(lcPropGetInt(block, LC_PROP_BLOCK_KIND), LC_BLOCK_BASE);
}

TEST_F(BaseSymbolEditorTest, ANameAnotherBaseSymbolHasIsRefused) {
    for (const char* taken : {"POTEAU", "poteau"}) {
        // The name check ignores case, and each refusal leaves the stored block's name and entity
        // count as they were; clearing ui makes each turn see only its own message.
        ui.clear();
        editor.name = taken;
        EXPECT_FALSE(editor.Valider(window.Library().BaseSymbols())) << taken;
        EXPECT_EQ(ui.messages(),
                  QStringList{"Ce nom est déjà donné pour un autre Bloc, changez le nom"});
        EXPECT_EQ(lcPropGetStr(editor.Block(), LC_PROP_OBJ_NAME), "ARBRE");
        EXPECT_EQ(lcPropGetInt(editor.Block(), LC_PROP_BLOCK_NENT), 1);
    }
}

TEST_F(BaseSymbolEditorTest, TheListViewScrollsAndItsFramesOpenTheirSymbol) {
    window.Wheel(5);
    EXPECT_EQ(window.ScrollPosition(), 1);  // two base symbols: index 0 or 1
    // Turning zoom off sends the list back to the top.
    window.Zoomed(false);
    EXPECT_EQ(window.ScrollPosition(), 0);
    // The caption names the other editor and swaps on each switch.
    EXPECT_EQ(window.SwitchCaption(), "Symboles composés");
    window.SwitchEditors();
    EXPECT_EQ(window.SwitchCaption(), "Symboles de base");

    const lcHandle model =
        lcPropGetHandle(FindView(window.Library().Drawing()), LC_PROP_VIEW_BLOCK);
    const lcHandle ref = lcBlockGetFirstEnt(model);
    // A frame keyed to the id of the view's first entity; picking it opens that symbol, ARBRE,
    // even though symbol 1 was chosen just before.
    const lcHandle frame = lcBlockAddRect(model, 0.5, 0.5, 1, 1, 0);
    lcPropPutInt(frame, LC_PROP_ENT_KEY, lcPropGetInt(ref, LC_PROP_ENT_ID));
    window.ChooseBaseSymbol(1);
    window.PickFrame(frame);
    EXPECT_EQ(editor.name, "ARBRE");
}
