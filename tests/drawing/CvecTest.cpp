// Drawing documents: the open list and the current document, new drawings, file operations
// and saving under a new name, driven through the scripted user interface.
#include "drawing/Cvec.h"
#include "drawing/CvecObjects.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
// Members are built in the order they are declared: the context is built from ui, which must
// already exist, and it is destroyed before ui.
class DocumentTest : public ::testing::Test {
protected:
    /// A drawing file with one line, written by the engine.
    QString LineDrawing(const QString& name) const {
        // This is a separate drawing that belongs to no document, and it is deleted when the
        // function returns, after the save.
        const OwnedDrawing d;
        lcBlockAddLine(lcPropGetHandle(d, LC_PROP_DRW_BLOCK), 0, 0, 1, 1);
        const QString path = dir.path(name);
        // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(lcDrwSave(d, path, true, nullptr));
        return path;
    }
    int ModelCount(const ccVec& doc) const {
        // The count of entities in the document's model space.
        return lcPropGetInt(lcPropGetHandle(doc.Drawing(), LC_PROP_DRW_BLOCK), LC_PROP_BLOCK_NENT);
    }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
};
}  // namespace

TEST_F(DocumentTest, DocumentsJoinTheOpenListAndLeaveItWithTheirDrawing) {
    auto first = std::make_unique<cV>();
    cV second;
    // Each document joins the open list when it is constructed, in construction order.
    EXPECT_EQ(App().documents, (QList<ccVec*>{first.get(), &second}));
    ASSERT_NE(first->Drawing(), nullptr);
    EXPECT_TRUE(first->IsFresh());
    first->Activate();
    EXPECT_EQ(App().V, first.get());
    const lcHandle drw = first->Drawing();
    // Destroying the current document removes it from the list, clears the current document and
    // deletes its drawing.
    first.reset();
    EXPECT_EQ(App().documents, (QList<ccVec*>{&second}));
    EXPECT_EQ(App().V, nullptr);
    // lcDrwNew refuses a handle whose drawing was deleted.
    EXPECT_FALSE(lcDrwNew(drw, QString()));  // the drawing went with the document
    EXPECT_TRUE(lcEventsEnable(true));       // and events are on again
}

TEST_F(DocumentTest, EventsOfAnotherDrawingFindTheirOwnDocument) {
    cV first, second;
    first.Activate();
    // Each drawing leads back to the document that owns it, whether or not that document is the
    // active one.
    EXPECT_EQ(DocumentOfDrawing(second.Drawing()), &second);
    EXPECT_EQ(DocumentOfDrawing(first.Drawing()), &first);
    // With no drawing or no window, the lookup falls back to the active document.
    EXPECT_EQ(DocumentOfDrawing(nullptr), &first);
    EXPECT_EQ(DocumentOfWindow(nullptr), &first);
}

