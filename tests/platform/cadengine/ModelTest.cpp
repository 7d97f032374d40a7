// The drawing model through the API: defaults, objects, handles, IDs and keys, colours,
// measures, transforms, copies between drawings, purge.
#include "SampleDrawing.h"

#include "platform/cadengine/Handles.h"
#include "support/ScopedEngineSetting.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>

#include <cmath>

namespace {
// Spelled out so the tests need no M_PI, which standard C++ does not define.
constexpr double kPi = 3.141592653589793;

// Shorthand for an object's name property.
QString Name(lcHandle h) {
    return lcPropGetStr(h, LC_PROP_OBJ_NAME);
}
}  // namespace

TEST(Model, ANewDrawingHoldsTheDefaultObjects) {
    EngineDrawing d;
    // A new drawing's first layer is "0", the layer that later refuses deletion.
    EXPECT_EQ(Name(lcDrwGetFirstObject(d.drw(), LC_OBJ_LAYER)), "0");
    for (const char* lt : {"ByLayer", "ByBlock", "Continuous"})
        EXPECT_TRUE(lcDrwGetObjectByName(d.drw(), LC_OBJ_LINETYPE, lt)) << lt;
    EXPECT_EQ(Name(lcPropGetHandle(d.drw(), LC_PROP_DRW_TEXTSTYLE)), "Standard");
    // The model-space block counts as a layout, and the first view shows it and is the drawing's
    // current view.
    EXPECT_TRUE(lcPropGetBool(d.model(), LC_PROP_BLOCK_LAYOUT));
    const lcHandle view = lcDrwGetFirstObject(d.drw(), LC_OBJ_VIEW);
    EXPECT_TRUE(lcPropGetBool(view, LC_PROP_VIEW_MODEL));
    EXPECT_EQ(lcPropGetHandle(view, LC_PROP_VIEW_BLOCK), d.model());
    EXPECT_EQ(lcPropGetHandle(d.drw(), LC_PROP_DRW_VIEW), view);
    // LC_PROP_ENT_TYPE answers object kinds as well as entity types.
    EXPECT_EQ(lcPropGetInt(d.drw(), LC_PROP_ENT_TYPE), LC_OBJ_DRAWING);
    EXPECT_EQ(lcPropGetInt(view, LC_PROP_ENT_TYPE), LC_OBJ_VIEW);
    EXPECT_FALSE(lcPropGetBool(d.drw(), LC_PROP_DRW_MODIFIED));
}

TEST(Model, ObjectsHaveUniqueNamesAndIds) {
    EngineDrawing d;
    const lcHandle layer = lcDrwAddLayer(d.drw(), "PROFIL", "6");
    ASSERT_TRUE(layer);
    // Names compare without regard to case, so "profil" clashes with "PROFIL".
    EXPECT_FALSE(lcDrwAddLayer(d.drw(), "profil", "1"));
    EXPECT_EQ(lcGetErrorCode(), LC_ERR_BAD_ARG);
    // Blank names and unknown colours are refused as well.
    EXPECT_FALSE(lcDrwAddLayer(d.drw(), "  ", "1"));
    EXPECT_FALSE(lcDrwAddLayer(d.drw(), "X", "mauve"));
    const int id = lcPropGetInt(layer, LC_PROP_OBJ_ID);
    EXPECT_EQ(lcDrwGetObjectByID(d.drw(), LC_OBJ_LAYER, id), layer);
    // IDs are looked up per object kind, so a layer's ID finds nothing among blocks.
    EXPECT_FALSE(lcDrwGetObjectByID(d.drw(), LC_OBJ_BLOCK, id));
    // Renaming onto the existing name "0" fails. A free name is accepted, and lookup ignores case.
    EXPECT_FALSE(lcPropPutStr(layer, LC_PROP_OBJ_NAME, "0"));
    EXPECT_TRUE(lcPropPutStr(layer, LC_PROP_OBJ_NAME, "PROFIL 2"));
    EXPECT_EQ(lcDrwGetObjectByName(d.drw(), LC_OBJ_LAYER, "profil 2"), layer);
    // Only "0" and the renamed layer exist, so the refused adds left nothing behind.
    EXPECT_EQ(lcDrwCountObjects(d.drw(), LC_OBJ_LAYER), 2);
    // The model block cannot be renamed.
    EXPECT_FALSE(lcPropPutStr(d.model(), LC_PROP_OBJ_NAME, "Modèle"));
}

