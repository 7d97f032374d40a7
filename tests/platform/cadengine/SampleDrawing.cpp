// The sample drawing of the engine tests.
#include "SampleDrawing.h"

// Named objects are made before the entities that use them: the line type before the layer, the
// block before its references, the image before its image reference.
int BuildSampleDrawing(lcHandle drw) {
    const lcHandle dashed = lcDrwAddLineType(drw, "DASHED", "Tirets __ __", "A,0.5,-0.25");
    const lcHandle layer = lcDrwAddLayer(drw, "PYLONES", "1", dashed, 30);
    lcPropPutInt(layer, LC_PROP_LAYER_GROUP, -1);
    lcPropPutBool(layer, LC_PROP_LAYER_PRINTABLE, false);
    const lcHandle style = lcDrwAddTextStyle(drw, "Titres", "Liberation Sans");
    lcPropPutFloat(style, LC_PROP_TSTYLE_WSCALE, 0.8);
    const lcHandle symbol = lcDrwAddBlock(drw, "1001 Arbre isolé", 0.5, 0.25);
    lcPropPutInt(symbol, LC_PROP_BLOCK_KIND, LC_BLOCK_COMPOSITE);
    lcPropPutStr(symbol, LC_PROP_OBJ_DESC, "12|1.00|1.00|1|0|50");
    lcPropPutFloat(symbol, LC_PROP_BLOCK_XEXT, 1);
    lcPropPutFloat(symbol, LC_PROP_BLOCK_YEXT, 2);
    lcBlockAddCircle(symbol, 0.5, 0.5, 0.5);
    // This definition is what lcBlkRefGetAtt finds by the tag "MAT" on the reference further down,
    // so the tag must match there.
    lcBlockAddAttDef(symbol, "MAT", "Matricule", "P0", 0, -0.5, 0.2, 0, LC_TA_CENBOT);
    const lcHandle image = lcDrwAddImage(drw, "fond", "fond.png");
    const lcHandle layout = lcDrwAddViewPaper(drw, "12 Profil", 800, 742.5);
    lcPropPutFloat(layout, LC_PROP_VIEW_PAPERSCALE, 2.5);
    lcPropPutInt(drw, LC_PROP_DRW_UNITS, 4);
    lcPropPutInt(layout, LC_PROP_VIEW_PROFILE, 12);
    lcPropPutStr(layout, LC_PROP_ENT_XDATA, QStringLiteral("PRL=Profil.P12\u00ff"));
    // The layout has its own block, read back through LC_PROP_VIEW_BLOCK, so this line goes into
    // the layout and not into the model space.
    lcBlockAddLine(lcPropGetHandle(layout, LC_PROP_VIEW_BLOCK), 0, 0, 800, 0);

    lcPropPutHandle(drw, LC_PROP_DRW_LAYER, layer);
    lcPropPutHandle(drw, LC_PROP_DRW_TEXTSTYLE, style);
    lcPropPutStr(drw, LC_PROP_DRW_DOSNUMBER, "1234");
    lcPropPutStr(drw, LC_PROP_DRW_DOSLABEL, "Ligne 20 kV « Pylône »");
    lcPropPutStr(drw, LC_PROP_DRW_DOSCOMMENT, " ");
    lcPropPutFloat(drw, LC_PROP_DRW_LATITUDE, 45.12345678);
    lcPropPutFloat(drw, LC_PROP_DRW_LONGITUDE, -1.5);

    // The first block object is the model space, the same one EngineDrawing::model returns.
    const lcHandle ms = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK);
    const lcHandle line = lcBlockAddLine(ms, 900000.125, 6500000.5, 900010.1, 6500003.3);
    lcPropPutInt(line, LC_PROP_ENT_KEY, 12);
    // The extended data holds two key=value pairs, each closed by U+00FF.
    lcPropPutStr(line, LC_PROP_ENT_XDATA, QStringLiteral("A=1\u00ffB=3\u00ff"));
    lcPropPutStr(line, LC_PROP_ENT_COLOR, "ByBlock");
    const lcHandle pline = lcBlockAddPolyline(ms, 0, true, 0.5);
    lcPlineAddVer(pline, nullptr, 0, 0);
    // Only this middle vertex gets the extra value and the gap, integer and z properties, so the
    // other two vertices keep their defaults.
    const lcHandle v1 = lcPlineAddVer2(pline, nullptr, 10, 0, 0.4142135623730951);
    lcPropPutBool(v1, LC_PROP_VER_GAP, true);
    lcPropPutInt(v1, LC_PROP_VER_INT, 7);
    lcPropPutFloat(v1, LC_PROP_VER_Z, 312.456);
    lcPlineAddVer(pline, nullptr, 10, 10);
    lcPropPutStr(pline, LC_PROP_ENT_COLOR, "255,128,0");
    lcPropPutInt(pline, LC_PROP_ENT_KEY, 3);
    lcPropPutFloat(lcBlockAddCircle(ms, 5, 5, 2), LC_PROP_ENT_LTSCALE, 2.5);
    lcBlockAddArc(ms, 0, 0, 3, 0.25, -1.5);
    const lcHandle ref = lcBlockAddBlockRef(ms, symbol, 100, 200, 2, 0.3);
    lcPropPutFloat(ref, LC_PROP_BLKREF_SCY, 10);
    lcPropPutFloat(ref, LC_PROP_ENT_Z, 12.5);
    lcPropPutInt(ref, LC_PROP_ENT_USERINT, 4);
    // Sets the value on the reference's own attribute, while the definition in the block keeps its
    // default "P0".
    lcPropPutStr(lcBlkRefGetAtt(ref, "MAT"), LC_PROP_ATT_VALUE, "P12");
    const lcHandle point = lcBlockAddPoint2(ms, 1, 2, 2, 10);
    lcPropPutBool(point, LC_PROP_POINT_ABSSIZE, true);
    lcPropPutBool(point, LC_PROP_ENT_LOCKED, true);
    lcPropPutBool(lcBlockAddXline(ms, 0, 0, 1.5707963267948966), LC_PROP_ENT_CONSTRUCT, true);
    lcBlockAddEllipse(ms, 3, 4, 5, 2, 0.5, 0.1, 2);
    lcBlockAddText2(ms, "PROFIL :12  Ligne", 0, -3, 6, 2, 0.9, 0.1, 0.05);
    const lcHandle wtext = lcBlockAddTextWin2(ms, "154", 20, 30, 0, 10, 1, 1.5707963267948966);
    lcPropPutBool(wtext, LC_PROP_TEXTW_BOLD, true);
    lcBlockAddMText(ms, "Première ligne\nSeconde \"ligne\"", 50, 60, 30, 2, 0, 1.5);
    lcBlockAddRect(ms, 0.5, 0.5, 1, 1, 0, true);
    lcBlockAddAttDef(ms, "ALT", "Altitude", "0.00", 1, 1, 1.5, 0, 0);
    // The boundary is built before lcBlockAddHatch: a 10 by 5 outer loop closed by
    // lcHatchBoundEndLoop, then a triangle lying inside it, closed by lcHatchBoundEnd.
    lcHatchBoundStart(ms);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, -5.0}, {0.0, -5.0}})
        lcHatchBoundPoint(x, y);
    lcHatchBoundEndLoop();
    for (auto [x, y] : {std::pair{2.0, -1.0}, {3.0, -1.0}, {3.0, -2.0}}) lcHatchBoundPoint(x, y);
    lcHatchBoundEnd();
    lcBlockAddHatch(ms, "SOLID", 10, 0);
    lcBlockAddDimAng(ms, 0, 0, 10, 0, 8, 6, 5, 2);
    lcBlockAddImageRef(ms, image, 0, 0, 40, 30);
    lcBlockAddLeader(ms, {{0, 0}, {5, 5}, {10, 5}});
    const double face[12] = {0, 0, 1, 1, 0, 2, 1, 1, 3, 0, 1, 4};
    lcPropPutBool(lcBlockAddFace(ms, face), LC_PROP_FACE_EDGE2, false);
    const double solid[12] = {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0};
    lcPropPutBool(lcBlockAddFace(ms, solid), LC_PROP_FACE_FILLED, true);
    // The array repeats the symbol in 3 columns by 2 rows, six copies, with a negative row step.
    const lcHandle grid = lcBlockAddBlockRef(ms, symbol, -50, -50, 1, 0.2);  // an array
    lcPropPutInt(grid, LC_PROP_BLKREF_NCOLS, 3);
    lcPropPutInt(grid, LC_PROP_BLKREF_NROWS, 2);
    lcPropPutFloat(grid, LC_PROP_BLKREF_COLSTEP, 4);
    lcPropPutFloat(grid, LC_PROP_BLKREF_ROWSTEP, -2.5);
    const lcHandle mline = lcBlockAddMline(ms, 2, false);
    lcMlineAddVer(mline, 0, 0);
    lcMlineAddVer(mline, 5, 5);
    const lcHandle tin = lcBlockAddTin(ms);
    lcTinAddPoint(tin, 1, 2, 3);
    lcTinAddPoint(tin, 4, 5, 6);
    // The count is read at the end, so it equals the entities added only when the model space
    // starts empty, as it does in a fresh EngineDrawing.
    return lcPropGetInt(ms, LC_PROP_BLOCK_NENT);
}

