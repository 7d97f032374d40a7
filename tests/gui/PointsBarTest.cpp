// The tool bar "POINTS TOPO" with real widgets: its panels show and change the display
// settings of the current drawing's points, keep heights, decimals and colours in the
// settings file, and filter the codes.
#include "AppFixture.h"

#include "app/Settings.h"
#include "gui/PointsBar.h"
#include "gui/ToolPanel.h"
#include "topo/Ctopo.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace {

class PointsBarTest : public AppTest {
protected:
    // The general folder is pointed at the test folder before AppTest::SetUp runs, so that setup
    // already sees it; OpenWithCodes writes its code table there.
    void SetUp() override {
        context.context().workspace.generalFolder = dir.path();
        AppTest::SetUp();
    }
    PointsBar* Bar() const {
        // The points bar is the global tool bar kPoints.
        return static_cast<PointsBar*>(window->Global().ToolBar(TFGlobal::kPoints));
    }
    /// A drawing with its points store and a code table 1 of two codes.
    cTopo* OpenWithCodes() {
        // The code table is written before the drawing opens, so its store reads both codes.
        dir.write(QStringLiteral("Standard.CD1"),
                  "No,Code,Commentaires\r\n,12,AR,Arbre\r\n,13,PO,Poteau\r\n");
        DocumentWindow* doc = window->OpenFile(LineDrawing(QStringLiteral("P.LCD")));
        // EXPECT is used because a function returning a value cannot use ASSERT; callers get null
        // on failure.
        EXPECT_TRUE(doc && doc->Points());
        return doc ? doc->Points() : nullptr;
    }
    template <typename Panel>
    Panel* Open(QToolButton* button) const {
        // qobject_cast yields null when no panel opened or the panel is of another type.
        QTest::mouseClick(button, Qt::LeftButton);
        return qobject_cast<Panel*>(Bar()->Panel());
    }
    static int Ini(const char* section, const char* key) {
        // Reads an integer from the settings, defaulting to -1, so -1 means the key is absent.
        return LitEntier(QString::fromLatin1(section), QString::fromLatin1(key), -1);
    }
};

}  // namespace

TEST_F(PointsBarTest, NothingOpensWithoutPoints) {
    QTest::mouseClick(Bar()->ViewButton(), Qt::LeftButton);
    QTest::mouseClick(Bar()->OptionsButton(), Qt::LeftButton);
    // Without a drawing neither button opens a panel.
    EXPECT_EQ(Bar()->Panel(), nullptr);
}

TEST_F(PointsBarTest, ViewSwitchesAndDecimalsChangeTheDisplay) {
    cTopo* store = OpenWithCodes();
    ASSERT_TRUE(store);
    // Altitude labels are switched on before the panel opens, so the checks prove the panel
    // reflects the store.
    store->Display.showLabel[kLabelAltitude] = true;
    auto* panel = Open<PointsViewPanel>(Bar()->ViewButton());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    // Each case pairs a switch index with the store flag it controls.
    const struct {
        int box;
        bool* shown;
    } cases[] = {{0, &store->Display.showPoints},
                 {1, &store->Display.showLabel[kLabelNumber]},
                 {2, &store->Display.showLabel[kLabelAltitude]},
                 {3, &store->Display.showLabel[kLabelCode1]},
                 {4, &store->Display.showLabel[kLabelCode2]},
                 {5, &store->Display.showLabel[kLabelCode3]}};
    for (const auto& c : cases) {
        QCheckBox* box = panel->Switch(c.box);
        const bool before = *c.shown;
        EXPECT_EQ(box->isChecked(), before) << c.box;
        // A click at x 8, near the box's left edge, hits the check indicator rather than the
        // caption.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        EXPECT_EQ(*c.shown, !before) << c.box;
    }
    panel->Decimals()->setFocus();
    // One step up gives 3 decimals, written at once to the settings under ALT/NbDec.
    QTest::keyClick(panel->Decimals(), Qt::Key_Up);
    EXPECT_EQ(store->Display.altitudeDecimals, 3);
    EXPECT_EQ(Ini("ALT", "NbDec"), 3);
    EXPECT_EQ(Ini("MAT", "HautPix"), 15);
}