TEST(Model, DeletingObjectsTakesWhatDependsOnThem) {
    EngineDrawing d;
    const lcHandle layer = lcDrwAddLayer(d.drw(), "L1", "2");
    const lcHandle block = lcDrwAddBlock(d.drw(), "B", 0, 0);
    lcBlockAddCircle(block, 0, 0, 1);
    const lcHandle onLayer = lcBlockAddLine(d.model(), 0, 0, 1, 1);
    lcPropPutHandle(onLayer, LC_PROP_ENT_LAYER, layer);
    const lcHandle ref = lcBlockAddBlockRef(d.model(), block, 5, 5, 1, 0);
    const lcHandle kept = lcBlockAddPoint(d.model(), 1, 1);
    // Layer "0" and the model block cannot be deleted.
    EXPECT_FALSE(
        lcDrwDeleteObject(d.drw(), lcDrwGetFirstObject(d.drw(), LC_OBJ_LAYER)));  // layer "0"
    EXPECT_FALSE(lcDrwDeleteObject(d.drw(), d.model()));
    // Deleting L1 takes the line drawn on it, and deleting B takes the reference to it.
    EXPECT_TRUE(lcDrwDeleteObject(d.drw(), layer));
    EXPECT_TRUE(lcDrwDeleteObject(d.drw(), block));
    EXPECT_FALSE(lcPropGetInt(onLayer, LC_PROP_ENT_ID));  // stale handles read as nothing
    EXPECT_FALSE(lcPropGetInt(ref, LC_PROP_ENT_ID));
    // Only the point is left in the model space.
    EXPECT_EQ(lcBlockGetFirstEnt(d.model()), kept);
    const lcHandle layout = lcDrwAddViewPaper(d.drw(), "P", 100, 50);
    const lcHandle paper = lcPropGetHandle(layout, LC_PROP_VIEW_BLOCK);
    EXPECT_TRUE(lcPropGetBool(paper, LC_PROP_BLOCK_LAYOUT));
    // A layout's paper block cannot be deleted by itself. Deleting the layout takes the block with
    // it.
    EXPECT_FALSE(lcDrwDeleteObject(d.drw(), paper));
    EXPECT_TRUE(lcDrwDeleteObject(d.drw(), layout));
    EXPECT_FALSE(lcPropGetInt(paper, LC_PROP_OBJ_ID));
}

TEST(Model, HandlesAreIntegersAndGoStale) {
    lcHandle line;
    int asInt;
    {
        EngineDrawing d;
        line = lcBlockAddLine(d.model(), 0, 0, 1, 0);
        // A handle converts to a positive integer and back to the same handle.
        asInt = lcHandleToInt(line);
        EXPECT_GT(asInt, 0);
        EXPECT_EQ(lcHandleFromInt(asInt), line);
        EXPECT_EQ(lcPropGetFloat(lcHandleFromInt(asInt), LC_PROP_LINE_LEN), 1.0);
    }
    // Once d leaves scope the handle is stale. Reads return 0 and set LC_ERR_BAD_HANDLE, and calls
    // taking it fail.
    EXPECT_EQ(lcPropGetFloat(lcHandleFromInt(asInt), LC_PROP_LINE_LEN), 0.0);
    EXPECT_EQ(lcGetErrorCode(), LC_ERR_BAD_HANDLE);
    EXPECT_FALSE(lcEntErase(line, true));
    EXPECT_FALSE(lcDrwAddLayer(line, "x", "1"));
}

