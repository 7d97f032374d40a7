// The main window with real widgets: documents opened, switched, saved and closed, the layer
// window, drag and drop, and every menu entry.
#include "AppFixture.h"
#include "ModalWidgets.h"

#include "drawing/Dossier.h"
#include "gui/LayerPane.h"
#include "gui/ProfileManagerWindow.h"
#include "gui/ProfileObjects.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QToolBox>
#include <QTreeView>
#include <QUrl>

namespace {

// The text shown for an entry that does nothing yet; EveryMenuEntryRuns fails any menu entry that
// shows it.
const QString kNotYet = QStringLiteral("Cette fonction n'est pas encore disponible.");

// Reads the drawing's block handle and then that block's entity count, so a drawing can be
// compared with what a file on disk holds.
int EntityCount(lcHandle drw) {
    return lcPropGetInt(lcPropGetHandle(drw, LC_PROP_DRW_BLOCK), LC_PROP_BLOCK_NENT);
}

// Scans the pane's table model row by row and compares the display text of the name column;
// returns the first matching row, or -1 when no row has the name, so tests check ">= 0" for
// present and "< 0" for absent.
int RowOfLayer(const LayerPane& pane, const QString& name) {
    const QAbstractItemModel* model = pane.Table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, LayerGrid::colName).data().toString() == name) return row;
    return -1;
}

// Acts out dropping one local file on target as a copy, both events at (10, 10) with the left
// button held.
void Drop(QWidget* target, const QString& path) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    // As in a real drag, a target that refuses the drag-enter gets no drop, so a rejected file
    // type reaches no drop handler.
    if (!enter.isAccepted()) return;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

}  // namespace

TEST_F(AppTest, OpenedDrawingsBecomeCurrentAsTheirWindowsAreActivated) {
    DocumentWindow* first = window->OpenFile(LineDrawing(QStringLiteral("A.LCD")));
    DocumentWindow* second = window->OpenFile(LineDrawing(QStringLiteral("B.LCD")));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(window->Documents(), (QList<DocumentWindow*>{first, second}));
    // The drawing opened last becomes the application's current one.
    EXPECT_EQ(App().V, &second->Document());
    EXPECT_EQ(QFileInfo(first->windowTitle()).fileName(), QStringLiteral("A.LCD"));

    // Activating the first window moves App().V back to its drawing.
    window->ActivateDocument(first);
    EXPECT_EQ(window->ActiveDocument(), first);
    EXPECT_EQ(App().V, &first->Document());
    // The layer "PROFIL" is added to a drawing without it, and nothing is left to save.
    EXPECT_GE(RowOfLayer(*window->Layers(), QStringLiteral("PROFIL")), 0);
    // Adding "PROFIL" on opening does not leave the drawing marked as modified, so closing it asks
    // nothing.
    EXPECT_FALSE(first->Document().IsModified());
    // The most recently opened file heads the recent list, stored as an absolute path; value(0)
    // gives an empty string rather than failing when the list is empty.
    EXPECT_EQ(MainWindow::RecentFiles().value(0), QFileInfo(second->FileName()).absoluteFilePath());
}

TEST_F(AppTest, RecentFilesReopenTheChosenDrawing) {
    const QString first = LineDrawing(QStringLiteral("A.LCD"));
    ASSERT_TRUE(window->OpenFile(first));
    ASSERT_TRUE(window->OpenFile(LineDrawing(QStringLiteral("B.LCD"))));
    ASSERT_EQ(MainWindow::RecentFiles().size(), 2);
    // B was opened last and heads the list at index 0, so answering the choice with index 1 picks
    // A.
    ui.answerChoice(1);
    Action(QStringLiteral("Fichiers récents"))->trigger();
    // A is already open, yet reopening it from the list adds a third window instead of reusing the
    // first.
    ASSERT_EQ(window->Documents().size(), 3);
    EXPECT_EQ(QFileInfo(window->ActiveDocument()->FileName()), QFileInfo(first));
    // The dossier is asked once, with false for an existing file; a new drawing asks with true.
    EXPECT_EQ(dossierCalls, QList<bool>{false});
    // The reopened file moves back to the top of the recent list.
    EXPECT_EQ(MainWindow::RecentFiles().value(0), QFileInfo(first).absoluteFilePath());
}

