// "MESURE": the text written at the cursor, and the points taken back and abandoned.
#include "commands/CcMesure.h"

#include "CommandWindow.h"
#include "platform/cadengine/window/lcWindowApi.h"

namespace {

// The text gives the point count with the cursor, then D, the cursor's distance from the last
// point, then the total length, or S, the area, when closed. For example, (0,0), (3,0) and the
// cursor (3,4) give 3 points, D = 4, length 3 + 4 = 7, and area 3 × 4 / 2 = 6; with no points the
// text is empty.
TEST(MeasureText, GivesTheSegmentAndTheLengthOrTheArea) {
    const struct {
        QList<QPointF> points;
        QPointF cursor;
        bool closed;
        const char* expected;
    } cases[] = {
        {{{0, 0}, {3, 0}}, {3, 4}, false, "3 D=4.00 /7.00"},
        {{{0, 0}, {3, 0}}, {3, 4}, true, "3 D=4.00 S=6.00"},
        {{{0, 0}}, {0, 0}, true, "2 D=0.00 S=0.00"},
        {{}, {5, 5}, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeasureText(c.points, c.cursor, c.closed), c.expected) << c.expected;
}

using MesureTest = CommandWindow;

TEST_F(MesureTest, APreviousPointIsReplacedByTheNextClick) {
    // The command is started with mode 1.
    ASSERT_TRUE(lcWndExeCommand(wnd, kCmdMesure, 1));
    EXPECT_EQ(prompt(), "Saisissez le premier point (A)bandon");
    const lcHandle cmd = commands->FindById(kCmdMesure)->Handle;
    click(10, 10);
    click(50, 10);
    type("P");
    // After "P" removes the second click, this click takes its place as point index 1.
    click(10, 80);
    double x = 0, y = 0;
    ASSERT_TRUE(lcCmdGetPoint(cmd, 1, &x, &y));
    // The tolerance of 1.0 allows for the click being converted from window pixels to drawing
    // units.
    EXPECT_NEAR(y, 80, 1.0);
    // Closed is 1 in this run, which was started with mode 1.
    EXPECT_EQ(commands->FindById(kCmdMesure)->Closed, 1);
    type("A");
    EXPECT_EQ(window()->running(), nullptr);
}

}  // namespace
