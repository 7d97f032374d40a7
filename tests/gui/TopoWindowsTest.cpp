// The points of a drawing with real widgets: crosses painted over the drawing, the point
// under the mouse, the point dialog on a double click, the point window, the import window
// and the code window.
#include "AppFixture.h"
#include "ModalWidgets.h"

#include "gui/CodeWindow.h"
#include "gui/ImportWindow.h"
#include "gui/PointWindow.h"
#include "topo/Ctopo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

namespace {

QPushButton* Button(QWidget* parent, const QString& text) {
    for (QPushButton* b : parent->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

/// Types text into a cell of a table view through its editor.
void TypeInCell(QTableView* table, int row, int column, const QString& text) {
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    const QPoint at = table->visualRect(index).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::keyClick(table, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : table->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits the editor's data queued
}

}  // namespace

class TopoWindowsTest : public AppTest {
protected:
    void SetUp() override {
        context.context().workspace.generalFolder = dir.path();
        AppTest::SetUp();
    }

    /// A drawing whose points file holds points 1 (2, 3) and 2 (8, 6) with code 1 "12".
    DocumentWindow* OpenWithPoints() {
        dir.write(QStringLiteral("Standard.CD1"), "No,Code,Commentaires\r\n,12,AR,Arbre\r\n");
        dir.write(QStringLiteral("P.PTS"), "1|2|3|30|||||\r\n2|8|6|40|12||||\r\n");
        DocumentWindow* doc = window->OpenFile(LineDrawing(QStringLiteral("P.LCD")));
        EXPECT_TRUE(doc && doc->Points());
        return doc;
    }
    static QWidget* View(DocumentWindow* doc) { return lcWndGetWidget(doc->Window()); }
    static QPoint Pixel(DocumentWindow* doc, double x, double y) {
        int px = 0, py = 0;
        lcWndCoordFromDrw(doc->Window(), x, y, &px, &py);
        return {px, py};
    }
    /// True when the four arms of a cross are dark around the pixel.
    static bool CrossAt(const QImage& image, QPoint p) {
        for (const QPoint arm : {QPoint(-4, 0), QPoint(4, 0), QPoint(0, -4), QPoint(0, 4)})
            if (image.pixelColor(p + arm).lightness() > 100) return false;
        return true;
    }
    QString PointStatus() const { return window->statusBar()->currentMessage(); }
};

TEST_F(TopoWindowsTest, CrossesAppearWhereThePointsAreUnlessTheirCodeIsHidden) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    QImage image = View(doc)->grab().toImage();
    EXPECT_TRUE(CrossAt(image, Pixel(doc, 2, 3)));
    EXPECT_TRUE(CrossAt(image, Pixel(doc, 8, 6)));
    EXPECT_FALSE(CrossAt(image, Pixel(doc, 5, 1)));

    doc->Points()->Codes(1).FindCode(QStringLiteral("12"))->SetVisible(false);
    image = View(doc)->grab().toImage();
    EXPECT_TRUE(CrossAt(image, Pixel(doc, 2, 3)));
    EXPECT_FALSE(CrossAt(image, Pixel(doc, 8, 6)));
    QTest::mouseMove(View(doc), Pixel(doc, 8, 6));
    EXPECT_EQ(PointStatus(), QString());
}

TEST_F(TopoWindowsTest, TheMouseShowsAndSnapsToThePointUnderIt) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    const lcHandle view = lcPropGetHandle(doc->Window(), LC_PROP_WND_VIEW);
    lcPropPutBool(view, LC_PROP_VIEW_OSNAP, false);
    QTest::mouseMove(View(doc), Pixel(doc, 2, 3) + QPoint(1, 0));
    EXPECT_EQ(PointStatus(), QStringLiteral("POINT : 1"));
    QTest::mouseMove(View(doc), Pixel(doc, 5, 1));
    EXPECT_EQ(PointStatus(), QString());

    lcPropPutBool(view, LC_PROP_VIEW_OSNAP, true);
    QTest::mouseMove(View(doc), Pixel(doc, 8, 6) + QPoint(1, 1));
    EXPECT_EQ(PointStatus(), QStringLiteral("xPOINT : 2"));
    // The cursor read-out shows the point's own coordinates.
    QStringList labels;
    for (QLabel* label : window->statusBar()->findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("8.000   6.000"))) << labels.join('|').toStdString();
}

TEST_F(TopoWindowsTest, DoubleClickEditsThePointInItsDialog) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    QString title;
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
    QTest::mouseDClick(View(doc), Qt::LeftButton, {}, Pixel(doc, 2, 3));
    EXPECT_EQ(title, QStringLiteral("MODIFICATION DU POINT"));
    const gPoint* point = doc->Points()->FindByName(QStringLiteral("B7"));
    ASSERT_TRUE(point);
    EXPECT_EQ(point->Z, 99.5);
    EXPECT_EQ(doc->Points()->FindByName(QStringLiteral("1")), nullptr);
}