TEST_F(AppTest, AnUnreadableFileOpensNoWindow) {
    // dir.write returns the path it wrote; the content is no drawing, so OpenFile returns null.
    EXPECT_EQ(window->OpenFile(dir.write(QStringLiteral("bad.LCD"), "not a drawing")), nullptr);
    EXPECT_TRUE(window->Documents().isEmpty());
}

TEST_F(AppTest, OpenAsksForTheFileThenTheDossierAndACancelledDossierDropsTheWindow) {
    const QString path = LineDrawing(QStringLiteral("A.LCD"));
    // The answer is queued before the action, because the file dialog is modal and asked during
    // trigger().
    ui.answerFile(path);
    Action(QStringLiteral("&Ouvrir"))->trigger();
    ASSERT_EQ(window->Documents().size(), 1);
    // dossierCalls records one entry per dossier question: false here, for a file that already
    // exists.
    EXPECT_EQ(dossierCalls, QList<bool>{false});

    // With the dossier refused, the second open of the same file leaves only the first window.
    dossierAccepted = false;
    ui.answerFile(path);
    Action(QStringLiteral("&Ouvrir"))->trigger();
    EXPECT_EQ(window->Documents().size(), 1);
    // The file answer was consumed, so the file dialog is still asked before the dossier is
    // refused.
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(AppTest, NewDrawingIsNamedByItsDossierAndSavedAtOnce) {
    Action(QStringLiteral("&Nouveau"))->trigger();
    ASSERT_EQ(window->Documents().size(), 1);
    // A new drawing asks its dossier with true.
    EXPECT_EQ(dossierCalls, QList<bool>{true});
    // The dossier names the drawing N.LCD in the test folder, and the file is written at once.
    EXPECT_EQ(window->ActiveDocument()->FileName(), dir.path(QStringLiteral("N.LCD")));
    EXPECT_TRUE(QFileInfo::exists(dir.path(QStringLiteral("N.LCD"))));
    EXPECT_GE(RowOfLayer(*window->Layers(), QStringLiteral("PROFIL")), 0);
    // The drawing's current layer is the added "PROFIL".
    EXPECT_EQ(lcPropGetStr(lcPropGetHandle(window->ActiveDocument()->Drawing(), LC_PROP_DRW_LAYER),
                           LC_PROP_LAYER_NAME),
              QStringLiteral("PROFIL"));

    // Refusing the dossier of a second new drawing leaves one window only.
    dossierAccepted = false;
    Action(QStringLiteral("&Nouveau"))->trigger();
    EXPECT_EQ(window->Documents().size(), 1);
    // Until its dossier names it, a new drawing is captioned by its rank among the windows.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("SansNom1"), QStringLiteral("SansNom2")}));
}

TEST_F(AppTest, AClickInTheLayerTableHidesTheLayer) {
    DocumentWindow* doc = window->OpenFile(LineDrawing(QStringLiteral("A.LCD")));
    ASSERT_TRUE(doc);
    // The layers page is shown first; the table of a hidden page is not refilled, as
    // TheLayerPageShowsLayersAddedThroughTheDrawing shows.
    window->Navigation()->setCurrentWidget(window->Layers());
    QTableView* table = window->Layers()->Table();
    const int row = RowOfLayer(*window->Layers(), QStringLiteral("L1"));
    ASSERT_GE(row, 0);
    const lcHandle layer = lcDrwGetObjectByName(doc->Drawing(), LC_OBJ_LAYER, QStringLiteral("L1"));
    ASSERT_TRUE(lcPropGetBool(layer, LC_PROP_LAYER_VISIBLE));
    const QModelIndex cell = table->model()->index(row, LayerGrid::colVisible);
    // A click at the centre of L1's visibility cell toggles the layer in the drawing, not just in
    // the table.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    EXPECT_FALSE(lcPropGetBool(layer, LC_PROP_LAYER_VISIBLE));
    // A hidden layer shows "○" in its visibility cell.
    EXPECT_EQ(cell.data().toString(), QStringLiteral("○"));

    // The line type cell offers the drawing's line types.
    const QModelIndex typeCell = table->model()->index(row, LayerGrid::colLineType);
    // A second line type is added so the choice list has at least two entries.
    lcDrwAddLineType(doc->Drawing(), QStringLiteral("TIRETS"), QStringLiteral("- -"),
                     QStringLiteral("A,2,-1"));
    const QStringList types = App().layerWindow->Grid().LineTypeChoices();
    ASSERT_GE(types.size(), 2);
    // Picks whichever of the first two choices differs from the cell's current type: with choices
    // {X, Y} and the cell showing X, index 1 gives Y; otherwise index 0.
    const QString newType = types.at(types.at(0) == typeCell.data().toString() ? 1 : 0);
    // The click opens a choice dialog, answered by the index of the picked type in the same list.
    ui.answerChoice(int(types.indexOf(newType)));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(typeCell).center());
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_EQ(lcPropGetStr(lcPropGetHandle(layer, LC_PROP_LAYER_LINETYPE), LC_PROP_OBJ_NAME),
              newType);
    EXPECT_EQ(typeCell.data().toString(), newType);

    // Switching to another drawing shows that drawing's layers.
    window->OpenFile(LineDrawing(QStringLiteral("B.LCD")));
    // Opening B makes it active, and the table must then hold exactly B's layers.
    const lcHandle other = window->ActiveDocument()->Drawing();
    EXPECT_EQ(table->model()->rowCount(), lcDrwCountObjects(other, LC_OBJ_LAYER));
}

