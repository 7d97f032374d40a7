// The native format: every entity type through a save and a load, the file seam for other
// formats, and damaged, foreign or hostile files that must load nothing and say why.
#include "SampleDrawing.h"

#include "platform/cadengine/LcdPacking.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace {

// Collects the distinct LC_PROP_ENT_TYPE values by walking the first/next chain until it yields
// null. Duplicates collapse, so the result tells which types appear, not how many.
std::set<int> TypesOf(lcHandle block) {
    std::set<int> types;
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e))
        types.insert(lcPropGetInt(e, LC_PROP_ENT_TYPE));
    return types;
}

// Keeps drawing order, so comparing two lists checks the IDs and their order together.
QList<int> IdsOf(lcHandle block) {
    QList<int> ids;
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e))
        ids.append(lcPropGetInt(e, LC_PROP_ENT_ID));
    return ids;
}

/// The sample drawing's bytes with one change made to the parsed document.
QByteArray Mutated(const std::function<void(QJsonObject&)>& change) {
    EngineDrawing d;
    BuildSampleDrawing(d.drw());
    // Parses the saved bytes so each change works on the JSON tree rather than on raw text.
    QJsonObject root = QJsonDocument::fromJson(lcDrwSaveMem(d.drw())).object();
    change(root);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

/// Applies a change to entity n of the model space.
std::function<void(QJsonObject&)> OnEntity(int n, const std::function<void(QJsonObject&)>& change) {
    // QJsonObject and QJsonArray are values, so every level is copied out, changed, and written
    // back from the entity up to the root. Leaving out any write-back would drop the change.
    return [=](QJsonObject& root) {
        QJsonArray blocks = root["blocks"].toArray();
        QJsonObject ms = blocks[0].toObject();
        QJsonArray ents = ms["ents"].toArray();
        QJsonObject e = ents[n].toObject();
        change(e);
        ents[n] = e;
        ms["ents"] = ents;
        blocks[0] = ms;
        root["blocks"] = blocks;
    };
}

/// Gives entity 1 of the model space the ID of entity 0.
void DuplicateFirstId(QJsonObject& root) {
    // Reads entity 0's id through copies of the nested values, then writes that value into entity
    // 1 through OnEntity.
    const QJsonValue first =
        root["blocks"].toArray()[0].toObject()["ents"].toArray()[0].toObject()["id"];
    OnEntity(1, [&](QJsonObject& e) { e["id"] = first; })(root);
}

/// Enough lines to take a drawing's JSON above the packing threshold.
void AddManyLines(lcHandle block, int count = 20000) {
    // The coordinates change with i (i = 2 gives 0.74, 0.22, 1.06, 100002), so no two lines are
    // alike. With the default count, the large test asserts that the JSON passes the threshold.
    for (int i = 0; i < count; ++i) lcBlockAddLine(block, i * 0.37, i * 0.11, i * 0.53, 1e5 + i);
}

/// The packed bytes of a large drawing.
QByteArray Packed() {
    EngineDrawing d;
    AddManyLines(d.model());
    // PackLcd works on the JSON bytes alone, so packed input is built without writing a file.
    return lc::PackLcd(lcDrwSaveMem(d.drw()));
}

}  // namespace

