// "Rotation": the selected line copied and turned about the clicked centre towards the
// cursor, the copy left in the model once the command ends, and a second run working again.
#include "commands/CcRotation.h"

#include "CommandWindow.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QLineF>
#include <QList>

namespace {

class RotationTest : public CommandWindow {
protected:
    QList<QLineF> lines() const {
        QList<QLineF> out;
        for (lcHandle e = lcBlockGetFirstEnt(model()); e; e = lcBlockGetNextEnt(model(), e))
            if (lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_LINE)
                out << QLineF(
                    lcPropGetFloat(e, LC_PROP_LINE_X0), lcPropGetFloat(e, LC_PROP_LINE_Y0),
                    lcPropGetFloat(e, LC_PROP_LINE_X1), lcPropGetFloat(e, LC_PROP_LINE_Y1));
        return out;
    }
    /// Turns the selection about centre towards the point aim, then clicks to end.
    void rotate(QPointF centre, QPointF aim) {
        ASSERT_TRUE(lcWndExeCommand(wnd, kCmdRotation, 0));
        EXPECT_EQ(prompt(), "Centre de la rotation");
        click(centre.x(), centre.y());
        int xw = 0, yw = 0;
        lcWndCoordFromDrw(wnd, aim.x(), aim.y(), &xw, &yw);
        QTest::mouseMove(window(), QPoint(xw, yw));
        window()->repaint();
        click(aim.x(), aim.y());
        EXPECT_EQ(window()->running(), nullptr);
    }
};

TEST_F(RotationTest, TheSelectionIsCopiedTurnedTowardsTheCursor) {
    const lcHandle line = lcBlockAddLine(model(), 100, 100, 200, 100);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        lcBlockSelectEnt(model(), nullptr, false);
        lcBlockSelectEnt(model(), line, true);
        rotate({100, 100}, {300, 100});  // a bearing of 100 grads
        const QList<QLineF> all = lines();
        ASSERT_EQ(all.size(), run + 1);
        const QLineF turned = all.back();
        EXPECT_NEAR(turned.length(), 100, 1e-6);
        EXPECT_NEAR(turned.p2().x() - turned.p1().x(), 0, 2.0);  // now upright
    }
}

}  // namespace