TEST(Model, KeysAndIdsFindTheLiveEntity) {
    EngineDrawing d;
    const lcHandle ms = d.model();
    const lcHandle a = lcBlockAddLine(ms, 0, 0, 1, 0);
    const lcHandle b = lcBlockAddLine(ms, 0, 0, 2, 0);
    lcPropPutInt(b, LC_PROP_ENT_KEY, 9);
    // b gets key 9 before a does, so the lookup below shows that drawing order, not the order of
    // key writes, decides.
    lcPropPutInt(a, LC_PROP_ENT_KEY, 9);
    EXPECT_EQ(lcBlockGetEntByKey(ms, 9), a);  // the first in drawing order
    lcPropPutInt(a, LC_PROP_ENT_KEY, 4);
    EXPECT_EQ(lcBlockGetEntByKey(ms, 9), b);
    EXPECT_EQ(lcBlockGetEntByKey(ms, 4), a);
    // Key 0 finds nothing.
    EXPECT_FALSE(lcBlockGetEntByKey(ms, 0));
    const int id = lcPropGetInt(b, LC_PROP_ENT_ID);
    EXPECT_EQ(lcDrwGetEntByID(d.drw(), id), b);
    EXPECT_EQ(lcBlockGetEntByID(ms, id), b);
    // Erasing with true hides the entity from ID and key lookups but keeps it, flagged as erased.
    // Erasing with false brings it back.
    ASSERT_TRUE(lcEntErase(b, true));
    EXPECT_FALSE(lcDrwGetEntByID(d.drw(), id));
    EXPECT_FALSE(lcBlockGetEntByKey(ms, 9));
    EXPECT_TRUE(lcPropGetBool(b, LC_PROP_ENT_ERASED));
    ASSERT_TRUE(lcEntErase(b, false));
    EXPECT_EQ(lcBlockGetEntByKey(ms, 9), b);
    lcEntErase(b, true);
    // Purge removes the one erased entity. Its handle goes stale and a becomes the last entity.
    EXPECT_EQ(lcBlockPurge(ms), 1);
    EXPECT_FALSE(lcPropGetInt(b, LC_PROP_ENT_ID));
    EXPECT_EQ(lcBlockGetNextEnt(ms, a), nullptr);
}

TEST(Model, ColourTextsAndValues) {
    const struct {
        const char* text;
        int want;
    } cases[] = {{"1", 255},
                 {"255,128,0", 128 * 256 + 255},
                 {" 0,0,255 ", 255 * 65536},
                 {"#00FF00", 65280},
                 {"ByLayer", -1},
                 {"ByBlock", -1},
                 {"0", -1},
                 {"256", -1},
                 {"1,2", -1},
                 {"", -1},
                 {"ltgray", lcColorGetPalette(9)},
                 {"red", 255}};
    // Values pack as R + G*256 + B*65536, so "255,128,0" gives 255 + 32768 = 33023. Index "1" and
    // "red" both give 255. ByLayer, ByBlock, "0", "256", "1,2" and "" give -1.
    for (const auto& c : cases) EXPECT_EQ(lcColorToVal(c.text), c.want) << c.text;
    EngineDrawing d;
    // A layer of colour 7 takes this foreground value, as the next check shows.
    lcPropPutInt(d.drw(), LC_PROP_DRW_COLORFORE, 0x123456);
    const lcHandle layer = lcDrwAddLayer(d.drw(), "L", "7");
    EXPECT_EQ(lcPropGetInt(layer, LC_PROP_LAYER_COLORVAL), 0x123456);
    lcPropPutInt(layer, LC_PROP_LAYER_COLORVAL, 255);
    // The value 255 reads back as the text "255,0,0", red first.
    EXPECT_EQ(lcPropGetStr(layer, LC_PROP_LAYER_COLOR), "255,0,0");
    const lcHandle line = lcBlockAddLine(d.model(), 0, 0, 1, 0);
    lcPropPutHandle(line, LC_PROP_ENT_LAYER, layer);
    // A ByLayer line takes its layer's colour value.
    EXPECT_EQ(lcPropGetInt(line, LC_PROP_ENT_COLORVAL), 255);
    // An unknown colour is refused, and the line keeps ByLayer.
    EXPECT_FALSE(lcPropPutStr(line, LC_PROP_ENT_COLOR, "mauve"));
    EXPECT_EQ(lcPropGetStr(line, LC_PROP_ENT_COLOR), "ByLayer");
}

