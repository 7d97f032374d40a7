// Texts turned and scaled with their direction, block references (attributes, groups) and
// the walked points of dimensions, faces, triangulations, leaders and hatches.
#include "drawing/Cgeo.h"
#include "drawing/Cprop.h"
#include "drawing/CpropSymbol.h"

#include "DrawingFixture.h"

#include <numbers>

using PropTest = DrawingTest;

namespace {
/// Quarter turn about the origin, then scale 2.
bool TurnAndDouble(double x, double y, double z, double& nx, double& ny, double& nz) {
    nx = -2 * y, ny = 2 * x, nz = z;
    return true;
}
}  // namespace

// The text is placed at (10, 0) with height 1 and angle 0.25; TurnAndDouble sends (10, 0) to
// (-2·0, 2·10) = (0, 20) and adds a quarter turn to the angle.
TEST_F(PropTest, TextTurnsWithItsDirection) {
    cText text(lcBlockAddText2(model, "T", 10, 0, 0, 1, 1, 0.25, 0));
    text.TransformPoints(TurnAndDouble);
    const lcHandle h = text.EngineHandle();
    EXPECT_NEAR(lcPropGetFloat(h, LC_PROP_TEXT_X), 0, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(h, LC_PROP_TEXT_Y), 20, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(h, LC_PROP_TEXT_ANGLE), 0.25 + std::numbers::pi / 2, 1e-12);
    // This is compared exactly, unlike the position: the doubling that the transform applies must
    // leave this value as it was.
    EXPECT_EQ(lcPropGetFloat(h, LC_PROP_TEXT_H), 1);  // single-line texts keep their height
}

TEST_F(PropTest, WindowAndMultilineTextsTurnAndScaleKeepingTheirWidthFactor) {
    // The window text and the multiline text both start with height 1.5 and angle π/2, so after
    // the turn both should read angle π and height 3.
    const lcHandle wtext = lcBlockAddTextWin2(model, "W", 10, 0, 0, 1.5, 0.8, std::numbers::pi / 2);
    const lcHandle mtext = lcBlockAddMText(model, "M", 10, 0, 0, 0, std::numbers::pi / 2, 1.5);
    // The width factor and the elevation are set after creation so that both kinds start from the
    // same 0.8, and so the z of 4 can show that the transform passes z through.
    lcPropPutFloat(mtext, LC_PROP_MTEXT_WSCALE, 0.8);
    lcPropPutFloat(mtext, LC_PROP_ENT_Z, 4);
    cWText(wtext).TransformPoints(TurnAndDouble);
    cMText(mtext).TransformPoints(TurnAndDouble);
    // The table holds each kind's own property ids, so one loop can check both entities.
    const struct {
        lcHandle h;
        int x, y, angle, height, wscale;
    } cases[] = {
        {wtext, LC_PROP_TEXTW_X, LC_PROP_TEXTW_Y, LC_PROP_TEXTW_ANGLE, LC_PROP_TEXTW_H,
         LC_PROP_TEXTW_WSCALE},
        {mtext, LC_PROP_MTEXT_X, LC_PROP_MTEXT_Y, LC_PROP_MTEXT_ANGLE, LC_PROP_MTEXT_H,
         LC_PROP_MTEXT_WSCALE},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(lcPropGetFloat(c.h, c.x), 0, 1e-12);
        EXPECT_NEAR(lcPropGetFloat(c.h, c.y), 20, 1e-12);
        EXPECT_NEAR(lcPropGetFloat(c.h, c.angle), std::numbers::pi, 1e-12);
        // Unlike the single-line text, these kinds are scaled: 1.5 × 2 = 3.
        EXPECT_NEAR(lcPropGetFloat(c.h, c.height), 3, 1e-12);
        // Scaling by 2 in both directions keeps the ratio of width to height, so the width factor
        // must come back unchanged.
        EXPECT_DOUBLE_EQ(lcPropGetFloat(c.h, c.wscale), 0.8);
    }
    // TurnAndDouble copies z, so the elevation of 4 must survive.
    EXPECT_EQ(lcPropGetFloat(mtext, LC_PROP_ENT_Z), 4);
}

