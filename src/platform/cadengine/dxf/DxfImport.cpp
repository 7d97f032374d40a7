// A dxf::Document put into an engine drawing through the public lc* operations.
#include "platform/cadengine/dxf/DxfImport.h"

#include "platform/cadengine/Geom.h"
#include "platform/cadengine/dxf/DxfColor.h"
#include "platform/cadengine/dxf/DxfOwnItems.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace dxf {
namespace {

constexpr double kPi = std::numbers::pi;

// Counter-clockwise sweep from one angle to the other, in (0, 2π]. fmod keeps the sign, so from
// 3π/2 to π/2 gives -π, then π. Equal angles give 0 and so a full turn.
double Sweep(double from, double to) {
    double s = std::fmod(to - from, 2 * kPi);
    if (s <= 1e-12) s += 2 * kPi;
    return s;
}

/// DXF justification to the engine's alignment. Aligned and fit texts (3, 5) have no engine
/// form: they read as left on the base line.
int Align(const Text& t) {
    // Middle (4) wins whatever vAlign is. Otherwise the result is row * 3 + col, or LC_TA_LEFDESC
    // + col when vAlign is 1: hAlign 1 with vAlign 3 gives 2 * 3 + 1 = 7, and hAlign 3 or 5 falls
    // to column 0.
    if (t.hAlign == 4) return LC_TA_MIDDLE;
    const int col = t.hAlign <= 2 ? t.hAlign : 0;
    if (t.vAlign == 1) return LC_TA_LEFDESC + col;
    const int row = t.vAlign == 2 ? 1 : t.vAlign == 3 ? 2 : 0;
    return row * 3 + col;
}

/// Insertion point of a text: the second alignment point when it is aligned.
Vec3 Anchor(const Text& t) {
    // Any non-zero justification, horizontal or vertical, takes the second point, so an aligned
    // text needs align to have been read.
    return t.hAlign || t.vAlign ? t.align : t.p;
}

// Used once per import through run. It fills the tables, then empty blocks and layouts, then the
// entities of the blocks with references first, and last the IDs.
class Importer {
public:
    Importer(const Document& doc, lcHandle drw, QMap<QString, int>& skipped,
             XDataIdRenumber renumber)
        : m_doc(doc), m_drw(drw), m_skipped(skipped), m_renumber(renumber) {}
    void run();

private:
    const Document& m_doc;
    lcHandle m_drw;
    QMap<QString, int>& m_skipped;
    XDataIdRenumber m_renumber;
    // Filled for model space, for each layout's block and for each block made; makeInsert and
    // makeDimension look blocks up here, so unknown names become refusals.
    QHash<QString, lcHandle> m_blocks;  ///< upper-case document block name -> engine block
    // Image definition name to engine image, by exact name; a definition the engine refused is
    // missing, and its references get a null image.
    QHash<QString, lcHandle> m_images;
    QSet<QString> m_cyclic;          ///< upper-case names of blocks that refer to themselves
    // Only entities whose own items hold a positive ID appear here; remapIds uses it to turn file
    // IDs into drawing IDs.
    QHash<int, lcHandle> m_byOldId;  ///< entity ID in the file -> entity made
    // Set by a make helper that knows why it refused, used as the skip key in make, then cleared
    // for the next entity.
    QString m_reason;                ///< why the entity being made was left out, when known