TEST(Model, MeasuresOfTheGeometry) {
    EngineDrawing d;
    const lcHandle ms = d.model();
    // A closed square whose last side is a half circle outwards (bulge 1).
    const lcHandle p = lcBlockAddPolyline(ms, 0, true, 0);
    lcPlineAddVer(p, nullptr, 0, 0);
    lcPlineAddVer(p, nullptr, 2, 0);
    lcPlineAddVer(p, nullptr, 2, 2);
    // Bulge 1 on the last vertex makes the closing side from (0,2) to (0,0) a half circle of
    // radius 1. Length is 2+2+2 plus pi, area is 4 plus pi/2, and the arc reaches x = -1.
    lcPlineAddVer2(p, nullptr, 0, 2, 1);
    EXPECT_NEAR(lcPropGetFloat(p, LC_PROP_PLINE_LEN), 6 + kPi, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(p, LC_PROP_PLINE_AREA), 4 + kPi / 2, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(p, LC_PROP_ENT_XMIN), -1, 1e-12);
    // Opening the polyline makes its area 0, and it keeps 4 vertices.
    lcPropPutBool(p, LC_PROP_PLINE_CLOSED, false);
    EXPECT_EQ(lcPropGetFloat(p, LC_PROP_PLINE_AREA), 0);
    EXPECT_EQ(lcPropGetInt(p, LC_PROP_PLINE_NVERS), 4);

    // A radius-2 arc from angle 0 sweeping pi/2 ends at (0,2). Its length is 2 * pi/2 = pi and its
    // chord is 2√2.
    const lcHandle arc = lcBlockAddArc(ms, 0, 0, 2, 0, kPi / 2);
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_XEND), 0, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_YEND), 2, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_LEN), kPi, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_CHORD), 2 * std::sqrt(2.0), 1e-12);
    // A negative radius is refused and zero is allowed. A coordinate of 1e300 is refused as out of
    // range.
    EXPECT_FALSE(lcBlockAddCircle(ms, 0, 0, -1));
    EXPECT_TRUE(lcBlockAddCircle(ms, 0, 0, 0));
    EXPECT_FALSE(lcBlockAddLine(ms, 0, 0, 1e300, 0));
    const lcHandle rect = lcBlockAddRect(ms, 0, 0, 4, 2, kPi / 2);
    // XMAX 1 shows the 4 × 2 rectangle is placed about its centre. Turned a quarter, its width of
    // 2 spans -1 to 1.
    EXPECT_NEAR(lcPropGetFloat(rect, LC_PROP_ENT_XMAX), 1, 1e-12);
    EXPECT_EQ(lcPropGetFloat(rect, LC_PROP_RECT_AREA), 8);
    const lcHandle text = lcBlockAddText2(ms, "ABC", 10, 10, LC_TA_RIGBOT, 2, 1, 0, 0);
    EXPECT_GT(lcPropGetFloat(text, LC_PROP_TEXT_WIDTH), 2);
    // Right-bottom aligned text ends at its insertion x of 10.
    EXPECT_NEAR(lcPropGetFloat(text, LC_PROP_TEXT_XMAX), 10, 1e-9);
}

TEST(Model, TransformsAndExplode) {
    EngineDrawing d;
    const lcHandle ms = d.model();
    // Turned a quarter about the origin, (1,0)-(2,0) becomes (0,1)-(0,2).
    const lcHandle line = lcBlockAddLine(ms, 1, 0, 2, 0);
    ASSERT_TRUE(lcEntRotate(line, 0, 0, kPi / 2));
    EXPECT_NEAR(lcPropGetFloat(line, LC_PROP_LINE_X1), 0, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(line, LC_PROP_LINE_Y1), 2, 1e-12);
    const lcHandle arc = lcBlockAddArc(ms, 0, 0, 1, 0, kPi / 2);
    lcEntMirror(arc, 0, 0, 0, 1);  // about the Y axis: now from pi sweeping -pi/2
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_XEND), 0, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_YEND), 1, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_XSTART), -1, 1e-12);

    const lcHandle block = lcDrwAddBlock(d.drw(), "SYM", 1, 1);
    lcBlockAddLine(block, 1, 1, 2, 1);
    const lcHandle circle = lcBlockAddCircle(block, 1, 1, 0.5);
    lcPropPutStr(circle, LC_PROP_ENT_COLOR, "ByBlock");
    const lcHandle ref = lcBlockAddBlockRef(ms, block, 10, 10, 2, kPi / 2);
    lcPropPutStr(ref, LC_PROP_ENT_COLOR, "3");
    // With base (1,1), scale 2 and a quarter turn at (10,10), the line's end offset (1,0) becomes
    // (0,2), so YMAX is 12. The circle sits at (10,10) with radius 0.5 * 2 = 1.
    EXPECT_NEAR(lcPropGetFloat(ref, LC_PROP_ENT_YMAX), 12, 1e-12);
    // Explode adds the block's 2 entities and erases the reference. The ByBlock circle takes the
    // reference's colour "3".
    EXPECT_EQ(lcEntExplode(ref), 2);
    EXPECT_TRUE(lcPropGetBool(ref, LC_PROP_ENT_ERASED));
    lcHandle copied = nullptr;
    for (lcHandle e = lcBlockGetFirstEnt(ms); e; e = lcBlockGetNextEnt(ms, e))
        if (lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_CIRCLE) copied = e;
    ASSERT_TRUE(copied);
    EXPECT_NEAR(lcPropGetFloat(copied, LC_PROP_CIRCLE_R), 1, 1e-12);
    EXPECT_EQ(lcPropGetStr(copied, LC_PROP_ENT_COLOR), "3");
}

