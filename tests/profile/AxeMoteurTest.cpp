// The axis polyline in an engine drawing: marked with the profile's key and "PR", created
// and rebuilt from vertices, read back.
#include "drawing/Cent.h"
#include "drawing/DrawingFixture.h"
#include "profile/AxeMoteur.h"

class AxeMoteurTest : public DrawingTest {
protected:
    // DrawingTest supplies drw, and every test builds its axes on that drawing.
    AxeMoteur axes{drw};
};

TEST_F(AxeMoteurTest, MarkedAxisIsTheOnlyEntityWithTheProfileKey) {
    const lcHandle old = Pline({{0, 0}, {1, 1}});
    const lcHandle axis = Pline({{0, 0}, {5, 5}, {9, 0}});
    // The older polyline already holds key 3. Marking the new axis with 3 resets the old one to 0,
    // so only one entity carries the key, and the "PR" extended data holds the key as text.
    lcPropPutInt(old, LC_PROP_ENT_KEY, 3);
    axes.MarqueAxe(axis, 3);
    EXPECT_EQ(lcPropGetInt(axis, LC_PROP_ENT_KEY), 3);
    EXPECT_EQ(lcPropGetInt(old, LC_PROP_ENT_KEY), 0);
    EXPECT_EQ(cEnt(axis).GetXData("PR"), "3");
    EXPECT_EQ(axes.PolyligneDeCle(3), axis);
    const std::vector<gXY> vertices = axes.Sommets(axis);
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[1].X, 5);
}

TEST_F(AxeMoteurTest, VerticesAreReplacedAndAMissingAxisIsCreated) {
    // A null handle makes RemplaceSommets create and mark a new polyline. Passing that handle back
    // replaces its 2 vertices with 3 and returns the same handle. Key 9 was never used, so no
    // polyline is found for it.
    const EngineHandle created = axes.RemplaceSommets(nullptr, 8, {{0, 0}, {10, 0}});
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(axes.PolyligneDeCle(8), created);
    EXPECT_EQ(cEnt(static_cast<lcHandle>(created)).GetXData("PR"), "8");
    EXPECT_EQ(axes.RemplaceSommets(created, 8, {{1, 1}, {2, 2}, {3, 1}}), created);
    const std::vector<gXY> vertices = axes.Sommets(created);
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[2].X, 3);
    EXPECT_EQ(axes.PolyligneDeCle(9), nullptr);
}
