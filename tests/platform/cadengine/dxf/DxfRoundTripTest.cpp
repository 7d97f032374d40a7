// Drawings through DXF files: .LCD -> .DXF -> .LCD keeps every entity type, the files pass
// ezdxf's audit, DWG is refused, and a failed load leaves the drawing as it was.
#include "platform/cadengine/dxf/DxfFormat.h"

#include "DrawingFacts.h"
#include "EzdxfAudit.h"
#include "platform/cadengine/SampleDrawing.h"
#include "support/TempDir.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Compares line by line up to the longer of the two lists. QStringList::value returns an empty
// string past the end, so a fact missing on either side shows as a mismatch against "" at its
// index rather than being skipped.
void ExpectSameFacts(const QStringList& got, const QStringList& want) {
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
        EXPECT_EQ(got.value(i), want.value(i)) << "line " << i;
}

}  // namespace

// The sample drawing goes .LCD, load, .DXF (audited by ezdxf), load, .LCD again, load. The last
// drawing's facts are compared with those of fromLcd, the first drawing read from an .LCD file, so
// both sides went through the same kind of load.
TEST(DxfRoundTrip, LcdToDxfToLcdKeepsEveryEntityType) {
    ScriptedUserInterface ui;
    ScopedContext context(ui);
    EngineDrawing source;
    ASSERT_TRUE(RegisterDxfFormat());
    BuildSampleDrawing(source.drw());
    TempDir dir;
    const QString lcd = dir.path(QStringLiteral("source.LCD")),
                  dxfFile = dir.path(QStringLiteral("copy.DXF"));
    ASSERT_TRUE(lcDrwSave(source.drw(), lcd));
    const lcHandle fromLcd = lcCreateDrawing();
    ASSERT_TRUE(lcDrwLoad(fromLcd, lcd));
    ASSERT_TRUE(lcDrwSave(fromLcd, dxfFile, false)) << lcGetErrorStr().toStdString();
    // An empty string means every file passed the audit; otherwise ezdxf's own output appears in
    // the failure.
    EXPECT_EQ(EzdxfAuditErrors({dxfFile}), QString());

    const lcHandle fromDxf = lcCreateDrawing();
    ASSERT_TRUE(lcDrwLoad(fromDxf, dxfFile)) << lcGetErrorStr().toStdString();
    // Reading back a DXF written by this program must leave nothing out, so the scripted interface
    // must hold no message.
    EXPECT_EQ(ui.messages(), QStringList());
    const QString back = dir.path(QStringLiteral("back.LCD"));
    ASSERT_TRUE(lcDrwSave(fromDxf, back));
    const lcHandle again = lcCreateDrawing();
    ASSERT_TRUE(lcDrwLoad(again, back));
    ExpectSameFacts(DrawingFacts(again), DrawingFacts(fromLcd));
    // The three drawings made with lcCreateDrawing are deleted by hand here; source stays with its
    // EngineDrawing.
    for (const lcHandle d : {fromLcd, fromDxf, again}) lcDeleteDrawing(d);
}

// Saving as .DWG fails with an error that names DWG and both working extensions, and it creates no
// file. Loading a file named .dwg also fails, and that error points to .DXF.
TEST(DxfRoundTrip, DwgIsRefusedNamingTheFormatsThatWork) {
    EngineDrawing d;
    ASSERT_TRUE(RegisterDxfFormat());
    BuildSampleDrawing(d.drw());
    TempDir dir;
    const QString dwg = dir.path(QStringLiteral("plan.DWG"));
    EXPECT_FALSE(lcDrwSave(d.drw(), dwg));
    EXPECT_TRUE(lcGetErrorStr().contains(QStringLiteral("DWG"))) << lcGetErrorStr().toStdString();
    EXPECT_TRUE(lcGetErrorStr().contains(QStringLiteral(".DXF")) &&
                lcGetErrorStr().contains(QStringLiteral(".LCD")));
    // A refused save must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(dwg));
    // The extension is lower case here while the save used upper case, so both spellings are
    // covered.
    dir.write(QStringLiteral("other.dwg"), "AC1018");
    EXPECT_FALSE(lcDrwLoad(d.drw(), dir.path(QStringLiteral("other.dwg"))));
    EXPECT_TRUE(lcGetErrorStr().contains(QStringLiteral(".DXF"))) << lcGetErrorStr().toStdString();
}