TEST(Model, ReversedPolylineKeepsItsArcs) {
    EngineDrawing d;
    const lcHandle p = lcBlockAddPolyline(d.model(), 0, false, 0);
    // Bulge 0.5 shapes the segment from vertex 0 to 1. After reversing, that arc lies between new
    // vertices 1 and 2 with bulge -0.5, and the new vertex 0 has bulge 0, so the length is
    // unchanged.
    lcPlineAddVer2(p, nullptr, 0, 0, 0.5);
    lcPlineAddVer(p, nullptr, 4, 0);
    lcPlineAddVer(p, nullptr, 4, 4);
    const double length = lcPropGetFloat(p, LC_PROP_PLINE_LEN);
    ASSERT_TRUE(lcPlineReverse(p));
    EXPECT_EQ(lcPropGetFloat(lcPlineGetVer(p, 0), LC_PROP_VER_Y), 4);
    EXPECT_EQ(lcPropGetFloat(lcPlineGetVer(p, 0), LC_PROP_VER_BULGE), 0);
    EXPECT_EQ(lcPropGetFloat(lcPlineGetVer(p, 1), LC_PROP_VER_X), 4);
    EXPECT_EQ(lcPropGetFloat(lcPlineGetVer(p, 2), LC_PROP_VER_X), 0);
    double bulge = 0;
    ASSERT_TRUE(lcPlineGetSeg(p, 1, nullptr, nullptr, nullptr, nullptr, &bulge));
    EXPECT_EQ(bulge, -0.5);
    EXPECT_NEAR(lcPropGetFloat(p, LC_PROP_PLINE_LEN), length, 1e-12);
}

TEST(Model, CopiesBetweenDrawingsBringTheirObjects) {
    EngineDrawing src;
    const lcHandle inner = lcDrwAddBlock(src.drw(), "INNER", 0, 0);
    lcBlockAddCircle(inner, 0, 0, 1);
    const lcHandle outer = lcDrwAddBlock(src.drw(), "OUTER", 0, 0);
    const lcHandle layer = lcDrwAddLayer(src.drw(), "SYMB", "4");
    const lcHandle ref = lcBlockAddBlockRef(outer, inner, 1, 1, 1, 0);
    lcPropPutHandle(ref, LC_PROP_ENT_LAYER, layer);

    EngineDrawing dst;
    // Copying OUTER, found as "outer" without regard to case, also brings INNER, which it
    // references, and layer SYMB, which that reference uses.
    const lcHandle copied = lcDrwAddBlockFromDrw(dst.drw(), src.drw(), "outer", 0);
    ASSERT_TRUE(copied);
    EXPECT_TRUE(lcDrwGetObjectByName(dst.drw(), LC_OBJ_BLOCK, "INNER"));
    EXPECT_EQ(
        lcPropGetStr(lcDrwGetObjectByName(dst.drw(), LC_OBJ_LAYER, "SYMB"), LC_PROP_LAYER_COLOR),
        "4");
    EXPECT_EQ(lcPropGetInt(copied, LC_PROP_BLOCK_NENT), 1);
    // A second copy returns the existing block instead of adding one, and an unknown name returns
    // null.
    EXPECT_EQ(lcDrwAddBlockFromDrw(dst.drw(), src.drw(), "OUTER", 0), copied);
    EXPECT_FALSE(lcDrwAddBlockFromDrw(dst.drw(), src.drw(), "MISSING", 0));

    // A clone from another drawing gets dst's layer SYMB, not src's, and a fresh non-zero ID.
    const lcHandle clone = lcBlockAddClone(dst.model(), ref);
    ASSERT_TRUE(clone);
    EXPECT_EQ(Name(lcPropGetHandle(clone, LC_PROP_ENT_LAYER)), "SYMB");
    EXPECT_EQ(lcPropGetHandle(lcPropGetHandle(clone, LC_PROP_ENT_LAYER), LC_PROP_OBJ_DRW),
              dst.drw());
    EXPECT_NE(lcPropGetInt(clone, LC_PROP_ENT_ID), 0);

    const lcHandle line = lcBlockAddLine(dst.model(), 0, 0, 1, 1);
    // The line takes ref's layer, resolved to dst's SYMB.
    ASSERT_TRUE(lcEntCopyBase(line, ref));
    EXPECT_EQ(Name(lcPropGetHandle(line, LC_PROP_ENT_LAYER)), "SYMB");

    TempDir dir;
    ASSERT_TRUE(lcDrwSave(src.drw(), dir.path("proto.LCD"), false));
    lcBlockAddLine(src.model(), 0, 0, 5, 5);
    lcDrwSave(src.drw(), dir.path("proto.LCD"), false);
    // The file's model space holds only the line added before the second save, so block "Proto"
    // has one entity.
    const lcHandle proto = lcDrwAddBlockFile(dst.drw(), dir.path("proto.LCD"), "Proto", 1);
    ASSERT_TRUE(proto) << lcGetErrorStr().toStdString();
    EXPECT_EQ(lcPropGetInt(proto, LC_PROP_BLOCK_NENT), 1);
    EXPECT_FALSE(lcDrwAddBlockFile(dst.drw(), dir.path("missing.LCD"), "Other", 1));
    // Inserting the same file succeeds even though its blocks already exist in dst.
    EXPECT_TRUE(lcDrwInsert(dst.drw(), dir.path("proto.LCD")));
}

