// The selection set: what it takes from the engine and from a block, and the block it makes.
#include "drawing/CentSelect.h"

#include "DrawingFixture.h"

// Four lines go on layers plain, plain, hidden and locked, each ending at y equal to its index so
// no two are alike. A circle is added on the current layer, then the second line is erased. Only
// ents[0] and ents[4] are then shown, unlocked and live.
class SelectTest : public DrawingTest {
protected:
    SelectTest() {
        lcPropPutBool(hidden, LC_PROP_LAYER_VISIBLE, false);
        lcPropPutBool(locked, LC_PROP_LAYER_LOCKED, true);
        for (lcHandle layer : {plain, plain, hidden, locked}) {
            const lcHandle e = lcBlockAddLine(model, 0, 0, 1, double(ents.size()));
            lcPropPutHandle(e, LC_PROP_ENT_LAYER, layer);
            ents << e;
        }
        ents << lcBlockAddCircle(model, 0, 0, 1);  // on the current layer "0"
        lcEntErase(ents[1], true);
    }

    lcHandle plain = lcDrwAddLayer(drw, "Plain", "7");
    lcHandle hidden = lcDrwAddLayer(drw, "Hidden", "7");
    lcHandle locked = lcDrwAddLayer(drw, "Locked", "7");
    QList<lcHandle> ents;
};

// Only the two eligible entities come in. A second call adds nothing and still returns 2, so the
// count is the set size and duplicates are skipped.
TEST_F(SelectTest, EngineSelectionKeepsOnlyShownUnlockedLiveEntities) {
    for (lcHandle e : ents) lcBlockSelectEnt(model, e, true);
    cSelect set;
    EXPECT_EQ(set.TakeEngineSelection(model), 2);
    EXPECT_TRUE(set.Contains(ents[0]));
    EXPECT_TRUE(set.Contains(ents[4]));
    EXPECT_EQ(set.TakeEngineSelection(model), 2);  // nothing twice
    // Item answers nullptr for any index outside 0..size-1, negative included.
    EXPECT_EQ(set.Item(2), nullptr);
    EXPECT_EQ(set.Item(-1), nullptr);
}

// Filtering by layer plain gives 1, since ents[1] is erased. Passing true also marks the taken
// entity selected in the engine. A null layer takes from every layer and brings the set to 2. With
// false, ents[4] is taken without being marked. MarkSelected(false) clears the engine marks again.
TEST_F(SelectTest, BlockEntitiesByLayerAreMarkedSelectedWhenAsked) {
    cSelect set;
    set.AttachBlock(model);
    EXPECT_EQ(set.TakeBlockEntities(model, plain, true), 1);
    EXPECT_EQ(set.Item(0), ents[0]);
    EXPECT_EQ(lcBlockGetFirstSel(model), ents[0]);
    EXPECT_EQ(set.TakeBlockEntities(model, nullptr, false), 2);
    EXPECT_FALSE(lcPropGetBool(ents[4], LC_PROP_ENT_SELECTED));
    set.MarkSelected(false);
    EXPECT_EQ(lcBlockGetFirstSel(model), nullptr);
}

// MakeBlock on an empty set returns nullptr. AddUnique returns 1 when it adds and 0 for a
// duplicate or null. The new block holds both entities and records the given base point. A block
// name already in use makes MakeBlock return nullptr.
TEST_F(SelectTest, AddUniqueAndBlockMaking) {
    cSelect set;
    EXPECT_EQ(set.MakeBlock(drw, "Vide", 0, 0), nullptr);
    EXPECT_EQ(set.AddUnique(ents[0]), 1);
    EXPECT_EQ(set.AddUnique(ents[0]), 0);
    EXPECT_EQ(set.AddUnique(nullptr), 0);
    EXPECT_EQ(set.AddUnique(ents[4]), 1);
    const lcHandle block = set.MakeBlock(drw, "TEMP", 5, 5);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(lcPropGetInt(block, LC_PROP_BLOCK_NENT), 2);
    EXPECT_EQ(lcPropGetFloat(block, LC_PROP_BLOCK_X), 5);
    EXPECT_EQ(set.MakeBlock(drw, "TEMP", 0, 0), nullptr);  // name taken
}