    lcHandle object(int kind, const QString& name) const {
        return lcDrwGetObjectByName(m_drw, kind, name);
    }
    void tables();
    void blocksAndLayouts();
    void addLayout(const Layout& l);
    QList<const Block*> orderBlocks();
    void entities(const Block& b, lcHandle into);
    lcHandle make(const Entity& e, lcHandle into);
    lcHandle makePolyline(const Polyline& p, const Common& c, lcHandle into);
    lcHandle makeText(const Text& t, const Common& c, lcHandle into);
    lcHandle makeInsert(const Insert& i, lcHandle into);
    lcHandle makeTin(const Insert& i, lcHandle into);
    lcHandle makeHatch(const Hatch& h, lcHandle into);
    lcHandle makeDimension(const Dimension& d, const Common& c, lcHandle into);
    void base(lcHandle e, const Common& c);
    void remapIds();
};

// Tables come before blocks because entities look up layers, line types and styles by name. All
// blocks exist before any entity is made, so references find them. IDs are remapped only once
// every entity exists.
void Importer::run() {
    // A negative unit is taken as none read, and the drawing keeps its own.
    if (m_doc.units >= 0) lcPropPutInt(m_drw, LC_PROP_DRW_UNITS, m_doc.units);
    tables();
    GetItems(m_doc.own, kDrawingItems, m_drw, m_drw);
    blocksAndLayouts();
    for (const Block* b : orderBlocks())
        if (const lcHandle into = m_blocks.value(b->name.toUpper())) entities(*b, into);
    remapIds();
}

void Importer::tables() {
    for (const LineType& lt : m_doc.lineTypes) {
        // A line type already in the drawing keeps its definition; the file's version is dropped.
        if (object(LC_OBJ_LINETYPE, lt.name)) continue;
        QStringList def{QStringLiteral("A")};
        // Seventeen significant digits let each dash length read back as the same double.
        for (double d : lt.dashes) def << QString::number(d, 'g', 17);
        lcDrwAddLineType(m_drw, lt.name, lt.description, def.join(u','));
    }
    for (const Layer& l : m_doc.layers) {
        // The colour kept in our own items wins over the DXF one. The DXF colour is taken without
        // its sign, because the sign is used for visibility below.
        const QString colorText =
            l.own.value(own::kColor, ColorToText(std::abs(l.color), l.trueColor));
        // "Continuous" in any case, like a name the drawing lacks, gives a null line type.
        const lcHandle lt = l.lineType.compare(u"Continuous", Qt::CaseInsensitive) == 0
                                ? lcHandle{}
                                : object(LC_OBJ_LINETYPE, l.lineType);
        // A negative DXF weight becomes 0 unless our own items hold a weight.
        const int weight =
            l.own.value(own::kWeight, QString::number(std::max(0, l.lineWeight))).toInt();
        // An existing layer is reused, but every property below is overwritten from the file.
        lcHandle layer = object(LC_OBJ_LAYER, l.name);
        if (!layer) layer = lcDrwAddLayer(m_drw, l.name, colorText, lt, weight);
        if (!layer) continue;
        lcPropPutStr(layer, LC_PROP_LAYER_COLOR, colorText);
        lcPropPutHandle(layer, LC_PROP_LAYER_LINETYPE, lt);
        lcPropPutInt(layer, LC_PROP_LAYER_LWEIGHT, weight);
        lcPropPutBool(layer, LC_PROP_LAYER_LOCKED, l.locked);
        lcPropPutBool(layer, LC_PROP_LAYER_PRINTABLE, l.plot);
        // A colour of 0 or below, or a frozen layer, leaves the layer hidden.
        lcPropPutBool(layer, LC_PROP_LAYER_VISIBLE, l.color > 0 && !l.frozen);
        GetItems(l.own, kLayerItems, layer, m_drw);
    }
    for (const TextStyle& s : m_doc.styles) {
        lcHandle style = object(LC_OBJ_TEXTSTYLE, s.name);
        if (!style) style = lcDrwAddTextStyle(m_drw, s.name, s.font);
        if (!style) continue;
        if (!s.font.isEmpty()) lcPropPutStr(style, LC_PROP_TSTYLE_FONT, s.font);
        lcPropPutFloat(style, LC_PROP_TSTYLE_HEIGHT, s.height);
        // A width scale of 0 or below reads as 1.
        lcPropPutFloat(style, LC_PROP_TSTYLE_WSCALE, s.wscale > 0 ? s.wscale : 1);
    }
    for (const ImageDef& d : m_doc.images)
        if (const lcHandle img = lcDrwAddImage(m_drw, d.name, d.file)) m_images.insert(d.name, img);
}

void Importer::blocksAndLayouts() {
    // The model view's block is stored under the model space name, so the model space block of the
    // file is filled into it and cannot be inserted.
    for (lcHandle v = lcDrwGetFirstObject(m_drw, LC_OBJ_VIEW); v; v = lcDrwGetNextObject(m_drw, v))
        if (lcPropGetBool(v, LC_PROP_VIEW_MODEL))
            m_blocks.insert(kModelSpace.toUpper(), lcPropGetHandle(v, LC_PROP_VIEW_BLOCK));
    QHash<QString, const Layout*> layoutOf;
    // Keyed by upper-case block name. take() removes each layout as its block is met, so only
    // layouts whose block is not in the list remain.
    for (const Layout& l : m_doc.layouts) layoutOf.insert(l.block.toUpper(), &l);
    // In the file's order, so that blocks and layouts keep theirs.
    for (const Block& b : m_doc.blocks) {
        const QString key = b.name.toUpper();
        if (const Layout* l = layoutOf.take(key)) {
            addLayout(*l);
            continue;
        }
        // Paper space blocks without a layout, and the blocks that show our own entities.
        if (m_blocks.contains(key) || key.startsWith(QLatin1String("*PAPER_SPACE")) ||
            b.own.contains(own::kShows))
            continue;
        // An engine block of the same name is reused, and the file's entities are added to it.
        lcHandle block = object(LC_OBJ_BLOCK, b.name);
        if (!block) block = lcDrwAddBlock(m_drw, b.name, b.base.x, b.base.y);
        if (!block) continue;
        m_blocks.insert(key, block);
        GetItems(b.own, kBlockItems, block, m_drw);
        // The extent is stored as "x|y"; any other form is ignored.
        if (const QStringList ext = b.own.value(own::kExtent).split(u'|'); ext.size() == 2) {
            lcPropPutFloat(block, LC_PROP_BLOCK_XEXT, ext[0].toDouble());
            lcPropPutFloat(block, LC_PROP_BLOCK_YEXT, ext[1].toDouble());
        }
    }
    for (const Layout& l : m_doc.layouts)
        if (layoutOf.contains(l.block.toUpper())) addLayout(l);  // a layout whose block is empty
}

void Importer::addLayout(const Layout& l) {
    // The paper size is given multiplied by the scale: 297 by 210 at scale 2 makes a 594 by 420
    // view. A scale of 0 or below counts as 1.
    const double scale = l.paperScale > 0 ? l.paperScale : 1;
    const lcHandle view = lcDrwAddViewPaper(m_drw, l.name, l.paperW * scale, l.paperH * scale);
    if (!view) {
        // A refused layout is counted as a skip; its block stays unmapped, so its entities are
        // skipped as well.
        ++m_skipped[QStringLiteral("LAYOUT")];
        return;
    }
    lcPropPutFloat(view, LC_PROP_VIEW_PAPERSCALE, scale);
    // The layout's block name now leads to the view's own block, so its entities go onto that
    // paper.
    m_blocks.insert(l.block.toUpper(), lcPropGetHandle(view, LC_PROP_VIEW_BLOCK));
    GetItems(l.own, kLayoutItems, view, m_drw);
}

QList<const Block*> Importer::orderBlocks() {
    // Strongly connected components of the references (Tarjan, one iterative depth-first
    // pass): a component is done once every block it refers to is, which is the build order
    // (a reference then finds its attribute definitions); a block in a component of several
    // blocks, or that refers to itself, would have no end.
    const int n = int(m_doc.blocks.size());
    QHash<QString, int> byName;
    for (int i = 0; i < n; ++i) byName.insert(m_doc.blocks[i].name.toUpper(), i);
    // An edge for each reference to a named block of the document. Unknown names add no edge, and
    // repeated references add repeated edges.
    std::vector<std::vector<int>> refs{size_t(n)};
    for (int i = 0; i < n; ++i)
        for (const Entity& e : m_doc.blocks[i].entities)
            if (const auto* ins = std::get_if<Insert>(&e.geom))
                if (const int j = byName.value(ins->block.toUpper(), -1); j >= 0)
                    refs[size_t(i)].push_back(j);
    // index -1 means not visited yet; low is the smallest index reachable while the block is on
    // the stack.
    std::vector<int> index(size_t(n), -1), low(size_t(n), 0), stack;
    std::vector<char> onStack(size_t(n), 0);
    int next = 0;
    QList<const Block*> order;
    const auto enter = [&](int v) {
        index[size_t(v)] = low[size_t(v)] = next++;
        stack.push_back(v);
        onStack[size_t(v)] = 1;
    };
    for (int root = 0; root < n; ++root) {
        // One block per name: the one the engine block of that name is filled from.
        if (index[size_t(root)] >= 0 || byName.value(m_doc.blocks[root].name.toUpper()) != root)
            continue;
        // An explicit path replaces recursion, so a long chain of references cannot overflow the
        // call stack.
        std::vector<std::pair<int, size_t>> path{{root, 0}};  // block, next reference
        enter(root);
        while (!path.empty()) {
            // Taken again on each turn, because emplace_back can move the elements of path; edge
            // is advanced before any push.
            auto& [v, edge] = path.back();
            if (edge < refs[size_t(v)].size()) {
                const int w = refs[size_t(v)][edge++];
                if (index[size_t(w)] < 0) {
                    enter(w);
                    path.emplace_back(w, 0);
                } else if (onStack[size_t(w)]) {
                    // A reference back to a block still on the stack ties both blocks into one
                    // component.
                    low[size_t(v)] = std::min(low[size_t(v)], index[size_t(w)]);
                }
                continue;
            }
            const int done = v;
            path.pop_back();
            // The parent learns the lowest index the finished block could reach.
            if (!path.empty())
                low[size_t(path.back().first)] =
                    std::min(low[size_t(path.back().first)], low[size_t(done)]);
            // Only the root of a component, where low equals index, pops it.
            if (low[size_t(done)] != index[size_t(done)]) continue;
            const auto& out = refs[size_t(done)];
            // Example: when A refers to B and B refers back to A, the stack top above A is B, so
            // both are marked cyclic; a lone block is cyclic only if it refers to itself.
            const bool cyclic =
                stack.back() != done || std::find(out.begin(), out.end(), done) != out.end();
            // Components are emitted after everything they reach. With A inserting B and B
            // inserting C, the order is C, B, A.
            for (int w = -1; w != done;) {
                w = stack.back();
                stack.pop_back();
                onStack[size_t(w)] = 0;
                order.push_back(&m_doc.blocks[w]);
                if (cyclic) m_cyclic.insert(m_doc.blocks[w].name.toUpper());
            }
        }
    }
    return order;
}

void Importer::entities(const Block& b, lcHandle into) {
    for (const Entity& e : b.entities) {
        const lcHandle h = make(e, into);
        if (!h) continue;
        base(h, e.common);
        // A missing or non-numeric ID reads as 0, and the entity is left out of the ID map.
        const int oldId = e.common.own.value(own::kId).toInt();
        if (oldId > 0) m_byOldId.insert(oldId, h);
        // Called after the base properties and own items are set, so the update sees them.
        lcEntUpdate(h);
    }
}

void Importer::base(lcHandle e, const Common& c) {
    lcHandle layer = lcDrwGetObjectByName(m_drw, LC_OBJ_LAYER, c.layer);
    // A layer named by an entity but absent from the table is made with colour "7".
    if (!layer) layer = lcDrwAddLayer(m_drw, c.layer, QStringLiteral("7"));
    if (layer) lcPropPutHandle(e, LC_PROP_ENT_LAYER, layer);
    lcPropPutStr(e, LC_PROP_ENT_COLOR, c.own.value(own::kColor, ColorToText(c.color, c.trueColor)));
    // An unknown line type name leaves the entity's line type as the engine set it.
    if (const lcHandle lt = lcDrwGetObjectByName(m_drw, LC_OBJ_LINETYPE, c.lineType))
        lcPropPutHandle(e, LC_PROP_ENT_LINETYPE, lt);
    lcPropPutFloat(e, LC_PROP_ENT_LTSCALE, c.ltScale);
    lcPropPutInt(e, LC_PROP_ENT_LWEIGHT,
                 c.own.value(own::kWeight, QString::number(c.lineWeight)).toInt());
    GetItems(c.own, kEntityItems, e, m_drw);
    // The type-specific items are picked by the engine type of the entity just made, not by the
    // DXF kind.
    GetItems(c.own, TypeItems(lcPropGetInt(e, LC_PROP_ENT_TYPE)), e, m_drw);
    if (c.own.contains(own::kLocked)) lcPropPutBool(e, LC_PROP_ENT_LOCKED, true);
    if (c.own.contains(own::kHidden)) lcPropPutBool(e, LC_PROP_ENT_VISIBLE, false);
}

lcHandle Importer::make(const Entity& e, lcHandle into) {
    const Common& c = e.common;
    lcHandle h = nullptr;
    if (const auto* g = std::get_if<Line>(&e.geom)) {
        h = lcBlockAddLine(into, g->p0.x, g->p0.y, g->p1.x, g->p1.y);
        lcPropPutFloat(h, LC_PROP_LINE_Z0, g->p0.z);
        lcPropPutFloat(h, LC_PROP_LINE_Z1, g->p1.z);
    } else if (const auto* g = std::get_if<Point>(&e.geom)) {
        h = lcBlockAddPoint2(into, g->p.x, g->p.y, 0, 0);
        lcPropPutFloat(h, LC_PROP_ENT_Z, g->p.z);
    } else if (const auto* g = std::get_if<Xline>(&e.geom)) {
        // The engine takes an angle, so the direction vector's length is dropped.
        h = lcBlockAddXline(into, g->base.x, g->base.y, std::atan2(g->dir.y, g->dir.x));
        lcPropPutFloat(h, LC_PROP_XLINE_Z, g->base.z);
        lcPropPutBool(h, LC_PROP_XLINE_RAY, g->ray);
    } else if (const auto* g = std::get_if<Circle>(&e.geom)) {
        h = lcBlockAddCircle(into, g->c.x, g->c.y, g->r);
    } else if (const auto* g = std::get_if<Arc>(&e.geom)) {
        // Example: a0 = 0 and a1 = π/2 give a sweep of π/2. With the clockwise item, the arc
        // starts at π/2 with a sweep of -π/2: the same points, traced the other way.
        const double sweep = Sweep(g->a0, g->a1);
        h = c.own.contains(own::kClockwise)
                ? lcBlockAddArc(into, g->c.x, g->c.y, g->r, g->a0 + sweep, -sweep)
                : lcBlockAddArc(into, g->c.x, g->c.y, g->r, g->a0, sweep);
    } else if (const auto* g = std::get_if<Ellipse>(&e.geom)) {
        // Example: a major axis of (4, 0) with ratio 0.5 gives r1 = 4, r2 = 2 and angle 0. The
        // turned item swaps the radii to 2 and 4, turns the axis by -π/2 and moves the start by
        // +π/2 to match.
        double r1 = std::hypot(g->major.x, g->major.y), r2 = r1 * g->ratio,
               angle = std::atan2(g->major.y, g->major.x);
        double start = g->t0;
        // A span of exactly 2π, within 1e-12, is kept as a full turn, because Sweep would fold it.
        const double sweep =
            std::abs(g->t1 - g->t0 - 2 * kPi) < 1e-12 ? 2 * kPi : Sweep(g->t0, g->t1);
        if (c.own.contains(own::kTurned)) std::swap(r1, r2), angle -= kPi / 2, start += kPi / 2;
        h = lcBlockAddEllipse(into, g->c.x, g->c.y, r1, r2, angle, sweep >= 2 * kPi ? 0 : start,
                              sweep);
    } else if (const auto* g = std::get_if<Polyline>(&e.geom)) {
        h = makePolyline(*g, c, into);
    } else if (const auto* g = std::get_if<Text>(&e.geom)) {
        h = makeText(*g, c, into);
    } else if (const auto* g = std::get_if<AttDef>(&e.geom)) {
        const Vec3 p = Anchor(g->t);
        h = lcBlockAddAttDef(into, g->tag, g->prompt, g->t.text, p.x, p.y, g->t.height, g->t.angle,
                             Align(g->t));
        lcPropPutBool(h, LC_PROP_ATTDEF_HIDDEN, g->hidden);
    } else if (const auto* g = std::get_if<MText>(&e.geom)) {
        // attach is clamped to 1..9. Attach 1 gives row 2, col 0 and so 6; attach 9 gives row 0,
        // col 2 and so 2.
        const int row = 2 - (std::clamp(g->attach, 1, 9) - 1) / 3,
                  col = (std::clamp(g->attach, 1, 9) - 1) % 3;
        h = lcBlockAddMText(into, g->text, g->p.x, g->p.y, g->width, row * 3 + col, g->angle,
                            g->height);
        lcPropPutFloat(h, LC_PROP_ENT_Z, g->p.z);
        if (const lcHandle s = object(LC_OBJ_TEXTSTYLE, g->style))
            lcPropPutHandle(h, LC_PROP_MTEXT_STYLE, s);
    } else if (const auto* g = std::get_if<Insert>(&e.geom)) {
        // The kind stored in our own items picks a TIN rebuild over a plain block reference.
        h = c.own.value(own::kKind).toInt() == LC_ENT_TIN ? makeTin(*g, into)
                                                          : makeInsert(*g, into);
    } else if (const auto* g = std::get_if<Hatch>(&e.geom)) {
        h = makeHatch(*g, into);
    } else if (const auto* g = std::get_if<Dimension>(&e.geom)) {
        h = makeDimension(*g, c, into);
    } else if (const auto* g = std::get_if<Leader>(&e.geom)) {
        QList<QPointF> points;
        for (const Vec3& p : g->points) points.push_back({p.x, p.y});
        h = lcBlockAddLeader(into, points);
    } else if (const auto* g = std::get_if<Face>(&e.geom)) {
        double xyz[12];
        // The four corners are flattened as x, y, z triples for the engine.
        for (int i = 0; i < 4; ++i)
            xyz[3 * i] = g->p[size_t(i)].x, xyz[3 * i + 1] = g->p[size_t(i)].y,
                    xyz[3 * i + 2] = g->p[size_t(i)].z;
        h = lcBlockAddFace(into, xyz);
        // Edge i stays visible unless bit i of hiddenEdges is set: a value of 5 hides edges 0 and
        // 2.
        for (int i = 0; i < 4; ++i)
            lcPropPutBool(h, LC_PROP_FACE_EDGE0 + i, !(g->hiddenEdges & (1 << i)));
        lcPropPutBool(h, LC_PROP_FACE_FILLED, g->solid);
    } else if (const auto* g = std::get_if<Image>(&e.geom)) {
        // The size is the pixel vector's length times the pixel count. The image is placed upright
        // from p, and the direction of u is not used.
        const double w = std::hypot(g->u.x, g->u.y) * g->pixelsW,
                     hgt = std::hypot(g->v.x, g->v.y) * g->pixelsH;
        h = lcBlockAddImageRef(into, m_images.value(g->imageDef), g->p.x, g->p.y, g->p.x + w,
                               g->p.y + hgt);
    }
    if (!h) {
        // Indexed by the Geometry variant's alternative, so this list must follow the order of its
        // alternatives.
        static const char* names[] = {
            "LINE",   "POINT", "XLINE",  "CIRCLE", "ARC",       "ELLIPSE", "POLYLINE", "TEXT",
            "ATTDEF", "MTEXT", "INSERT", "HATCH",  "DIMENSION", "LEADER",  "3DFACE",   "IMAGE"};
        // A helper's own reason wins; otherwise the key is the DXF kind followed by "(refusée)".
        ++m_skipped[m_reason.isEmpty()
                        ? QStringLiteral("%1 (refusée)").arg(QLatin1String(names[e.geom.index()]))
                        : m_reason];
    }
    // Cleared on every path, so a later entity never reports an earlier entity's reason.
    m_reason.clear();
    return h;
}

lcHandle Importer::makePolyline(const Polyline& p, const Common& c, lcHandle into) {
    const int kind = c.own.value(own::kKind).toInt();
    const auto& v = p.vertices;
    // For a rectangle, width is |v1 - v0| and height is |v3 - v0|. The centre is the middle of the
    // diagonal from v0 to v2, and the angle is that of the first side.
    if (kind == LC_ENT_RECT && v.size() == 4) {
        const double w = std::hypot(v[1].x - v[0].x, v[1].y - v[0].y),
                     h = std::hypot(v[3].x - v[0].x, v[3].y - v[0].y);
        return lcBlockAddRect(into, (v[0].x + v[2].x) / 2, (v[0].y + v[2].y) / 2, w, h,
                              std::atan2(v[1].y - v[0].y, v[1].x - v[0].x), false);
    }
    if (kind == LC_ENT_MLINE) {
        const lcHandle m = lcBlockAddMline(into, 0, p.closed);
        for (const Vertex& x : v)
            lcPropPutFloat(lcMlineAddVer(m, x.x, x.y), LC_PROP_VER_Z, p.is3d ? x.z : p.elevation);
        return m;
    }
    double width = p.width;
    // Example: a polyline width of 0 with vertex widths 1 and 3 is made 3 wide throughout.
    for (const Vertex& x : v) width = std::max({width, x.w0, x.w1});  // the engine has one width
    const lcHandle pl = lcBlockAddPolyline(into, 0, p.closed, width);
    if (!pl) return nullptr;
    // Our own items carry per-vertex heights as "z0|z1|…", gap vertex indices as "i|j", and vertex
    // integers as "index:value".
    const QStringList zs = c.own.value(own::kZ).split(u'|', Qt::SkipEmptyParts);
    QSet<int> gaps;
    for (const QString& g : c.own.value(own::kGaps).split(u'|', Qt::SkipEmptyParts))
        gaps.insert(g.toInt());
    QHash<int, int> tags;
    for (const QString& t : c.own.value(own::kVertexInts).split(u'|', Qt::SkipEmptyParts))
        tags.insert(t.section(u':', 0, 0).toInt(), t.section(u':', 1).toInt());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const lcHandle ver = lcPlineAddVer2(pl, nullptr, v[i].x, v[i].y, v[i].bulge);
        // A 3D polyline uses each vertex's z. Otherwise the stored height list is used, and past
        // its end, the elevation.
        lcPropPutFloat(ver, LC_PROP_VER_Z,
                       p.is3d          ? v[i].z
                       : i < zs.size() ? zs[i].toDouble()
                                       : p.elevation);
        if (gaps.contains(int(i))) lcPropPutBool(ver, LC_PROP_VER_GAP, true);
        if (tags.contains(int(i))) lcPropPutInt(ver, LC_PROP_VER_INT, tags.value(int(i)));
    }
    return pl;
}