TEST(Model, PurgeRemovesWhatNothingUses) {
    EngineDrawing d;
    lcDrwAddLayer(d.drw(), "UNUSED", "1");
    const lcHandle used = lcDrwAddLayer(d.drw(), "USED", "1");
    lcDrwAddBlock(d.drw(), "LONELY", 0, 0);
    const lcHandle symbol = lcDrwAddBlock(d.drw(), "2001 Poteau", 0, 0);
    // Marked composite, the symbol survives purge although nothing references it.
    lcPropPutInt(symbol, LC_PROP_BLOCK_KIND, LC_BLOCK_COMPOSITE);
    const lcHandle line = lcBlockAddLine(d.model(), 0, 0, 1, 1);
    lcPropPutHandle(line, LC_PROP_ENT_LAYER, used);
    const lcHandle gone = lcBlockAddLine(d.model(), 0, 0, 1, 1);
    lcEntErase(gone, true);
    EXPECT_EQ(lcDrwPurge(d.drw()), 3);  // the erased line, the layer UNUSED, the block LONELY
    EXPECT_FALSE(lcDrwGetObjectByName(d.drw(), LC_OBJ_LAYER, "UNUSED"));
    EXPECT_TRUE(lcDrwGetObjectByName(d.drw(), LC_OBJ_LAYER, "USED"));
    EXPECT_TRUE(lcDrwGetObjectByName(d.drw(), LC_OBJ_BLOCK, "2001 Poteau"));
    // Default line types survive purge.
    EXPECT_TRUE(lcDrwGetObjectByName(d.drw(), LC_OBJ_LINETYPE, "Continuous"));
}

TEST(Model, LayerClearAndBlockClearErase) {
    EngineDrawing d;
    const lcHandle layer = lcDrwAddLayer(d.drw(), "L", "1");
    const lcHandle a = lcBlockAddLine(d.model(), 0, 0, 1, 1);
    lcPropPutHandle(a, LC_PROP_ENT_LAYER, layer);
    const lcHandle b = lcBlockAddLine(d.model(), 0, 0, 1, 1);
    // Clearing layer L erases line a, so b becomes the first entity. Clearing the block then
    // leaves a count of 0.
    ASSERT_TRUE(lcLayerClear(layer));
    EXPECT_EQ(lcBlockGetFirstEnt(d.model()), b);
    ASSERT_TRUE(lcBlockClear(d.model()));
    EXPECT_EQ(lcPropGetInt(d.model(), LC_PROP_BLOCK_NENT), 0);
}

