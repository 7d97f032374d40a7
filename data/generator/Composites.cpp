// The composite symbols of the shipped library: planimetric band (1000-1999), profile
// (2000-2999) and side profile (3000-3999), each a stack of base symbols.
#include "SymbolData.h"

#include "app/Tools.h"
#include "symbols/CompositeDefinition.h"
#include "symbols/SymbolLibrary.h"

#include <QStringList>

namespace {
/// One element: base symbol, width and height factors, repetition, width and height %.
struct Element {
    // Must name a block added by AddBaseSymbols, so that has to run first.
    const char* base;
    // Factors formatted with FormatNumber(2, false, …) in RowsOf.
    double largeur, hauteur;
    bool repetitif;
    // Written into the definition as plain integers.
    int lPercent, hPercent;
};

// The name starts with the number that CorrespondenceRows looks up through FindSymbol.
struct Composite {
    const char* name;
    QList<Element> elements;
};

// A composite may list several elements, each becoming one definition row in the order written.
const Composite kComposites[] = {
    // Planimetric band: widths in metres along the line, heights filling the band.
    {"1001 Arbre isolé", {{"ARBRE PLAN", 6, 1, false, 0, 100}}},
    {"1002 Haie", {{"HAIE", 3, 1, true, 0, 100}}},
    {"1003 Clôture", {{"CLOTURE", 2, 1.5, true, 0, 100}}},
    {"1004 Lisière de bois", {{"CONIFERE", 6, 2, true, 0, 100}}},
    {"1005 Bâtiment", {{"BATIMENT MUR", 10, 1, false, 0, 100}}},
    {"1006 Mur", {{"MUR", 1, 1, true, 0, 100}}},
    {"1007 Route", {{"ROUTE", 7, 1, false, 0, 100}}},
    {"1008 Chemin", {{"CHEMIN", 4, 1, false, 0, 100}}},
    {"1009 Trottoir", {{"CHEMIN", 2, 1, false, 0, 100}}},
    {"1010 Fossé", {{"FOSSE", 2, 1, true, 0, 100}}},
    {"1011 Ruisseau", {{"EAU", 3, 1, true, 0, 100}}},
    {"1012 Canal", {{"EAU", 8, 1, true, 0, 100}}},
    {"1013 Voie ferrée", {{"VOIE FERREE", 4, 1, true, 0, 100}}},
    {"1014 Talus", {{"TALUS", 3, 1, true, 0, 100}}},
    {"1015 Pylône", {{"PYLONE PLAN", 8, 8, false, 0, 0}}},
    {"1016 Poteau", {{"POTEAU PLAN", 2, 2, false, 0, 0}}},
    {"1017 Ligne aérienne", {{"LIMITE", 1, 1, true, 0, 100}, {"POTEAU PLAN", 2, 2, false, 0, 0}}},
    {"1018 Limite de propriété", {{"LIMITE", 1, 1, true, 0, 100}}},
    {"1019 Borne", {{"BORNE", 2, 2, false, 0, 0}}},
    {"1020 Conduite enterrée", {{"CHEMIN", 1, 1, false, 0, 100}}},
    // Profile: stretched to the width and height given, in shares of both.
    {"2001 Arbre", {{"TRONC", 1, 1, false, 30, 40}, {"HOUPPIER", 1, 1, false, 100, 60}}},
    {"2002 Conifère", {{"TRONC", 1, 1, false, 20, 20}, {"CONIFERE", 1, 1, false, 100, 80}}},
    {"2003 Haie", {{"HAIE", 1, 1, true, 100, 100}}},
    {"2004 Clôture", {{"CLOTURE", 1, 0.5, true, 100, 100}}},
    {"2005 Poteau bois",
     {{"POTEAU BOIS", 1, 2, true, 30, 90}, {"POTEAU TETE", 1, 1, false, 100, 10}}},
    {"2006 Poteau béton",
     {{"POTEAU BETON", 1, 1, false, 40, 90}, {"POTEAU TETE", 1, 1, false, 100, 10}}},
    {"2007 Pylône treillis",
     {{"PYLONE PIED", 1, 1, false, 100, 20},
      {"PYLONE FUT", 1, 2, true, 100, 60},
      {"PYLONE TETE", 1, 1, false, 100, 20}}},
    {"2008 Portique", {{"PORTIQUE", 1, 1, false, 100, 100}}},
    {"2009 Bâtiment",
     {{"BATIMENT MUR", 1, 1, false, 100, 70}, {"BATIMENT TOIT", 1, 1, false, 100, 30}}},
    {"2010 Mur", {{"MUR", 1, 0.5, true, 50, 100}}},
    {"2011 Candélabre", {{"CANDELABRE", 1, 1, false, 100, 100}}},
    {"2012 Borne", {{"BORNE", 1, 1, false, 50, 100}}},
    // Side profile: the same objects, slimmer.
    {"3001 Arbre", {{"TRONC", 1, 1, false, 20, 30}, {"HOUPPIER", 1, 1, false, 70, 70}}},
    {"3002 Haie", {{"HAIE", 1, 1, true, 80, 100}}},
    {"3003 Bâtiment", {{"BATIMENT MUR", 1, 1, false, 100, 100}}},
    {"3004 Poteau", {{"POTEAU BOIS", 1, 2, true, 20, 100}}},
    {"3005 Clôture", {{"CLOTURE", 1, 0.5, true, 100, 100}}},
};

// One definition row per element, in the element order, with columns base, width, height, width %,
// height % and repetition; {"HAIE", 3, 1, true, 0, 100} gives "HAIE", the two formatted factors,
// "0", "100" and true.
QList<CompositeRow> RowsOf(const Composite& composite) {
    QList<CompositeRow> rows;
    for (const Element& e : composite.elements)
        rows << CompositeRow{QString::fromUtf8(e.base),         FormatNumber(2, false, e.largeur),
                             FormatNumber(2, false, e.hauteur), QString::number(e.lPercent),
                             QString::number(e.hPercent),       e.repetitif};
    return rows;
}
}  // namespace

void AddComposites(lcHandle drw) {
    for (const Composite& composite : kComposites) {
        // Unlike the base symbols, composites are created with base point (0, 0); their content
        // comes only from the definition text.
        const lcHandle block = lcDrwAddBlock(drw, QString::fromUtf8(composite.name), 0, 0);
        QList<int> unknown;
        // BuildDefinition resolves the rows against the drawing's blocks and reports through
        // unknown; its text becomes the block description.
        lcPropPutStr(block, LC_PROP_OBJ_DESC, BuildDefinition(drw, RowsOf(composite), unknown));
        // The shipped table must resolve fully; Q_ASSERT checks this only in debug builds.
        Q_ASSERT(unknown.isEmpty());
        // Marked composite, so ListBlocks with LC_BLOCK_BASE leaves it out of the list view.
        lcPropPutInt(block, LC_PROP_BLOCK_KIND, LC_BLOCK_COMPOSITE);
    }
}

void AddStandardBlocks(lcHandle drw) {
    // Given neither the base nor the composite kind; base point (0.5, 0) like the base symbols.
    const lcHandle north = lcDrwAddBlock(drw, QStringLiteral("FLECHE NORD"), 0.5, 0);
    const lcHandle arrow = lcBlockAddPolyline(north, 0, true, 0);
    // A closed arrow: tip at (0.5, 1), wings at the two bottom corners and a notch at (0.5, 0.25).
    for (const QPointF& pt :
         {QPointF(0.5, 1), QPointF(0.8, 0), QPointF(0.5, 0.25), QPointF(0.2, 0)})
        lcPlineAddVer(arrow, nullptr, pt.x(), pt.y());
}