lcHandle Importer::makeText(const Text& t, const Common& c, lcHandle into) {
    const Vec3 p = Anchor(t);
    const lcHandle style = object(LC_OBJ_TEXTSTYLE, t.style);
    if (c.own.value(own::kKind).toInt() == LC_ENT_TEXTWIN) {
        const lcHandle h =
            lcBlockAddTextWin2(into, t.text, p.x, p.y, Align(t), t.height, t.wscale, t.angle);
        if (style) lcPropPutHandle(h, LC_PROP_TEXTW_STYLE, style);
        return h;
    }
    const lcHandle h =
        lcBlockAddText2(into, t.text, p.x, p.y, Align(t), t.height, t.wscale, t.angle, t.oblique);
    if (style) lcPropPutHandle(h, LC_PROP_TEXT_STYLE, style);
    return h;
}

lcHandle Importer::makeInsert(const Insert& i, lcHandle into) {
    const QString key = i.block.toUpper();
    const lcHandle block = m_blocks.value(key);
    // Refused when the block is unknown, is model space, is in a reference cycle, or is the block
    // being filled, which would insert a block into itself.
    if (!block || key == kModelSpace.toUpper() || m_cyclic.contains(key) || block == into) {
        m_reason = QStringLiteral("INSERT (bloc absent ou circulaire)");
        return lcHandle{};
    }
    // The scale passed here is 1, and the true X and Y scales are set separately just after.
    const lcHandle ref = lcBlockAddBlockRef(into, block, i.p.x, i.p.y, 1, i.angle);
    if (!ref) return nullptr;
    lcPropPutFloat(ref, LC_PROP_BLKREF_SCX, i.sx);
    lcPropPutFloat(ref, LC_PROP_BLKREF_SCY, i.sy);
    lcPropPutInt(ref, LC_PROP_BLKREF_NCOLS, i.cols);
    lcPropPutInt(ref, LC_PROP_BLKREF_NROWS, i.rows);
    lcPropPutFloat(ref, LC_PROP_BLKREF_COLSTEP, i.colStep);
    lcPropPutFloat(ref, LC_PROP_BLKREF_ROWSTEP, i.rowStep);
    lcPropPutFloat(ref, LC_PROP_ENT_Z, i.p.z);
    // Attributes are matched by tag against those the reference got from its block's definitions,
    // which exist because referenced blocks are filled first; a tag with no definition is dropped.
    for (const Attrib& a : i.attribs)
        if (const lcHandle att = lcBlkRefGetAtt(ref, a.tag)) {
            lcPropPutStr(att, LC_PROP_ATT_VALUE, a.t.text);
            lcPropPutBool(att, LC_PROP_ATT_VISIBLE, !a.hidden);
        }
    return ref;
}

