// The drawing aids of a window (grid, grid snap, ortho, polar), the snap modes for the next
// point (pop-up menu and commands) and the snap settings dialog, with real clicks and keys.
#include "WindowFixture.h"

#include "platform/cadengine/window/Grips.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace {

/// The vertices of the last polyline of the block.
std::vector<QPointF> LastVertices(lcHandle block) {
    lcHandle last = nullptr;
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e))
        if (lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_POLYLINE) last = e;
    return last ? lcw::GripsOf(last) : std::vector<QPointF>{};
}

void ExpectVertices(const std::vector<QPointF>& got, const std::vector<QPointF>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(got[i].y(), expected[i].y(), 1e-9) << i;
    }
}

/// Runs `act` on the modal dialog or pop-up menu that the next call opens.
void OnNextModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* w = QApplication::activePopupWidget();
        if (!w) w = QApplication::activeModalWidget();
        ASSERT_TRUE(w);
        act(w);
    });
}

template <class T>
T* Titled(QWidget* parent, const QString& text) {
    for (T* child : parent->findChildren<T*>())
        if (child->text() == text) return child;
    return nullptr;
}

}  // namespace

TEST_F(WindowTest, AidCommandsTakeTheirArgumentAsTheirState) {
    struct Case {
        int command, prop;
    };
    for (const Case c :
         {Case{LC_CMD_GRID, LC_PROP_VIEW_GRID}, Case{LC_CMD_GRID_SNAP, LC_PROP_VIEW_GRIDSNAP},
          Case{LC_CMD_POLAR, LC_PROP_VIEW_POLAR}, Case{LC_CMD_ORTHO, LC_PROP_VIEW_ORTHO}}) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(lcWndExeCommand(m_wnd, c.command, 1));
        EXPECT_TRUE(lcPropGetBool(m_wnd, c.prop));
        ASSERT_TRUE(lcWndExeCommand(m_wnd, c.command, 0));
        EXPECT_FALSE(lcPropGetBool(m_wnd, c.prop));
    }
    // A snap mode applies to the next point; 0 withdraws it.
    lcWndExeCommand(m_wnd, LC_CMD_SNAP_MIDDLE, 1);
    lcWndExeCommand(m_wnd, LC_CMD_SNAP_QUADRANT, 1);
    EXPECT_EQ(window()->snapOnceMask(), 4 | 256);
    lcWndExeCommand(m_wnd, LC_CMD_SNAP_MIDDLE, 0);
    EXPECT_EQ(window()->snapOnceMask(), 256);
}

TEST_F(WindowTest, OrthoConstrainsClickedAndTypedPointsFromTheLastOne) {
    lcWndExeCommand(m_wnd, LC_CMD_ORTHO, 1);
    lcWndExeCommand(m_wnd, LC_CMD_POLYLINE, 0);
    click(7, 3);  // the first point is free
    click(100, 10);
    move(px(95, 60));
    type("50");  // a distance alone goes towards the cursor, here straight up
    click(30, 52);
    type("");
    ExpectVertices(LastVertices(ms()), {{7, 3}, {100, 3}, {100, 53}, {30, 53}});
}

TEST_F(WindowTest, PolarLocksOnlyNearItsSteps) {
    lcWndExeCommand(m_wnd, LC_CMD_POLAR, 1);
    lcWndExeCommand(m_wnd, LC_CMD_POLYLINE, 0);
    type("0,0");
    click(100, 95);   // 48 grads: onto 50
    click(200, 130);  // 20 grads from there: free
    type("");
    ExpectVertices(LastVertices(ms()), {{0, 0}, {97.5, 97.5}, {200, 130}});
}

TEST_F(WindowTest, GridSnapRoundsToTheGridOfTheScaleShown) {
    lcWndExeCommand(m_wnd, LC_CMD_GRID_SNAP, 1);
    lcWndExeCommand(m_wnd, LC_CMD_POLYLINE, 0);
    click(23, 37);  // one unit a pixel: a grid of 20
    lcViewSetRect(lcPropGetHandle(m_wnd, LC_PROP_WND_VIEW), 0, 0, 200, 150);
    click(23, 37);  // four pixels a unit: a grid of 5
    type("");
    ExpectVertices(LastVertices(ms()), {{20, 40}, {25, 35}});
}

TEST_F(WindowTest, TheGridIsDrawnUnderTheEntities) {
    lcBlockAddRect(ms(), 40, 40, 20, 20, 0, true);
    const auto grey = [&](double x, double y) {
        return qGray(window()->grab().toImage().pixel(px(x, y)));
    };
    EXPECT_EQ(grey(20, 20), 255);
    lcWndExeCommand(m_wnd, LC_CMD_GRID, 1);
    EXPECT_LT(grey(20, 20), 200);  // a grid dot
    EXPECT_EQ(grey(30, 10), 255);  // between dots
    EXPECT_LT(grey(40, 40), 60);   // the dot under the filled rectangle is hidden
    lcWndExeCommand(m_wnd, LC_CMD_GRID, 0);
    EXPECT_EQ(grey(20, 20), 255);
}

TEST_F(WindowTest, TheSnapMenuChoosesAModeForTheNextPointOnly) {
    lcBlockAddLine(ms(), 0, 0, 100, 0);
    lcWndExeCommand(m_wnd, LC_CMD_POLYLINE, 0);
    type("50,50");
    OnNextModal([](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        ASSERT_TRUE(menu);
        QStringList captions;
        for (QAction* a : menu->actions()) captions << a->text();
        EXPECT_EQ(captions,
                  (QStringList{"Noeud", "Extrémité", "Milieu", "Centre", "Proche", "Intersection",
                               "Perpendiculaire", "Tangent", "Quadrant", "Insertion"}));
        menu->setActiveAction(menu->actions().at(2));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    click(48, 2, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_NE(window()->running(), nullptr);  // the command goes on
    EXPECT_EQ(window()->snapOnceMask(), 4);
    click(48, 2);  // onto the middle
    click(48, 2);  // free again
    type("");
    ExpectVertices(LastVertices(ms()), {{50, 50}, {50, 0}, {48, 2}});
    // The same through the snap mode command.
    lcWndExeCommand(m_wnd, LC_CMD_POLYLINE, 0);
    lcWndExeCommand(m_wnd, LC_CMD_SNAP_END, 1);
    click(97, 1);
    type("0,-50");
    type("");
    EXPECT_EQ(LastVertices(ms()).front(), QPointF(100, 0));
}

TEST_F(WindowTest, TheSnapSettingsDialogWritesTheMask) {
    const auto check = [](QWidget* dialog, const QStringList& boxes, const QString& button) {
        for (const QString& text : boxes) {  // on the box itself, left of the caption
            QCheckBox* box = Titled<QCheckBox>(dialog, text);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        }
        QTest::mouseClick(Titled<QAbstractButton>(dialog, button), Qt::LeftButton);
    };
    OnNextModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Accrochages");
        check(w, {"Active les accrochages", "Noeud", "Milieu"}, "OK");
    });
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_SNAP_SETTINGS, 0));
    EXPECT_TRUE(lcPropGetBool(m_wnd, LC_PROP_VIEW_OSNAP));
    EXPECT_EQ(lcPropGetInt(m_wnd, LC_PROP_VIEW_OSNAPMASK), 5);
    OnNextModal([&](QWidget* w) { check(w, {"Noeud"}, "Annuler"); });
    ASSERT_TRUE(lcWndExeCommand(m_wnd, LC_CMD_SNAP_SETTINGS, 0));
    EXPECT_EQ(lcPropGetInt(m_wnd, LC_PROP_VIEW_OSNAPMASK), 5);
}
