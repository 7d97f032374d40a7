// The profile sheet: mapping of the rows, sheet size, bands, angles, alignment lengths,
// partial distances, plane labels, plan band, texts kept apart, and the runs that stop.
#include "SheetFixture.h"

#include "profile/CprofDessinRangees.h"

#include <cmath>
#include <numbers>

namespace {

// The rows are, in order, the plane row, A1, P, A2, Q, a plane change, the plan point B and A3, so
// node(i) is row i. Distances become x along the sheet, and altitudes above the plane become
// heights over Y(epPlan).
TEST_F(SheetTest, ProjetteLaysAlignmentsSideBySideAndJumpsAtPlaneChanges) {
    Plane(200);
    Row("A1", tpAngle, 0, 210, 200);
    Row("P", tpAxe, 50, 212);
    Row("A2", tpAngle, 100, 211, 180);
    Row("Q", tpAxe, 150, 213);
    // The plane change at 150.001 sits just after Q at 150. That is why Q gets breakAfter and a
    // second node measured against the new plane of 205.
    Row({}, tpPC, 150.001, 205);
    // For a plan-band row the last argument is the offset, not an angle: -10 puts the point 10
    // above Y(epPlaniAxe), as checked further down.
    Row("B", tpBandePlani, 200, 0, -10);
    Row("A3", tpAngle, 300, 214, 200);
    ASSERT_TRUE(Draw());
    const double x0 = X0(), y7 = Y(epPlan);
    const auto node = [&](int i) { return prof.Ligne(i).Noeud; };
    EXPECT_DOUBLE_EQ(node(1)->x, x0);
    // Altitude 210 over plane 200 gives (210 - 200) / 0.2 = 50 units above the plan line.
    EXPECT_DOUBLE_EQ(node(1)->y, y7 + 10 / 0.2);
    EXPECT_EQ(node(1)->breakAfter, 0);
    EXPECT_DOUBLE_EQ(node(2)->x, x0 + 50);
    // The inner angle ends one alignment and starts the next one a gap further.
    EXPECT_DOUBLE_EQ(node(3)->x, x0 + 100);
    EXPECT_EQ(node(3)->breakAfter, 1);
    ASSERT_NE(prof.Ligne(3).Noeud2, nullptr);
    // A2 ends the first alignment at x0 + 100, and its second node reopens at x0 + 225. Q, 50 m
    // further along, therefore lands at x0 + 275, so the jump between alignments here is 125
    // units.
    EXPECT_DOUBLE_EQ(prof.Ligne(3).Noeud2->x, x0 + 225);
    EXPECT_DOUBLE_EQ(node(4)->x, x0 + 275);
    // Q ends the ground line under the old plane and starts it again under the new one.
    EXPECT_EQ(node(4)->breakAfter, 1);
    ASSERT_NE(prof.Ligne(4).Noeud2, nullptr);
    // Under the new plane of 205, Q's second node stands (213 - 205) / 0.2 = 40 above Y(epPlan).
    EXPECT_DOUBLE_EQ(prof.Ligne(4).Noeud2->y, y7 + (213 - 205) / 0.2);
    // A plan point stands at its offset, the left side above the axis.
    EXPECT_DOUBLE_EQ(node(6)->y, Y(epPlaniAxe) + 10);
    EXPECT_EQ(prof.Ligne(7).Noeud2, nullptr);  // the last angle starts nothing
    EXPECT_EQ(Count(LC_ENT_POLYLINE) > 0, true);
}

TEST_F(SheetTest, SheetWidthAndLayout) {
    Plane(100);
    Row("A1", tpAngle, 0, 110, 200);
    Row("A2", tpAngle, 500, 110, 200);
    // Format 42 gives a paper height of 42 * 25 = 1050, checked below, and a top shift of (42 -
    // 29.7) * 25 = 307.5.
    prof.Format = 42;
    ASSERT_TRUE(Draw());
    const lcHandle layout = lcDrwGetObjectByName(drw, LC_OBJ_VIEW, QStringLiteral("1 Essai"));
    ASSERT_EQ(layout, sheet->Layout());
    EXPECT_DOUBLE_EQ(lcPropGetFloat(layout, LC_PROP_VIEW_PAPERW), 800);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(layout, LC_PROP_VIEW_PAPERH), 42 * 25);
    EXPECT_EQ(lcPropGetInt(layout, LC_PROP_VIEW_PROFILE), 1);
    // The new layout also becomes the drawing's current view.
    EXPECT_EQ(lcPropGetHandle(drw, LC_PROP_DRW_VIEW), layout);
    // The top of a 42 cm sheet keeps its distance to the upper edge.
    EXPECT_DOUBLE_EQ(prof.Valeurs.topShift, (42 - 29.7) * 25);
    const QList<lcHandle> length = TextsSaying(QStringLiteral("Alignement de 500.00m"));
    ASSERT_EQ(length.size(), 1);
    // The alignment length text is moved by the same top shift as the rest of the top of the
    // sheet.
    EXPECT_DOUBLE_EQ(lcPropGetFloat(length[0], LC_PROP_TEXT_Y),
                     Y(epAlignement) + prof.Valeurs.topShift);
}

