// The points of a drawing with real widgets: crosses painted over the drawing, the point
// under the mouse, the point dialog on a double click, the point window, the import window
// and the code window.
#include "AppFixture.h"
#include "FindButton.h"
#include "ModalWidgets.h"

#include "drawing/CentXData.h"
#include "drawing/CvecObjects.h"
#include "gui/CodeWindow.h"
#include "gui/ImportCorrectionPages.h"
#include "gui/ImportWindow.h"
#include "gui/PointWindow.h"
#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "topo/Ctopo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace {

/// Types text into a cell of a table view through its editor.
void TypeInCell(QTableView* table, int row, int column, const QString& text) {
    // Clicks the cell to make it current, opens its editor with F2, then replaces its whole text
    // and commits with Return.
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::keyClick(table, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    // Only a visible line edit counts, so an editor left hidden in the viewport is skipped; the
    // last visible one wins.
    for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_TRUE(editor);
    // Ctrl+A selects the editor's text, so the typed text replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits the editor's data queued
}

/// Triggers the entry of that text in the next pop-up menu.
void ChooseInPopupMenu(const QString& text) {
    // The timer polls every 10 ms until a pop-up menu is up, because the menu is opened later by a
    // click that then blocks in the menu's loop, so call this before that click.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        // Stops and deletes itself once a menu is found, so it acts on one menu only.
        timer->stop();
        timer->deleteLater();
        // Every entry with exactly that text is triggered, then the menu is closed so the blocking
        // click returns.
        for (QAction* action : menu->actions())
            if (action->text() == text) action->trigger();
        menu->close();
    });
    timer->start(10);
}

}  // namespace

class TopoWindowsTest : public AppTest {
protected:
    void SetUp() override {
        // The general folder is set before the base SetUp, so everything it builds sees the test's
        // temporary folder.
        context.context().workspace.generalFolder = dir.path();
        AppTest::SetUp();
    }

    /// A drawing whose points file holds points 1 (2, 3) and 2 (8, 6) with code 1 "12".
    DocumentWindow* OpenWithPoints() {
        // The code table has a header line and one entry: code number 12, short name AR, comment
        // Arbre.
        dir.write(QStringLiteral("Standard.CD1"), "No,Code,Commentaires\r\n,12,AR,Arbre\r\n");
        // Each points line starts number|X|Y|Z, and the next field of point 2 holds its code, 12.
        dir.write(QStringLiteral("P.PTS"), "1|2|3|30|||||\r\n2|8|6|40|12||||\r\n");
        DocumentWindow* doc = window->OpenFile(LineDrawing(QStringLiteral("P.LCD")));
        EXPECT_TRUE(doc && doc->Points());
        return doc;
    }
    static QWidget* View(DocumentWindow* doc) { return lcWndGetWidget(doc->Window()); }
    static QPoint Pixel(DocumentWindow* doc, double x, double y) {
        int px = 0, py = 0;
        // Converts drawing coordinates to view pixels, so the tests hit the points wherever the
        // view is zoomed.
        lcWndCoordFromDrw(doc->Window(), x, y, &px, &py);
        return {px, py};
    }
    /// True when the four arms of a cross are dark around the pixel.
    static bool CrossAt(const QImage& image, QPoint p) {
        // A cross counts as present when the four pixels 4 px out from the centre all have a
        // lightness of 100 or less; one lighter pixel means there is none.
        for (const QPoint arm : {QPoint(-4, 0), QPoint(4, 0), QPoint(0, -4), QPoint(0, 4)})
            if (image.pixelColor(p + arm).lightness() > 100) return false;
        return true;
    }
    // The point under the mouse is reported as the main window's status message.
    QString PointStatus() const { return window->statusBar()->currentMessage(); }
};

TEST_F(TopoWindowsTest, CrossesAppearWhereThePointsAreUnlessTheirCodeIsHidden) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    QImage image = View(doc)->grab().toImage();
    EXPECT_TRUE(CrossAt(image, Pixel(doc, 2, 3)));
    EXPECT_TRUE(CrossAt(image, Pixel(doc, 8, 6)));
    // (5, 1) holds no point, so no cross is painted there.
    EXPECT_FALSE(CrossAt(image, Pixel(doc, 5, 1)));

    // Hiding code 12 of table 1 hides point 2, which carries it.
    doc->Points()->Codes(1).FindCode(QStringLiteral("12"))->SetVisible(false);
    image = View(doc)->grab().toImage();
    EXPECT_TRUE(CrossAt(image, Pixel(doc, 2, 3)));
    EXPECT_FALSE(CrossAt(image, Pixel(doc, 8, 6)));
    QTest::mouseMove(View(doc), Pixel(doc, 8, 6));
    // A hidden point is not picked under the mouse either.
    EXPECT_EQ(PointStatus(), QString());
}

