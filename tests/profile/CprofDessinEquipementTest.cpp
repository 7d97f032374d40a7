// Supports and line equipment on the sheet: numbers and spans, crossarms and the attachments
// left to their own steps, road edges in pairs, fences and hedges, side profiles.
#include "SheetFixture.h"

#include <cmath>

namespace {

/// Two end angles around the rows a test adds, under a plane at 100 m.
class EquipmentTest : public SheetTest {
protected:
    void Line(double end) {
        Plane(100);
        Row("A1", tpAngle, 0, 110, 200);
        Row("A2", tpAngle, end, 110, 200);
    }
    /// The entities of the sheet of that type, in drawing order.
    QList<lcHandle> Entities(int type) const {
        QList<lcHandle> found;
        for (lcHandle e = lcBlockGetFirstEnt(sheet->Feuille()); e;
             e = lcBlockGetNextEnt(sheet->Feuille(), e))
            if (lcPropGetInt(e, LC_PROP_ENT_TYPE) == type) found << e;
        return found;
    }
};

TEST_F(EquipmentTest, SupportNumbersAndSpans) {
    Line(1000);
    Row("1003", tpPylone, 100, 111);
    Row("P12", tpPylone, 412.6, 112);
    Row({}, tpPC, 412.601, 105);
    Row("7", tpPylone, 600, 113);
    ASSERT_TRUE(Draw());
    const auto numbers = [&] {
        QStringList list;
        for (lcHandle t : Texts())
            if (lcPropGetFloat(t, LC_PROP_TEXT_Y) == Y(epNumSupport))
                list << lcPropGetStr(t, LC_PROP_TEXT_STR);
        return list;
    };
    EXPECT_EQ(numbers(), (QStringList{"0", "3", "0", "7", "0"}));  // A1, 1003, P12, 7, A2
    EXPECT_EQ(TextsSaying(QStringLiteral("313")).size(), 1);       // 1003 to P12
    // The plane change after P12 breaks the chain: no span from P12 to 7.
    EXPECT_EQ(TextsSaying(QStringLiteral("187")).size(), 0);
    EXPECT_EQ(TextsSaying(QStringLiteral("400")).size(), 1);  // 7 to A2
    EXPECT_EQ(TextsSaying(QStringLiteral("A")).size(), 5);
}

TEST_F(EquipmentTest, CrossarmsTakeAttachmentsWithinTenMetres) {
    Line(500);
    Row("10", tpPylone, 200, 110);
    Row("near", tpAccrPylone, 209.9, 130, 2);
    Row("far", tpAccrPylone, 212, 128, -2);
    ASSERT_TRUE(Draw());
    const cDProf* pylon = prof.Ligne(2).Noeud;
    const cDProf* near = prof.Ligne(3).Noeud;
    const cDProf* far = prof.Ligne(4).Noeud;
    EXPECT_EQ(near->done, 1);
    EXPECT_EQ(far->done, 0);
    // The near attachment hangs on the pylon's axis, its altitude right of the arm.
    const QList<lcHandle> nearText = TextsSaying(QStringLiteral("130.00"));
    ASSERT_EQ(nearText.size(), 1);
    EXPECT_NEAR(lcPropGetFloat(nearText[0], LC_PROP_TEXT_X),
                pylon->x + sheet->Entrees().Largeur(epBras) + 2.5, 1e-9);
    EXPECT_NEAR(lcPropGetFloat(nearText[0], LC_PROP_TEXT_Y), Y(epPlan) + (130 - 100) / 0.2, 1e-9);
    // The far one is drawn by its own step around the nearest support, with its marker.
    const QList<lcHandle> farText = TextsSaying(QStringLiteral("128.00"));
    ASSERT_EQ(farText.size(), 1);
    EXPECT_NEAR(lcPropGetFloat(farText[0], LC_PROP_TEXT_X), pylon->x - 2.5, 1e-9);
    EXPECT_NEAR(lcPropGetFloat(farText[0], LC_PROP_TEXT_Y), far->y, 1e-9);
    EXPECT_EQ(Entities(LC_ENT_TEXTWIN).size(), 1);
}

TEST_F(EquipmentTest, NearestSupportAndAttachmentBelow) {
    Line(500);
    Row("top", tpSommetPyl, 50, 140);
    Row("10", tpPylone, 200, 110);
    Row("low", tpAccrBas, 215, 125);
    Row("top2", tpSommetPyl, 216, 140);
    ASSERT_TRUE(Draw());
    const auto node = [&](int i) { return prof.Ligne(i).Noeud; };
    EXPECT_EQ(sheet->SupportProche(node(4)), node(3));  // the pylon before
    EXPECT_EQ(sheet->SupportProche(node(2)), node(1));  // the first angle before
    EXPECT_EQ(sheet->AccrochageSous(node(5)), node(4));
    EXPECT_EQ(sheet->AccrochageSous(node(4)), nullptr);
}

TEST_F(EquipmentTest, RoadEdgesAreHatchedInPairs) {
    Line(300);
    Row("r1", tpBordRoute, 100, 110);
    Row("r2", tpBordRoute, 112, 110);
    Row("r3", tpBordRoute, 180, 110);  // no partner within 30 m: left alone
    ASSERT_TRUE(Draw());
    const QList<lcHandle> hatches = Entities(LC_ENT_HATCH);
    ASSERT_EQ(hatches.size(), 1);
    double x = 0, y = 0;
    ASSERT_TRUE(lcHatchGetPoint(hatches[0], 0, 0, &x, &y));
    EXPECT_DOUBLE_EQ(x, prof.Ligne(2).Noeud->x);
    EXPECT_EQ(lcPropGetStr(hatches[0], LC_PROP_HATCH_PATNAME), u"ANSI31");
}

TEST_F(EquipmentTest, HedgesStandTwoMetresHighAndFencesAtScaleThree) {
    Line(300);
    Row("h", tpHaie, 100, 110);
    Row("c", tpCloture, 150, 110);
    ASSERT_TRUE(Draw());
    const QList<lcHandle> refs = Entities(LC_ENT_BLOCKREF);
    const auto of = [&](const QString& block) {
        for (lcHandle r : refs)
            if (lcPropGetStr(lcPropGetHandle(r, LC_PROP_BLKREF_BLOCK), LC_PROP_OBJ_NAME) == block)
                return r;
        return lcHandle(nullptr);
    };
    const lcHandle hedge = of(QStringLiteral("HAIE")), fence = of(QStringLiteral("CLOTURE"));
    ASSERT_TRUE(hedge && fence);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(hedge, LC_PROP_BLKREF_SCX), 1);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(hedge, LC_PROP_BLKREF_SCY), 10);
    EXPECT_NEAR(lcPropGetFloat(hedge, LC_PROP_ENT_YMAX) - lcPropGetFloat(hedge, LC_PROP_ENT_YMIN),
                10, 1e-9);
    EXPECT_DOUBLE_EQ(lcPropGetFloat(fence, LC_PROP_BLKREF_SCY), 3);
}

