// The axis table: typed numbers, rows without X, distances and angles, the entry row and the
// axis polyline kept in step through the drawing seam.
#include "CalculFixture.h"

#include <map>

namespace {

// A drawing seam that needs no engine. Vertices live in a map keyed by handle, marks records the
// profile number given to each axis, and created counts the polylines made.
struct FakeAxes : AxeDessin {
    std::map<EngineHandle, std::vector<gXY>> polylines;
    std::map<EngineHandle, int> marks;
    int created = 0;

    std::vector<gXY> Sommets(EngineHandle p) const override { return polylines.at(p); }
    void MarqueAxe(EngineHandle p, int n) override { marks[p] = n; }
    EngineHandle RemplaceSommets(EngineHandle axis, int n,
                                 const std::vector<gXY>& vertices) override {
        // A null axis means there is no polyline yet. A handle such as 1001, then 1002, is made up
        // and marked with n, and then the vertices are stored. An existing handle only has its
        // vertices replaced.
        if (!axis) {
            axis = reinterpret_cast<EngineHandle>(std::intptr_t(1000 + ++created));
            MarqueAxe(axis, n);
        }
        polylines[axis] = vertices;
        return axis;
    }
};

// Turns a small integer into an opaque handle, so a test can name polyline 7 without an engine.
EngineHandle Handle(int n) {
    return reinterpret_cast<EngineHandle>(std::intptr_t(n));
}

QString Cell(const TableCalcul& t, int row, int column, int role = Qt::DisplayRole) {
    return t.data(t.index(row, column), role).toString();
}

using TableCalculTest = CalculTest;

}  // namespace

TEST_F(TableCalculTest, TypedNumbersGiveDistancesAnglesAndAnEntryRow) {
    // Each point is given as name, X, Y and altitude. A to B runs 100 north, B to C runs 100 east,
    // and C to D runs 100 east again.
    Ajoute({{"A", 0, 0, 100}, {"B", 0, 100, 100}, {"C", 100, 100, 100}, {"D", 200, 100, 100}});
    Axe({"A", "B", "C", "D"});
    // Four vertices plus the blank entry row at the end make 5 rows.
    ASSERT_EQ(table.rowCount(), 5);
    const struct {
        const char *no, *distance, *angle;
    } want[] = {{"A", "0.000", "200.0000"},
                {"B", "100.000", "300.0000"},  // north then east: a right turn
                {"C", "200.000", "200.0000"},  // straight on
                {"D", "300.000", "200.0000"},
                {"", "", ""}};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Cell(table, r, TableCalcul::colNo), want[r].no) << r;
        EXPECT_EQ(Cell(table, r, TableCalcul::colDistance), want[r].distance) << r;
        EXPECT_EQ(Cell(table, r, TableCalcul::colAngle), want[r].angle) << r;
    }
    // In the edit role, Y reads back as the bare number 100 rather than a formatted value.
    EXPECT_EQ(Cell(table, 1, TableCalcul::colY, Qt::EditRole), "100");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(TableCalculTest, UnknownNumberIsRefusedWithItsText) {
    Ajoute({{"A", 0, 0, 100}});
    Axe({"A"});
    EXPECT_FALSE(table.setData(table.index(1, TableCalcul::colNo), "Z9"));
    // The message joins its text and the refused number with no separator, and the entry row stays
    // blank.
    EXPECT_EQ(ui.messages(), QStringList{"Point inconnuZ9"});
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(Cell(table, 1, TableCalcul::colNo), "");
}

TEST_F(TableCalculTest, RowsWithoutXGoAndTheNewLastVertexGoesStraightOn) {
    Ajoute({{"A", 0, 0, 100}, {"B", 0, 100, 100}, {"C", 100, 100, 100}});
    Axe({"A", "B", "C"});
    ASSERT_EQ(Cell(table, 1, TableCalcul::colAngle), "300.0000");
    // Blanking C's X removes that row. B becomes the last vertex, so its angle falls back to 200
    // gr, straight on.
    EXPECT_TRUE(table.setData(table.index(2, TableCalcul::colX), " "));
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(Cell(table, 1, TableCalcul::colNo), "B");
    EXPECT_EQ(Cell(table, 1, TableCalcul::colAngle), "200.0000");
    EXPECT_EQ(Cell(table, 2, TableCalcul::colNo), "");
}