TEST_F(TopoWindowsTest, TheMouseShowsAndSnapsToThePointUnderIt) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    const lcHandle view = lcPropGetHandle(doc->Window(), LC_PROP_WND_VIEW);
    // With object snapping off, a point one pixel away is still found.
    lcPropPutBool(view, LC_PROP_VIEW_OSNAP, false);
    QTest::mouseMove(View(doc), Pixel(doc, 2, 3) + QPoint(1, 0));
    EXPECT_EQ(PointStatus(), QStringLiteral("POINT : 1"));
    QTest::mouseMove(View(doc), Pixel(doc, 5, 1));
    EXPECT_EQ(PointStatus(), QString());

    lcPropPutBool(view, LC_PROP_VIEW_OSNAP, true);
    QTest::mouseMove(View(doc), Pixel(doc, 8, 6) + QPoint(1, 1));
    // With snapping on, the status has an x before the point's name.
    EXPECT_EQ(PointStatus(), QStringLiteral("xPOINT : 2"));
    // The cursor read-out shows the point's own coordinates.
    QStringList labels;
    for (QLabel* label : window->statusBar()->findChildren<QLabel*>()) labels << label->text();
    // The read-out gives the point's exact 8, 6, not the drawing coordinates of the pixel one off.
    EXPECT_TRUE(labels.contains(QStringLiteral("8.000   6.000"))) << labels.join('|').toStdString();
}

TEST_F(TopoWindowsTest, DoubleClickEditsThePointInItsDialog) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    QString title;
    // The handler is registered before the double click that opens the dialog named PointDialog.
    WhenModal<QDialog>(QStringLiteral("PointDialog"), [&title](QDialog* dialog) {
        title = dialog->windowTitle();
        auto* z = dialog->findChild<QLineEdit*>(QStringLiteral("Z"));
        auto* number = dialog->findChild<QLineEdit*>(QStringLiteral("No"));
        number->setText(QStringLiteral("B7"));
        z->selectAll();
        QTest::keyClicks(z, QStringLiteral("99.5"));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    QTest::mouseMove(View(doc), Pixel(doc, 2, 3));
    // The move puts the point under the mouse first, then the double click opens its dialog.
    QTest::mouseDClick(View(doc), Qt::LeftButton, {}, Pixel(doc, 2, 3));
    EXPECT_EQ(title, QStringLiteral("MODIFICATION DU POINT"));
    const gPoint* point = doc->Points()->FindByName(QStringLiteral("B7"));
    ASSERT_TRUE(point);
    EXPECT_EQ(point->Z, 99.5);
    // Renaming takes the old number away.
    EXPECT_EQ(doc->Points()->FindByName(QStringLiteral("1")), nullptr);

    // A number taken keeps the dialog open; "Supprimer" removes the point without asking.
    bool stillOpen = false;
    WhenModal<QDialog>(QStringLiteral("PointDialog"), [&stillOpen](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("No"))->setText(QStringLiteral("B7"));
        QDialogButtonBox* buttons = dialog->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // B7 is already used, so Ok reports it and leaves the dialog open.
        stillOpen = dialog->isVisible();
        QTest::mouseClick(Button(dialog, QStringLiteral("Supprimer")), Qt::LeftButton);
    });
    QTest::mouseMove(View(doc), Pixel(doc, 8, 6));
    QTest::mouseDClick(View(doc), Qt::LeftButton, {}, Pixel(doc, 8, 6));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Ce Numero existe déjà")});
    // Point 2 is gone, and no confirmation was asked.
    EXPECT_EQ(doc->Points()->FindByName(QStringLiteral("2")), nullptr);
    EXPECT_EQ(doc->Points()->Count(), 1);
    EXPECT_TRUE(ui.questions().isEmpty());
}