// Angle labels show the deviation from 200: A1 and A4 at 200 both read "0.000 gr", while A2 at 180
// and A3 at 220 both read "20.000 gr".
TEST_F(SheetTest, AngleLabelsAndDimensions) {
    Plane(100);
    Row("A1", tpAngle, 0, 110, 200);
    Row("A2", tpAngle, 100, 110, 180);
    Row("A3", tpAngle, 200, 110, 220);
    Row("A4", tpAngle, 300, 110, 200);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(TextsSaying(QStringLiteral("0.000 gr")).size(), 2);
    EXPECT_EQ(TextsSaying(QStringLiteral("20.000 gr")).size(), 2);
    // One dimension at each node of the two bent angles, none at the straight ones.
    EXPECT_EQ(Count(LC_ENT_DIMANG), 4);
}

// Each length selects a different text: 3.2 m gets only the bare "3.20m", 250 m gets the full
// label, and 1200 m gets the full label twice.
TEST_F(SheetTest, AlignmentLengths) {
    const struct {
        double length;
        QStringList texts;
    } cases[] = {
        {3.2, {"3.20m"}},
        {250, {"Alignement de 250.00m"}},
        {1200, {"Alignement de 1200.00m", "Alignement de 1200.00m"}},
    };
    for (const auto& c : cases) {
        // The profile and the drawing are emptied so that each case draws on a fresh sheet.
        prof.Vide();
        NewDrawing();
        Plane(100);
        Row("A1", tpAngle, 0, 110, 200);
        Row("A2", tpAngle, c.length, 110, 200);
        ASSERT_TRUE(Draw());
        QStringList found;
        for (lcHandle t : Texts())
            if (std::fabs(lcPropGetFloat(t, LC_PROP_TEXT_Y) - Y(epAlignement)) < 1e-9)
                found << lcPropGetStr(t, LC_PROP_TEXT_STR);
        EXPECT_EQ(found, c.texts) << c.length;
    }
}