TEST_F(PointsBarTest, TheCodeFilterHidesTheUncheckedCodes) {
    cTopo* store = OpenWithCodes();
    ASSERT_TRUE(store);
    auto* panel = Open<PointsViewPanel>(Bar()->ViewButton());
    ASSERT_TRUE(panel);
    QListWidget* list = panel->Codes();
    ASSERT_EQ(list->count(), store->Codes(1).Count());
    ASSERT_GE(list->count(), 2);
    const cUnCode* first = store->Codes(1).Entry(0);
    // Each row joins number, code and comment with two spaces between them.
    EXPECT_EQ(list->item(0)->text(), first->Number() + QStringLiteral("  ") + first->Code() +
                                         QStringLiteral("  ") + first->Comment());
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);

    // "Tout visible / invisible" sets every check; only the footer button applies them.
    // Checked, every code stays checked; unchecked, every code is unchecked.
    const QPoint box(8, panel->AllVisible()->height() / 2);
    QTest::mouseClick(panel->AllVisible(), Qt::LeftButton, {}, box);
    QTest::mouseClick(panel->AllVisible(), Qt::LeftButton, {}, box);
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(list->item(row)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(store->Codes(1).Entry(0)->Visible());
    // Only the second code is checked again; after "Appliquer" the first is hidden and the second
    // visible.
    list->item(1)->setCheckState(Qt::Checked);
    // Finds "Appliquer" without FindButton, so a missing button fails through the assertion below.
    QPushButton* apply = nullptr;
    for (QPushButton* b : panel->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Appliquer")) apply = b;
    ASSERT_TRUE(apply);
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_FALSE(store->Codes(1).Entry(0)->Visible());
    EXPECT_TRUE(store->Codes(1).Entry(1)->Visible());

    // Another table fills the list with its own codes.
    panel->Table()->setCurrentIndex(1);
    // Choosing the second table refills the list with that table's codes.
    EXPECT_EQ(list->count(), store->Codes(2).Count());
}

TEST_F(PointsBarTest, OptionsKeepHeightsAndColoursInTheSettingsFile) {
    cTopo* store = OpenWithCodes();
    ASSERT_TRUE(store);
    auto* panel = Open<PointsOptionsPanel>(Bar()->OptionsButton());
    ASSERT_TRUE(panel);
    QSpinBox* altitudes = panel->Height(kLabelAltitude);
    // The altitude label height starts at 15, within a range of 8 to 50.
    EXPECT_EQ(altitudes->value(), 15);
    EXPECT_EQ(altitudes->minimum(), 8);
    EXPECT_EQ(altitudes->maximum(), 50);
    // Selecting all first makes the typed "20" replace the value instead of adding to it.
    altitudes->selectAll();
    QTest::keyClicks(altitudes, QStringLiteral("20"));
    EXPECT_EQ(store->Display.labels[kLabelAltitude].pixelHeight, 20);
    EXPECT_EQ(Ini("ALT", "HautPix"), 20);
    // Other label sections keep their height of 15.
    EXPECT_EQ(Ini("CODE3", "HautPix"), 15);
    EXPECT_EQ(Ini("ALT", "NbDec"), store->Display.altitudeDecimals);

    const struct {
        int button;
        const char* section;
    } cases[] = {{0, "POINT"}, {2, "ALT"}, {5, "CODE3"}};
    for (const auto& c : cases) {
        // The single shot is queued before the click; the colour dialog's own event loop runs it,
        // and it picks the colour and accepts.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->setCurrentColor(QColor(10, 20, 30));
            dialog->accept();
        });
        QTest::mouseClick(panel->Colour(c.button), Qt::LeftButton);
        // The colour is kept as red + green × 256 + blue × 65536: 10 + 5120 + 1966080 = 1971210.
        const int rgb = 30 * 65536 + 20 * 256 + 10;
        EXPECT_EQ(Ini(c.section, "Couleur"), rgb) << c.section;
        // Button 0 is the point colour; any other button sets labels[button − 1], so button 2 sets
        // labels[1], stored under ALT.
        EXPECT_EQ(
            c.button == 0 ? store->Display.pointColour : store->Display.labels[c.button - 1].colour,
            rgb)
            << c.section;
    }
}

TEST_F(PointsBarTest, APanelClosesWithItsDocument) {
    ASSERT_TRUE(OpenWithCodes());
    // The QPointer becomes null once the panel is deleted.
    QPointer<QFrame> panel = Open<PointsViewPanel>(Bar()->ViewButton());
    ASSERT_TRUE(panel);
    // Closing the drawing takes its panel with it; processEvents lets pending deletions run before
    // the check.
    window->CloseDrawing();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Documents().isEmpty());
    EXPECT_TRUE(panel.isNull());
}