TEST_F(TopoWindowsTest, ThePointWindowEditsTheStore) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    Action(QStringLiteral("Gestion des points"))->trigger();
    auto* points = window->findChild<PointWindow*>();
    ASSERT_TRUE(points && points->isVisible());
    // The window is titled with the store's points file.
    EXPECT_EQ(points->windowTitle(), doc->Points()->PointsFile);
    QTableView* table = points->Table();
    ASSERT_EQ(table->model()->rowCount(), 3);

    // Renaming in the first row renames the point, and edited is used for the checks that follow.
    TypeInCell(table, 0, PointTableModel::ColNo, QStringLiteral("P9"));
    TypeInCell(table, 0, PointTableModel::ColZ, QStringLiteral("123.4"));
    const gPoint* edited = doc->Points()->FindByName(QStringLiteral("P9"));
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->Z, 123.4);
    // A number already used is refused with a status message, and that row's point keeps its name
    // 2.
    TypeInCell(table, 1, PointTableModel::ColNo, QStringLiteral("P9"));
    EXPECT_EQ(points->Status()->currentMessage(), QStringLiteral("Numero existant"));
    EXPECT_TRUE(doc->Points()->FindByName(QStringLiteral("2")));

    // The code columns offer the entries of their table; the entry's number is the code.
    const QModelIndex code = table->model()->index(0, PointTableModel::ColCode1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(code).center());
    QTest::keyClick(table, Qt::Key_F2);
    auto* choices = table->viewport()->findChild<QComboBox*>(QStringLiteral("CodeChoices"));
    ASSERT_TRUE(choices);
    // Entries read as code number, dash and comment, and only the number, 12, is stored in the
    // point's field 2.
    choices->setCurrentIndex(choices->findText(QStringLiteral("12 - Arbre")));
    QTest::keyClick(choices, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(edited->Field(2), QStringLiteral("12"));

    // "Vers No " finds a row; the delete key removes it once confirmed.
    QTest::keyClicks(points->FindField(), QStringLiteral("2"));
    // Typing 2 into the find field made row 1, the point numbered 2, current.
    EXPECT_EQ(table->currentIndex().row(), 1);
    ui.answerYesNo(kYes);
    // Delete asks once and, on yes, removes the row's point, leaving only P9.
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(doc->Points()->Count(), 1);
    EXPECT_EQ(ui.questions(), QStringList{QStringLiteral("On Supprime ce point ?")});

    // "Visu" shows the print list of the table.
    QTabBar* tabs = points->Pages()->tabBar();
    // Tab 1 is the Visu page.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QTableWidget* print = points->PrintView();
    ASSERT_EQ(print->rowCount(), 7);
    EXPECT_EQ(print->item(0, 0)->text(), QStringLiteral("LISTE DES POINTS TOPOGRAPHIQUES"));
    // The title spans all nine columns, and row 6 holds the first point, P9.
    EXPECT_EQ(print->columnSpan(0, 0), 9);
    EXPECT_EQ(print->item(6, 0)->text(), QStringLiteral("P9"));

    // "Limites" draws the extent and tells it.
    QTest::mouseClick(Button(points, QStringLiteral("Limites")), Qt::LeftButton);
    // Only P9 remains, at X 2, so both X bounds read 2.000; only the first line of the message is
    // checked.
    EXPECT_TRUE(points->Extent().Rectangle());
    EXPECT_EQ(ui.messages().value(0).section(u'\n', 0, 0),
              QStringLiteral("X mini : 2.000  X Maxi : 2.000"));

    // The point window goes with its drawing.
    ui.answerYesNo(kNo);
    Action(QStringLiteral("&Fermer"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Documents().isEmpty());
    EXPECT_FALSE(points->isVisible());
}

TEST_F(TopoWindowsTest, ACsvFileIsImportedThroughTheImportWindow) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    // The file has semicolon-separated rows number;X;Y;Z for points 10 and 11.
    const QString csv = dir.write(QStringLiteral("survey.csv"), "10;4;5;50\r\n11;6;7;60\r\n");
    ui.answerFile(csv);
    // Choice 0 empties the store first, so only the imported points remain.
    ui.answerChoice(0);  // "Vider le fichier"
    int rows = 0;
    // The cutting dialog comes first, and its handler registers the import window's, which opens
    // after OK.
    WhenModal<QDialog>(QStringLiteral("TextCuttingDialog"), [&rows](QDialog* cutting) {
        QTest::mouseClick(Button(cutting, QStringLiteral("OK")), Qt::LeftButton);
        WhenModal<ImportWindow>(QStringLiteral("ImportWindow"), [&rows](ImportWindow* w) {
            rows = w->Table().Rows();
            // The column menu of the fourth column makes it the code column, then the
            // altitude column again.
            for (const char* nature : {"Code 1", "Z"}) {
                // The click on header section 3, the fourth column, opens the menu this queues a
                // choice for; Title(4) then reads the entry name without its space.
                ChooseInPopupMenu(QString::fromUtf8(nature));
                QHeaderView* header = w->View()->horizontalHeader();
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(3) + 5, 5));
                EXPECT_EQ(w->Table().Title(4), QString::fromUtf8(nature).remove(u' '));
            }
            // Point 10 as a control point whose true altitude is 50.2: every Z rises by 0.2.
            QTableView* view = w->View();
            const QPoint first = view->visualRect(view->model()->index(0, 1)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first);
            // The double click on point 10's row opens the correction pages for it.
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, first);
            ImportCorrectionPages* pages = w->Corrections();
            auto* zTable = pages->currentWidget()->findChild<QTableView*>();
            // The true altitude goes in column 2 of the first row, and ==> then gives the shift
            // 50.2 − 50 = 0.200.
            TypeInCell(zTable, 0, 2, QStringLiteral("50.2"));
            QTest::mouseClick(Button(pages->currentWidget(), QStringLiteral("==>")),
                              Qt::LeftButton);
            EXPECT_EQ(pages->currentWidget()->findChild<QLineEdit*>("ZValide")->text(), "0.200");
            QTest::mouseClick(Button(pages->currentWidget(), QStringLiteral("OK")), Qt::LeftButton);
            QTest::mouseClick(Button(w, QStringLiteral("OK")), Qt::LeftButton);
        });
    });
    Action(QStringLiteral("Importer "))->trigger();
    EXPECT_EQ(rows, 2);
    cTopo* store = doc->Points();
    ASSERT_EQ(store->Count(), 2);
    // The shift applies to every imported point: 60 + 0.2 = 60.2 for point 11.
    EXPECT_DOUBLE_EQ(store->FindByName(QStringLiteral("11"))->Z, 60.2);
    auto* points = window->findChild<PointWindow*>();
    ASSERT_TRUE(points && points->isVisible());
    EXPECT_EQ(points->Table()->model()->rowCount(), 3);
    // The store is written back, with point 10 first at Z 50.2.
    EXPECT_TRUE(dir.read(QStringLiteral("P.PTS")).startsWith("10|4|5|50.2"));
}