lcHandle Importer::makeTin(const Insert& i, lcHandle into) {
    const lcHandle tin = lcBlockAddTin(into);
    // Unlike m_blocks, the name match here is case-sensitive. Every point of every block with that
    // name becomes a TIN point, and other entities are ignored.
    for (const Block& b : m_doc.blocks)
        if (b.name == i.block)
            for (const Entity& e : b.entities)
                if (const auto* p = std::get_if<Point>(&e.geom))
                    lcTinAddPoint(tin, p->p.x, p->p.y, p->p.z);
    return tin;
}

lcHandle Importer::makeHatch(const Hatch& h, lcHandle into) {
    lcHatchBoundStart(into);
    for (const HatchLoop& loop : h.loops) {
        // The engine's boundaries are point rings: arcs become short chords.
        for (qsizetype i = 0; i < loop.size(); ++i) {
            const Vertex& a = loop[i];
            // Wraps around, so the last vertex's bulge shapes the edge back to the first.
            const Vertex& b = loop[(i + 1) % loop.size()];
            lcHatchBoundPoint(a.x, a.y);
            lc::CircularArc arc;
            // A straight edge adds only its start point.
            if (!lc::BulgeArc(a.x, a.y, b.x, b.y, a.bulge, arc)) continue;
            // One step per π/32 of sweep, from 2 to 64. A quarter arc of π/2 gives 16 steps, and
            // so 15 points between its ends.
            const int steps = std::clamp(int(std::abs(arc.sweep) / (kPi / 32)), 2, 64);
            for (int k = 1; k < steps; ++k) {
                const double t = arc.start + arc.sweep * k / steps;
                lcHatchBoundPoint(arc.cx + arc.r * std::cos(t), arc.cy + arc.r * std::sin(t));
            }
        }
        lcHatchBoundEndLoop();
    }
    lcHatchBoundEnd();
    // A solid hatch is given the pattern name "SOLID", whatever pattern was read.
    return lcBlockAddHatch(into, h.solid ? QStringLiteral("SOLID") : h.pattern, h.scale, h.angle);
}