TEST_F(AppTest, TheLayerPageShowsLayersAddedThroughTheDrawing) {
    DocumentWindow* doc = window->OpenFile(LineDrawing(QStringLiteral("A.LCD")));
    ASSERT_TRUE(doc);
    lcDrwAddLayer(doc->Drawing(), QStringLiteral("AJOUT"), QStringLiteral("3"), nullptr, 0);
    // The page is not current, so the table has not picked up the added layer yet.
    EXPECT_LT(RowOfLayer(*window->Layers(), QStringLiteral("AJOUT")), 0);
    window->Navigation()->setCurrentWidget(window->Layers());
    // Showing the page refills the table from the drawing.
    EXPECT_GE(RowOfLayer(*window->Layers(), QStringLiteral("AJOUT")), 0);
}

TEST_F(AppTest, TheShownLayerPageFollowsLayersAddedRenamedAndMadeCurrentByTheEngine) {
    DocumentWindow* doc = window->OpenFile(LineDrawing(QStringLiteral("A.LCD")));
    ASSERT_TRUE(doc);
    window->Navigation()->setCurrentWidget(window->Layers());
    const LayerPane& pane = *window->Layers();
    const lcHandle added =
        lcDrwAddLayer(doc->Drawing(), QStringLiteral("AJOUT"), QStringLiteral("3"), nullptr, 0);
    // With the page already shown, processEvents lets the pane handle the engine's change before
    // the check, without switching pages.
    QCoreApplication::processEvents();
    EXPECT_GE(RowOfLayer(pane, QStringLiteral("AJOUT")), 0);

    // Renaming through the name property replaces the old row rather than adding one.
    lcPropPutStr(added, LC_PROP_OBJ_NAME, QStringLiteral("RENOMME"));
    QCoreApplication::processEvents();
    EXPECT_LT(RowOfLayer(pane, QStringLiteral("AJOUT")), 0);
    EXPECT_GE(RowOfLayer(pane, QStringLiteral("RENOMME")), 0);

    // Setting the drawing's current layer property moves the tree's current index to that layer.
    lcPropPutHandle(doc->Drawing(), LC_PROP_DRW_LAYER, added);
    QCoreApplication::processEvents();
    EXPECT_EQ(pane.Tree()->currentIndex().data().toString(), QStringLiteral("RENOMME"));
}

