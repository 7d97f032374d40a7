// Undo and redo of entity changes, step by step between marks.
#include "SampleDrawing.h"

#include <gtest/gtest.h>

TEST(Undo, StepsUndoAndRedoAdditionsChangesAndErasures) {
    EngineDrawing d;
    const lcHandle ms = d.model();
    const lcHandle a = lcBlockAddLine(ms, 0, 0, 1, 0);
    const lcHandle b = lcBlockAddCircle(ms, 5, 5, 1);
    lcPropPutInt(b, LC_PROP_ENT_KEY, 7);
    // Entities added before this first mark can also be undone: the second undo below removes
    // them.
    lcDrwUndoMark(d.drw());
    lcEntMove(a, 10, 0);
    lcPropPutInt(b, LC_PROP_ENT_KEY, 8);
    lcPropPutStr(b, LC_PROP_ENT_XDATA, "K=1\xc3\xbf");
    lcEntErase(b, true);
    const lcHandle c = lcBlockAddPoint(ms, 3, 3);
    lcDrwUndoMark(d.drw());

    // One undo reverts everything since the previous mark: the move, both key changes, the xdata,
    // the erasure and the point, which comes back as erased and is left out of the count.
    ASSERT_TRUE(lcDrwUndo(d.drw()));
    EXPECT_EQ(lcPropGetFloat(a, LC_PROP_LINE_X0), 0);
    EXPECT_FALSE(lcPropGetBool(b, LC_PROP_ENT_ERASED));
    EXPECT_EQ(lcBlockGetEntByKey(ms, 7), b);
    EXPECT_FALSE(lcBlockGetEntByKey(ms, 8));
    EXPECT_TRUE(lcPropGetStr(b, LC_PROP_ENT_XDATA).isEmpty());
    EXPECT_TRUE(lcPropGetBool(c, LC_PROP_ENT_ERASED));
    EXPECT_EQ(lcPropGetInt(ms, LC_PROP_BLOCK_NENT), 2);
    // Picking through the first view finds the line at its old place, so the view follows the
    // undo.
    EXPECT_EQ(lcViewGetEntity(lcDrwGetFirstObject(d.drw(), LC_OBJ_VIEW), 0.5, 0, 0.1), a);

    ASSERT_TRUE(lcDrwUndo(d.drw()));
    EXPECT_EQ(lcPropGetInt(ms, LC_PROP_BLOCK_NENT), 0);
    EXPECT_FALSE(lcDrwUndo(d.drw()));

    ASSERT_TRUE(lcDrwRedo(d.drw()));
    ASSERT_TRUE(lcDrwRedo(d.drw()));
    EXPECT_EQ(lcPropGetFloat(a, LC_PROP_LINE_X0), 10);
    EXPECT_TRUE(lcPropGetBool(b, LC_PROP_ENT_ERASED));
    EXPECT_EQ(lcPropGetInt(b, LC_PROP_ENT_KEY), 8);
    // Iteration skips the erased circle, going from a straight to c.
    EXPECT_EQ(lcBlockGetFirstEnt(ms), a);
    EXPECT_EQ(lcBlockGetNextEnt(ms, a), c);
    EXPECT_FALSE(lcDrwRedo(d.drw()));
    EXPECT_EQ(lcViewGetEntity(lcDrwGetFirstObject(d.drw(), LC_OBJ_VIEW), 10.5, 0, 0.1), a);
}

TEST(Undo, ANewChangeDropsTheRedoAndPurgeDropsTheHistory) {
    EngineDrawing d;
    const lcHandle p = lcBlockAddPolyline(d.model(), 0, false, 0);
    lcPlineAddVer(p, nullptr, 0, 0);
    lcPlineAddVer(p, nullptr, 1, 0);
    lcDrwUndoMark(d.drw());
    lcPropPutFloat(lcPlineGetVer(p, 1), LC_PROP_VER_X, 5);
    lcPlineAddVer(p, nullptr, 5, 5);
    // No mark follows these two changes, yet undo still rolls them back to the mark.
    ASSERT_TRUE(lcDrwUndo(d.drw()));
    EXPECT_EQ(lcPropGetInt(p, LC_PROP_PLINE_NVERS), 2);
    EXPECT_EQ(lcPropGetFloat(lcPlineGetVer(p, 1), LC_PROP_VER_X), 1);
    lcBlockAddPoint(d.model(), 0, 0);
    EXPECT_FALSE(lcDrwCanRedo(d.drw()));
    EXPECT_TRUE(lcDrwCanUndo(d.drw()));
    lcEntErase(p, true);
    lcBlockPurge(d.model());
    EXPECT_FALSE(lcDrwCanUndo(d.drw()));
}