TEST_F(TableCalculTest, TypedCoordinatesFindThePointAtThatExactPosition) {
    Ajoute({{"A", 0, 0, 100}, {"B", 12.345, 67.891, 100}});
    Axe({"A"});
    EXPECT_TRUE(table.setData(table.index(1, TableCalcul::colX), "12.345"));
    // A point is matched only when both X and Y equal its coordinates exactly.
    EXPECT_EQ(Cell(table, 1, TableCalcul::colNo), "");  // Y still empty: not at B
    EXPECT_TRUE(table.setData(table.index(1, TableCalcul::colY), "67.891"));
    EXPECT_EQ(Cell(table, 1, TableCalcul::colNo), "B");
    // A decimal comma and nan are both refused.
    EXPECT_FALSE(table.setData(table.index(1, TableCalcul::colY), "67,891"));
    EXPECT_FALSE(table.setData(table.index(1, TableCalcul::colX), "nan"));
}

TEST_F(TableCalculTest, DistanceIsEditableInTheFirstTwoRowsOnly) {
    Ajoute({{"A", 0, 0, 100}, {"B", 0, 100, 100}, {"C", 100, 100, 100}});
    Axe({"A", "B", "C"});
    const auto editable = [this](int row) {
        return bool(table.flags(table.index(row, TableCalcul::colDistance)) & Qt::ItemIsEditable);
    };
    EXPECT_TRUE(editable(0));
    EXPECT_TRUE(editable(1));
    EXPECT_FALSE(editable(2));
    // From row 2 on, the distance follows from the coordinates, so setData refuses it just as the
    // flags say.
    EXPECT_FALSE(table.setData(table.index(2, TableCalcul::colDistance), "5"));
}

TEST_F(TableCalculTest, EffacerLeavesOneRowAtDistanceZeroStraightOn) {
    Ajoute({{"A", 0, 0, 100}, {"B", 0, 100, 100}});
    Axe({"A", "B"});
    table.EffaceDefinition();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(Cell(table, 0, TableCalcul::colDistance), "0.000");
    EXPECT_EQ(Cell(table, 0, TableCalcul::colAngle), "200.0000");
    EXPECT_EQ(Cell(table, 0, TableCalcul::colX), "");
}

/// An axis table whose drawing is a fake that records the axis polylines.
class TableCalculAxe : public CalculTest {
protected:
    FakeAxes axes;
    // Declared after axes, so the pointer it receives refers to a fake that has already been
    // constructed.
    TableCalcul withAxes{prof, store, &axes};
};

TEST_F(TableCalculAxe, PolylineFillsTheTableAndTheTableRebuildsTheAxis) {
    Ajoute({{"S1", 10, 10, 100, "2"}, {"S3", 50, 40, 100, "2"}});
    prof.Numero = 4;
    // The two ends of polyline 7 lie on S1 and S3 and take their names; the middle vertex (30,10)
    // matches no point.
    axes.polylines[Handle(7)] = {{10, 10}, {30, 10}, {50, 40}};
    withAxes.AxeDepuisPolyligne(Handle(7));
    EXPECT_EQ(prof.Axe, Handle(7));
    // Loading the polyline marks the axis with the profile number, 4 here.
    EXPECT_EQ(axes.marks[Handle(7)], 4);
    const std::vector<SommetAxe> vertices = withAxes.Sommets();
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(vertices[0].No, "S1");
    EXPECT_EQ(vertices[1].No, "");
    EXPECT_EQ(vertices[2].No, "S3");
    // S3's distance is 20 from (10,10) to (30,10), plus hypot(20,30) from (30,10) to (50,40).
    EXPECT_DOUBLE_EQ(*vertices[2].Distance, 20 + std::hypot(20, 30));

    // Editing Y in the middle row rewrites vertex 1 in place on the same polyline 7.
    withAxes.setData(withAxes.index(1, TableCalcul::colY), "0");
    ASSERT_EQ(axes.polylines[Handle(7)].size(), 3u);
    EXPECT_EQ(axes.polylines[Handle(7)][1].Y, 0);
}

TEST_F(TableCalculAxe, TypedAxisCreatesTheAxisPolylineMarkedForTheProfile) {
    Ajoute({{"A", 0, 0, 100, "2"}, {"B", 0, 50, 100, "2"}});
    prof.Numero = 2;
    for (const char* n : {"A", "B"})
        withAxes.setData(withAxes.index(withAxes.LigneSaisie(), TableCalcul::colNo), n);
    ASSERT_NE(prof.Axe, nullptr);
    // Both vertices end up on one polyline, created once through a null axis and marked with
    // profile number 2.
    EXPECT_EQ(axes.created, 1);
    EXPECT_EQ(axes.marks[prof.Axe], 2);
    EXPECT_EQ(axes.polylines[prof.Axe].size(), 2u);
}