TEST_F(TopoWindowsTest, ThePointWindowEditsTheStore) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    Action(QStringLiteral("Gestion des points"))->trigger();
    auto* points = window->findChild<PointWindow*>();
    ASSERT_TRUE(points && points->isVisible());
    EXPECT_EQ(points->windowTitle(), doc->Points()->PointsFile);
    QTableView* table = points->Table();
    ASSERT_EQ(table->model()->rowCount(), 3);

    TypeInCell(table, 0, PointTableModel::ColNo, QStringLiteral("P9"));
    TypeInCell(table, 0, PointTableModel::ColZ, QStringLiteral("123.4"));
    const gPoint* edited = doc->Points()->FindByName(QStringLiteral("P9"));
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->Z, 123.4);
    TypeInCell(table, 1, PointTableModel::ColNo, QStringLiteral("P9"));
    EXPECT_EQ(points->Status()->currentMessage(), QStringLiteral("Numero existant"));
    EXPECT_TRUE(doc->Points()->FindByName(QStringLiteral("2")));

    // "Vers No " finds a row; the delete key removes it once confirmed.
    QTest::keyClicks(points->FindField(), QStringLiteral("2"));
    EXPECT_EQ(table->currentIndex().row(), 1);
    ui.answerYesNo(kYes);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(doc->Points()->Count(), 1);
    EXPECT_EQ(ui.questions(), QStringList{QStringLiteral("On Supprime ce point ?")});

    // "Limites" draws the extent and tells it.
    QTest::mouseClick(Button(points, QStringLiteral("Limites")), Qt::LeftButton);
    EXPECT_TRUE(points->Extent().Rectangle());
    EXPECT_EQ(ui.messages().value(0).section(u'\n', 0, 0),
              QStringLiteral("X mini : 2.000  X Maxi : 2.000"));
}

TEST_F(TopoWindowsTest, ACsvFileIsImportedThroughTheImportWindow) {
    DocumentWindow* doc = OpenWithPoints();
    ASSERT_TRUE(doc);
    const QString csv = dir.write(QStringLiteral("survey.csv"), "10;4;5;50\r\n11;6;7;60\r\n");
    ui.answerFile(csv);
    ui.answerChoice(0);  // "Vider le fichier"
    int rows = 0;
    WhenModal<QDialog>(QStringLiteral("TextCuttingDialog"), [&rows](QDialog* cutting) {
        QTest::mouseClick(Button(cutting, QStringLiteral("OK")), Qt::LeftButton);
        WhenModal<ImportWindow>(QStringLiteral("ImportWindow"), [&rows](ImportWindow* w) {
            rows = w->Table().Rows();
            QTest::mouseClick(Button(w, QStringLiteral("OK")), Qt::LeftButton);
        });
    });
    Action(QStringLiteral("Importer "))->trigger();
    EXPECT_EQ(rows, 2);
    cTopo* store = doc->Points();
    ASSERT_EQ(store->Count(), 2);
    EXPECT_EQ(store->FindByName(QStringLiteral("11"))->Z, 60);
    auto* points = window->findChild<PointWindow*>();
    ASSERT_TRUE(points && points->isVisible());
    EXPECT_EQ(points->Table()->model()->rowCount(), 3);
    EXPECT_TRUE(dir.read(QStringLiteral("P.PTS")).startsWith("10|4|5|50"));
}

TEST_F(TopoWindowsTest, TheCodeWindowEditsAChosenTable) {
    ASSERT_TRUE(OpenWithPoints());
    bool enabledFirst = true;
    QString firstCode, status;
    WhenModal<CodeWindow>(QStringLiteral("CodeWindow"), [&](CodeWindow* w) {
        enabledFirst = w->Table()->isEnabled();
        w->TypeChoice()->setFocus();
        QTest::keyClick(w->TypeChoice(), Qt::Key_Down);
        firstCode = w->Table()->model()->index(0, CodeGrid::ColCode).data().toString();
        TypeInCell(w->Table(), 0, CodeGrid::ColCode, QStringLiteral("AR"));
        w->Model().Grid().insertRows(1, 1);
        TypeInCell(w->Table(), 1, CodeGrid::ColCode, QStringLiteral("AR"));
        status = w->Status()->text();
        QTest::mouseClick(Button(w, QStringLiteral("Annuler")), Qt::LeftButton);
    });
    Action(QStringLiteral("Codes"))->trigger();
    EXPECT_FALSE(enabledFirst);
    EXPECT_EQ(firstCode, QStringLiteral("AR"));
    EXPECT_EQ(status, QStringLiteral("ATTENTION : ce Code est déjà donné"));
}