TEST(Model, HatchesTakeTheSelectedBoundaryAndKnownPatterns) {
    EngineDrawing d;
    // Points the hatch pattern file at the source tree's file for the scope of this test.
    const ScopedEngineSetting patterns(LC_PROP_G_HATCHFILE,
                                       QStringLiteral(VOLTRACE_SOURCE_DIR "/data/hatches.pat"));
    const lcHandle p = lcBlockAddPolyline(d.model(), 0, true, 0);
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        lcPlineAddVer(p, nullptr, x, y);
    // A hatch takes its boundary from the selection, so it fails with nothing selected, and it
    // fails again for an unknown pattern.
    EXPECT_FALSE(lcBlockAddHatch(d.model(), "ANSI31", 10, 0));  // nothing selected
    lcBlockSelectEnt(d.model(), p, true);
    EXPECT_FALSE(lcBlockAddHatch(d.model(), "NOSUCH", 10, 0));
    const lcHandle h = lcBlockAddHatch(d.model(), "ANSI31", 10, 0);
    ASSERT_TRUE(h) << lcGetErrorStr().toStdString();
    // Loop 0 holds the square's 4 points, and the absent loop 1 reads as 0. Point 2 is (10,10).
    EXPECT_EQ(lcHatchGetLoopSize(h, 0), 4);
    EXPECT_EQ(lcHatchGetLoopSize(h, 1), 0);
    double x = 0, y = 0;
    EXPECT_TRUE(lcHatchGetPoint(h, 0, 2, &x, &y));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(lcPropGetStr(h, LC_PROP_HATCH_PATNAME), "ANSI31");
    EXPECT_EQ(lcPropGetFloat(h, LC_PROP_HATCH_SCALE), 10);
}

TEST(Model, CharacteristicPointsWrittenOneCoordinateAtATime) {
    EngineDrawing d;
    // An arc turned a quarter about the origin the way a point-by-point transform writes it.
    const lcHandle arc = lcBlockAddArc(d.model(), 0, 0, 1, 0, kPi / 2);
    const struct {
        int prop;
        double value;
    } writes[] = {{LC_PROP_ARC_X, 0},      {LC_PROP_ARC_Y, 0},     {LC_PROP_ARC_XSTART, 0},
                  {LC_PROP_ARC_YSTART, 1}, {LC_PROP_ARC_XEND, -1}, {LC_PROP_ARC_YEND, 0}};
    // Each write must be accepted on its own, although the arc is inconsistent between writes. The
    // final state is centre (0,0), start (0,1) and end (-1,0).
    for (const auto& w : writes) ASSERT_TRUE(lcPropPutFloat(arc, w.prop, w.value)) << w.prop;
    // That state gives start angle pi/2, sweep pi/2 and radius 1.
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_ANG0), kPi / 2, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_ANGARC), kPi / 2, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(arc, LC_PROP_ARC_R), 1, 1e-12);

    const lcHandle el = lcBlockAddEllipse(d.model(), 0, 0, 2, 1, 0);
    // Moving the first axis end to (0,3) turns the axis to pi/2 and lengthens it to 3.
    lcPropPutFloat(el, LC_PROP_ELLIPSE_XR1, 0);
    lcPropPutFloat(el, LC_PROP_ELLIPSE_YR1, 3);
    EXPECT_NEAR(lcPropGetFloat(el, LC_PROP_ELLIPSE_ANGLE), kPi / 2, 1e-12);
    EXPECT_NEAR(lcPropGetFloat(el, LC_PROP_ELLIPSE_R1), 3, 1e-12);
    // An xline is flagged as a construction entity.
    EXPECT_TRUE(lcPropGetBool(lcBlockAddXline(d.model(), 0, 0, 0), LC_PROP_ENT_CONSTRUCT));
}

TEST(Model, ImagesAreMeasuredThroughFreeImage) {
    TempDir dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(dir.path("fond.png")));
    EngineDrawing d;
    const lcHandle image = lcDrwAddImage(d.drw(), "fond", dir.path("fond.png"));
    // The pixel size is read from the saved 40 × 30 PNG.
    EXPECT_EQ(lcPropGetInt(image, LC_PROP_IMAGE_WIDTH), 40);
    EXPECT_EQ(lcPropGetInt(image, LC_PROP_IMAGE_HEIGHT), 30);
    const lcHandle missing = lcDrwAddImage(d.drw(), "absent", dir.path("absent.png"));
    // A missing image file reads as width 0.
    EXPECT_EQ(lcPropGetInt(missing, LC_PROP_IMAGE_WIDTH), 0);
}

TEST(Model, MessagesComeFromTheLanguageFile) {
    TempDir dir;
    EXPECT_FALSE(lcStrFileLoad(dir.path("absent.lng")));
    ASSERT_TRUE(lcStrFileLoad(QStringLiteral(VOLTRACE_SOURCE_DIR "/data/Languages/french.lng")));
    // Message 6 comes from the stock French file.
    EXPECT_EQ(lcStr(6), "Valeur hors limites");
    // The test file holds a line starting with #, a new text for 6, and a line without "=" that
    // loading must get past.
    dir.write("test.lng", "# essai\n6=Hors bornes\nnot a line\n");
    ASSERT_TRUE(lcStrFileLoad(dir.path("test.lng")));
    EngineDrawing d;
    // The out-of-range coordinate now reports message 6 from the test file.
    EXPECT_FALSE(lcBlockAddLine(d.model(), 0, 0, 1e300, 0));
    EXPECT_EQ(lcGetErrorStr(), "Hors bornes");
    // Restores the stock French file so later tests see its messages.
    lcStrFileLoad(QStringLiteral(VOLTRACE_SOURCE_DIR "/data/Languages/french.lng"));
}

