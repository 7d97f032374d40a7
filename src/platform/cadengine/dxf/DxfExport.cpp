// An engine drawing as a dxf::Document, through the public lc* operations only.
#include "platform/cadengine/dxf/DxfExport.h"

#include "platform/cadengine/PatternFile.h"
#include "platform/cadengine/dxf/DxfColor.h"
#include "platform/cadengine/dxf/DxfOwnItems.h"

#include <QHash>
#include <QImageReader>

#include <cmath>
#include <numbers>

namespace dxf {
namespace {

constexpr double kPi = std::numbers::pi;

QString Num(double v) {
    // Seventeen significant digits, so a double written here reads back to the same value.
    return QString::number(v, 'g', 17);
}
QString NameOf(lcHandle obj) {
    return obj ? lcPropGetStr(obj, LC_PROP_OBJ_NAME) : QString();
}
double F(lcHandle h, int prop) {
    return lcPropGetFloat(h, prop);
}
// A z property of 0 means the object has none, and z is then 0.
Vec3 P(lcHandle h, int px, int py, int pz = 0) {
    return {F(h, px), F(h, py), pz ? F(h, pz) : 0};
}

/// The DXF line weight nearest to an engine weight (hundredths of a millimetre).
int DxfWeight(int w) {
    // Only -1, -2 and -3 pass through; any other negative becomes ByLayer. Others snap to the
    // nearest listed weight, and strict less-than keeps the smaller one on a tie: 22 gives 20, 7
    // gives 5, 300 gives 211.
    if (w < 0) return w >= -3 ? w : kWeightByLayer;
    static const int valid[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    int best = 0;
    for (int v : valid)
        if (std::abs(v - w) < std::abs(best - w)) best = v;
    return best;
}

void PutIf(QMap<QString, QString>& own, const QString& key, const QString& value,
           bool when = true) {
    // Empty values are never stored, whatever `when` says.
    if (when && !value.isEmpty()) own.insert(key, value);
}

/// Engine text alignment to DXF horizontal and vertical justification.
void SetAlign(Text& t, int align) {
    // Indexed by grid row: 0 baseline, 1 middle, 2 top.
    static const int vertical[] = {0, 2, 3};  // base line, middle, top
    if (align >= LC_TA_LEFDESC && align <= LC_TA_RIGDESC) {
        // The three descender alignments are left, centre and right on the DXF bottom line.
        t.hAlign = align - LC_TA_LEFDESC, t.vAlign = 1;  // bottom
    } else if (align == LC_TA_MIDDLE) {
        // DXF horizontal 4 is "middle", which centres both ways.
        t.hAlign = 4, t.vAlign = 0;
    } else {
        // Any other value is clamped to 0..8 and read as a 3 by 3 grid, with column align % 3 and
        // row align / 3. Align 5, for example, gives hAlign 2 (right) and vAlign vertical[1] = 2
        // (middle).
        t.hAlign = std::clamp(align, 0, 8) % 3;
        t.vAlign = vertical[std::clamp(align, 0, 8) / 3];
    }
    // The second alignment point is the first, so justified text stays anchored where the engine
    // placed it.
    t.align = t.p;
}

/// Engine alignment rows (bottom, middle, top) to the MTEXT attachment 1 (top left) .. 9.
int Attachment(int align) {
    align = std::clamp(align, 0, 8);
    // Engine rows run from bottom to top, MTEXT rows from top to bottom, so the row is flipped: 0
    // (bottom left) gives 7, and 8 (top right) gives 3.
    return (2 - align / 3) * 3 + align % 3 + 1;
}

class Exporter {
public:
    // One-shot: run moves m_doc out, so each Exporter is run once.
    explicit Exporter(lcHandle drw) : m_drw(drw) {}
    Document run(int* skipped);

private:
    lcHandle m_drw;
    Document m_doc;
    lcHandle m_model = nullptr;
    // Filled for every block before any entity is converted, so references and layouts can find
    // names of blocks that come later.
    QHash<lcHandle, QString> m_blockName;
    // Entities whose engine type entity() does not handle.
    int m_skipped = 0;

    void tables();
    void blocksAndLayouts();
    Common common(lcHandle e) const;
    bool entity(lcHandle e, Block& into);
    Polyline polyline(lcHandle e, Common& c) const;
    Insert insert(lcHandle e) const;
    Hatch hatch(lcHandle e) const;
    Entity dimension(lcHandle e, Common c);
    Image image(lcHandle e);
};

Document Exporter::run(int* skipped) {
    m_doc.extMin = {F(m_drw, LC_PROP_DRW_XMIN), F(m_drw, LC_PROP_DRW_YMIN), 0};
    m_doc.extMax = {F(m_drw, LC_PROP_DRW_XMAX), F(m_drw, LC_PROP_DRW_YMAX), 0};
    // The negated comparison also catches NaN, and unusable extents both become the origin.
    if (!(m_doc.extMax.x >= m_doc.extMin.x)) m_doc.extMin = m_doc.extMax = {};
    PutItems(m_drw, kDrawingItems, m_doc.own);
    m_doc.units = lcPropGetInt(m_drw, LC_PROP_DRW_UNITS);
    tables();
    blocksAndLayouts();
    if (skipped) *skipped = m_skipped;
    return std::move(m_doc);
}

void Exporter::tables() {
    for (lcHandle l = lcDrwGetFirstObject(m_drw, LC_OBJ_LAYER); l;
         l = lcDrwGetNextObject(m_drw, l)) {
        Layer layer;
        layer.name = NameOf(l);
        const QString colorText = lcPropGetStr(l, LC_PROP_LAYER_COLOR);
        const DxfColor color = ColorFromText(colorText);
        // ByLayer, ByBlock or unreadable colour texts give the layer colour 7. The text is kept
        // below when it cannot be restored.
        layer.color = color.aci >= 1 && color.aci <= 255 ? color.aci : 7;
        layer.trueColor = color.trueColor;
        // A hidden layer is written with a negative colour, as Layer.color records.
        if (!lcPropGetBool(l, LC_PROP_LAYER_VISIBLE)) layer.color = -layer.color;
        const lcHandle lt = lcPropGetHandle(l, LC_PROP_LAYER_LINETYPE);
        layer.lineType = lt ? NameOf(lt) : QStringLiteral("Continuous");
        const int weight = lcPropGetInt(l, LC_PROP_LAYER_LWEIGHT);
        // Zero or negative engine weights become Default.
        layer.lineWeight = weight > 0 ? DxfWeight(weight) : kWeightDefault;
        layer.locked = lcPropGetBool(l, LC_PROP_LAYER_LOCKED);
        layer.plot = lcPropGetBool(l, LC_PROP_LAYER_PRINTABLE);
        // The original text is kept when ACI 256 stands in for it, or when the colour is a name
        // that the ACI or true colour cannot reproduce.
        PutIf(layer.own, own::kColor, colorText, !color.exact || color.aci == 256);
        // The original weight is kept only when snapping changed it.
        PutIf(layer.own, own::kWeight, QString::number(weight),
              weight > 0 && DxfWeight(weight) != weight);
        PutItems(l, kLayerItems, layer.own);
        m_doc.layers.push_back(layer);
    }
    for (lcHandle t = lcDrwGetFirstObject(m_drw, LC_OBJ_LINETYPE); t;
         t = lcDrwGetNextObject(m_drw, t)) {
        const QString name = NameOf(t).toUpper();
        // These names are compared upper-case, so any spelling is skipped.
        if (name == u"BYLAYER" || name == u"BYBLOCK" || name == u"CONTINUOUS") continue;
        LineType lt{NameOf(t), lcPropGetStr(t, LC_PROP_OBJ_DESC), {}};
        // The first comma field is skipped and the rest are dash lengths: "A,0.5,-0.25" gives 0.5
        // and -0.25.
        const QStringList parts = lcPropGetStr(t, LC_PROP_LTYPE_DEFINITION).split(u',');
        for (qsizetype i = 1; i < parts.size(); ++i)
            lt.dashes.push_back(parts[i].trimmed().toDouble());
        m_doc.lineTypes.push_back(lt);
    }
    for (lcHandle s = lcDrwGetFirstObject(m_drw, LC_OBJ_TEXTSTYLE); s;
         s = lcDrwGetNextObject(m_drw, s))
        m_doc.styles.push_back({NameOf(s), lcPropGetStr(s, LC_PROP_TSTYLE_FONT),
                                F(s, LC_PROP_TSTYLE_HEIGHT), F(s, LC_PROP_TSTYLE_WSCALE)});
}

void Exporter::blocksAndLayouts() {
    // The first view flagged as model gives the model block. With no such view, the first block is
    // used.
    const lcHandle modelView = [&] {
        for (lcHandle v = lcDrwGetFirstObject(m_drw, LC_OBJ_VIEW); v;
             v = lcDrwGetNextObject(m_drw, v))
            if (lcPropGetBool(v, LC_PROP_VIEW_MODEL)) return v;
        return lcHandle{};
    }();
    m_model = modelView ? lcPropGetHandle(modelView, LC_PROP_VIEW_BLOCK)
                        : lcDrwGetFirstObject(m_drw, LC_OBJ_BLOCK);
    // Names first: references may point to blocks that come later.
    QList<lcHandle> order{m_model};
    m_blockName.insert(m_model, kModelSpace);
    for (lcHandle b = lcDrwGetFirstObject(m_drw, LC_OBJ_BLOCK); b;
         b = lcDrwGetNextObject(m_drw, b)) {
        if (b == m_model) continue;
        m_blockName.insert(b, NameOf(b));
        order.push_back(b);
    }
    for (lcHandle v = lcDrwGetFirstObject(m_drw, LC_OBJ_VIEW); v;
         v = lcDrwGetNextObject(m_drw, v)) {
        if (lcPropGetBool(v, LC_PROP_VIEW_MODEL)) continue;
        const double scale = F(v, LC_PROP_VIEW_PAPERSCALE);
        // Paper sizes are divided by the paper scale. An unknown block handle gives an empty block
        // name.
        Layout l{NameOf(v),
                 m_blockName.value(lcPropGetHandle(v, LC_PROP_VIEW_BLOCK)),
                 F(v, LC_PROP_VIEW_PAPERW) / scale,
                 F(v, LC_PROP_VIEW_PAPERH) / scale,
                 {},
                 scale};
        PutItems(v, kLayoutItems, l.own);
        m_doc.layouts.push_back(l);
    }
    for (lcHandle b : order) {
        Block block{
            m_blockName.value(b), {F(b, LC_PROP_BLOCK_X), F(b, LC_PROP_BLOCK_Y), 0}, {}, {}};
        // Only ordinary blocks carry round-trip items and an extent; the model block and layout
        // blocks get neither.
        if (b != m_model && !lcPropGetBool(b, LC_PROP_BLOCK_LAYOUT)) {
            PutItems(b, kBlockItems, block.own);
            // Stored as "x|y", and only when either extent is non-zero.
            PutIf(block.own, own::kExtent,
                  Num(F(b, LC_PROP_BLOCK_XEXT)) + u'|' + Num(F(b, LC_PROP_BLOCK_YEXT)),
                  F(b, LC_PROP_BLOCK_XEXT) != 0 || F(b, LC_PROP_BLOCK_YEXT) != 0);
        }
        m_doc.blocks.push_back(block);
        const qsizetype index = m_doc.blocks.size() - 1;
        Block into;  // dimensions add blocks of their own while the list grows
        // Each entity entity() rejects is counted as skipped.
        for (lcHandle e = lcBlockGetFirstEnt(b); e; e = lcBlockGetNextEnt(b, e))
            if (!entity(e, into)) ++m_skipped;
        // Written back by index because the TIN and dimension cases push onto m_doc.blocks while
        // converting, and a reference into the list could then be stale.
        m_doc.blocks[index].entities = std::move(into.entities);
    }
}

Common Exporter::common(lcHandle e) const {
    Common c;
    c.layer = NameOf(lcPropGetHandle(e, LC_PROP_ENT_LAYER));
    // An entity without a layer goes on layer "0".
    if (c.layer.isEmpty()) c.layer = QStringLiteral("0");
    const QString colorText = lcPropGetStr(e, LC_PROP_ENT_COLOR);
    const DxfColor color = ColorFromText(colorText);
    c.color = color.aci;
    c.trueColor = color.trueColor;
    const lcHandle lt = lcPropGetHandle(e, LC_PROP_ENT_LINETYPE);
    c.lineType = lt ? NameOf(lt) : QStringLiteral("ByLayer");
    // A scale that is not positive becomes 1.
    c.ltScale = F(e, LC_PROP_ENT_LTSCALE) > 0 ? F(e, LC_PROP_ENT_LTSCALE) : 1;
    const int weight = lcPropGetInt(e, LC_PROP_ENT_LWEIGHT);
    c.lineWeight = DxfWeight(weight);
    PutIf(c.own, own::kId, QString::number(lcPropGetInt(e, LC_PROP_ENT_ID)));
    PutItems(e, kEntityItems, c.own);
    // Type-specific items are added after the general ones, under the same map.
    PutItems(e, TypeItems(lcPropGetInt(e, LC_PROP_ENT_TYPE)), c.own);
    // The entity's own flags, where the layer does not already say so.
    const lcHandle layer = lcPropGetHandle(e, LC_PROP_ENT_LAYER);
    // Lock and hide flags are stored only where they differ from the layer's, so a locked layer's
    // entities carry no lock item of their own.
    PutIf(c.own, own::kLocked, QStringLiteral("1"),
          lcPropGetBool(e, LC_PROP_ENT_LOCKED) && !lcPropGetBool(layer, LC_PROP_LAYER_LOCKED));
    PutIf(c.own, own::kHidden, QStringLiteral("1"),
          !lcPropGetBool(e, LC_PROP_ENT_VISIBLE) && lcPropGetBool(layer, LC_PROP_LAYER_VISIBLE));
    // The colour text is stored when ACI and true colour cannot reproduce it.
    PutIf(c.own, own::kColor, colorText, !color.exact);
    PutIf(c.own, own::kWeight, QString::number(weight), DxfWeight(weight) != weight);
    return c;
}

bool Exporter::entity(lcHandle e, Block& into) {
    Common c = common(e);
    const int type = lcPropGetInt(e, LC_PROP_ENT_TYPE);
    // put moves c into the entity, so kind() and any own items must be set before it is called.
    const auto put = [&](Geometry g) {
        into.entities.push_back({std::move(c), std::move(g)});
        return true;
    };
    // Records the engine type for kinds written as a DXF kind they share with others (text window,
    // rectangle, multiline, TIN, angular dimension).
    const auto kind = [&] { c.own.insert(own::kKind, QString::number(type)); };
    switch (type) {
        case LC_ENT_LINE:
            return put(Line{P(e, LC_PROP_LINE_X0, LC_PROP_LINE_Y0, LC_PROP_LINE_Z0),
                            P(e, LC_PROP_LINE_X1, LC_PROP_LINE_Y1, LC_PROP_LINE_Z1)});
        case LC_ENT_POLYLINE: {
            Polyline p = polyline(e, c);
            return put(std::move(p));
        }
        case LC_ENT_CIRCLE:
            return put(Circle{P(e, LC_PROP_CIRCLE_X, LC_PROP_CIRCLE_Y), F(e, LC_PROP_CIRCLE_R)});
        case LC_ENT_ARC: {
            const double a0 = F(e, LC_PROP_ARC_ANG0), sweep = F(e, LC_PROP_ARC_ANGARC);
            // DXF arcs run counter-clockwise, so a negative sweep swaps the ends and is flagged:
            // a0 = 1 and sweep = -0.5 give an arc from 0.5 to 1.
            PutIf(c.own, own::kClockwise, QStringLiteral("1"), sweep < 0);
            return put(Arc{P(e, LC_PROP_ARC_X, LC_PROP_ARC_Y), F(e, LC_PROP_ARC_R),
                           sweep < 0 ? a0 + sweep : a0, sweep < 0 ? a0 : a0 + sweep});
        }
        case LC_ENT_BLOCKREF:
            return put(insert(e));
        case LC_ENT_POINT:
            return put(Point{P(e, LC_PROP_POINT_X, LC_PROP_POINT_Y, LC_PROP_ENT_Z)});
        case LC_ENT_XLINE:
            return put(Xline{P(e, LC_PROP_XLINE_X, LC_PROP_XLINE_Y, LC_PROP_XLINE_Z),
                             P(e, LC_PROP_XLINE_DX, LC_PROP_XLINE_DY, LC_PROP_XLINE_DZ),
                             lcPropGetBool(e, LC_PROP_XLINE_RAY)});
        case LC_ENT_ELLIPSE: {
            double r1 = F(e, LC_PROP_ELLIPSE_R1), r2 = F(e, LC_PROP_ELLIPSE_R2),
                   angle = F(e, LC_PROP_ELLIPSE_ANGLE);
            double t0 = F(e, LC_PROP_ELLIPSE_ANG0), sweep = F(e, LC_PROP_ELLIPSE_ANGARC);
            // A sweep that is not positive, or is beyond a full turn, is written as the whole
            // ellipse.
            if (sweep <= 0 || sweep > 2 * kPi) sweep = 2 * kPi;
            if (r2 > r1) {  // DXF wants the major axis first: turn the frame a quarter
                // For example, r1 = 1, r2 = 2 and angle 0 become r1 = 2, r2 = 1 and angle pi/2.
                // The major vector is (0, 2), the ratio 0.5, and t0 shifts back by pi/2 so each
                // parameter names the same point.
                std::swap(r1, r2);
                angle += kPi / 2;
                t0 -= kPi / 2;
                c.own.insert(own::kTurned, QStringLiteral("1"));
            }
            return put(Ellipse{P(e, LC_PROP_ELLIPSE_X, LC_PROP_ELLIPSE_Y),
                               {r1 * std::cos(angle), r1 * std::sin(angle), 0},
                               r1 > 0 ? r2 / r1 : 1,
                               t0,
                               t0 + sweep});
        }
        case LC_ENT_TEXT: {
            Text t;
            t.text = lcPropGetStr(e, LC_PROP_TEXT_STR);
            t.style = NameOf(lcPropGetHandle(e, LC_PROP_TEXT_STYLE));
            t.p = P(e, LC_PROP_TEXT_X, LC_PROP_TEXT_Y);
            t.height = F(e, LC_PROP_TEXT_H), t.wscale = F(e, LC_PROP_TEXT_WSCALE);
            t.angle = F(e, LC_PROP_TEXT_ANGLE), t.oblique = F(e, LC_PROP_TEXT_OBLIQUE);
            SetAlign(t, lcPropGetInt(e, LC_PROP_TEXT_ALIGN));
            return put(t);
        }
        // Written as a plain TEXT; kind() marks it as a text window.
        case LC_ENT_TEXTWIN: {
            Text t;
            t.text = lcPropGetStr(e, LC_PROP_TEXTW_STR);
            t.style = NameOf(lcPropGetHandle(e, LC_PROP_TEXTW_STYLE));
            t.p = P(e, LC_PROP_TEXTW_X, LC_PROP_TEXTW_Y);
            t.height = F(e, LC_PROP_TEXTW_H), t.wscale = F(e, LC_PROP_TEXTW_WSCALE),
            t.angle = F(e, LC_PROP_TEXTW_ANGLE);
            SetAlign(t, lcPropGetInt(e, LC_PROP_TEXTW_ALIGN));
            kind();
            return put(t);
        }
        case LC_ENT_MTEXT: {
            MText m;
            m.text = lcPropGetStr(e, LC_PROP_MTEXT_STR);
            m.style = NameOf(lcPropGetHandle(e, LC_PROP_MTEXT_STYLE));
            m.p = P(e, LC_PROP_MTEXT_X, LC_PROP_MTEXT_Y, LC_PROP_ENT_Z);
            m.height = F(e, LC_PROP_MTEXT_H), m.width = F(e, LC_PROP_MTEXT_BOXW),
            m.angle = F(e, LC_PROP_MTEXT_ANGLE);
            m.attach = Attachment(lcPropGetInt(e, LC_PROP_MTEXT_ALIGN));
            return put(m);
        }
        case LC_ENT_ATTDEF: {
            AttDef a;
            a.tag = lcPropGetStr(e, LC_PROP_ATTDEF_TAG);
            a.prompt = lcPropGetStr(e, LC_PROP_ATTDEF_PROMPT);
            a.t.text = lcPropGetStr(e, LC_PROP_ATTDEF_DEFAULT);
            a.t.p = P(e, LC_PROP_ATTDEF_X, LC_PROP_ATTDEF_Y);
            a.t.height = F(e, LC_PROP_ATTDEF_H), a.t.angle = F(e, LC_PROP_ATTDEF_ANGLE);
            SetAlign(a.t, lcPropGetInt(e, LC_PROP_ATTDEF_ALIGN));
            a.hidden = lcPropGetBool(e, LC_PROP_ATTDEF_HIDDEN);
            return put(a);
        }
        case LC_ENT_IMAGEREF:
            return put(image(e));
        case LC_ENT_HATCH:
            return put(hatch(e));
        case LC_ENT_DIMANG:
            // dimension() already takes c, so its entity is pushed directly.
            into.entities.push_back(dimension(e, std::move(c)));
            return true;
        case LC_ENT_LEADER: {
            Leader l;
            for (int i = 0; i < lcPropGetInt(e, LC_PROP_LEADER_NPOINTS); ++i) {
                double x = 0, y = 0;
                // Points the engine does not return are left out.
                if (lcLeaderGetPoint(e, i, &x, &y)) l.points.push_back({x, y, 0});
            }
            return put(l);
        }
        case LC_ENT_FACE: {
            Face f;
            for (int i = 0; i < 4; ++i) {
                f.p[size_t(i)] =
                    P(e, LC_PROP_FACE_X0 + 3 * i, LC_PROP_FACE_Y0 + 3 * i, LC_PROP_FACE_Z0 + 3 * i);
                // Bit i is set when the engine says edge i is not visible.
                if (!lcPropGetBool(e, LC_PROP_FACE_EDGE0 + i)) f.hiddenEdges |= 1 << i;
            }
            f.solid = lcPropGetBool(e, LC_PROP_FACE_FILLED);
            return put(f);
        }
        case LC_ENT_RECT: {
            const double xc = F(e, LC_PROP_RECT_X), yc = F(e, LC_PROP_RECT_Y),
                         a = F(e, LC_PROP_RECT_ANGLE);
            const double hw = F(e, LC_PROP_RECT_W) / 2, hh = F(e, LC_PROP_RECT_H) / 2;
            Polyline p;
            p.closed = true;
            // Corners are turned by a about the centre in counter-clockwise ring order. A 2 by 2
            // rectangle at the origin with a = 0 gives (-1,-1), (1,-1), (1,1), (-1,1).
            for (const auto& [sx, sy] : {std::pair(-1, -1), {1, -1}, {1, 1}, {-1, 1}})
                p.vertices.push_back({xc + sx * hw * std::cos(a) - sy * hh * std::sin(a),
                                      yc + sx * hw * std::sin(a) + sy * hh * std::cos(a)});
            kind();
            return put(p);
        }
        case LC_ENT_MLINE: {
            Polyline p;
            p.closed = lcPropGetBool(e, LC_PROP_MLINE_CLOSED);
            // Only vertex positions and the closed flag are carried.
            for (int i = 0; i < lcPropGetInt(e, LC_PROP_MLINE_NVERS); ++i) {
                const lcHandle v = lcMlineGetVer(e, i);
                p.vertices.push_back(
                    {F(v, LC_PROP_VER_X), F(v, LC_PROP_VER_Y), F(v, LC_PROP_VER_Z)});
            }
            kind();
            return put(p);
        }
        case LC_ENT_TIN: {
            // Other programs see its points, in a block of its own.
            Block b{QStringLiteral("*T%1").arg(m_doc.blocks.size()),
                    {},
                    {},
                    {{own::kShows, QStringLiteral("1")}}};
            Common inBlock;
            inBlock.layer = c.layer;
            // ByBlock, so the points take the reference's colour.
            inBlock.color = kColorByBlock;
            for (lcHandle p = lcTinPointGetFirst(e); p; p = lcTinPointGetNext(e, p))
                b.entities.push_back(
                    {inBlock, Point{P(p, LC_PROP_TINPT_X, LC_PROP_TINPT_Y, LC_PROP_TINPT_Z)}});
            m_doc.blocks.push_back(b);
            kind();
            Insert ins;
            // The reference keeps its defaults: origin, scale 1, no rotation.
            ins.block = b.name;
            return put(ins);
        }
        default:
            return false;
    }
}

Polyline Exporter::polyline(lcHandle e, Common& c) const {
    Polyline p;
    p.closed = lcPropGetBool(e, LC_PROP_PLINE_CLOSED);
    p.width = F(e, LC_PROP_PLINE_WIDTH);
    // The returned setting is put back once the vertices have been read.
    const bool wasSimple = lcPlineSimple(e, true);
    QStringList gaps, tags;
    bool bulges = false, zVaries = false;
    int index = 0;
    for (lcHandle v = lcPlineGetFirstVer(e); v; v = lcPlineGetNextVer(e, v), ++index) {
        p.vertices.push_back({F(v, LC_PROP_VER_X), F(v, LC_PROP_VER_Y), F(v, LC_PROP_VER_Z),
                              F(v, LC_PROP_VER_BULGE)});
        // Gap vertices are kept by index, and vertex integers as "index:value".
        if (lcPropGetBool(v, LC_PROP_VER_GAP)) gaps << QString::number(index);
        if (const int tag = lcPropGetInt(v, LC_PROP_VER_INT))
            tags << QStringLiteral("%1:%2").arg(index).arg(tag);
        bulges |= p.vertices.back().bulge != 0;
        // Each z is compared with the first vertex's z.
        zVaries |= p.vertices.back().z != p.vertices.front().z;
    }
    lcPlineSimple(e, wasSimple);
    p.elevation = p.vertices.isEmpty() ? 0 : p.vertices.front().z;
    // A 3D polyline is written only when z varies with no bulges and no width. Otherwise it stays
    // flat at the first vertex's z, and the z values go into own as "z0|z1|...".
    p.is3d = zVaries && !bulges && p.width == 0;
    if (zVaries && !p.is3d) {
        QStringList zs;
        for (const Vertex& v : p.vertices) zs << Num(v.z);
        c.own.insert(own::kZ, zs.join(u'|'));
    }
    PutIf(c.own, own::kGaps, gaps.join(u'|'));
    PutIf(c.own, own::kVertexInts, tags.join(u'|'));
    return p;
}

Insert Exporter::insert(lcHandle e) const {
    Insert ins;
    const lcHandle block = lcPropGetHandle(e, LC_PROP_BLKREF_BLOCK);
    // Falls back to the block's own name when it is not in the map.
    ins.block = m_blockName.value(block, NameOf(block));
    ins.p = P(e, LC_PROP_BLKREF_X, LC_PROP_BLKREF_Y, LC_PROP_ENT_Z);
    ins.sx = F(e, LC_PROP_BLKREF_SCX), ins.sy = F(e, LC_PROP_BLKREF_SCY),
    ins.angle = F(e, LC_PROP_BLKREF_ANGLE);
    ins.cols = lcPropGetInt(e, LC_PROP_BLKREF_NCOLS),
    ins.rows = lcPropGetInt(e, LC_PROP_BLKREF_NROWS);
    ins.colStep = F(e, LC_PROP_BLKREF_COLSTEP), ins.rowStep = F(e, LC_PROP_BLKREF_ROWSTEP);
    // Attributes sit where their definitions sit, carried by the reference.
    QHash<QString, lcHandle> defs;
    for (lcHandle d = lcBlockGetFirstEnt(block); d; d = lcBlockGetNextEnt(block, d))
        if (lcPropGetInt(d, LC_PROP_ENT_TYPE) == LC_ENT_ATTDEF)
            defs.insert(lcPropGetStr(d, LC_PROP_ATTDEF_TAG).toUpper(), d);
    const double bx = F(block, LC_PROP_BLOCK_X), by = F(block, LC_PROP_BLOCK_Y);
    const double ca = std::cos(ins.angle), sa = std::sin(ins.angle);
    for (lcHandle a = lcBlkRefGetFirstAtt(e); a; a = lcBlkRefGetNextAtt(e, a)) {
        Attrib att;
        att.common = common(e);
        // The attribute takes the reference's layer, colour and line properties, but none of its
        // round-trip items.
        att.common.own.clear();
        att.tag = lcPropGetStr(a, LC_PROP_ATT_TAG);
        att.t.text = lcPropGetStr(a, LC_PROP_ATT_VALUE);
        att.hidden = !lcPropGetBool(a, LC_PROP_ATT_VISIBLE);
        if (const lcHandle d = defs.value(att.tag.toUpper())) {
            // The definition's offset from the block base is scaled, turned by the insert angle
            // and added to the insert point. A definition at (2,0) with base (0,0), scale 1, angle
            // pi/2 and insert (10,10) lands at (10,12).
            const double dx = (F(d, LC_PROP_ATTDEF_X) - bx) * ins.sx,
                         dy = (F(d, LC_PROP_ATTDEF_Y) - by) * ins.sy;
            att.t.p = {ins.p.x + dx * ca - dy * sa, ins.p.y + dx * sa + dy * ca, ins.p.z};
            // Height follows the y scale, whatever its sign.
            att.t.height = F(d, LC_PROP_ATTDEF_H) * std::abs(ins.sy);
            att.t.angle = F(d, LC_PROP_ATTDEF_ANGLE) + ins.angle;
            SetAlign(att.t, lcPropGetInt(d, LC_PROP_ATTDEF_ALIGN));
        } else {
            // Without a matching definition, the value sits at the insert point with default text
            // settings.
            att.t.p = ins.p;
        }
        ins.attribs.push_back(att);
    }
    return ins;
}

Hatch Exporter::hatch(lcHandle e) const {
    Hatch h;
    h.pattern = lcPropGetStr(e, LC_PROP_HATCH_PATNAME);
    h.solid = h.pattern.isEmpty() || h.pattern.compare(u"SOLID", Qt::CaseInsensitive) == 0;
    h.scale = F(e, LC_PROP_HATCH_SCALE) > 0 ? F(e, LC_PROP_HATCH_SCALE) : 1;
    h.angle = F(e, LC_PROP_HATCH_ANGLE);
    // Loops are read until one reports no points.
    for (int loop = 0; lcHatchGetLoopSize(e, loop) > 0; ++loop) {
        HatchLoop points;
        for (int i = 0; i < lcHatchGetLoopSize(e, loop); ++i) {
            double x = 0, y = 0;
            lcHatchGetPoint(e, loop, i, &x, &y);
            points.push_back({x, y});
        }
        h.loops.push_back(points);
    }
    // Other programs draw the lines the file gives: the pattern's, scaled and turned.
    QString file = lcPropGetStr(e, LC_PROP_HATCH_PATFILE);
    // An empty file name falls back to the global hatch file setting.
    if (file.isEmpty()) file = lcPropGetStr(nullptr, LC_PROP_G_HATCHFILE);
    lc::PatternDef def;
    if (!h.solid && lc::FindPattern(file, h.pattern, def)) {
        const double ca = std::cos(h.angle), sa = std::sin(h.angle);
        for (const lc::PatternLine& l : def.lines) {
            PatternLine out;
            // Pattern angles are degrees.
            const double a = l.angle * kPi / 180;
            out.angle = a + h.angle;
            // The line origin is turned by the hatch angle and scaled.
            out.x = h.scale * (l.x * ca - l.y * sa);
            out.y = h.scale * (l.x * sa + l.y * ca);
            // The offset is given along the line, so it is turned by the line's angle first, then
            // by the hatch angle, then scaled.
            const double ox = l.dx * std::cos(a) - l.dy * std::sin(a),
                         oy = l.dx * std::sin(a) + l.dy * std::cos(a);
            out.dx = h.scale * (ox * ca - oy * sa);
            out.dy = h.scale * (ox * sa + oy * ca);
            // Dashes are only scaled, because their signs mark dash or gap.
            for (double d : l.dashes) out.dashes.push_back(d * h.scale);
            h.lines.push_back(out);
        }
    }
    return h;
}

Entity Exporter::dimension(lcHandle e, Common c) {
    Dimension d;
    const bool lines = lcPropGetBool(e, LC_PROP_DIMANG_LINES);
    const auto pt = [&](int px) { return P(e, px, px + 1, px + 2); };
    Vec3 centre = pt(LC_PROP_DIMANG_XCEN), leg1 = pt(LC_PROP_DIMANG_X1),
         leg2 = pt(LC_PROP_DIMANG_X2);
    const Vec3 arc = pt(LC_PROP_DIMANG_XARC);
    d.type = lines ? 2 : 5;
    d.text = lcPropGetStr(e, LC_PROP_DIMANG_TEXT);
    d.measure = F(e, LC_PROP_DIMANG_VALUE);
    if (lines) {
        const Vec3 l2s = pt(LC_PROP_DIMANG_X3), l2e = pt(LC_PROP_DIMANG_X4);
        // Two-line form: p13 and p14 are the first line, p15 and def the second, and p16 the arc
        // point.
        d.p13 = leg1, d.p14 = leg2, d.p15 = l2s, d.def = l2e, d.p16 = arc;
        // The vertex is where the two lines meet.
        const double ax = leg2.x - leg1.x, ay = leg2.y - leg1.y, bx = l2e.x - l2s.x,
                     by = l2e.y - l2s.y;
        const double den = ax * by - ay * bx;
        // Parametric intersection of the two lines. Parallel lines (den 0) give t = 0, the start
        // of the first. For (0,0)-(1,0) and (2,-1)-(2,1): den = 2 and t = 2, so the vertex is
        // (2,0).
        const double t = den != 0 ? ((l2s.x - leg1.x) * by - (l2s.y - leg1.y) * bx) / den : 0;
        centre = {leg1.x + t * ax, leg1.y + t * ay, 0};
        // Each leg becomes the end of its line farther from the vertex, which sets the direction
        // the angle is measured along.
        leg1 = std::hypot(leg1.x - centre.x, leg1.y - centre.y) >
                       std::hypot(leg2.x - centre.x, leg2.y - centre.y)
                   ? leg1
                   : leg2;
        leg2 = std::hypot(l2s.x - centre.x, l2s.y - centre.y) >
                       std::hypot(l2e.x - centre.x, l2e.y - centre.y)
                   ? l2s
                   : l2e;
    } else {
        d.p13 = leg1, d.p14 = leg2, d.p15 = centre, d.def = arc;
    }
    c.own.insert(own::kKind, QString::number(LC_ENT_DIMANG));
    // Its block: the arc through the arc point between the legs, the leg extensions, the text.
    const double a1 = std::atan2(leg1.y - centre.y, leg1.x - centre.x),
                 a2 = std::atan2(leg2.y - centre.y, leg2.x - centre.x);
    double r = std::hypot(arc.x - centre.x, arc.y - centre.y);
    // An arc point on the vertex gives half the first leg's distance as radius, at least 1e-6.
    if (r <= 0) r = std::max(1e-6, std::hypot(leg1.x - centre.x, leg1.y - centre.y) / 2);
    const double am = std::atan2(arc.y - centre.y, arc.x - centre.x);
    const auto ccw = [](double from, double to) {
        double s = std::fmod(to - from, 2 * kPi);
        return s < 0 ? s + 2 * kPi : s;
    };
    // The arc goes the way that passes the arc point. With a1 = 0 and a2 = pi/2, am = pi/4 gives
    // start 0 and sweep pi/2, while am = pi gives start pi/2 and sweep 3pi/2.
    const bool forward = ccw(a1, am) <= ccw(a1, a2);
    const double start = forward ? a1 : a2, sweep = forward ? ccw(a1, a2) : ccw(a2, a1);
    // A zero measure from the engine is replaced by the drawn sweep.
    if (d.measure == 0) d.measure = sweep;
    Block b{QStringLiteral("*D%1").arg(m_doc.blocks.size()),
            {},
            {},
            {{own::kShows, QStringLiteral("1")}}};
    Common inBlock;
    inBlock.layer = c.layer;
    inBlock.color = kColorByBlock;
    b.entities.push_back({inBlock, Arc{centre, r, start, start + sweep}});
    // Each extension runs from the leg point to the arc at that leg's angle.
    for (const auto& [leg, a] : {std::pair(leg1, a1), std::pair(leg2, a2)})
        b.entities.push_back(
            {inBlock, Line{leg, {centre.x + r * std::cos(a), centre.y + r * std::sin(a), 0}}});
    Text t;
    // The text sits at the mid angle, one text height outside the arc, centred and middle-aligned.
    // Its height is r/8, at least 1e-3.
    const double mid = start + sweep / 2, height = std::max(r / 8, 1e-3);
    t.text = d.text.isEmpty()
                 ? QStringLiteral("%1°").arg(QString::number(d.measure * 180 / kPi, 'f', 2))
                 : d.text;
    t.p = t.align = {centre.x + (r + height) * std::cos(mid),
                     centre.y + (r + height) * std::sin(mid), 0};
    t.height = height;
    t.hAlign = 1, t.vAlign = 2;
    b.entities.push_back({inBlock, t});
    d.textMid = t.p;
    d.block = b.name;
    m_doc.blocks.push_back(b);
    return {std::move(c), d};
}

Image Exporter::image(lcHandle e) {
    Image i;
    const lcHandle img = lcPropGetHandle(e, LC_PROP_IMGREF_IMAGE);
    i.imageDef = NameOf(img);
    const QString file = lcPropGetStr(img, LC_PROP_IMAGE_FILE);
    double pw = lcPropGetInt(img, LC_PROP_IMAGE_WIDTH),
           ph = lcPropGetInt(img, LC_PROP_IMAGE_HEIGHT);
    // When the engine gives no pixel size, it is read from the image file, and sides that cannot
    // be read become 1.
    if (pw <= 0 || ph <= 0) {
        const QSize size = QImageReader(file).size();
        pw = size.width() > 0 ? size.width() : 1;
        ph = size.height() > 0 ? size.height() : 1;
    }
    i.pixelsW = pw, i.pixelsH = ph;
    i.p = P(e, LC_PROP_IMGREF_X0, LC_PROP_IMGREF_Y0);
    // The image is axis-aligned: u and v are one pixel's size, e.g. a width of 100 over 200 pixels
    // gives u.x = 0.5.
    i.u = {(F(e, LC_PROP_IMGREF_X1) - i.p.x) / pw, 0, 0};
    i.v = {0, (F(e, LC_PROP_IMGREF_Y1) - i.p.y) / ph, 0};
    bool known = false;
    // One definition per name; the first reference's file and pixel sizes are kept.
    for (const ImageDef& d : m_doc.images) known |= d.name == i.imageDef;
    if (!known) m_doc.images.push_back({i.imageDef, file, pw, ph});
    return i;
}

}  // namespace

Document ExportDrawing(lcHandle hDrw, int* skipped) {
    return Exporter(hDrw).run(skipped);
}

}  // namespace dxf
