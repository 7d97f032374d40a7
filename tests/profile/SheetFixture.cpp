// The shared fixture of the sheet tests.
#include "SheetFixture.h"

SheetTest::SheetTest() {
    // Writes the prototype into the temporary folder first, because Draw hands that path to every
    // sheet it builds.
    EXPECT_TRUE(EcritProto(dir.path(), nullptr));
    proto = dir.path(QStringLiteral("ProtoOLV.LCD"));
    NewDrawing();
    prof.Numero = 1;
    prof.Libelle = QStringLiteral("Essai");
    prof.Fic = dir.path(QStringLiteral("ligne.P01"));
}

SheetTest::~SheetTest() {
    // The sheet goes before the profile is emptied, since it was built from prof and the drawing.
    sheet.reset();
    prof.Vide();
}

void SheetTest::NewDrawing() {
    // Drops the sheet before the drawing it was built on, then opens a fresh drawing and keeps its
    // raw handle in drw for the engine calls.
    sheet.reset();
    drawing.reset();
    drw = drawing.emplace().get();
    lcDrwNew(drw, dir.path(QStringLiteral("ligne.LCD")));
}

cLProf* SheetTest::Row(const QString& nom, int type, double distance, double altitude,
                       double ecart) {
    return prof.Ajoute(nom, type, ecart, altitude, distance);
}

bool SheetTest::Draw() {
    // Each call builds a new sheet; genres may still be null.
    sheet = std::make_unique<cProfDessin>(prof, drw, proto);
    sheet->MetGenres(genres);
    sheet->MetConducteurs(conducteur, gardes);
    return sheet->Dessine();
}

QList<lcHandle> SheetTest::Texts() const {
    QList<lcHandle> texts;
    // Walks only the sheet's own block, not the whole drawing.
    const lcHandle block = sheet->Feuille();
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e))
        if (lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_TEXT) texts << e;
    return texts;
}

QList<lcHandle> SheetTest::TextsSaying(const QString& text) const {
    QList<lcHandle> found;
    for (lcHandle t : Texts())
        if (lcPropGetStr(t, LC_PROP_TEXT_STR) == text) found << t;
    return found;
}

int SheetTest::Count(int type) const {
    int n = 0;
    const lcHandle block = sheet->Feuille();
    for (lcHandle e = lcBlockGetFirstEnt(block); e; e = lcBlockGetNextEnt(block, e))
        n += lcPropGetInt(e, LC_PROP_ENT_TYPE) == type;
    return n;
}