TEST(Lcd, EveryEntityTypeSurvivesSaveAndLoad) {
    EngineDrawing a;
    const int count = BuildSampleDrawing(a.drw());
    // These bytes are the reference that drawing b must save back to exactly.
    const QByteArray first = lcDrwSaveMem(a.drw());

    EngineDrawing b;
    ASSERT_TRUE(lcDrwLoadMem(b.drw(), first)) << lcGetErrorStr().toStdString();
    EXPECT_EQ(QString::fromUtf8(lcDrwSaveMem(b.drw())),
              QString::fromUtf8(first));  // identical, IDs and keys included
    EXPECT_EQ(lcPropGetInt(b.model(), LC_PROP_BLOCK_NENT), count);
    EXPECT_EQ(IdsOf(b.model()), IdsOf(a.model()));
    // These are the types BuildSampleDrawing produces. 106 is not among them and is the unknown
    // type that the hostile-file test rejects.
    const std::set<int> expected{101, 102, 103, 104, 105, 107, 108, 109, 110, 111,
                                 115, 118, 120, 122, 124, 126, 127, 136, 137, 142};
    EXPECT_EQ(TypesOf(b.model()), expected);

    // Key 12 finds the sample's line, whose extended data, colour, coordinate, ID and layer must
    // all survive the load.
    const lcHandle line = lcBlockGetEntByKey(b.model(), 12);
    ASSERT_TRUE(line);
    EXPECT_EQ(lcPropGetStr(line, LC_PROP_ENT_XDATA), QStringLiteral("A=1\u00ffB=3\u00ff"));
    EXPECT_EQ(lcPropGetStr(line, LC_PROP_ENT_COLOR), "ByBlock");
    // 900000.125 is exact in binary, so plain equality checks that the value is written without
    // rounding.
    EXPECT_EQ(lcPropGetFloat(line, LC_PROP_LINE_X0), 900000.125);
    // After a load, the entity's ID must also be registered in the drawing-wide lookup.
    EXPECT_EQ(lcDrwGetEntByID(b.drw(), lcPropGetInt(line, LC_PROP_ENT_ID)), line);
    EXPECT_EQ(lcPropGetStr(lcPropGetHandle(line, LC_PROP_ENT_LAYER), LC_PROP_LAYER_NAME),
              "PYLONES");

    const lcHandle pline = lcBlockGetEntByKey(b.model(), 3);
    const lcHandle v1 = lcPlineGetVer(pline, 1);
    EXPECT_TRUE(lcPropGetBool(v1, LC_PROP_VER_GAP));
    EXPECT_EQ(lcPropGetInt(v1, LC_PROP_VER_INT), 7);
    // Exact equality requires all significant digits of the bulge to survive the text form.
    EXPECT_EQ(lcPropGetFloat(v1, LC_PROP_VER_BULGE), 0.4142135623730951);
    EXPECT_TRUE(lcPropGetBool(pline, LC_PROP_PLINE_CLOSED));

    // The label holds accented letters and guillemets, so this checks that non-ASCII drawing
    // properties survive.
    EXPECT_EQ(lcPropGetStr(b.drw(), LC_PROP_DRW_DOSLABEL), "Ligne 20 kV « Pylône »");
    EXPECT_EQ(lcPropGetFloat(b.drw(), LC_PROP_DRW_LATITUDE), 45.12345678);
    const lcHandle layout = lcDrwGetObjectByName(b.drw(), LC_OBJ_VIEW, "12 profil");
    ASSERT_TRUE(layout);
    EXPECT_EQ(lcPropGetInt(layout, LC_PROP_VIEW_PROFILE), 12);
    EXPECT_EQ(lcPropGetFloat(layout, LC_PROP_VIEW_PAPERH), 742.5);
    // The layout's own paper block comes back with its one entity.
    EXPECT_EQ(lcPropGetInt(lcPropGetHandle(layout, LC_PROP_VIEW_BLOCK), LC_PROP_BLOCK_NENT), 1);
    const lcHandle symbol = lcDrwGetObjectByName(b.drw(), LC_OBJ_BLOCK, "1001 Arbre isolé");
    EXPECT_EQ(lcPropGetStr(symbol, LC_PROP_OBJ_DESC), "12|1.00|1.00|1|0|50");
    EXPECT_EQ(lcPropGetInt(symbol, LC_PROP_BLOCK_KIND), LC_BLOCK_COMPOSITE);
    // The drawing's current layer must point at the loaded layer object, the same one found by
    // name.
    EXPECT_EQ(lcPropGetHandle(b.drw(), LC_PROP_DRW_LAYER),
              lcDrwGetObjectByName(b.drw(), LC_OBJ_LAYER, "PYLONES"));
}

TEST(Lcd, FilesRoundTripAndTheOriginNameSavesInPlace) {
    TempDir dir;
    EngineDrawing a;
    BuildSampleDrawing(a.drw());
    const QString path = dir.path("Dossier 1234.LCD");
    // After this save the path is recorded as the drawing's filename and the modified flag is
    // cleared, as the next checks show.
    ASSERT_TRUE(lcDrwSave(a.drw(), path, true)) << lcGetErrorStr().toStdString();
    EXPECT_EQ(lcPropGetStr(a.drw(), LC_PROP_DRW_FILENAME), path);
    EXPECT_FALSE(lcPropGetBool(a.drw(), LC_PROP_DRW_MODIFIED));
    lcBlockAddPoint(a.model(), 7, 7);
    EXPECT_TRUE(lcPropGetBool(a.drw(), LC_PROP_DRW_MODIFIED));
    // "<Origin>" saves to the filename recorded by the previous save, so the point at 7,7 must
    // reach the same file.
    ASSERT_TRUE(lcDrwSave(a.drw(), "<Origin>", true));

    EngineDrawing b;
    ASSERT_TRUE(lcDrwLoad(b.drw(), path)) << lcGetErrorStr().toStdString();
    // Loading the file yields the same JSON as a, which proves the in-place save wrote the added
    // point.
    EXPECT_EQ(QString::fromUtf8(lcDrwSaveMem(b.drw())), QString::fromUtf8(lcDrwSaveMem(a.drw())));
    EXPECT_EQ(lcPropGetStr(b.drw(), LC_PROP_DRW_FILENAME), path);
    EXPECT_FALSE(lcPropGetBool(b.drw(), LC_PROP_DRW_MODIFIED));

    // The two-step memory copy of the save-as path.
    const int size = lcDrwSaveMem(a.drw(), nullptr, 0);
    QByteArray buffer(size, '\0');
    // A buffer of exactly the reported size takes the whole drawing and returns its byte count.
    EXPECT_EQ(lcDrwSaveMem(a.drw(), buffer.data(), size), size);
    // One byte short returns 0, so a caller cannot mistake a short buffer for a complete save.
    EXPECT_EQ(lcDrwSaveMem(a.drw(), buffer.data(), size - 1), 0);
    EngineDrawing c;
    EXPECT_TRUE(lcDrwLoadMem(c.drw(), buffer.constData(), size));
}