TEST_F(AppTest, LayerButtonsAddAndDeleteLayersOfTheDrawing) {
    DocumentWindow* doc = window->OpenFile(LineDrawing(QStringLiteral("A.LCD")));
    ASSERT_TRUE(doc);
    window->Navigation()->setCurrentWidget(window->Layers());
    LayerPane* pane = window->Layers();
    // Finds a pane button by caption; null when absent, and unlike Button() it adds no test
    // failure.
    const auto button = [pane](const QString& text) {
        for (QPushButton* b : pane->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    // "Ajouter" creates a layer named "Nouveau 1" and makes it the drawing's current layer.
    QTest::mouseClick(button(QStringLiteral("Ajouter")), Qt::LeftButton);
    const lcHandle added =
        lcDrwGetObjectByName(doc->Drawing(), LC_OBJ_LAYER, QStringLiteral("Nouveau 1"));
    ASSERT_TRUE(added);
    EXPECT_EQ(lcPropGetHandle(doc->Drawing(), LC_PROP_DRW_LAYER), added);
    // match searches the whole tree from its first index; with hits limited to 1, a size of 1
    // means the name is present somewhere in it.
    EXPECT_TRUE(pane->Tree()
                    ->model()
                    ->match(pane->Tree()->model()->index(0, 0), Qt::DisplayRole,
                            QStringLiteral("Nouveau 1"), 1, Qt::MatchRecursive)
                    .size() == 1);

    // The current layer cannot go: make "L1" current by its "A" cell first. Declining keeps
    // the layer; agreeing deletes it.
    QTableView* table = pane->Table();
    const QModelIndex active =
        table->model()->index(RowOfLayer(*pane, QStringLiteral("L1")), LayerGrid::colActive);
    // Clicking L1's "A" cell makes L1 current, so "Nouveau 1" is no longer current and can be
    // deleted.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(active).center());
    EXPECT_EQ(lcPropGetStr(lcPropGetHandle(doc->Drawing(), LC_PROP_DRW_LAYER), LC_PROP_LAYER_NAME),
              QStringLiteral("L1"));
    // The first pass answers No and the layer stays; the second answers Yes and it goes. The row
    // is selected again each pass because deletion acts on the selected row.
    for (const int answer : {kNo, kYes}) {
        pane->Table()->selectRow(RowOfLayer(*pane, QStringLiteral("Nouveau 1")));
        ui.answerYesNo(answer);
        QTest::mouseClick(button(QStringLiteral("Supprimer")), Qt::LeftButton);
        EXPECT_EQ(RowOfLayer(*pane, QStringLiteral("Nouveau 1")) >= 0, answer == kNo);
    }
    // The layer is gone from the drawing itself, not only from the table.
    EXPECT_FALSE(lcDrwGetObjectByName(doc->Drawing(), LC_OBJ_LAYER, QStringLiteral("Nouveau 1")));
}

TEST_F(AppTest, SaveAsDxfWritesACopyThatReopensWithTheDrawing) {
    DocumentWindow* doc = window->OpenFile(LineDrawing(QStringLiteral("A.LCD")));
    ASSERT_TRUE(doc);
    // The name is given without an extension, and with 2 as the answer's second value the copy is
    // written as copie.DXF.
    ui.answerSaveFile(dir.path(QStringLiteral("copie")), 2);
    Action(QStringLiteral("Sauvegarder sous"))->trigger();
    const QString dxf = dir.path(QStringLiteral("copie.DXF"));
    ASSERT_TRUE(QFileInfo::exists(dxf));
    // The document keeps its A.LCD name; the DXF is a copy, not a rename.
    EXPECT_EQ(QFileInfo(doc->FileName()).fileName(), QStringLiteral("A.LCD"));

    DocumentWindow* copy = window->OpenFile(dxf);
    ASSERT_TRUE(copy);
    // The reopened copy has the same entity count and still holds layer L1.
    EXPECT_EQ(EntityCount(copy->Drawing()), EntityCount(doc->Drawing()));
    EXPECT_TRUE(lcDrwGetObjectByName(copy->Drawing(), LC_OBJ_LAYER, QStringLiteral("L1")));
}

TEST_F(AppTest, ClosingAModifiedDrawingSavesDiscardsOrStaysOpen) {
    const QString path = LineDrawing(QStringLiteral("A.LCD"));
    // Each case gives the answer to the save question, the entity count expected in the file
    // afterwards, and whether the window stays open.
    struct Case {
        SaveAnswer answer;
        int entitiesOnDisk;
        bool open;
    };
    // The file starts with 1 entity and the added line makes 2, so only Save leaves 2 on disk;
    // Cancel and Discard leave 1.
    for (const Case& c : {Case{SaveAnswer::Cancel, 1, true}, Case{SaveAnswer::Discard, 1, false},
                          Case{SaveAnswer::Save, 2, false}}) {
        // Leftover answers and questions of the previous pass are dropped.
        ui.clear();
        DocumentWindow* doc = window->OpenFile(path);
        ASSERT_TRUE(doc);
        lcBlockAddLine(lcPropGetHandle(doc->Drawing(), LC_PROP_DRW_BLOCK), 5, 0, 5, 10);
        // The flag is set explicitly so that closing asks the question.
        lcPropPutBool(doc->Drawing(), LC_PROP_DRW_MODIFIED, true);
        const QString name = doc->FileName();
        ui.answerSaveChanges(c.answer);
        Action(QStringLiteral("&Fermer"))->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->Documents().isEmpty(), !c.open) << int(c.answer);
        // Each close asks exactly one question, naming the drawing's file.
        ASSERT_EQ(ui.questions().size(), 1);
        EXPECT_EQ(ui.questions().front(),
                  QStringLiteral("Le dessin « %1 » a été modifié.\nEnregistrer les modifications ?")
                      .arg(name));
        // The file is loaded into a separate drawing to count what was really saved.
        OwnedDrawing onDisk;
        ASSERT_TRUE(lcDrwLoad(onDisk, path));
        EXPECT_EQ(EntityCount(onDisk), c.entitiesOnDisk) << int(c.answer);
        // A window left open by Cancel has its flag cleared so the second close asks nothing and
        // the next pass starts with no window.
        if (c.open) {
            lcPropPutBool(doc->Drawing(), LC_PROP_DRW_MODIFIED, false);
            Action(QStringLiteral("&Fermer"))->trigger();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(AppTest, PointsAddedToAStoreAreOfferedForSavingOnClose) {
    const QString path = LineDrawing(QStringLiteral("A.LCD"));
    const QString points = dir.path(QStringLiteral("A.PTS"));
    // Save comes last, so A.PTS does not yet exist in the Cancel and Discard passes, which the
    // existence check depends on.
    for (const SaveAnswer answer : {SaveAnswer::Cancel, SaveAnswer::Discard, SaveAnswer::Save}) {
        ui.clear();
        DocumentWindow* doc = window->OpenFile(path);
        // The store exists even though no A.PTS file is there yet.
        ASSERT_TRUE(doc && doc->Points());
        // Adding a point changes the store, while the drawing itself stays unmodified.
        ASSERT_TRUE(
            doc->Points()->AddPointFromFields(QStringLiteral("1"), {}, {}, {}, {}, 10, 20, 3));
        ui.answerSaveChanges(answer);
        Action(QStringLiteral("&Fermer"))->trigger();
        QCoreApplication::processEvents();
        // Only the points question is asked, and it names the PTS path, not the drawing.
        EXPECT_EQ(ui.questions(),
                  QStringList{QStringLiteral("Les points de « %1 » ont été modifiés.\n"
                                             "Enregistrer les modifications ?")
                                  .arg(points)});
        EXPECT_EQ(window->Documents().isEmpty(), answer != SaveAnswer::Cancel) << int(answer);
        EXPECT_EQ(QFileInfo::exists(points), answer == SaveAnswer::Save) << int(answer);
        // A cancelled close leaves the window open, so it is closed with Discard before the next
        // pass.
        if (answer == SaveAnswer::Cancel) {
            ui.answerSaveChanges(SaveAnswer::Discard);
            Action(QStringLiteral("&Fermer"))->trigger();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(AppTest, AnUnchangedDrawingClosesWithoutAQuestionAndTheWindowRemembersItsGeometry) {
    ASSERT_TRUE(window->OpenFile(LineDrawing(QStringLiteral("A.LCD"))));
    // Quitting closes every drawing and hides the window; an unchanged drawing raises no question.
    Action(QStringLiteral("&Quitter"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_TRUE(window->Documents().isEmpty());
    EXPECT_FALSE(window->isVisible());
    // The window geometry is stored in the settings under "Fenetre/geometrie".
    EXPECT_FALSE(QSettings().value(QStringLiteral("Fenetre/geometrie")).toByteArray().isEmpty());
}

TEST_F(AppTest, AModifiedSansNomDrawingWhoseSaveIsCancelledStaysOpen) {
    dossierAccepted = true;
    Action(QStringLiteral("&Nouveau"))->trigger();
    DocumentWindow* doc = window->ActiveDocument();
    ASSERT_TRUE(doc);
    // The file name property is set to "SansNom" and the drawing marked modified, so closing it
    // asks about saving.
    lcPropPutStr(doc->Drawing(), LC_PROP_DRW_FILENAME, QStringLiteral("SansNom"));
    lcPropPutBool(doc->Drawing(), LC_PROP_DRW_MODIFIED, true);
    ui.answerSaveChanges(SaveAnswer::Save);
    // An empty path answers the save dialog as cancelled, so the window stays open.
    ui.answerSaveFile({}, 1);
    Action(QStringLiteral("&Fermer"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Documents(), QList<DocumentWindow*>{doc});
}

TEST_F(AppTest, DroppedDrawingsAndPointsFilesOpenTheirDrawing) {
    const QString drawing = LineDrawing(QStringLiteral("Ligne.LCD"));
    // The PTS file shares the base name of Ligne.LCD, so dropping it opens that drawing.
    dir.write(QStringLiteral("Ligne.PTS"), "1,0,0,0\n");
    Drop(window.get(), dir.path(QStringLiteral("Ligne.PTS")));
    ASSERT_EQ(window->Documents().size(), 1);
    EXPECT_EQ(QFileInfo(window->ActiveDocument()->FileName()).fileName(),
              QStringLiteral("Ligne.LCD"));
    // A text file is refused and opens nothing.
    Drop(window.get(), dir.write(QStringLiteral("notes.txt"), "x"));
    EXPECT_EQ(window->Documents().size(), 1);
    // Dropping the drawing itself opens a second window.
    Drop(window.get(), drawing);
    EXPECT_EQ(window->Documents().size(), 2);
}

TEST_F(AppTest, EveryMenuEntryRuns) {
    const QString drawing = LineDrawing(QStringLiteral("A.LCD"));
    // While it lives, every modal dialog is rejected every 10 ms, so entries that open the import
    // and code windows return.
    const ModalCanceller cancelWindows;  // the import and code windows
    for (QAction* action : window->MenuActions()) {
        const QString text = action->text();
        if (text == QStringLiteral("&Quitter")) continue;  // its own test
        // An entry such as "&Fermer" may have closed the drawing, so it is reopened before the
        // next entry.
        if (window->Documents().isEmpty()) window->OpenFile(drawing);
        ui.clear();
        // Answers for a file dialog and a save dialog are queued in case the entry asks, and
        // cleared each pass.
        ui.answerFile(drawing);
        ui.answerSaveFile(dir.path(QStringLiteral("sous.LCD")), 1);
        action->trigger();
        QCoreApplication::processEvents();
        // Each entry must neither show kNotYet nor lack a tooltip.
        EXPECT_FALSE(ui.messages().contains(kNotYet)) << text.toStdString();
        EXPECT_FALSE(action->toolTip().isEmpty()) << text.toStdString();
    }
    ui.clear();
    Action(QStringLiteral("A Propos"))->trigger();
    // "A Propos" shows exactly one message.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("VOLTRACE\nVersion : 1.31.0  09/05/2015")});
}

TEST_F(AppTest, HelpOpensTheShippedHelpPageOrSaysItIsMissing) {
    QList<QUrl> opened;
    // The recording opener reports success and stands in for opening the URL, so the test can see
    // which page was asked for.
    window->SetUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    // The help page is taken from the folder of the built binaries.
    const QString page = QStringLiteral(VOLTRACE_BIN_DIR "/VOLTRACE.html");
    App().workspace.helpFile = page;
    QAction* help = Action(QStringLiteral("Aide"));
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    help->trigger();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    EXPECT_TRUE(ui.messages().isEmpty());

    // For a missing file nothing opens and the message names the path.
    App().workspace.helpFile = dir.path(QStringLiteral("absente.html"));
    help->trigger();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Aide introuvable : ") + App().workspace.helpFile});
}

TEST_F(AppTest, ArrangeLinesTheMinimisedDrawingsUpAlongTheBottom) {
    for (const char* name : {"A.LCD", "B.LCD", "C.LCD"})
        window->OpenFile(LineDrawing(QString::fromLatin1(name)));
    const QList<QMdiSubWindow*> subs = window->findChild<QMdiArea*>()->subWindowList();
    ASSERT_EQ(subs.size(), 3);
    // Cascading first gives every window a normal geometry.
    Action(QStringLiteral("&Cascade"))->trigger();
    // The first and third windows are minimised and scattered so arranging has to move them back.
    subs[0]->showMinimized();
    subs[2]->showMinimized();
    subs[0]->move(300, 10);
    subs[2]->move(40, 90);
    // The unminimised window must keep this geometry.
    const QRect normal = subs[1]->geometry();
    ASSERT_TRUE(subs[0]->isMinimized() && subs[2]->isMinimized());
    // Minimised windows are lined up from the left along the bottom of the viewport in list order:
    // the first at x 0, the third at the first's width. With a viewport 600 high and an icon 30
    // high, y is 570.
    Action(QStringLiteral("Tout ré&organiser"))->trigger();
    const int bottom = window->findChild<QMdiArea*>()->viewport()->height();
    EXPECT_EQ(subs[0]->geometry().topLeft(), QPoint(0, bottom - subs[0]->height()));
    EXPECT_EQ(subs[2]->geometry().topLeft(), QPoint(subs[0]->width(), bottom - subs[2]->height()));
    EXPECT_EQ(subs[1]->geometry(), normal);
}

TEST_F(AppTest, ProfileEntriesNeedThePointsOfTheDrawing) {
    const QString drawing = LineDrawing(QStringLiteral("A.LCD"));
    ASSERT_TRUE(window->OpenFile(drawing));
    // A drawing without a points store makes "Calcul" show only "Pas de points Topo".
    Action(QStringLiteral("Calcul"))->trigger();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Pas de points Topo")});

    // B.PTS holds one point with fields separated by "|", and B.LCD is opened beside it.
    dir.write(QStringLiteral("B.PTS"), "1|10|20|30|||||\n");
    const QString withPoints = LineDrawing(QStringLiteral("B.LCD"));
    DocumentWindow* doc = window->OpenFile(withPoints);
    ASSERT_TRUE(doc && doc->Points());
    EXPECT_EQ(doc->Points()->Count(), 1);
    // With points, the profile is chosen first; cancelling the choice shows nothing.
    ui.clear();
    // std::nullopt answers the profile choice as cancelled.
    ui.answerFields(std::nullopt);
    Action(QStringLiteral("Gestion"))->trigger();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(ui.allAnswersUsed());
    // The profile manager window stays hidden.
    EXPECT_FALSE(window->Profiles().Fenetre().isVisible());

    // Without a drawing the entries of the drawing do nothing.
    for (int open = 2; open > 0; --open) {
        Action(QStringLiteral("&Fermer"))->trigger();
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(window->Documents().isEmpty());
    ui.clear();
    // With no drawing open these entries show no message; "Importer " keeps its trailing space.
    for (const char* text : {"Calcul", "Importer ", "Saisie Axe"})
        Action(QString::fromUtf8(text))->trigger();
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(AppTest, GeometryEntriesStartTheConstructions) {
    ASSERT_TRUE(window->OpenFile(LineDrawing(QStringLiteral("A.LCD"))));
    QListWidget* list = window->GeometryList();
    // The geometry list has seven entries, the first being "Place un point".
    ASSERT_EQ(list->count(), 7);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Place un point"));
    // Clicking the third entry starts its construction without any message.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(AppTest, CtrlZAndCtrlYUndoAndRedoTheLastChange) {
    DocumentWindow* doc = window->OpenFile(LineDrawing(QStringLiteral("A.LCD")));
    ASSERT_TRUE(doc);
    const lcHandle drw = doc->Drawing();
    // Marks before and after the line make one undo step cover exactly that line.
    lcDrwUndoMark(drw);
    const lcHandle line = lcBlockAddLine(lcPropGetHandle(drw, LC_PROP_DRW_BLOCK), 5, 0, 5, 10);
    lcDrwUndoMark(drw);
    // The window must be active for its keyboard shortcuts to receive the keys.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Ctrl+Z marks the line erased, and Ctrl+Y clears the mark.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(lcPropGetBool(line, LC_PROP_ENT_ERASED));
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(lcPropGetBool(line, LC_PROP_ENT_ERASED));
    // The menu entries run the same commands.
    Action(QStringLiteral("Annuler"))->trigger();
    EXPECT_TRUE(lcPropGetBool(line, LC_PROP_ENT_ERASED));
    Action(QStringLiteral("Rétablir"))->trigger();
    EXPECT_FALSE(lcPropGetBool(line, LC_PROP_ENT_ERASED));
}
