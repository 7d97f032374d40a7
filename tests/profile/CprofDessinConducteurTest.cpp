// The conductors on the sheet: drawn only when asked, in their layer, over the comparison
// plane the ground line stands on, the lowest clearance under each curve, flagged spans red.
#include "SheetFixture.h"

#include "app/Tools.h"

namespace {

/// Two angles 600 m apart with a pylon between them, attachments 20 m up.
class ConductorSheetTest : public SheetTest {
protected:
    void Line() {
        Plane(100);
        Row("A1", tpAngle, 0, 110, 200);
        Row("A1a", tpAccrPylone, 0.4, 130);
        Row("g1", tpAxe, 100, 111);
        Row("g2", tpAxe, 200, 111);
        Row("P", tpPylone, 300, 112);
        Row("Pa", tpAccrPylone, 300.4, 132);
        Row("A2", tpAngle, 600, 110, 200);
        Row("A2a", tpAccrPylone, 600.4, 130);
    }
    /// The entities of the sheet in the layer "CONDUCTEUR", in drawing order.
    QList<lcHandle> Conducteurs() const {
        const lcHandle layer =
            lcDrwGetObjectByName(drw, LC_OBJ_LAYER, QStringLiteral("CONDUCTEUR"));
        QList<lcHandle> found;
        for (lcHandle e = lcBlockGetFirstEnt(sheet->Feuille()); e;
             e = lcBlockGetNextEnt(sheet->Feuille(), e))
            if (layer && lcPropGetHandle(e, LC_PROP_ENT_LAYER) == layer) found << e;
        return found;
    }
    static QPointF Vertex(lcHandle polyline, int i) {
        if (i < 0) i += lcPropGetInt(polyline, LC_PROP_PLINE_NVERS);
        const lcHandle v = lcPlineGetVer(polyline, i);
        return {lcPropGetFloat(v, LC_PROP_VER_X), lcPropGetFloat(v, LC_PROP_VER_Y)};
    }
    /// Sheet y of altitude z over the plane.
    double YOf(double z, double plane) const { return (z - plane) / 0.2 + Y(epPlan); }
};

}  // namespace

TEST_F(ConductorSheetTest, NothingWithoutParameter) {
    Line();
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(Conducteurs().isEmpty());
    EXPECT_FALSE(lcDrwGetObjectByName(drw, LC_OBJ_LAYER, QStringLiteral("CONDUCTEUR")));
    EXPECT_TRUE(sheet->Portees().empty());
}

TEST_F(ConductorSheetTest, CurvesFollowThePlaneOfTheGroundLine) {
    Line();
    Row({}, tpPC, 150, 105);      // the ground passes to 105 at g1, its last row before
    Row({}, tpPC, 300.001, 108);  // at the pylon: the next span starts over 108
    conducteur.unique = 1500;
    ASSERT_TRUE(Draw());
    const QList<lcHandle> drawn = Conducteurs();
    ASSERT_EQ(drawn.size(), 5);  // the first span in two pieces, its label, the second, its label
    for (int i : {0, 1, 3}) ASSERT_EQ(lcPropGetInt(drawn[i], LC_PROP_ENT_TYPE), LC_ENT_POLYLINE);
    const Chainette k1 = *sheet->Portees()[0].courbe, k2 = *sheet->Portees()[1].courbe;
    const double x0 = X0();
    EXPECT_NEAR(Vertex(drawn[0], 0).x(), x0 + 0.4, 1e-9);
    EXPECT_NEAR(Vertex(drawn[0], 0).y(), YOf(130, 100), 1e-6);
    EXPECT_NEAR(Vertex(drawn[0], -1).x(), x0 + 100, 1e-9);
    EXPECT_NEAR(Vertex(drawn[0], -1).y(), YOf(k1.Y(100), 100), 1e-6);
    EXPECT_NEAR(Vertex(drawn[1], 0).y(), YOf(k1.Y(100), 105), 1e-6);
    EXPECT_NEAR(Vertex(drawn[1], -1).y(), YOf(132, 105), 1e-6);
    EXPECT_NEAR(Vertex(drawn[3], 0).y(), YOf(132, 108), 1e-6);
    EXPECT_NEAR(Vertex(drawn[3], -1).x(), x0 + 600.4, 1e-9);
    EXPECT_NEAR(Vertex(drawn[3], -1).y(), YOf(k2.Y(600.4), 108), 1e-6);
    // The labels: the lowest clearance of each span, here over the ground.
    EXPECT_EQ(lcPropGetStr(drawn[2], LC_PROP_TEXT_STR),
              FormatNumber(2, false, sheet->Portees()[0].PlusBasse()->garde) + " m");
    for (lcHandle e : drawn) EXPECT_EQ(lcPropGetStr(e, LC_PROP_ENT_COLOR), "ByLayer");
}

TEST_F(ConductorSheetTest, FlaggedSpansAreRedAndMissingAttachmentsLeaveAGap) {
    Line();
    Row("T", tpAuDessus, 450, 118);  // a tree top under the second span
    prof.RetireType(tpAccrPylone);
    Row("A1a", tpAccrPylone, 0.4, 130);
    Row("A2a", tpAccrPylone, 600.4, 130);
    Row("Pa", tpAccrPylone, 311, 132);  // beyond the crossarm radius: P has no attachment
    conducteur.unique = 1500;
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(Conducteurs().isEmpty());
    EXPECT_EQ(sheet->Portees().size(), 2u);
    EXPECT_TRUE(ui.statuses().contains("Portée A1 - P : Pas d'accrochage au support P"));

    prof.RetireType(tpAccrPylone);
    Row("A1a", tpAccrPylone, 0.4, 130);
    Row("A2a", tpAccrPylone, 600.4, 130);
    Row("Pa", tpAccrPylone, 300.4, 132);
    NewDrawing();
    gardes.Survol = 8;  // the tree top is about 5.5 m under the second span
    ASSERT_TRUE(Draw());
    const QList<lcHandle> drawn = Conducteurs();
    ASSERT_EQ(drawn.size(), 4);
    for (int i : {0, 1}) EXPECT_EQ(lcPropGetStr(drawn[i], LC_PROP_ENT_COLOR), "ByLayer");
    for (int i : {2, 3}) EXPECT_EQ(lcPropGetStr(drawn[i], LC_PROP_ENT_COLOR), "1");
}
