// "CALCULS": each construction driven from the command line (typed coordinates, options and
// empty lines), with the results offered to the store and numbered through scripted answers.
#include "commands/CcSegment.h"

#include "CommandWindow.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "topo/Ctopo.h"

#include <QLocale>

#include <optional>

namespace {

// The C locale makes typed and printed decimals use a point on any host; P1 at the origin makes
// "P1" an existing number, so the dialog rejects it.
class SegmentTest : public CommandWindow {
protected:
    SegmentTest() {
        QLocale::setDefault(QLocale::c());
        App().LTopo = &stores;
        store = stores.CreateStore(&doc);
        store->AddPointFromFields("P1", "", "", "", "", 0, 0, 0);
    }
    ~SegmentTest() override { App().LTopo = nullptr; }
    // The word "click" clicks the window at (400, 300); every other line is typed.
    void run(int mode, const QStringList& lines) {
        ASSERT_TRUE(lcWndExeCommand(wnd, kCmdCalculs, mode));
        for (const QString& line : lines)
            if (line == "click")
                click(400, 300);
            else
                type(line);
    }
    double value(int prop) { return valueOf(kCmdCalculs, prop); }

    cLTopo stores;
    cTopo* store = nullptr;
};

// One construction run: its mode, the typed lines, the scripted dialog answers, and the new points
// and messages it must produce.
struct Construction {
    const char* what;
    int mode;
    QStringList lines;    ///< typed, "click" clicks in the window
    QStringList numbers;  ///< answers of the new point dialog
    QList<gXYZ> points;   ///< expected new points, numbered N1, N2...
    QStringList messages;
    QStringList fields;  ///< abscissa and ordinate answered, when asked
};

TEST_F(SegmentTest, ConstructionsOfferTheirResults) {
    // Examples: the feet of (30,40) and (70,-20) on the X axis are (30,0) and (70,0); a circle
    // centred at (50,0) with radius 30 cuts y = 0 at 80 and 20; radius 30 from (50,30) touches it
    // only at (50,0); and radius 10 from (50,50) misses it, so no dialog opens.
    const Construction cases[] = {
        {"place",
         8,
         {"12.5,7"},
         {"", "P1", "N1"},
         {{12.5, 7, 0}},
         {"Donnez un No a ce point", "Ce Numero existe déjà"}},
        {"perpendicular feet",
         6,
         {"0,0", "100,0", "", "30,40", "70,-20", "A"},
         {"N1", "N2"},
         {{30, 0, 0}, {70, 0, 0}},
         {}},
        {"lines through a pass point",
         2,
         {"0,0", "100,0", "P", "50,-10", "50,-50", "50,50", "", "A"},
         {"N1"},
         {{50, -10, 0}},
         {}},
        {"line and circle",
         3,
         {"0,0", "100,0", "", "50,0", "50,30", "A"},
         {"N1", "N2"},
         {{80, 0, 0}, {20, 0, 0}},
         {}},
        {"circle and line",
         4,
         {"50,0", "50,30", "0,0", "100,0", "", "A"},
         {"N1", "N2"},
         {{80, 0, 0}, {20, 0, 0}},
         {}},
        {"aligned point",
         5,
         {"0,0", "100,0", "", "click", "A"},
         {"N1"},
         {{30, -5, 0}},
         {},
         {"30", "5"}},
        {"a tangent line", 3, {"0,0", "100,0", "", "50,30", "50,0", "A"}, {"N1"}, {{50, 0, 0}}, {}},
        {"a line missing the circle", 3, {"0,0", "100,0", "", "50,50", "50,60", "A"}, {}, {}, {}},
    };
    for (const Construction& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops any answers and messages left over from the previous case.
        ui.clear();
        // A run keeps the offsets of the previous one; each case starts without.
        lcPropPutFloat(commands->FindById(kCmdCalculs)->Handle, LC_PROP_CMD_FLOAT1, 0);
        if (!c.fields.isEmpty()) ui.answerFields(c.fields);
        for (const QString& n : c.numbers) ui.answerText(n);
        run(c.mode, c.lines);
        EXPECT_EQ(window()->running(), nullptr);
        // Every scripted answer must be used, so a dialog too many or too few fails the case.
        EXPECT_TRUE(ui.allAnswersUsed());
        EXPECT_EQ(ui.messages(), c.messages);
        for (int i = 0; i < c.points.size(); ++i) {
            const gPoint* p = store->FindByName(QStringLiteral("N%1").arg(i + 1));
            ASSERT_NE(p, nullptr) << i;
            EXPECT_NEAR(p->X(), c.points[i].X, 1e-6);
            EXPECT_NEAR(p->Y(), c.points[i].Y, 1e-6);
        }
        // Removing N1 and N2 lets the next case number its points from N1 again without a clash.
        for (const char* n : {"N1", "N2"})
            if (gPoint* p = store->FindByName(QString::fromLatin1(n))) store->Remove(p);
    }
}

// The bearings run clockwise from north in grads: from (1000,1000), east is 100, south 200 and
// west 300, each at a distance of 100.
TEST_F(SegmentTest, BearingAndDistanceAreShownInGrads) {
    const struct {
        const char* to;
        const char* expected;
    } cases[] = {
        {"1100,1000",
         "GIS-DIST Gisement : 100.0000    Distance : 100.000        Click pour continuer"},
        {"1000,900",
         "GIS-DIST Gisement : 200.0000    Distance : 100.000        Click pour continuer"},
        {"900,1000",
         "GIS-DIST Gisement : 300.0000    Distance : 100.000        Click pour continuer"},
    };
    run(1, {});
    EXPECT_EQ(prompt(), "GISEMENT DISTANCE Premier point (A)bandon");
    for (const auto& c : cases) {
        type("1000,1000");
        type(c.to);
        EXPECT_TRUE(prompt().startsWith(c.expected)) << prompt().toStdString();
        // An empty line goes back to asking for the first point, so the next case starts fresh.
        type("");  // back to the first point
    }
}

TEST_F(SegmentTest, TheOffsetOfLineOneIsAPassPointOrATypedValue) {
    // A nullopt answer cancels the number dialog that "E" opens.
    ui.answerNumber(std::nullopt);
    run(2, {"0,0", "100,0"});
    const QString offsetPrompt = "INTER DROITES Droite 1 (P)oint de passage ou (E)cart1 <0.000>";
    EXPECT_EQ(prompt(), offsetPrompt);
    type("E");  // the dialog is cancelled: the offset prompt again
    EXPECT_EQ(prompt(), offsetPrompt);
    type("P");
    type("50,10");  // on the left
    // For the line from (0,0) to (100,0), the pass point (50,10) lies 10 to the left, stored as an
    // offset of -10.
    EXPECT_NEAR(value(LC_PROP_CMD_FLOAT1), -10, 1e-9);
    type("U");  // back to the first point of line 1
    type("A");
    ui.answerNumber(2.5);
    run(2, {"0,0", "100,0", "E"});
    EXPECT_NEAR(value(LC_PROP_CMD_FLOAT1), 2.5, 1e-9);
    EXPECT_EQ(prompt(), "INTER DROITES Droite 2  Droite 2 - Premier point");
    type("A");
    EXPECT_TRUE(ui.allAnswersUsed());
}

}  // namespace
