// The base symbols of the shipped library, drawn in the unit square: each stands on its base
// point (0.5, 0) and reaches up to its extent point (0.5, 1), so composites stack them.
#include "SymbolData.h"

#include "symbols/SymbolLibrary.h"

#include <QPointF>

#include <initializer_list>

namespace {
/// Drawing helpers over one block.
struct Pen {
    // The block every helper draws into; a Pen is built per symbol around the block just created.
    lcHandle block;

    void line(double x0, double y0, double x1, double y1) const {
        lcBlockAddLine(block, x0, y0, x1, y1);
    }
    /// A polyline; a vertex's z holds the bulge of the segment that leaves it.
    void poly(std::initializer_list<QPointF> points, bool closed = false,
              std::initializer_list<double> bulges = {}) const {
        // The closed flag comes from the caller; the vertices are added after the polyline exists.
        const lcHandle p = lcBlockAddPolyline(block, 0, closed, 0);
        // Bulges pair with points in order: when fewer bulges than points are given, the remaining
        // vertices get 0, and extra bulges are never read.
        auto bulge = bulges.begin();
        for (const QPointF& pt : points)
            lcPlineAddVer2(p, nullptr, pt.x(), pt.y(), bulge != bulges.end() ? *bulge++ : 0);
    }
    void circle(double x, double y, double r) const { lcBlockAddCircle(block, x, y, r); }
    void solid(std::initializer_list<QPointF> points) const {
        // The boundary calls that follow take no block, so they rely on the boundary started here;
        // the hatch is added only after the loop and the boundary are ended.
        lcHatchBoundStart(block);
        for (const QPointF& pt : points) lcHatchBoundPoint(pt.x(), pt.y());
        lcHatchBoundEndLoop();
        lcHatchBoundEnd();
        lcBlockAddHatch(block, QStringLiteral("SOLID"), 1, 0);
    }
    /// count vertical dashes at x over the height of the square.
    void dashes(double x, int count) const {
        // The height is cut into count equal slots, and each dash covers the middle 60 % of its
        // slot; count 4 gives step 0.25 and a first dash from 0.05 to 0.2.
        const double step = 1.0 / count;
        for (int i = 0; i < count; ++i) line(x, (i + 0.2) * step, x, (i + 0.8) * step);
    }
};

// One library entry: the block name and the function that draws it; the captureless lambdas of the
// table convert to this function pointer.
struct BaseSymbol {
    const char* name;
    void (*draw)(const Pen&);
};

// The blocks are added in the order of this table.
const BaseSymbol kBaseSymbols[] = {
    {"ARBRE PLAN",
     [](const Pen& p) {
         // The circle touches all four sides of the unit square; the short cross marks its centre.
         p.circle(0.5, 0.5, 0.5);
         p.line(0.4, 0.5, 0.6, 0.5);
         p.line(0.5, 0.4, 0.5, 0.6);
     }},
    {"TRONC",
     [](const Pen& p) {
         p.poly({{0.35, 0}, {0.65, 0}, {0.65, 1}, {0.35, 1}}, true);
     }},
    {"HOUPPIER", [](const Pen& p) { p.circle(0.5, 0.5, 0.5); }},
    {"CONIFERE",
     [](const Pen& p) {
         p.poly({{0, 0}, {1, 0}, {0.5, 1}}, true);
         p.line(0.2, 0.4, 0.8, 0.4);
         p.line(0.35, 0.7, 0.65, 0.7);
     }},
    {"HAIE",
     [](const Pen& p) {
         // Closed rectangle 0.75 high whose third and fourth vertices carry bulge 1, so the top
         // edge from (1, 0.75) through (0.5, 0.75) to (0, 0.75) becomes two curved segments while
         // the other sides stay straight.
         p.poly({{0, 0}, {1, 0}, {1, 0.75}, {0.5, 0.75}, {0, 0.75}}, true, {0, 0, 1, 1, 0});
     }},
    {"CLOTURE",
     [](const Pen& p) {
         p.line(0.5, 0, 0.5, 1);
         for (double y : {0.3, 0.6, 0.9}) p.line(0, y, 1, y);
     }},
    {"POTEAU BOIS",
     [](const Pen& p) {
         p.poly({{0.35, 0}, {0.65, 0}, {0.65, 1}, {0.35, 1}}, true);
         p.line(0.5, 0, 0.5, 1);
     }},
    {"POTEAU BETON",
     [](const Pen& p) {
         // A filled trapezoid, 0.4 wide at the base and 0.2 at the top.
         p.solid({{0.3, 0}, {0.7, 0}, {0.6, 1}, {0.4, 1}});
     }},
    {"POTEAU TETE",
     [](const Pen& p) {
         p.poly({{0.45, 0}, {0.55, 0}, {0.55, 1}, {0.45, 1}}, true);
         p.line(0, 0.7, 1, 0.7);
         p.circle(0.06, 0.55, 0.06);
         p.circle(0.94, 0.55, 0.06);
     }},
    {"PYLONE PIED",
     [](const Pen& p) {
         p.line(0, 0, 0.2, 1);
         p.line(1, 0, 0.8, 1);
         p.line(0.2, 1, 0.8, 1);
         // This line and the next cross between the legs, bracing the foot.
         p.line(0, 0, 0.8, 1);
         p.line(1, 0, 0.2, 1);
     }},
    {"PYLONE FUT",
     [](const Pen& p) {
         p.line(0.2, 0, 0.2, 1);
         p.line(0.8, 0, 0.8, 1);
         p.line(0.2, 0, 0.8, 1);
         p.line(0.8, 0, 0.2, 1);
         p.line(0.2, 1, 0.8, 1);
     }},
    {"PYLONE TETE",
     [](const Pen& p) {
         p.poly({{0.2, 0}, {0.4, 0.6}, {0.5, 1}, {0.6, 0.6}, {0.8, 0}});
         p.line(0.4, 0.6, 0.6, 0.6);
         p.line(0, 0.45, 1, 0.45);
         p.line(0.1, 0.35, 0.9, 0.35);
         // Two short drops at the ends of the upper crossbar.
         for (double x : {0.02, 0.98}) p.line(x, 0.45, x, 0.25);
     }},
    {"PORTIQUE",
     [](const Pen& p) {
         p.line(0.15, 0, 0.15, 0.85);
         p.line(0.85, 0, 0.85, 0.85);
         p.poly({{0, 0.85}, {1, 0.85}, {1, 1}, {0, 1}}, true);
     }},
    {"BATIMENT MUR",
     [](const Pen& p) {
         p.poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
         p.line(0, 0.5, 0.5, 1);
         p.line(0, 0, 1, 1);
         p.line(0.5, 0, 1, 0.5);
     }},
    {"BATIMENT TOIT",
     [](const Pen& p) {
         p.poly({{0, 0}, {1, 0}, {0.5, 1}}, true);
     }},
    {"MUR",
     [](const Pen& p) {
         p.poly({{0.3, 0}, {0.7, 0}, {0.7, 1}, {0.3, 1}}, true);
         p.line(0.3, 0.5, 0.7, 0.5);
         p.line(0.5, 0, 0.5, 0.5);
     }},
    {"BORNE",
     [](const Pen& p) {
         p.poly({{0.3, 0}, {0.7, 0}, {0.7, 0.6}, {0.5, 0.8}, {0.3, 0.6}}, true);
     }},
    {"CANDELABRE",
     [](const Pen& p) {
         p.line(0.5, 0, 0.5, 0.85);
         // One segment with bulge -0.3 curves the arm from the top of the post towards the lamp.
         p.poly({{0.5, 0.85}, {0.85, 0.9}}, false, {-0.3});
         p.poly({{0.75, 0.9}, {0.95, 0.9}, {0.85, 1}}, true);
     }},
    {"ROUTE",
     [](const Pen& p) {
         p.line(0, 0, 0, 1);
         p.line(1, 0, 1, 1);
         // Two edges with a centre line of three dashes between them.
         p.dashes(0.5, 3);
     }},
    {"CHEMIN",
     [](const Pen& p) {
         p.dashes(0.2, 4);
         p.dashes(0.8, 4);
     }},
    {"EAU",
     [](const Pen& p) {
         p.line(0, 0, 0, 1);
         p.line(1, 0, 1, 1);
         // The two segments have opposite bulges, so the middle line snakes between the banks.
         p.poly({{0.5, 0}, {0.5, 0.5}, {0.5, 1}}, false, {0.5, -0.5});
     }},
    {"FOSSE",
     [](const Pen& p) {
         p.poly({{0, 1}, {0.5, 0}, {1, 1}});
         p.line(0.25, 0.5, 0.75, 0.5);
     }},
    {"VOIE FERREE",
     [](const Pen& p) {
         p.line(0.3, 0, 0.3, 1);
         p.line(0.7, 0, 0.7, 1);
         p.line(0.1, 0.25, 0.9, 0.25);
         p.line(0.1, 0.75, 0.9, 0.75);
     }},
    {"TALUS",
     [](const Pen& p) {
         p.line(0, 0, 0, 1);
         // Four ticks at y 0.125, 0.375, 0.625 and 0.875, alternating full width for even i and
         // half width for odd i.
         for (int i = 0; i < 4; ++i) p.line(0, (i + 0.5) / 4, i % 2 ? 0.5 : 1, (i + 0.5) / 4);
     }},
    {"LIMITE",
     [](const Pen& p) {
         p.line(0.5, 0, 0.5, 0.45);
         p.line(0.5, 0.55, 0.5, 1);
         // The line is broken between 0.45 and 0.55, and a small circle marks the gap.
         p.circle(0.5, 0.5, 0.02);
     }},
    {"PYLONE PLAN",
     [](const Pen& p) {
         p.poly({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
         p.line(0, 0, 1, 1);
         p.line(1, 0, 0, 1);
     }},
    {"POTEAU PLAN",
     [](const Pen& p) {
         p.circle(0.5, 0.5, 0.4);
         p.circle(0.5, 0.5, 0.1);
     }},
};
}  // namespace

void AddBaseSymbols(lcHandle drw) {
    for (const BaseSymbol& symbol : kBaseSymbols) {
        // Each block is created with base point (0.5, 0), matching the unit-square layout the
        // symbols are drawn in.
        const lcHandle block = lcDrwAddBlock(drw, QString::fromUtf8(symbol.name), 0.5, 0);
        symbol.draw(Pen{block});
        // The extent point (0.5, 1) is the top of the square, where a stacked symbol continues.
        lcPropPutFloat(block, LC_PROP_BLOCK_XEXT, 0.5);
        lcPropPutFloat(block, LC_PROP_BLOCK_YEXT, 1);
        // The base kind is what AddListView selects through ListBlocks.
        lcPropPutInt(block, LC_PROP_BLOCK_KIND, LC_BLOCK_BASE);
    }
}