// The file stops right after group code 10 with no value, so the read fails part-way. The facts
// taken before the load must equal those taken after it, which shows the failed load changed
// nothing in the drawing.
TEST(DxfRoundTrip, ABrokenFileLeavesTheDrawingAsItWas) {
    EngineDrawing d;
    ASSERT_TRUE(RegisterDxfFormat());
    BuildSampleDrawing(d.drw());
    const QStringList before = DrawingFacts(d.drw());
    TempDir dir;
    const QString path =
        dir.write(QStringLiteral("broken.dxf"), "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n");
    EXPECT_FALSE(lcDrwLoad(d.drw(), path));
    // The French error for a file that ends too early must contain "tronqué".
    EXPECT_TRUE(lcGetErrorStr().contains(QStringLiteral("tronqué")))
        << lcGetErrorStr().toStdString();
    EXPECT_EQ(DrawingFacts(d.drw()), before);
}

// Each case gives a fixture file, the model-space entity count expected after loading, and the one
// message expected, or nullptr when the load must report nothing. In the first case 17 entities
// load and 3 are reported as unread: two SPLINE and one VIEWPORT.
TEST(DxfRoundTrip, OtherProgramsFilesLoadWithOneMessageForWhatIsLeftOut) {
    const struct {
        const char* file;
        int entities;
        const char* message;
    } cases[] = {
        {"foreign_r2000.dxf", 17,
         "3 entité(s) du fichier DXF non lue(s) (SPLINE : 2, VIEWPORT : 1)"},
        {"foreign_r12.dxf", 11, nullptr},
        {"latin1_r2000.dxf", 2, nullptr},
        {"utf8_r2018.dxf", 2, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh interface, context and drawing for each case, so messages from one file never
        // count against the next.
        ScriptedUserInterface ui;
        ScopedContext context(ui);
        EngineDrawing d;
        ASSERT_TRUE(RegisterDxfFormat());
        ASSERT_TRUE(
            lcDrwLoad(d.drw(), QStringLiteral(VOLTRACE_TEST_DATA "/dxf/") + QLatin1String(c.file)))
            << lcGetErrorStr().toStdString();
        EXPECT_EQ(lcPropGetInt(d.model(), LC_PROP_BLOCK_NENT), c.entities) << c.file;
        EXPECT_EQ(ui.messages(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
            << c.file;
    }
}

// Block A inserts itself and holds a line, B inserts C, and C inserts B. The entities section
// inserts A, inserts B and has one LINE. Only one of those three model-space entities may remain,
// and the single message must give the count 5 after its "circulaire" reason.
TEST(DxfRoundTrip, BlocksThatContainThemselvesAreLeftOut) {
    ScriptedUserInterface ui;
    ScopedContext context(ui);
    EngineDrawing d;
    ASSERT_TRUE(RegisterDxfFormat());
    TempDir dir;
    const QString path = dir.write(
        QStringLiteral("cycle.dxf"),
        "0\nSECTION\n2\nBLOCKS\n"
        "0\nBLOCK\n2\nA\n10\n0\n20\n0\n0\nINSERT\n2\nA\n10\n1\n20\n1\n0\nLINE\n10\n0\n20\n0\n11\n1"
        "\n21\n1\n0\nENDBLK\n"
        "0\nBLOCK\n2\nB\n0\nINSERT\n2\nC\n0\nENDBLK\n0\nBLOCK\n2\nC\n0\nINSERT\n2\nB\n0\nENDBLK\n"
        "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nA\n0\nINSERT\n2\nB\n0\nLINE\n11\n5\n0\nE"
        "NDSEC\n0\nEOF\n");
    ASSERT_TRUE(lcDrwLoad(d.drw(), path)) << lcGetErrorStr().toStdString();
    EXPECT_EQ(lcPropGetInt(d.model(), LC_PROP_BLOCK_NENT), 1);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains(QStringLiteral("circulaire) : 5")))
        << ui.messages()[0].toStdString();
}

// Builds 4000 blocks B0 to B3999, each inserting the next, with the last holding a line, and the
// model inserts B0. The load must report nothing and keep the whole chain.
TEST(DxfRoundTrip, ADeepChainOfBlocksLoadsWhole) {
    ScriptedUserInterface ui;
    ScopedContext context(ui);
    EngineDrawing d;
    ASSERT_TRUE(RegisterDxfFormat());
    constexpr int kDepth = 4000;  // each block inserts the next; the last holds a line
    QByteArray file = "0\nSECTION\n2\nBLOCKS\n";
    for (int i = 0; i < kDepth; ++i)
        file += "0\nBLOCK\n2\nB" + QByteArray::number(i) + "\n" +
                (i + 1 < kDepth ? "0\nINSERT\n2\nB" + QByteArray::number(i + 1) + "\n"
                                : QByteArray("0\nLINE\n11\n1\n")) +
                "0\nENDBLK\n";
    file += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB0\n0\nENDSEC\n0\nEOF\n";
    TempDir dir;
    ASSERT_TRUE(lcDrwLoad(d.drw(), dir.write(QStringLiteral("chain.dxf"), file)))
        << lcGetErrorStr().toStdString();
    EXPECT_EQ(ui.messages(), QStringList());
    // Starts at B0, the block of the model's only entity, which counts as depth 1.
    lcHandle block = lcPropGetHandle(lcBlockGetFirstEnt(d.model()), LC_PROP_BLKREF_BLOCK);
    int depth = 1;
    // Follows the first entity of each block while it is a block reference. For the full chain the
    // walk goes B0 (1), B1 (2) … B3999 (4000), whose first entity is the LINE that stops the loop.
    for (lcHandle e = lcBlockGetFirstEnt(block);
         e && lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_BLOCKREF; e = lcBlockGetFirstEnt(block))
        block = lcPropGetHandle(e, LC_PROP_BLKREF_BLOCK), ++depth;
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(lcPropGetInt(lcBlockGetFirstEnt(block), LC_PROP_ENT_TYPE), LC_ENT_LINE);
}

// After a save to DXF and a reload, the view's AXISID must equal the reloaded circle's new ID. So
// the reader must rewrite a layout's axis reference along with the entity IDs it assigns.
TEST(DxfRoundTrip, TheAxisOfALayoutFollowsTheNewIds) {
    EngineDrawing d;
    ASSERT_TRUE(RegisterDxfFormat());
    const lcHandle ms = d.model();
    lcBlockAddLine(ms, 0, 0, 1, 1);  // shifts the IDs the reader will give
    const lcHandle axis = lcBlockAddCircle(ms, 5, 0, 1);
    const lcHandle sheet = lcDrwAddViewPaper(d.drw(), QStringLiteral("Profil"), 420, 297);
    // The sheet points at the circle through its entity ID, not its handle.
    lcPropPutInt(sheet, LC_PROP_VIEW_AXISID, lcPropGetInt(axis, LC_PROP_ENT_ID));
    TempDir dir;
    const QString path = dir.path(QStringLiteral("ids.dxf"));
    ASSERT_TRUE(lcDrwSave(d.drw(), path, false));

    const lcHandle back = lcCreateDrawing();
    ASSERT_TRUE(lcDrwLoad(back, path));
    const lcHandle ms2 = lcDrwGetFirstObject(back, LC_OBJ_BLOCK);
    lcHandle circle = nullptr;
    // The circle is found by its type, because its place in the reloaded block and its ID may both
    // differ from the saved ones.
    for (lcHandle e = lcBlockGetFirstEnt(ms2); e; e = lcBlockGetNextEnt(ms2, e))
        if (lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_CIRCLE) circle = e;
    ASSERT_NE(circle, nullptr);
    const lcHandle view = lcDrwGetObjectByName(back, LC_OBJ_VIEW, QStringLiteral("Profil"));
    EXPECT_EQ(lcPropGetInt(view, LC_PROP_VIEW_AXISID), lcPropGetInt(circle, LC_PROP_ENT_ID));
    lcDeleteDrawing(back);
}
