// A dxf::Document holding every entity type we write.
#include "SampleDocument.h"

#include <numbers>

using namespace dxf;

namespace {

// The entity starts from a default Common, then gets its layer and color. By default the layer is
// "Axe", which the sample defines, and the color is kColorByLayer.
Entity Make(Geometry g, const QString& layer = QStringLiteral("Axe"), int color = kColorByLayer) {
    Entity e{Common{}, std::move(g)};
    e.common.layer = layer;
    e.common.color = color;
    return e;
}

// Every sample text has height 2.5 and lies at z = 0; callers set the angle, alignment and other
// fields afterwards.
Text MakeText(const QString& s, double x, double y) {
    Text t;
    t.text = s;
    t.p = {x, y, 0};
    t.height = 2.5;
    return t;
}

}  // namespace

// Names that act as references must match exactly. Layer Axe names TIRETS, the insert names
// "Pylône Béton", the dimension names "*D1", the Image entity names "photo", and each layout names
// its paper block. blocks[0] is the model space, which the writer test relies on when it copies
// entities out one at a time.
Document SampleDocument() {
    constexpr double pi = std::numbers::pi;
    Document d;
    d.extMin = {0, 0, 0};
    d.extMax = {1000, 500, 0};
    d.own.insert(QStringLiteral("DOSNUMBER"), QStringLiteral("D-42"));
    // One layer name, "Pylône", is non-ASCII; that layer is also the locked one and the one the
    // styled text uses.
    d.layers = {{QStringLiteral("0")},
                {QStringLiteral("Axe"), 1, -1, QStringLiteral("TIRETS"), 35},
                {QStringLiteral("Pylône"), 5, 0x3366CC}};
    d.layers[2].locked = true;
    d.layers[1].own.insert(QStringLiteral("GROUP"), QStringLiteral("3"));
    // Each line type pairs a name and a description with dash values in the DXF sign convention:
    // positive lengths are drawn, negative ones are gaps, and the 0 in AXE is a dot.
    d.lineTypes = {{QStringLiteral("TIRETS"), QStringLiteral("__ __ __"), {5, -2.5}},
                   {QStringLiteral("AXE"), QStringLiteral("__ . __"), {10, -2, 0, -2}}};
    d.styles = {{QStringLiteral("Standard"), QStringLiteral("Arial")},
                {QStringLiteral("Titre"), QStringLiteral("Arial"), 5, 0.8, true, false}};
    d.images = {{QStringLiteral("photo"), QStringLiteral("photo.png"), 64, 48}};

    // The block name holds a space and accented letters, and its base point equals the circle's
    // centre.
    Block symbol{QStringLiteral("Pylône Béton"), {1, 2, 0}, {}, {}};
    symbol.entities << Make(Circle{{1, 2, 0}, 1.5}, QStringLiteral("0"));
    AttDef att;
    att.t = MakeText(QStringLiteral("P1"), 3, 2);
    att.tag = QStringLiteral("NUMERO");
    att.prompt = QStringLiteral("Numéro du support");
    symbol.entities << Make(att, QStringLiteral("0"));

    Block dimBlock{QStringLiteral("*D1"), {}, {}, {}};
    dimBlock.entities << Make(Arc{{100, 100, 0}, 20, 0, pi / 2}, QStringLiteral("0"))
                      << Make(MakeText(QStringLiteral("90°"), 114, 114), QStringLiteral("0"));

    Block model{kModelSpace, {}, {}, {}};
    Entity line = Make(Line{{0, 0, 0}, {100, 50, 12.5}});
    line.common.own.insert(QStringLiteral("ID"), QStringLiteral("17"));
    line.common.own.insert(QStringLiteral("KEY"), QStringLiteral("4"));
    line.common.own.insert(QStringLiteral("XDATA"),
                           QStringLiteral("SCO=12|13|\u00FFNOM=Pylône \u2300 ") +
                               QString(300, u'x') + QStringLiteral("\u00FF"));
    model.entities << line;
    Polyline pl;
    // The four vertices carry differing extra values, and the polyline is closed with width 0.25.
    // pl3 below is the 3-D kind, whose vertices vary only in height.
    pl.vertices = {{0, 0, 0, 0.5}, {10, 0, 0, 0}, {10, 10, 0, -1}, {0, 10, 0, 0}};
    pl.closed = true;
    pl.width = 0.25;
    model.entities << Make(pl, QStringLiteral("Pylône"), 3);
    Polyline pl3;
    pl3.is3d = true;
    pl3.vertices = {{0, 0, 100}, {50, 0, 101.5}, {50, 80, 99}};
    model.entities << Make(pl3);
    Polyline tapered;
    tapered.vertices = {{0, 20, 0, 0, 0, 1}, {30, 20, 0, 0, 1, 0}};
    model.entities << Make(tapered);
    // The two Xlines differ only in their flag. The first ellipse runs the full 0 to 2π, the
    // second only from 0.5 to 3.
    model.entities << Make(Circle{{50, 50, 0}, 10}) << Make(Arc{{60, 60, 0}, 5, pi / 6, pi})
                   << Make(Point{{5, 5, 102.25}}) << Make(Xline{{0, 0, 0}, {0.6, 0.8, 0}, false})
                   << Make(Xline{{1, 1, 0}, {1, 0, 0}, true})
                   << Make(Ellipse{{200, 100, 0}, {30, 10, 0}, 0.5, 0, 2 * pi})
                   << Make(Ellipse{{250, 100, 0}, {0, 20, 0}, 0.25, 0.5, 3});
    // Mixes characters that ANSI_1252 holds (ô, °, —, Œ, €) with Δ, which it does not. The writer
    // test expects the former as single bytes and Δ escaped as \U+0394.
    Text t = MakeText(QStringLiteral("Pylône n°3 — ligne Œ € \u0394"), 10, 10);
    t.angle = pi / 4;
    t.hAlign = 1;
    t.vAlign = 2;
    t.align = {12, 12, 0};
    t.wscale = 0.9;
    model.entities << Make(t, QStringLiteral("Pylône"), 0);
    Entity win = Make(MakeText(QStringLiteral("Fenêtre"), 30, 10));
    win.common.own.insert(QStringLiteral("KIND"), QStringLiteral("111"));
    model.entities << win;
    MText mt;
    // Line breaks, braces and a backslash, then 600 é, so the MText value is long and holds
    // characters that have meaning inside MText content.
    mt.text = QStringLiteral("Première ligne\nSeconde {ligne} \\ fin\n") + QString(600, u'é');
    mt.p = {40, 40, 0};
    mt.height = 3;
    mt.width = 60;
    mt.attach = 7;
    mt.angle = 0.3;
    model.entities << Make(mt);
    Insert ins;
    ins.block = QStringLiteral("Pylône Béton");
    ins.p = {300, 200, 0};
    ins.sx = 2;
    ins.sy = 3;
    ins.angle = pi / 3;
    // The attribute's tag NUMERO matches the AttDef in the inserted block. Its layer is set
    // directly on its own Common, since it does not pass through Make.
    Attrib a;
    a.t = MakeText(QStringLiteral("P12"), 303, 202);
    a.tag = QStringLiteral("NUMERO");
    a.common.layer = QStringLiteral("Axe");
    ins.attribs << a;
    model.entities << Make(ins);
    Hatch solid;
    // The second loop lies inside the first, and its last point carries more values than the
    // others.
    solid.loops = {{{0, 0}, {10, 0}, {10, 10}}, {{2, 2}, {4, 2}, {4, 4, 0, 0.4}}};
    model.entities << Make(solid);
    Hatch pattern;
    pattern.solid = false;
    pattern.pattern = QStringLiteral("ANSI31");
    pattern.scale = 2;
    pattern.angle = pi / 8;
    pattern.loops = {{{20, 0}, {30, 0}, {30, 10}, {20, 10}}};
    pattern.lines = {{pi / 4, 0, 0, -2.2, 2.2, {}}};
    model.entities << Make(pattern);
    Dimension dim;
    dim.block = QStringLiteral("*D1");
    // Type, points and measure describe an angle. The measure π/2 matches the quarter arc and the
    // "90°" text in *D1, and p15 sits on the arc's centre (100, 100).
    dim.type = 5;
    dim.def = {114, 114, 0};
    dim.p13 = {150, 100, 0};
    dim.p14 = {100, 150, 0};
    dim.p15 = {100, 100, 0};
    dim.textMid = {116, 116, 0};
    dim.measure = pi / 2;
    model.entities << Make(dim);
    model.entities << Make(Leader{{{0, 0, 0}, {10, 10, 0}, {20, 10, 0}}, true});
    model.entities << Make(Face{{Vec3{0, 0, 1}, Vec3{1, 0, 2}, Vec3{1, 1, 3}, Vec3{0, 1, 4}}, 2});
    model.entities << Make(
        Image{QStringLiteral("photo"), {500, 0, 0}, {0.5, 0, 0}, {0, 0.5, 0}, 64, 48});

    Block paper1{QStringLiteral("*Paper_A3"), {}, {}, {}};
    paper1.entities << Make(Line{{10, 10, 0}, {410, 10, 0}}, QStringLiteral("0"));
    Block paper2{QStringLiteral("*Paper_A4"), {}, {}, {}};
    paper2.entities << Make(MakeText(QStringLiteral("Cartouche"), 20, 20), QStringLiteral("0"));
    // The model space must come first, as blocks[0].
    d.blocks = {model, symbol, dimBlock, paper1, paper2};
    // The sizes 420 × 297 and 210 × 297 are A3 landscape and A4 portrait in millimetres.
    d.layouts = {{QStringLiteral("Profil 1"), QStringLiteral("*Paper_A3"), 420, 297, {}},
                 {QStringLiteral("Profil 2"), QStringLiteral("*Paper_A4"), 210, 297, {}}};
    d.layouts[0].own.insert(QStringLiteral("PROFILE"), QStringLiteral("1"));
    return d;
}