TEST_F(EquipmentTest, WhatCannotBeDrawnIsSkippedWithAStatusLine) {
    // A prototype without the fence symbol, a side-profile point beyond the page and an
    // attachment above it.
    {
        const OwnedDrawing protoDrw;
        ASSERT_TRUE(lcDrwLoad(protoDrw, proto));
        const lcHandle model = lcDrwGetFirstObject(protoDrw, LC_OBJ_BLOCK);
        lcEntErase(lcBlockGetEntByKey(model, epCloture), true);
        proto = dir.path(QStringLiteral("SansCloture.LCD"));
        ASSERT_TRUE(lcDrwSave(protoDrw, proto));
    }
    Line(300);
    Row("c", tpCloture, 100, 110);
    Row("cp", tpContreProfil, 120, 0, 900);
    Row("10", tpPylone, 200, 110);
    Row("haut", tpAccrPylone, 201, 400, 2);
    ASSERT_TRUE(Draw());
    EXPECT_TRUE(ui.statuses().contains(
        QStringLiteral("Entrée 33 absente du prototype : éléments non dessinés")));
    EXPECT_TRUE(
        ui.statuses().contains(QStringLiteral("Contre profil cp hors de la feuille, non dessiné")));
    EXPECT_TRUE(ui.statuses().contains(
        QStringLiteral("Accrochage haut au-dessus de la feuille, non dessiné")));
    EXPECT_EQ(TextsSaying(QStringLiteral("400.00")).size(), 0);
    EXPECT_EQ(Entities(LC_ENT_TEXTWIN).size(), 0);
}

}  // namespace
