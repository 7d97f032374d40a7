// Composite symbol placement: the chain of references, their scales and their group.
#include "drawing/Cent.h"
#include "drawing/CpropSymbol.h"

#include "DrawingFixture.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "platform/cadengine/dxf/DxfFormat.h"
#include "support/TempDir.h"

// Both blocks live in a separate drawing, symbols, each holding one line. Id gives a block's
// object ID as the text that composite definitions refer to.
class CompositeTest : public DrawingTest {
protected:
    CompositeTest() {
        lcBlockAddLine(blockA, 0, 0, 1, 1);
        lcBlockAddLine(blockB, 0, 0, 1, 1);
        lcPropPutFloat(blockA, LC_PROP_BLOCK_XEXT, 1);  // chains along X
        lcPropPutFloat(blockB, LC_PROP_BLOCK_YEXT, 1);  // chains along Y
    }

    QString Id(lcHandle block) const {
        return QString::number(lcPropGetInt(block, LC_PROP_OBJ_ID));
    }

    const OwnedDrawing symbols;
    lcHandle blockA = lcDrwAddBlock(symbols, "Borne", 0, 0);
    lcHandle blockB = lcDrwAddBlock(symbols, "Haie", 0, 0);
};

// The six elements of the definition yield five references. Reference 0 sits at the insertion
// point, scaled 1 by 3. The next element starts at x 101, and block B is repeated three times
// along Y, each copy 10/3 high, filling q = 10. Reference 4 is at (101, 210).
TEST_F(CompositeTest, ElementsChainWithTheirScalesAndFormOneGroup) {
    const QString a = Id(blockA), b = Id(blockB);
    const QString definition = a + "|2|3|0|0|0\\" + b + "|2|3|1|0|0\\999|1|1|0|0|0\\" + a +
                               "|2|3|0|50|20\\\\" + a + "|1|1|0|0|0\\";
    const CompositeScale scale{1, 0.5, 10, 10, 7};  // q = 10, p = 5
    const QList<lcHandle> refs = PlaceComposite(symbols, model, scale, 100, 200, definition);
    const struct {
        double x, y, sx, sy;
    } want[] = {
        {100, 200, 1, 3},  // w = 2 x 0.5, h = 3 x 1
        {101, 200, 1, 10.0 / 3},
        {101, 200 + 10.0 / 3, 1, 10.0 / 3},
        {101, 200 + 20.0 / 3, 1, 10.0 / 3},
        {101, 210, 2.5, 2},  // 0.5 x p, 0.2 x q
    };
    ASSERT_EQ(refs.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const lcHandle r = refs[qsizetype(i)];
        EXPECT_NEAR(lcPropGetFloat(r, LC_PROP_BLKREF_X), want[i].x, 1e-9) << i;
        EXPECT_NEAR(lcPropGetFloat(r, LC_PROP_BLKREF_Y), want[i].y, 1e-9) << i;
        EXPECT_NEAR(lcPropGetFloat(r, LC_PROP_BLKREF_SCX), want[i].sx, 1e-9) << i;
        EXPECT_NEAR(lcPropGetFloat(r, LC_PROP_BLKREF_SCY), want[i].sy, 1e-9) << i;
        // Every reference gets z 7 from the scale's last field, and all five share one group.
        EXPECT_EQ(lcPropGetFloat(r, LC_PROP_ENT_Z), 7) << i;
        EXPECT_EQ(lcPropGetInt(r, LC_PROP_ENT_USERINT), 4) << i;
        EXPECT_EQ(SymbolGroupIDs(r).size(), 5) << i;
    }
    // The group text holds one '|' for each of the five members.
    EXPECT_EQ(cEnt(refs[4]).GetXData(kSymbolGroupKey).count(u'|'), 5);
    // The block is copied by name into the target drawing, and the references point to that copy.
    const lcHandle copied = lcDrwGetObjectByName(drw, LC_OBJ_BLOCK, "Borne");
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(lcPropGetHandle(refs[0], LC_PROP_BLKREF_BLOCK), copied);
}

// The repeat count for element B changes with its height: 0.1 gives 10 copies and 100 gives 1. A
// zero height still places one copy. An empty definition places nothing.
TEST_F(CompositeTest, RepeatCountIsAtLeastOneAndSurvivesAZeroHeight) {
    const CompositeScale scale{1, 1, 1, 1, 0};
    const struct {
        const char* what;
        QString element;
        int count;
    } cases[] = {
        {"long element", Id(blockB) + "|1|0.1|1|0|0", 10},
        {"short element", Id(blockB) + "|1|100|1|0|0", 1},
        {"no height", Id(blockB) + "|1|0|1|0|0", 1},
        {"nothing to place", QString(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceComposite(symbols, model, scale, 0, 0, c.element).size(), c.count) << c.what;
}

// An extra line is added before the group so that the reader assigns new IDs. The renumber hook
// must then rewrite the group's stored IDs. After reloading, each circle's group list must equal
// the IDs the two circles got.
TEST_F(CompositeTest, AGroupReadFromDxfListsTheNewIds) {
    ASSERT_TRUE(RegisterDxfFormat());
    SetXDataIdRenumber(RenumberSymbolGroup);
    lcBlockAddLine(model, 0, 0, 1, 1);  // shifts the IDs the reader will give
    MakeSymbolGroup({lcBlockAddCircle(model, 0, 0, 1), lcBlockAddCircle(model, 5, 0, 1)});
    TempDir dir;
    const QString path = dir.path(QStringLiteral("group.dxf"));
    ASSERT_TRUE(lcDrwSave(drw, path, false));
    const lcHandle back = lcCreateDrawing();
    ASSERT_TRUE(lcDrwLoad(back, path));
    QList<int> circles;
    const lcHandle ms = lcPropGetHandle(back, LC_PROP_DRW_BLOCK);
    for (lcHandle e = lcBlockGetFirstEnt(ms); e; e = lcBlockGetNextEnt(ms, e))
        if (lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_CIRCLE)
            circles << lcPropGetInt(e, LC_PROP_ENT_ID);
    ASSERT_EQ(circles.size(), 2);
    for (lcHandle e = lcBlockGetFirstEnt(ms); e; e = lcBlockGetNextEnt(ms, e))
        if (lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_CIRCLE)
            EXPECT_EQ(SymbolGroupIDs(e), circles);
    // The hook is cleared so that later tests read extended data unchanged.
    SetXDataIdRenumber(nullptr);
    lcDeleteDrawing(back);
}