// P1 and P2 are only 1 m apart, so the "1.00" span is drawn upright at pi / 2 between bands 5 and
// 6. The 40 m span stays horizontal.
TEST_F(SheetTest, PartialDistancesFallBackToUprightTexts) {
    Plane(100);
    Row("A1", tpAngle, 0, 110, 200);
    Row("P1", tpAxe, 40, 111);
    Row("P2", tpAxe, 41, 111);
    Row("A2", tpAngle, 100, 110, 200);
    ASSERT_TRUE(Draw());
    const QList<lcHandle> wide = TextsSaying(QStringLiteral("40.00"));
    const QList<lcHandle> shortSpan = TextsSaying(QStringLiteral("1.00"));
    ASSERT_EQ(wide.size(), 1);
    ASSERT_EQ(shortSpan.size(), 1);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(wide[0], LC_PROP_TEXT_ANGLE), 0);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(shortSpan[0], LC_PROP_TEXT_ANGLE), std::numbers::pi / 2);
    EXPECT_GT(lcPropGetFloat(shortSpan[0], LC_PROP_TEXT_Y), Y(epBande5));
    EXPECT_LT(lcPropGetFloat(shortSpan[0], LC_PROP_TEXT_Y), Y(epBande6));
    // No span across the end of an alignment: 59.00 from P2 to A2, none from A2 onwards.
    EXPECT_EQ(TextsSaying(QStringLiteral("59.00")).size(), 1);
    const auto& written = sheet->TextesParEntree();
    // Exactly three partial distances are written: 40 (A1 to P1), 1 (P1 to P2) and 59 (P2 to A2).
    EXPECT_EQ(written.at(epDistPartielle), 3);
}

// The plane starts at 230 and changes to 235 just after P1, so each plane gets its own "PC" label.
// The plan point B7 and the road edge R each add one point entity.
TEST_F(SheetTest, PlaneLabelsAndPlanBand) {
    Plane(230);
    Row("A1", tpAngle, 0, 240, 200);
    Row("P1", tpAxe, 40, 241);
    Row({}, tpPC, 40.001, 235);
    Row("R", tpBordRoute, 60, 242);
    Row("B7", tpBandePlani, 70, 0, 12);
    Row("A2", tpAngle, 100, 240, 200);
    ASSERT_TRUE(Draw());
    EXPECT_EQ(TextsSaying(QStringLiteral("PC 230.00")).size(), 1);
    EXPECT_EQ(TextsSaying(QStringLiteral("PC 235.00")).size(), 1);
    EXPECT_EQ(sheet->TextesParEntree().at(epLabelPC), 2);
    // The plan point's marker and number, the road edge's point on the axis.
    int points = 0, onAxis = 0;
    for (lcHandle e = lcBlockGetFirstEnt(sheet->Feuille()); e;
         e = lcBlockGetNextEnt(sheet->Feuille(), e)) {
        if (lcPropGetInt(e, LC_PROP_ENT_TYPE) != LC_ENT_POINT) continue;
        ++points;
        // Only the road edge's point lies exactly on the plan axis; B7 sits at its offset of 12.
        onAxis += lcPropGetFloat(e, LC_PROP_POINT_Y) == Y(epPlaniAxe);
    }
    EXPECT_EQ(points, 2);
    EXPECT_EQ(onAxis, 1);
    EXPECT_EQ(Count(LC_ENT_TEXTWIN), 1);
}

// 199 axis points only 1.5 m apart, with altitudes cycling over seven values, crowd the altitude
// band. The pairwise check costs n² box comparisons.
TEST_F(SheetTest, TextsOfABandNeverOverlap) {
    Plane(100);
    Row("A1", tpAngle, 0, 110, 200);
    for (int i = 1; i < 200; ++i) Row(QString::number(i), tpAxe, i * 1.5, 110 + (i % 7));
    Row("A2", tpAngle, 300, 110, 200);
    ASSERT_TRUE(Draw());
    QList<QRectF> altitudes;
    for (int i = 0; i < prof.Count(); ++i)
        if (const cDProf* n = prof.Ligne(i).Noeud; n && n->altText)
            altitudes << Boite(Poignee(n->altText));
    ASSERT_GT(altitudes.size(), 150);
    for (int i = 0; i < altitudes.size(); ++i)
        for (int j = i + 1; j < altitudes.size(); ++j)
            ASSERT_FALSE(altitudes[i].intersects(altitudes[j])) << i << " " << j;
}