TEST_F(TopoWindowsTest, OkAfterACancelledFileChoiceKeepsThePoints) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    const QByteArray before = dir.read(QStringLiteral("P.PTS"));
    // An empty file name is the cancelled choice.
    ui.answerFile(QString());  // the file choice cancelled
    WhenModal<ImportWindow>(QStringLiteral("ImportWindow"), [](ImportWindow* w) {
        // With no rows, OK reports the message checked below and keeps the window open, so reject
        // closes it.
        QTest::mouseClick(Button(w, QStringLiteral("OK")), Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());  // nothing to integrate: the window stays
        w->reject();
    });
    Action(QStringLiteral("Importer "))->trigger();
    EXPECT_TRUE(ui.messages().contains(QStringLiteral("Aucun point à intégrer\nrangée 1 : X vide")))
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(doc->Points()->Count(), 2);
    // The points file is left byte for byte as it was.
    EXPECT_EQ(dir.read(QStringLiteral("P.PTS")), before);
}

TEST_F(TopoWindowsTest, TheCuttingDialogStartsWithAnEmptySeparator) {
    WhenModal<QDialog>(QStringLiteral("TextCuttingDialog"), [](QDialog* cutting) {
        const auto fields = cutting->findChildren<QLineEdit*>();
        ASSERT_FALSE(fields.isEmpty());
        EXPECT_EQ(fields.first()->text(), QString());
        cutting->reject();
    });
    // A rejected cutting dialog gives nullopt.
    EXPECT_EQ(AskTextCutting(nullptr), std::nullopt);
}

TEST_F(TopoWindowsTest, TheCodeWindowEditsAChosenTable) {
    ASSERT_TRUE(OpenWithPoints());
    bool enabledFirst = true;
    QString firstCode, status;
    WhenModal<CodeWindow>(QStringLiteral("CodeWindow"), [&](CodeWindow* w) {
        // The table is disabled until a code type is chosen, and Down in the type choice picks the
        // first.
        enabledFirst = w->Table()->isEnabled();
        w->TypeChoice()->setFocus();
        QTest::keyClick(w->TypeChoice(), Qt::Key_Down);
        firstCode = w->Table()->model()->index(0, CodeGrid::ColCode).data().toString();
        TypeInCell(w->Table(), 0, CodeGrid::ColCode, QStringLiteral("AR"));
        // A new row 1 is given the code already in row 0, which raises the warning.
        w->Model().Grid().insertRows(1, 1);
        TypeInCell(w->Table(), 1, CodeGrid::ColCode, QStringLiteral("AR"));
        status = w->Status()->text();
        // Annuler leaves without keeping the edits.
        QTest::mouseClick(Button(w, QStringLiteral("Annuler")), Qt::LeftButton);
    });
    Action(QStringLiteral("Codes"))->trigger();
    EXPECT_FALSE(enabledFirst);
    EXPECT_EQ(firstCode, QStringLiteral("AR"));
    EXPECT_EQ(status, QStringLiteral("ATTENTION : ce Code est déjà donné"));
}