TEST(Lcd, LargeDrawingsAreStoredPackedAndSmallOnesStayText) {
    TempDir dir;
    EngineDrawing small, large;
    BuildSampleDrawing(small.drw());
    BuildSampleDrawing(large.drw());
    AddManyLines(large.model());
    const QByteArray json = lcDrwSaveMem(large.drw());
    // This guards the premise. Below the threshold the large drawing would stay text and the loop
    // would compare two alike cases.
    ASSERT_GT(json.size(), lc::kLcdPackThreshold);
    for (EngineDrawing* d : {&small, &large}) {
        const QString path = dir.path(d == &small ? "small.LCD" : "large.LCD");
        ASSERT_TRUE(lcDrwSave(d->drw(), path, true)) << lcGetErrorStr().toStdString();
        // read takes a name relative to the temporary directory, hence fileName().
        const QByteArray file = dir.read(QFileInfo(path).fileName());
        // Only the drawing above the threshold is stored packed.
        EXPECT_EQ(lc::IsPackedLcd(file), d == &large);
        // For both drawings, the stored file is never larger than the JSON.
        EXPECT_LE(file.size(), lcDrwSaveMem(d->drw()).size());
        EngineDrawing back;
        ASSERT_TRUE(lcDrwLoad(back.drw(), path)) << lcGetErrorStr().toStdString();
        EXPECT_EQ(lcDrwSaveMem(back.drw()), lcDrwSaveMem(d->drw()));
    }
    // The 20000 varied lines pack to under a third of their JSON size.
    EXPECT_LT(dir.read("large.LCD").size(), json.size() / 3);
    // Packing is deterministic, so nothing that varies between runs enters the output.
    EXPECT_EQ(lc::PackLcd(json), lc::PackLcd(json));  // the same drawing, the same bytes

    QByteArray out;
    QString why;
    // The last argument is a size limit one byte below the real JSON, so unpacking must refuse
    // with "trop gros" and leave out empty.
    EXPECT_FALSE(lc::UnpackLcd(lc::PackLcd(json), out, why, json.size() - 1));
    EXPECT_TRUE(why.contains("trop gros")) << why.toStdString();
    EXPECT_TRUE(out.isEmpty());
}

TEST(Lcd, DwgIsRefusedWithTheFormatsThatWork) {
    TempDir dir;
    EngineDrawing d;
    // Saving to .DWG fails with a file-kind error. The message names DWG and offers .LCD, and no
    // file is created.
    EXPECT_FALSE(lcDrwSave(d.drw(), dir.path("a.DWG"), true));
    EXPECT_EQ(lcGetErrorCode(), LC_ERR_FILE_KIND);
    EXPECT_TRUE(lcGetErrorStr().contains("DWG"));
    EXPECT_TRUE(lcGetErrorStr().contains(".LCD"));
    EXPECT_FALSE(QFile::exists(dir.path("a.DWG")));
    // A lower-case .dwg file is refused the same way when loading.
    dir.write("b.dwg", "AC1032");
    EXPECT_FALSE(lcDrwLoad(d.drw(), dir.path("b.dwg")));
    EXPECT_EQ(lcGetErrorCode(), LC_ERR_FILE_KIND);
}