// Each broken profile must stop with exactly one message and leave the layout block with no
// entities. The layout field tells whether "1 Essai" exists afterwards: it does for a missing
// plane or angle, but not for an invalid number.
TEST_F(SheetTest, ProfilesThatCannotBeDrawnAreToldAndDrawNothing) {
    const struct {
        const char* what;
        std::function<void(SheetTest&)> rows;
        QString message;
        bool layout;
    } cases[] = {
        {"no plane",
         [](SheetTest& t) {
             t.Row("A1", tpAngle, 0, 1, 200);
             t.Row("A2", tpAngle, 9, 1, 200);
         },
         "Pas de plan de comparaison, ABANDON", true},
        {"one angle",
         [](SheetTest& t) {
             t.Plane(0);
             t.Row("A1", tpAngle, 0, 1, 200);
         },
         "Il faut au moins un angle aux extrémités", true},
        {"one row", [](SheetTest& t) { t.Plane(0); }, "Il faut au moins un angle aux extrémités",
         true},
        {"NaN altitude",
         [](SheetTest& t) {
             t.Plane(0);
             t.Row("A1", tpAngle, 0, std::nan(""), 200);
         },
         "Point A1 (ligne 2) : distance, altitude ou écart invalide, ABANDON", false},
        {"huge altitude",
         [](SheetTest& t) {
             t.Plane(0);
             // A finite but huge altitude is refused in the same way as NaN.
             t.Row("A1", tpAngle, 0, 1e12, 200);
         },
         "Point A1 (ligne 2) : distance, altitude ou écart invalide, ABANDON", false},
    };
    // Each case starts from a new drawing, an empty profile and a cleared message log.
    for (const auto& c : cases) {
        NewDrawing();
        prof.Vide();
        ui.clear();
        c.rows(*this);
        EXPECT_FALSE(Draw()) << c.what;
        EXPECT_EQ(ui.messages(), QStringList{c.message}) << c.what;
        const lcHandle layout = lcDrwGetObjectByName(drw, LC_OBJ_VIEW, QStringLiteral("1 Essai"));
        EXPECT_EQ(layout != nullptr, c.layout) << c.what;
        EXPECT_EQ(lcPropGetInt(lcPropGetHandle(layout, LC_PROP_VIEW_BLOCK), LC_PROP_BLOCK_NENT), 0);
        // Drawing is expected to turn events back on even when it aborts.
        EXPECT_TRUE(lcEventsEnable(true)) << c.what;  // events are on again
    }
}

// With the prototype file absent, the drawing keeps its single view: no layout is created.
TEST_F(SheetTest, MissingPrototypeStopsBeforeAnyChange) {
    Plane(0);
    proto = dir.path(QStringLiteral("absent.LCD"));
    EXPECT_FALSE(Draw());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("PROTOTYPE ") + proto +
                                         QStringLiteral(" inconnu, ADBANDON")});
    EXPECT_EQ(lcDrwCountObjects(drw, LC_OBJ_VIEW), 1);
}

// The first redraw is answered No: Draw returns false and the sheet keeps its entity count. The
// second is answered Yes and redraws the same number of entities. The question is asked both
// times.
TEST_F(SheetTest, RedrawingAsksBeforeClearingAndKeepsTheSheetOnNo) {
    Plane(100);
    Row("A1", tpAngle, 0, 110, 200);
    Row("A2", tpAngle, 100, 110, 200);
    ASSERT_TRUE(Draw());
    const int drawn = lcPropGetInt(sheet->Feuille(), LC_PROP_BLOCK_NENT);
    ui.answerYesNo(kNo);
    EXPECT_FALSE(Draw());
    EXPECT_EQ(lcPropGetInt(sheet->Feuille(), LC_PROP_BLOCK_NENT), drawn);
    ui.answerYesNo(kYes);
    EXPECT_TRUE(Draw());
    EXPECT_EQ(lcPropGetInt(sheet->Feuille(), LC_PROP_BLOCK_NENT), drawn);
    EXPECT_EQ(ui.questions(), (QStringList{QStringLiteral("On efface le dessin en cours ?"),
                                           QStringLiteral("On efface le dessin en cours ?")}));
    // A status line is posted while the angles are drawn.
    EXPECT_TRUE(ui.statuses().contains(QStringLiteral("Dessin des Angles")));
}

}  // namespace