TEST_F(TopoWindowsTest, LabelsFollowAPointEntityMarkedTop) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    // The entities are added to the block of the drawing's view.
    const lcHandle model = lcPropGetHandle(FindView(doc->Drawing()), LC_PROP_VIEW_BLOCK);
    const lcHandle point = lcBlockAddPoint(model, 1, 1);
    const lcHandle number = lcBlockAddTextWin2(model, QStringLiteral("1"), 1, 1, 0, 10, 1, 0);
    const lcHandle stray = lcBlockAddTextWin2(model, QStringLiteral("x"), 1, 1, 0, 10, 1, 0);
    cXData data;
    // TOP marks the point, and MAT names the text entity that follows it by its entity id.
    data.Set(QStringLiteral("TOP"), QStringLiteral("1"));
    data.Set(QStringLiteral("MAT"), QString::number(lcPropGetInt(number, LC_PROP_ENT_ID)));
    lcPropPutStr(point, LC_PROP_ENT_XDATA, data.Text());
    lcPropPutFloat(point, LC_PROP_POINT_X, 7);
    // Moving the marked point to X 7 moves its text with it, while the unnamed text stays at 1.
    EXPECT_EQ(lcPropGetFloat(number, LC_PROP_TEXTW_X), 7);
    EXPECT_EQ(lcPropGetFloat(stray, LC_PROP_TEXTW_X), 1);
    // A point without the mark leads nothing.
    lcPropPutStr(point, LC_PROP_ENT_XDATA, QString());
    lcPropPutFloat(point, LC_PROP_POINT_X, 9);
    // Without the mark, the text stays at 7 when the point moves to 9.
    EXPECT_EQ(lcPropGetFloat(number, LC_PROP_TEXTW_X), 7);
}

TEST_F(TopoWindowsTest, AConstructedPointIsCompletedInThePointDialogAndOfferedOnClose) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    QString title;
    // The dialog opens once the command below places the point, and the handler fills number, Z,
    // code 1 and comment.
    WhenModal<QDialog>(QStringLiteral("PointDialog"), [&title](QDialog* dialog) {
        title = dialog->windowTitle();
        dialog->findChild<QLineEdit*>(QStringLiteral("No"))->setText(QStringLiteral("C1"));
        dialog->findChild<QLineEdit*>(QStringLiteral("Z"))->setText(QStringLiteral("4.5"));
        dialog->findChild<QComboBox*>(QStringLiteral("Code1"))->setEditText(QStringLiteral("12"));
        dialog->findChild<QLineEdit*>(QStringLiteral("Comment"))->setText(QStringLiteral("Borne"));
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    auto* entries = window->findChild<QListWidget*>();
    ASSERT_TRUE(entries);
    const QListWidgetItem* place =
        entries->findItems(QStringLiteral("Place un point"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(place);
    // Picking "Place un point" in the command list starts the command.
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                      entries->visualItemRect(place).center());
    auto* line = window->findChildren<lcw::CommandLine*>().value(0);
    ASSERT_TRUE(line);
    // The command line takes X and Y as "12,7".
    line->input()->setText(QStringLiteral("12,7"));
    QTest::keyClick(line->input(), Qt::Key_Return);

    EXPECT_FALSE(title.isEmpty());
    const gPoint* point = doc->Points()->FindByName(QStringLiteral("C1"));
    ASSERT_TRUE(point);
    EXPECT_EQ(point->X(), 12);
    EXPECT_EQ(point->Y(), 7);
    EXPECT_EQ(point->Z, 4.5);
    EXPECT_EQ(point->Field(2), QStringLiteral("12"));
    EXPECT_EQ(point->Field(5), QStringLiteral("Borne"));
    // The store is marked modified, and closing with Save below writes it.
    EXPECT_TRUE(doc->Points()->IsModified());

    ui.answerSaveChanges(SaveAnswer::Save);
    Action(QStringLiteral("&Fermer"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Documents().isEmpty());
    const QByteArray saved = dir.read(QStringLiteral("P.PTS"));
    // The saved file holds the new point's number and comment.
    EXPECT_TRUE(saved.contains("C1|") && saved.contains("|Borne")) << saved.constData();
}