TEST(Model, DeletingADrawingReleasesEveryHandle) {
    lcInitialize();
    const int before = lc::LiveHandleCount();
    const lcHandle drw = lcCreateDrawing();
    BuildSampleDrawing(drw);
    const lcHandle ms = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK);
    // Asks for every vertex of each polyline, so vertex handles must be released along with the
    // entities.
    for (lcHandle e = lcBlockGetFirstEnt(ms); e; e = lcBlockGetNextEnt(ms, e))
        for (int i = 0; lcPlineGetVer(e, i); ++i) {
        }
    // A reload replaces the content. The count must still return to the baseline once the drawing
    // is deleted.
    lcDrwLoadMem(drw, lcDrwSaveMem(drw));
    EXPECT_GT(lc::LiveHandleCount(), before);
    lcDeleteDrawing(drw);
    EXPECT_EQ(lc::LiveHandleCount(), before);
}

TEST(Model, ReadingANumberTheObjectLacksSetsTheError) {
    EngineDrawing d;
    const lcHandle drw = d.drw();
    const lcHandle symbol = lcDrwAddBlock(drw, "S", 0, 0);
    lcBlockAddAttDef(symbol, "MAT", "Matricule", "P0", 0, 0, 1, 0, 0);
    const lcHandle pline = lcBlockAddPolyline(d.model(), 0, false, 0);
    lcPlineAddVer(pline, nullptr, 1, 2);
    const lcHandle tin = lcBlockAddTin(d.model());
    lcTinAddPoint(tin, 1, 2, 3);
    // One object of each kind, a number it has and the number of another kind.
    const struct {
        const char* kind;
        lcHandle h;
        int own;
    } cases[] = {
        {"settings", nullptr, LC_PROP_G_HATCHFILE},
        {"drawing", drw, LC_PROP_DRW_FILENAME},
        {"layer", lcDrwGetFirstObject(drw, LC_OBJ_LAYER), LC_PROP_LAYER_COLOR},
        {"line type", lcDrwGetFirstObject(drw, LC_OBJ_LINETYPE), LC_PROP_LTYPE_DEFINITION},
        {"text style", lcPropGetHandle(drw, LC_PROP_DRW_TEXTSTYLE), LC_PROP_TSTYLE_FONT},
        {"block", symbol, LC_PROP_BLOCK_X},
        {"image", lcDrwAddImage(drw, "fond", "fond.png"), LC_PROP_IMAGE_FILE},
        {"view", lcDrwGetFirstObject(drw, LC_OBJ_VIEW), LC_PROP_VIEW_MODEL},
        {"entity", lcBlockAddLine(d.model(), 0, 0, 1, 1), LC_PROP_LINE_X0},
        {"vertex", lcPlineGetVer(pline, 0), LC_PROP_VER_X},
        {"attribute", lcBlkRefGetFirstAtt(lcBlockAddBlockRef(d.model(), symbol, 0, 0, 1, 0)),
         LC_PROP_ATT_VALUE},
        {"tin point", lcTinPointGetFirst(tin), LC_PROP_TINPT_X},
    };
    for (const auto& c : cases) {
        // Only the settings case uses a null handle.
        ASSERT_TRUE(c.h || c.own == LC_PROP_G_HATCHFILE) << c.kind;
        // Reading a property the object has leaves LC_ERR_NONE, so the next error comes from the
        // circle read alone.
        lcPropGetStr(c.h, c.own);
        EXPECT_EQ(lcGetErrorCode(), LC_ERR_NONE) << c.kind;
        EXPECT_EQ(lcPropGetFloat(c.h, LC_PROP_CIRCLE_R), 0) << c.kind;  // a circle's only
        EXPECT_EQ(lcGetErrorCode(), LC_ERR_BAD_ARG) << c.kind;
        EXPECT_FALSE(lcGetErrorStr().isEmpty()) << c.kind;
    }
}