TEST(Lcd, OtherFormatsPlugInThroughTheSeam) {
    TempDir dir;
    QString written;
    // The loader ignores the file and adds one line to the first block, which is the model space.
    // The saver only records the path it was given.
    ASSERT_TRUE(lcRegisterFileFormat(
        ".tst",
        [](lcHandle hDrw, const QString&) {
            return lcBlockAddLine(lcDrwGetFirstObject(hDrw, LC_OBJ_BLOCK), 0, 0, 1, 1) != nullptr;
        },
        [&](lcHandle, const QString& name) {
            written = name;
            return true;
        }));
    EngineDrawing d;
    dir.write("in.TST", "anything");
    // The upper-case "in.TST" still reaches the ".tst" loader, so extensions match without regard
    // to case.
    ASSERT_TRUE(lcDrwLoad(d.drw(), dir.path("in.TST"))) << lcGetErrorStr().toStdString();
    EXPECT_EQ(lcPropGetInt(d.model(), LC_PROP_BLOCK_NENT), 1);
    EXPECT_TRUE(lcDrwSave(d.drw(), dir.path("out.tst"), false));
    EXPECT_EQ(written, dir.path("out.tst"));
    // A successful save leaves the error text empty.
    EXPECT_TRUE(lcGetErrorStr().isEmpty());
    // Empty callbacks under the extension clear the format for later tests.
    lcRegisterFileFormat(".TST", {}, {});
}

TEST(Lcd, HostileFilesLoadNothingAndSayWhy) {
    // 200000 nested brackets probe the parser's depth. They must end in a format error like every
    // other case.
    const QByteArray deep = QByteArray(200000, '[') + QByteArray(200000, ']');
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"not json", "LCD drawing v1\n"},
        {"top-level array", "[1, 2, 3]"},
        {"deep nesting", deep},
        {"truncated", Mutated([](QJsonObject&) {}).left(3000)},
        {"foreign format", Mutated([](QJsonObject& r) { r["format"] = "OTHER"; })},
        {"newer version", Mutated([](QJsonObject& r) { r["version"] = 2; })},
        {"version as text", Mutated([](QJsonObject& r) { r["version"] = "1"; })},
        {"layers not a list", Mutated([](QJsonObject& r) { r["layers"] = 5; })},
        {"missing key", Mutated(OnEntity(0, [](QJsonObject& e) { e.remove("x0"); }))},
        {"wrong type", Mutated(OnEntity(0, [](QJsonObject& e) { e["x0"] = "12"; }))},
        {"huge number", Mutated(OnEntity(0, [](QJsonObject& e) { e["x0"] = 1e300; }))},
        {"fractional id", Mutated(OnEntity(0, [](QJsonObject& e) { e["id"] = 1.5; }))},
        {"negative radius", Mutated(OnEntity(2, [](QJsonObject& e) { e["r"] = -2; }))},
        {"unknown type 106", Mutated(OnEntity(0, [](QJsonObject& e) { e["t"] = 106; }))},
        {"dangling layer", Mutated(OnEntity(0, [](QJsonObject& e) { e["layer"] = 99999; }))},
        {"layer id of a block", Mutated(OnEntity(0, [](QJsonObject& e) { e["layer"] = 1; }))},
        {"bad colour", Mutated(OnEntity(0, [](QJsonObject& e) { e["color"] = "mauve"; }))},
        {"duplicated entity id", Mutated(DuplicateFirstId)},
        {"entity id of an object", Mutated(OnEntity(0, [](QJsonObject& e) { e["id"] = 1; }))},
        {"bad vertex", Mutated(OnEntity(1,
                                        [](QJsonObject& e) {
                                            // A vertex given as a bare two-number array must be
                                            // rejected.
                                            e["v"] = QJsonArray{QJsonArray{1, 2}};
                                        }))},
        {"no model space", Mutated([](QJsonObject& r) { r["blocks"] = QJsonArray(); })},
        {"packed, truncated", Packed().left(4000)},
        {"packed, damaged", Packed().left(200) + QByteArray(4000, 'x')},
        {"packed, not a drawing", lc::PackLcd(QByteArray(2 << 20, ' ') + "[1]")},
    };
    // Each case starts from a drawing with one point and a known filename, so a refused load can
    // be shown to leave both as they were.
    for (const auto& c : cases) {
        const QByteArray& bytes = c.bytes;
        EngineDrawing d;
        lcBlockAddPoint(d.model(), 1, 1);
        lcPropPutStr(d.drw(), LC_PROP_DRW_FILENAME, "before.LCD");
        const QByteArray before = lcDrwSaveMem(d.drw());
        // Every case must fail with LC_ERR_FILE_FORMAT and a non-empty message.
        EXPECT_FALSE(lcDrwLoadMem(d.drw(), bytes)) << c.name;
        EXPECT_EQ(lcGetErrorCode(), LC_ERR_FILE_FORMAT) << c.name;
        EXPECT_FALSE(lcGetErrorStr().isEmpty()) << c.name;
        EXPECT_EQ(lcDrwSaveMem(d.drw()), before) << c.name;  // nothing half-built
        // The filename must be kept too, so a refused file never becomes the save target.
        EXPECT_EQ(lcPropGetStr(d.drw(), LC_PROP_DRW_FILENAME), "before.LCD") << c.name;
    }
}