lcHandle Importer::makeDimension(const Dimension& d, const Common& c, lcHandle into) {
    // Only an angular dimension with our kind is rebuilt as such. Any other dimension becomes a
    // reference to its block at the origin, or a refusal when the block is unknown or is the one
    // being filled.
    if (c.own.value(own::kKind).toInt() != LC_ENT_DIMANG) {
        // Another program's dimension: shown by its block.
        const lcHandle block = m_blocks.value(d.block.toUpper());
        return block && block != into ? lcBlockAddBlockRef(into, block, 0, 0, 1, 0) : lcHandle{};
    }
    // For type 2, p13 is passed as both of the first two points and the arc point is p16. The four
    // line ends are then set one by one below, while the other form uses p15 with p13 and p14.
    const bool lines = d.type == 2;
    const Vec3 arc = lines ? d.p16 : d.def;
    const lcHandle h = lines ? lcBlockAddDimAng(into, d.p13.x, d.p13.y, d.p13.x, d.p13.y, d.p14.x,
                                                d.p14.y, arc.x, arc.y)
                             : lcBlockAddDimAng(into, d.p15.x, d.p15.y, d.p13.x, d.p13.y, d.p14.x,
                                                d.p14.y, arc.x, arc.y);
    if (!h) return h;
    if (lines) {
        lcPropPutBool(h, LC_PROP_DIMANG_LINES, true);
        // Each pair is set as x at px and y at px + 1, so each Y property must come right after
        // its X.
        for (const auto& [px, p] : {std::pair(LC_PROP_DIMANG_X1, d.p13),
                                    {LC_PROP_DIMANG_X2, d.p14},
                                    {LC_PROP_DIMANG_X3, d.p15},
                                    {LC_PROP_DIMANG_X4, d.def}}) {
            lcPropPutFloat(h, px, p.x);
            lcPropPutFloat(h, px + 1, p.y);
        }
    }
    lcPropPutStr(h, LC_PROP_DIMANG_TEXT, d.text);
    return h;
}