TEST_F(DocumentTest, NewDrawingHasItsNameAndColours) {
    cV doc;
    ASSERT_TRUE(doc.FileOperation(kNewDrawing));
    ASSERT_TRUE(doc.New("plan.lcd"));
    const lcHandle drw = doc.Drawing();
    EXPECT_EQ(doc.FileName(), "plan.lcd");
    // 16777215 is 0xFFFFFF, with every colour byte at 255.
    EXPECT_EQ(lcPropGetInt(drw, LC_PROP_DRW_COLORBACK), 16777215);
    EXPECT_EQ(lcPropGetInt(drw, LC_PROP_DRW_COLORFORE), 0);
    EXPECT_EQ(lcPropGetInt(drw, LC_PROP_DRW_COLORCURSOR), 255);
    EXPECT_FALSE(lcPropGetBool(lcPropGetHandle(drw, LC_PROP_DRW_VIEW), LC_PROP_VIEW_GRID));
    // A new drawing starts out unmodified.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentTest, LoadingTellsFailuresButNotCancelledChoices) {
    cV doc;
    // Loading a missing file fails with one message naming the path, and the document stays fresh.
    EXPECT_FALSE(doc.LoadFile(dir.path("absent.lcd")));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().contains(dir.path("absent.lcd")))
        << ui.messages().front().toStdString();
    EXPECT_TRUE(doc.IsFresh());

    ui.clear();
    // An empty answer from the file dialog counts as cancelled: the call fails without any
    // message.
    ui.answerFile(QString());  // cancelled
    EXPECT_FALSE(doc.FileOperation(kOpenWithDialog));
    EXPECT_TRUE(ui.messages().isEmpty());

    const QString path = LineDrawing("ligne.lcd");
    ui.answerFile(path);
    EXPECT_TRUE(doc.FileOperation(kOpenWithDialog));
    EXPECT_FALSE(doc.IsFresh());
    EXPECT_EQ(doc.FileName(), path);
    EXPECT_EQ(ModelCount(doc), 1);

    ui.answerFile(path);
    // Inserting adds the file's single line to the current model (1 → 2), while Open replaces the
    // drawing and brings the count back to 1.
    EXPECT_TRUE(doc.FileOperation(kInsertWithDialog));
    EXPECT_EQ(ModelCount(doc), 2);
    EXPECT_TRUE(doc.Open(path));
    EXPECT_EQ(ModelCount(doc), 1);
    EXPECT_TRUE(ui.messages().isEmpty());
    // Every scripted answer was taken, so each dialog was shown exactly as often as the script
    // planned.
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(DocumentTest, PurgeAndRegenerationSucceedSilently) {
    cV doc;
    EXPECT_TRUE(doc.FileOperation(kPurge));
    EXPECT_TRUE(doc.FileOperation(kRegenerate));
    // Operation codes other than the ones handled, such as 2 and 7, fail, also without a message.
    EXPECT_FALSE(doc.FileOperation(2));
    EXPECT_FALSE(doc.FileOperation(7));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(DocumentTest, SaveAsTakesTheTypeOfTheChosenFilterAndRenamesTheDrawing) {
    cV doc;
    // Filter 1 is the native type, and its extension ".LCD" is added to the bare name.
    ui.answerSaveFile(dir.path("plan"), 1);
    ASSERT_TRUE(SaveAs(doc.Drawing()));
    EXPECT_TRUE(QFile::exists(dir.path("plan.LCD")));
    EXPECT_EQ(doc.FileName(), dir.path("plan.LCD"));

    ui.answerSaveFile(dir.path("plan.dxf"), 1);  // the filter says native, whatever was typed
    ASSERT_TRUE(SaveAs(doc.Drawing()));
    // The name stays "plan.LCD": the typed ".dxf" is replaced, not kept, and no ".dxf" file is
    // written.
    EXPECT_EQ(doc.FileName(), dir.path("plan.LCD"));
    EXPECT_FALSE(QFile::exists(dir.path("plan.dxf")));

    ui.answerSaveFile(QString(), 1);  // cancelled
    EXPECT_FALSE(SaveAs(doc.Drawing()));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(DocumentTest, SaveAsDxfOverAnExistingFileAsksFirst) {
    // A small writer for ".DXF" that writes three bytes, so the test can tell which writer ran. It
    // returns true only when all three bytes are written.
    lcRegisterFileFormat(".DXF", {}, [](lcHandle, const QString& name) {
        QFile f(name);
        return f.open(QIODevice::WriteOnly) && f.write("DXF") == 3;
    });
    cV doc;
    const QString path = dir.write("plan.dxf", "old");
    // The script: the dialog returns an existing file with filter 2, the overwrite question gets
    // No, and the dialog shown again is cancelled.
    ui.answerSaveFile(path, 2);
    ui.answerYesNo(kNo);  // keep it: the dialog comes back
    ui.answerSaveFile(QString(), 2);
    EXPECT_FALSE(SaveAs(doc.Drawing()));
    // Refusing the overwrite leaves the old contents in place.
    EXPECT_EQ(dir.read("plan.dxf"), "old");
    EXPECT_EQ(ui.questions().value(1), "Le Fichier " + path + " existe\nOn le remplace ?");

    ui.answerSaveFile(path, 2);
    ui.answerYesNo(kYes);
    // With Yes, the registered writer replaces the file's contents with "DXF".
    EXPECT_TRUE(SaveAs(doc.Drawing()));
    EXPECT_EQ(dir.read("plan.dxf"), "DXF");
    EXPECT_EQ(doc.FileName(), "");  // a copy was written, not the document's drawing
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(DocumentTest, AFailedSaveNamesTheFileAndTheReason) {
    cV doc;
    // The folder does not exist, so the write must fail.
    const QString path = dir.path("absent/plan.LCD");
    ui.answerSaveFile(path, 1);
    EXPECT_FALSE(SaveAs(doc.Drawing()));
    ASSERT_EQ(ui.messages().size(), 1);
    const QString told = ui.messages().front();
    EXPECT_TRUE(told.startsWith("Impossible d'écrire le fichier :\n" + path + "\n"))
        << told.toStdString();
    // The message must run past the path, so a reason follows it.
    EXPECT_GT(told.size(), ("Impossible d'écrire le fichier :\n" + path + "\n").size())
        << told.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(DocumentTest, ObjectHelpersFindOrMakeTheirObjects) {
    cV doc;
    const lcHandle drw = doc.Drawing();
    const lcHandle block = EnsureBlock(drw, "Pylone", 1, 2);
    ASSERT_NE(block, nullptr);
    // An existing block is returned as it is: the new base (5, 5) is ignored and X stays 1.
    EXPECT_EQ(EnsureBlock(drw, "Pylone", 5, 5), block);
    EXPECT_EQ(lcPropGetFloat(block, LC_PROP_BLOCK_X), 1);

    const lcHandle style = EnsureTextStyle(drw, "Cotes", "Arial");
    EXPECT_EQ(lcPropGetHandle(drw, LC_PROP_DRW_TEXTSTYLE), style);
    EnsureTextStyle(drw, "Standard", "Arial");
    // Asking again with another font returns the style that already exists, and the current style
    // stays "Cotes" through both later calls.
    EXPECT_EQ(EnsureTextStyle(drw, "Cotes", "Courier"), style);
    EXPECT_EQ(lcPropGetHandle(drw, LC_PROP_DRW_TEXTSTYLE), style);

    lcPropPutInt(lcDrwAddBlock(drw, "Composite", 0, 0), LC_PROP_BLOCK_KIND, LC_BLOCK_COMPOSITE);
    lcPropPutInt(lcDrwAddBlock(drw, "Base", 0, 0), LC_PROP_BLOCK_KIND, LC_BLOCK_BASE);
    lcPropPutBool(lcDrwAddBlock(drw, "Interne", 0, 0), LC_PROP_BLOCK_HIDDEN, true);
    lcDrwAddViewPaper(drw, "Feuille", 420, 297);
    const auto names = [drw](int filter) {
        QList<cNamedObject> list;
        ListBlocks(drw, list, filter);
        QStringList out;
        for (const cNamedObject& o : list) out << o.name;
        return out;
    };
    EXPECT_EQ(names(LC_BLOCK_COMPOSITE), QStringList{"Composite"});
    EXPECT_EQ(names(LC_BLOCK_BASE), QStringList{"Base"});
    // Only "Pylone" is listed as standard: neither the hidden block "Interne" nor anything added
    // with the paper view shows up.
    EXPECT_EQ(names(LC_BLOCK_STANDARD), QStringList{"Pylone"});

    lcBlockAddLine(block, 0, 0, 1, 1);
    lcBlockAddLine(lcPropGetHandle(drw, LC_PROP_DRW_BLOCK), 0, 0, 1, 1);
    // The count covers both the line in the block "Pylone" and the line in model space.
    EXPECT_EQ(CountEntities(drw), 2);
    // The view found is the model view, even though a paper view was added.
    const lcHandle view = FindView(drw);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(lcPropGetBool(view, LC_PROP_VIEW_MODEL));
}

namespace {

/// Records what a document shows of its progress.
class RecordedProgress : public cProgress {
public:
    // Each call is recorded as one string, in call order, with the status text prefixed by its
    // panel number.
    void SetStatus(int panel, const QString& text) override {
        steps << QStringLiteral("%1:%2").arg(panel).arg(text);
    }
    void ShowBar(bool shown) override { steps << (shown ? "barre" : "sans barre"); }
    void SetBarMaximum(int maximum) override { steps << QStringLiteral("max %1").arg(maximum); }
    void SetBarPosition(int position) override { steps << QStringLiteral("pos %1").arg(position); }
    QStringList steps;
};

}  // namespace

TEST_F(DocumentTest, LoadsSavesAndRegenerationsShowOnTheDocumentsProgress) {
    const QString path = LineDrawing("ligne.LCD");
    cV doc, silent;
    RecordedProgress progress;
    doc.SetProgress(&progress);
    // The active document has no progress of its own, so loading through it must not reach the
    // other document's progress.
    silent.Activate();
    ASSERT_TRUE(silent.LoadFile(path));  // no progress of its own: nothing shown
    EXPECT_TRUE(progress.steps.isEmpty());
    ASSERT_TRUE(doc.LoadFile(path));
    // A load shows its text on panel 1, shows the bar, then clears the text and hides the bar.
    EXPECT_EQ(progress.steps, (QStringList{"1:Chargement ...", "barre", "1:", "sans barre"}));
    progress.steps.clear();
    // The save goes straight through the engine, yet it still appears on the progress of the
    // document that owns the drawing.
    ASSERT_TRUE(lcDrwSave(doc.Drawing(), dir.path("copie.LCD"), true, nullptr));
    EXPECT_EQ(progress.steps, (QStringList{"1:Sauvegarde ...", "barre", "1:", "sans barre"}));
    progress.steps.clear();
    ASSERT_TRUE(doc.FileOperation(kRegenerate));
    // Regeneration uses panel 2 and sets the bar's maximum to 100 before showing it.
    EXPECT_EQ(progress.steps,
              (QStringList{"2:Regénération ...", "max 100", "barre", "2:", "sans barre"}));
}