TEST_F(PropTest, WindowTextCopiesStyleAndSizeWithTheBase) {
    const lcHandle style = lcDrwAddTextStyle(drw, "Titre", "Arial");
    const lcHandle src = lcBlockAddTextWin2(model, "S", 0, 0, 0, 2.5, 1, 0);
    lcPropPutHandle(src, LC_PROP_TEXTW_STYLE, style);
    const lcHandle dst = lcBlockAddTextWin2(model, "D", 0, 0, 0, 1, 1, 0);
    // Only the destination changes: its height of 1 becomes the source's 2.5, and it also takes
    // the source's style.
    cWText(dst).CopyBaseFrom(src);
    EXPECT_EQ(lcPropGetHandle(dst, LC_PROP_TEXTW_STYLE), style);
    EXPECT_EQ(lcPropGetFloat(dst, LC_PROP_TEXTW_H), 2.5);
    EXPECT_EQ(lcPropGetStr(dst, LC_PROP_ENT_COLOR), "7");  // layer "0" is drawn in colour 7
}

TEST_F(PropTest, BlockReferenceWalksItsAttributes) {
    const lcHandle block = lcDrwAddBlock(drw, "Pylone", 0, 0);
    lcBlockAddAttDef(block, "NUM", "Numéro", "1", 0, 0, 1, 0, 0);
    lcBlockAddAttDef(block, "TYPE", "Type", "A", 0, 1, 1, 0, 0);
    // The reference gets one attribute per definition of the block, in the order of definition.
    cBlockRef ref(lcBlockAddBlockRef(model, block, 5, 5, 1, 0));
    QStringList tags;
    // GetFirstAtt and GetNextAtt share a cursor kept in the reference, and the walk ends on a null
    // handle.
    for (lcHandle a = ref.GetFirstAtt(); a; a = ref.GetNextAtt())
        tags << lcPropGetStr(a, LC_PROP_ATT_TAG);
    EXPECT_EQ(tags, (QStringList{"NUM", "TYPE"}));
    // Asking for "type" finds the attribute tagged "TYPE", so the tag lookup ignores case.
    EXPECT_EQ(lcPropGetStr(ref.GetAtt("type"), LC_PROP_ATT_VALUE), "A");
    EXPECT_EQ(ref.LastAtt(), ref.GetAtt("TYPE"));
    // An unknown tag gives a null handle, not the last attribute.
    EXPECT_EQ(ref.GetAtt("ABSENT"), nullptr);
}

TEST_F(PropTest, RebuildingAReferenceDissolvesItsSymbolGroup) {
    const lcHandle block = lcDrwAddBlock(drw, "S", 0, 0);
    const QList<lcHandle> refs = {lcBlockAddBlockRef(model, block, 0, 0, 1, 0),
                                  lcBlockAddBlockRef(model, block, 1, 0, 1, 0),
                                  lcBlockAddBlockRef(model, block, 2, 0, 1, 0)};
    MakeSymbolGroup(refs);
    // The group is read from its last member, and its ids come back in the order the references
    // were grouped: refs[0] comes first.
    const QList<int> ids = SymbolGroupIDs(refs[2]);
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(ids[0], lcPropGetInt(refs[0], LC_PROP_ENT_ID));
    EXPECT_EQ(lcPropGetInt(refs[1], LC_PROP_ENT_USERINT), 4);
    // Rebuilding only the middle reference removes the group mark from all three members, not just
    // from itself.
    cBlockRef(refs[1]).Rebuild();
    for (lcHandle r : refs) EXPECT_FALSE(cEnt(r).HasXData(kSymbolGroupKey));
}