QString SaveSampleDrawing(const QString& path) {
    // The drawing is deleted when d goes out of scope, so only the saved file outlasts this call.
    EngineDrawing d;
    BuildSampleDrawing(d.drw());
    lcDrwSave(d.drw(), path, true);
    return path;
}

void AddNestedBlocks(lcHandle drw, const QString& prefix, int levels, int fanOut) {
    lcHandle inner = lcDrwAddBlock(drw, prefix + u'0', 0, 0);
    lcBlockAddLine(inner, 0, 0, 1, 1);
    for (int level = 1; level <= levels; ++level) {
        const lcHandle outer = lcDrwAddBlock(drw, prefix + QString::number(level), 0, 0);
        // Each outer block inserts the previous block fanOut times, one unit apart along x.
        for (int i = 0; i < fanOut; ++i) lcBlockAddBlockRef(outer, inner, i, 0, 1, 0);
        // With levels 2 and fanOut 3, block 1 holds 3 references to block 0 and block 2 holds 3 to
        // block 1, so one reference expands to 9 lines; with levels 0 the one-line block itself is
        // inserted.
        inner = outer;
    }
    // Only the last block is referenced from the model space; with fanOut 0 and levels of at least
    // 1, that block is empty and nothing is drawn.
    lcBlockAddBlockRef(lcDrwGetFirstObject(drw, LC_OBJ_BLOCK), inner, 0, 0, 1, 0);
}