TEST(Lcd, ABlockThatContainsItselfIsRefused) {
    EngineDrawing d;
    const lcHandle a = lcDrwAddBlock(d.drw(), "A", 0, 0);
    const lcHandle b = lcDrwAddBlock(d.drw(), "B", 0, 0);
    // This puts a reference to B inside A. The two refused calls would close the cycle, the second
    // being the shortest one, A in A.
    ASSERT_TRUE(lcBlockAddBlockRef(a, b, 0, 0, 1, 0));
    EXPECT_FALSE(lcBlockAddBlockRef(b, a, 0, 0, 1, 0));
    EXPECT_FALSE(lcBlockAddBlockRef(a, a, 0, 0, 1, 0));
    // The same cycle written into a file by hand.
    QJsonObject root = QJsonDocument::fromJson(lcDrwSaveMem(d.drw())).object();
    // blocks[0] is the model space, so 1 and 2 are A and B in creation order.
    QJsonArray blocks = root["blocks"].toArray();
    QJsonObject ba = blocks[1].toObject(), bb = blocks[2].toObject();
    // Takes A's reference to B as a template and gives it a new id. It points the reference at A
    // and makes it B's only entity, so A holds B and B holds A.
    QJsonArray entsB{ba["ents"].toArray()[0]};
    QJsonObject ref = entsB[0].toObject();
    ref["id"] = 9999;
    ref["block"] = ba["id"];
    bb["ents"] = QJsonArray{ref};
    blocks[2] = bb;
    root["blocks"] = blocks;
    EngineDrawing e;
    EXPECT_FALSE(lcDrwLoadMem(e.drw(), QJsonDocument(root).toJson()));
    // The French message says the block contains itself.
    EXPECT_TRUE(lcGetErrorStr().contains("lui-même")) << lcGetErrorStr().toStdString();
}

TEST(Lcd, AnArrayOfTooManyCopiesIsRefused) {
    EngineDrawing d;
    const lcHandle b = lcDrwAddBlock(d.drw(), "B", 0, 0);
    ASSERT_TRUE(lcBlockAddBlockRef(d.model(), b, 0, 0, 1, 0));
    const QJsonObject saved = QJsonDocument::fromJson(lcDrwSaveMem(d.drw())).object();
    // Returns the saved drawing with the model's only reference turned into an array of cols by
    // rows copies.
    const auto withArray = [&](int cols, int rows) {
        QJsonObject root = saved;
        QJsonArray blocks = root["blocks"].toArray();
        QJsonObject model = blocks[0].toObject();
        QJsonArray ents = model["ents"].toArray();
        QJsonObject ref = ents[0].toObject();
        ref["cols"] = cols;
        ref["rows"] = rows;
        ents[0] = ref;
        model["ents"] = ents;
        blocks[0] = model;
        root["blocks"] = blocks;
        return QJsonDocument(root).toJson();
    };
    EngineDrawing e;
    // 30000 × 30000 is 900 million copies and is refused with a message quoting both counts. 1000
    // × 1000, one million copies, loads.
    EXPECT_FALSE(lcDrwLoadMem(e.drw(), withArray(30000, 30000)));
    EXPECT_TRUE(lcGetErrorStr().contains("réseau de 30000 x 30000 copies"))
        << lcGetErrorStr().toStdString();
    EXPECT_TRUE(lcDrwLoadMem(e.drw(), withArray(1000, 1000))) << lcGetErrorStr().toStdString();
}

TEST(Lcd, DeeplyNestedReferencesLoadAndMeasureWithoutBlowingUp) {
    // Twelve levels of twenty references: 20^12 entities once expanded.
    EngineDrawing d;
    AddNestedBlocks(d.drw(), "L", 12, 20);
    EngineDrawing e;
    ASSERT_TRUE(lcDrwLoadMem(e.drw(), lcDrwSaveMem(d.drw()))) << lcGetErrorStr().toStdString();
    // The bounding box reaches 12 * 19 + 1 = 229, and it must be obtained without expanding all
    // 20^12 copies.
    EXPECT_EQ(lcPropGetFloat(e.model(), LC_PROP_BLOCK_XMAX), 12 * 19 + 1);
    // The unit-square query returns a single hit from the model space.
    EXPECT_EQ(lcBlockGetEntsByRect(e.model(), 0, 0, 1, 1).size(), 1);
}