TEST_F(PropTest, WalkedPointsOfDimensionsFacesTriangulationsAndLeaders) {
    // The four corners are (x, y, z) triples: (0,0,1), (4,0,2), (4,3,3), (0,3,4), so the fourth
    // walked point has z = 4.
    const double corners[12] = {0, 0, 1, 4, 0, 2, 4, 3, 3, 0, 3, 4};
    const lcHandle face = lcBlockAddFace(model, corners);
    // With edge 2 hidden, the third walked point reports extra 0 while the others keep 1.
    lcPropPutBool(face, LC_PROP_FACE_EDGE2, false);
    const lcHandle tin = lcBlockAddTin(model);
    // Point i is (i, 2i, 10 + i), so point 3 is (3, 6, 13).
    for (int i = 0; i < 5; ++i) lcTinAddPoint(tin, i, 2 * i, 10 + i);
    const lcHandle dim = lcBlockAddDimAng(model, 0, 0, 5, 0, 0, 5, 3, 3);
    const lcHandle leader = lcBlockAddLeader(model, {{0, 0}, {2, 2}});

    const QList<cEntPoint> f = cFace(face).Points();
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[3].z, 4);
    EXPECT_EQ((QList<int>{f[0].extra, f[1].extra, f[2].extra, f[3].extra}),
              (QList<int>{1, 1, 0, 1}));

    cTin walk(tin);
    cEntPoint p;
    // On success GetPoint returns the index of the following point (i + 1). Walking 3, 4, then
    // back to 1, 1 again and 0 checks that the walker can seek in any direction.
    for (int i : {3, 4, 1, 1, 0}) {  // forward, back and again
        ASSERT_EQ(walk.GetPoint(i, p), i + 1);
        EXPECT_EQ(p.y, 2 * i);
        EXPECT_EQ(p.z, 10 + i);
    }
    // Index 5 is past the five points and gives -1.
    EXPECT_EQ(walk.GetPoint(5, p), -1);

    const QList<cEntPoint> d = cDimAng(dim).Points();
    ASSERT_EQ(d.size(), 4);  // vertex, two leg points, arc point
    EXPECT_EQ(QPointF(d[3].x, d[3].y), QPointF(3, 3));
    // Turning the dimension lines on adds a fifth walked point.
    lcPropPutBool(dim, LC_PROP_DIMANG_LINES, true);
    EXPECT_EQ(cDimAng(dim).Points().size(), 5);

    EXPECT_EQ(cLeader(leader).Points().size(), 2);
}

TEST_F(PropTest, TransformedHatchReplacesTheOldOne) {
    const lcHandle layer = lcDrwAddLayer(drw, "Hachures", "3");
    // The boundary is collected by these calls in this order (start, points, end of loop, end) and
    // is then taken by lcBlockAddHatch.
    lcHatchBoundStart(model);
    for (const QPointF& pt : {QPointF(0, 0), QPointF(4, 0), QPointF(4, 4)})
        lcHatchBoundPoint(pt.x(), pt.y());
    lcHatchBoundEndLoop();
    lcHatchBoundEnd();
    const lcHandle old = lcBlockAddHatch(model, "SOLID", 1, 0);
    ASSERT_NE(old, nullptr);
    lcPropPutHandle(old, LC_PROP_ENT_LAYER, layer);
    cHatch hatch(old);
    // Shifting by 10 in x should move the third corner from (4, 4) to (14, 4).
    hatch.TransformPoints([](double x, double y, double z, double& nx, double& ny, double& nz) {
        nx = x + 10, ny = y, nz = z;
        return true;
    });
    // The transform makes a new hatch entity and erases the old one, so the wrapper now holds a
    // different handle.
    ASSERT_NE(hatch.EngineHandle(), old);
    EXPECT_TRUE(lcPropGetBool(old, LC_PROP_ENT_ERASED));
    // The replacement keeps the layer and the pattern name of the erased hatch.
    EXPECT_EQ(lcPropGetHandle(hatch.EngineHandle(), LC_PROP_ENT_LAYER), layer);
    EXPECT_EQ(lcPropGetStr(hatch.EngineHandle(), LC_PROP_HATCH_PATNAME), "SOLID");
    const QList<cEntPoint> pts = hatch.Points();
    ASSERT_EQ(pts.size(), 3);
    EXPECT_EQ(QPointF(pts[2].x, pts[2].y), QPointF(14, 4));
}