void Importer::remapIds() {
    // The engine gives new IDs; the references the drawing keeps by ID follow: those of the
    // application's extended data through its hook, and the axis of each paper layout.
    const std::function<int(int)> newId = [&](int old) {
        // An ID with no entity from the file is returned unchanged.
        return m_byOldId.contains(old) ? lcPropGetInt(m_byOldId.value(old), LC_PROP_ENT_ID) : old;
    };
    // Only entities that carried a file ID are handed to the hook, and extended data is written
    // back only when the hook changed it.
    if (m_renumber)
        for (const lcHandle e : std::as_const(m_byOldId))
            if (const QString xdata = lcPropGetStr(e, LC_PROP_ENT_XDATA); !xdata.isEmpty())
                if (const QString renumbered = m_renumber(xdata, newId); renumbered != xdata)
                    lcPropPutStr(e, LC_PROP_ENT_XDATA, renumbered);
    for (lcHandle v = lcDrwGetFirstObject(m_drw, LC_OBJ_VIEW); v; v = lcDrwGetNextObject(m_drw, v))
        if (const int axis = lcPropGetInt(v, LC_PROP_VIEW_AXISID))
            lcPropPutInt(v, LC_PROP_VIEW_AXISID, newId(axis));
}

}  // namespace

void ImportDocument(const Document& doc, lcHandle hDrw, QMap<QString, int>& skipped,
                    XDataIdRenumber renumber) {
    // skipped gathers counts keyed by kind or reason, added to what the caller already holds.
    Importer(doc, hDrw, skipped, renumber).run();
}

}  // namespace dxf
