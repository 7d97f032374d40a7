// The records of a DXF file's tables, blocks and entities into a dxf::Document. Where a record
// repeats a group code the last value counts, and a group it lacks takes the usual default.
#include "platform/cadengine/dxf/DxfBuilder.h"

#include "platform/cadengine/lcConstants.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace dxf {
namespace {

// Converts degrees from the file to radians.
constexpr double kRad = std::numbers::pi / 180.0;
/// Most columns or rows of a MINSERT (DXF holds them in 16 bits).
constexpr int kMaxCopies = 32767;

/// Rotations of texts: degrees times 2 pi over 360 (not exactly degrees times kRad).
double TextAngle(double degrees) {
    return degrees * 2 * std::numbers::pi / 360.0;
}

/// The point of a code and the two after it (10, 20, 30).
Vec3 LastVec(const Record& r, int code) {
    // For code 10 this reads groups 10, 20 and 30; for code 11 it reads 11, 21 and 31.
    return {r.lastReal(code), r.lastReal(code + 10), r.lastReal(code + 20)};
}

/// The last value of a code, as an int the way C converts a long.
int LastInt(const Record& r, int code, int def = 0) {
    return int(r.lastInt(code, def));
}

/// The plane of a 2D entity when it is not the drawing's (groups 210, 220, 230).
std::optional<ObjectAxes> PlaneOf(const Record& r) {
    // A missing 230 defaults to 1, giving the axis (0,0,1). The result is empty when that axis is
    // the drawing's plane, and then placeFlat leaves the geometry alone.
    const std::optional<ObjectAxes> axes =
        AxesOf({r.lastReal(210), r.lastReal(220), r.lastReal(230, 1)});
    if (axes && axes->drawingPlane()) return std::nullopt;
    return axes;
}

/// What TEXT and ATTRIB share.
Text TextPart(const Record& r) {
    Text t;
    t.text = DecodeTextSpecials(r.lastStr(1));
    t.style = r.lastStr(7);
    if (t.style.isEmpty()) t.style = QStringLiteral("Standard");
    t.p = LastVec(r, 10);
    const double height = r.lastReal(40, 2.5), wscale = r.lastReal(41, 1);
    // A non-positive height or width factor becomes 1; a missing height is 2.5.
    t.height = height > 0 ? height : 1;
    t.wscale = wscale > 0 ? wscale : 1;
    t.angle = TextAngle(r.lastReal(50));
    t.oblique = r.real(51) * kRad;
    // hAlign is kept between 0 and 5.
    t.hAlign = std::clamp(LastInt(r, 72), 0, 5);
    return t;
}

/// The text of an MTEXT: its chunks of 250 bytes (group 3), then the last part (group 1).
QString MTextText(const Record& r) {
    QByteArray raw;
    for (const Group& g : r.groups())
        if (g.code == 3) raw.append(g.value.data(), qsizetype(g.value.size()));
    for (const Group& g : r.groups())
        if (g.code == 1) {
            raw.append(g.value.data(), qsizetype(g.value.size()));
            break;
        }
    return MTextToPlain(r.decode(std::string_view(raw.constData(), size_t(raw.size()))));
}

/// The vertices of an LWPOLYLINE, each starting at its X (group 10) with its Y, bulge and
/// widths after it.
void LightVertices(const Record& r, Polyline& p) {
    for (const Group& g : r.groups()) {
        if (g.code == 10) {
            p.vertices.push_back({LeadingReal(g.value), 0, p.elevation, 0, 0, 0});
            continue;
        }
        // Groups 20, 42, 40 and 41 that come before any X have no vertex to go to and are ignored.
        if (p.vertices.isEmpty()) continue;
        Vertex& v = p.vertices.back();
        if (g.code == 20) v.y = LeadingReal(g.value);
        if (g.code == 42) v.bulge = LeadingReal(g.value);
        if (g.code == 40) v.w0 = LeadingReal(g.value);
        if (g.code == 41) v.w1 = LeadingReal(g.value);
    }
}

/// The name (group 2, its last value) decoded; nothing when the record gives none or an empty one.
std::optional<QString> Name(const Record& r) {
    const Group* g = r.last(2);
    if (!g || g->value.empty()) return std::nullopt;
    return r.decode(g->value);
}

QString Kind(std::string_view type) {
    return QString::fromLatin1(type.data(), qsizetype(type.size()));
}

}  // namespace

Builder::Builder(Document& doc, ReadReport& report) : m_doc(doc), m_report(report) {
    // Block 0 is model space, keyed by its upper-case name like every block.
    m_doc.blocks = {Block{kModelSpace, {}, {}, {}}};
    m_blockIndex.insert(kModelSpace.toUpper(), 0);
}

// Lookups ignore case through the upper-case key, so "door" and "DOOR" share an index.
// $MODEL_SPACE and $PAPER_SPACE are aliases of the two layouts. A new block keeps the spelling it
// was first seen with, except paper space, which is named "*Paper_Space".
int Builder::blockIndex(const QString& dxfName) {
    QString key = dxfName.toUpper();
    if (key == u"$MODEL_SPACE") key = kModelSpace.toUpper();
    if (key == u"$PAPER_SPACE") key = QStringLiteral("*PAPER_SPACE");
    if (const auto it = m_blockIndex.constFind(key); it != m_blockIndex.cend()) return *it;
    m_doc.blocks.push_back(
        Block{key == u"*PAPER_SPACE" ? QStringLiteral("*Paper_Space") : dxfName, {}, {}, {}});
    m_blockIndex.insert(key, int(m_doc.blocks.size() - 1));
    return int(m_doc.blocks.size() - 1);
}

void Builder::layer(const Record& r) {
    const std::optional<QString> name = Name(r);
    if (!name || name->isEmpty()) return;
    Layer l;
    l.name = *name;
    const int color = LastInt(r, 62, kColorByLayer);
    // The absolute value is clamped to 1 to 255, and a negative colour is restored as negative
    // further down. For example, 0 becomes 1, 300 becomes 255 and -5 stays -5.
    l.color = int(std::clamp<long long>(std::abs(qint64(color)), 1, 255));
    if (const int trueColor = LastInt(r, 420, -1); trueColor >= 0)
        l.trueColor = trueColor & 0xFFFFFF;
    // A line type of BYLAYER, in any case, is not stored.
    if (const QString lineType = r.lastStr(6);
        !lineType.isEmpty() && lineType.compare(u"BYLAYER", Qt::CaseInsensitive) != 0)
        l.lineType = lineType;
    // An old weight in the thickness group when the file has no weight group.
    const int weight = r.last(39) && !r.last(370) ? LastInt(r, 39) : LastInt(r, 370, -1);
    // Weights are kept between -3 and 211.
    l.lineWeight = std::clamp(weight, -3, 211);
    const int flags = LastInt(r, 70);
    // Bit 1 of the flags marks a frozen layer and bit 4 a locked one.
    l.frozen = flags & 1;
    l.locked = flags & 4;
    if (color < 0) l.color = -l.color;  // off
    // A layer plots unless group 290 is present and 0.
    l.plot = r.integer(290, 1) != 0;
    l.own = r.own();
    m_doc.layers.push_back(l);
}

void Builder::style(const Record& r) {
    const std::optional<QString> name = Name(r);
    if (!name || name->isEmpty()) return;
    TextStyle s;
    s.name = *name;
    s.font = r.lastStr(3);
    s.height = r.lastReal(40);
    s.wscale = r.lastReal(41);
    // True-type fonts: the family and its bold and italic flags in the ACAD extended data.
    const auto groups = r.groups();
    // Each ACAD application block runs until the next 1001. Within it, a 1000 group replaces the
    // font taken from group 3, and 1071 carries the bold and italic bits.
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].code != 1001 || groups[i].value != "ACAD") continue;
        for (size_t k = i + 1; k < groups.size() && groups[k].code != 1001; ++k) {
            if (groups[k].code == 1000) s.font = r.decode(groups[k].value);
            if (groups[k].code == 1071) {
                const long long flags = ToInt(groups[k].value).value_or(0);
                s.bold = flags & 0x2000000;
                s.italic = flags & 0x1000000;
            }
        }
    }
    m_doc.styles.push_back(s);
}

void Builder::record(const Record& r) {
    const std::string_view type = r.type();
    // finish runs before SEQEND, BLOCK, ENDBLK and every entity except VERTEX and ATTRIB, which
    // continue the record before them.
    if (type != "VERTEX" && type != "ATTRIB") finish();  // a POLYLINE ends here at the latest
    if (type == "SEQEND") return;
    if (type == "BLOCK") return block(r);
    if (type == "ENDBLK") {
        // After ENDBLK, entities go to model or paper space again through target.
        m_block = -1;
        return;
    }
    // A record whose numbers fail numbersSane is skipped and reported under its type.
    if (!r.numbersSane()) return skip(Kind(type) + QStringLiteral(" (illisible)"));
    entity(r);
}

void Builder::entity(const Record& r) {
    using Decoder = void (Builder::*)(const Record&);
    static constexpr std::pair<std::string_view, Decoder> kDecoders[] = {
        {"LINE", &Builder::line},           {"LWPOLYLINE", &Builder::polyline},
        {"VERTEX", &Builder::vertex},       {"TEXT", &Builder::text},
        {"CIRCLE", &Builder::circle},       {"ARC", &Builder::arc},
        {"INSERT", &Builder::insert},       {"ATTRIB", &Builder::attrib},
        {"POLYLINE", &Builder::polyline},   {"POINT", &Builder::point},
        {"MTEXT", &Builder::mtext},         {"HATCH", &Builder::hatch},
        {"ELLIPSE", &Builder::ellipse},     {"SOLID", &Builder::face},
        {"3DFACE", &Builder::face},         {"TRACE", &Builder::face},
        {"LEADER", &Builder::leader},       {"ATTDEF", &Builder::attdef},
        {"DIMENSION", &Builder::dimension}, {"IMAGE", &Builder::image},
        {"XLINE", &Builder::xline},         {"RAY", &Builder::xline}};
    const std::string_view type = r.type();
    // The table is searched in order; a type it lacks is skipped and reported.
    for (const auto& [name, decode] : kDecoders)
        if (name == type) return (this->*decode)(r);
    skip(Kind(type));
}

void Builder::block(const Record& r) {
    const std::optional<QString> name = Name(r);
    // A BLOCK without a name group is ignored; an empty name becomes "*Unnamed". The base point
    // comes from groups 10, 20 and 30.
    if (!name) return;
    m_block = blockIndex(name->isEmpty() ? QStringLiteral("*Unnamed") : *name);
    m_doc.blocks[m_block].base = LastVec(r, 10);
}

void Builder::add(const Record& r, Geometry g) {
    // A pending polyline is flushed first, so it lands before this entity in its block.
    flushPolyline();
    placeFlat(g, PlaneOf(r));
    Entity e{r.common(), std::move(g)};
    noteDropped(r, e);
    addTo(target(r), std::move(e));
}

void Builder::noteDropped(const Record& r, const Entity& e) {
    // A nonzero thickness and a text off the plane's zero altitude are counted as dropped, not
    // kept.
    if (r.real(39) != 0) ++m_report.dropped[QStringLiteral("épaisseur")];
    if (const auto* t = std::get_if<Text>(&e.geom); t && (t->p.z != 0 || t->align.z != 0))
        ++m_report.dropped[QStringLiteral("altitude de texte")];
}

int Builder::target(const Record& r) {
    if (m_block >= 0) return m_block;
    // In the entities section, group 67 equal to 1 sends the entity to paper space; anything else
    // goes to model space (block 0).
    if (inEntities && r.integer(67) == 1) return blockIndex(QStringLiteral("*Paper_Space"));
    return 0;
}

void Builder::addTo(int block, Entity e) {
    QList<Entity>& list = m_doc.blocks[block].entities;
    list.push_back(std::move(e));
    // m_last records where the entity went, so that the ATTRIB records after an INSERT can find
    // it.
    m_last = {block, int(list.size() - 1)};
}

void Builder::placeFlat(Geometry& g, const std::optional<ObjectAxes>& axes) {
    if (!axes) return;
    if (const QString said = PlaceFlat(g, *axes); !said.isEmpty()) ++m_report.dropped[said];
}

// LWPOLYLINE and POLYLINE both wait in m_polyline until flushed. The polyline then goes to the
// block and plane noted when its header was read, and one with no vertices is discarded.
void Builder::flushPolyline() {
    if (!m_polyline) return;
    std::unique_ptr<Entity> p = std::move(m_polyline);
    placeFlat(p->geom, m_polylineAxes);
    if (!std::get<Polyline>(p->geom).vertices.isEmpty()) addTo(m_polylineBlock, std::move(*p));
}

void Builder::point(const Record& r) {
    add(r, Point{LastVec(r, 10)});
}

void Builder::line(const Record& r) {
    add(r, Line{LastVec(r, 10), LastVec(r, 11)});
}

void Builder::xline(const Record& r) {
    add(r, Xline{LastVec(r, 10), LastVec(r, 11), r.type() == "RAY"});
}

void Builder::circle(const Record& r) {
    add(r, Circle{LastVec(r, 10), r.lastReal(40)});
}

void Builder::arc(const Record& r) {
    // Start and end angles are converted from degrees to radians.
    add(r, Arc{LastVec(r, 10), r.lastReal(40), r.lastReal(50) * kRad, r.lastReal(51) * kRad});
}

void Builder::ellipse(const Record& r) {
    // Missing groups default to a ratio of 1, a start of 0 and an end of 2π, which is a full
    // ellipse.
    add(r, Ellipse{LastVec(r, 10), LastVec(r, 11), r.lastReal(40, 1), r.lastReal(41),
                   r.lastReal(42, 2 * std::numbers::pi)});
}

void Builder::polyline(const Record& r) {
    if (LastInt(r, 70) & (16 | 64)) {  // polygon or polyface meshes
        skip(QStringLiteral("POLYLINE (maillage)"));
        return;
    }
    const int flags = LastInt(r, 70);
    Polyline p;
    p.closed = flags & 1;
    p.is3d = flags & 8;
    const bool light = r.type() == "LWPOLYLINE";
    // An LWPOLYLINE's elevation is group 38, and a POLYLINE's is the z of its 10 point. A POLYLINE
    // gets a width only when groups 40 and 41 agree: 0.5 and 0.5 give 0.5, while 0.5 and 1 give 0.
    p.elevation = light ? r.lastReal(38) : r.real(30);
    p.width = light ? r.real(43) : (r.real(40) == r.real(41) ? r.real(40) : 0);
    if (light) LightVertices(r, p);
    m_polyline = std::make_unique<Entity>(Entity{r.common(), std::move(p)});
    // Block and plane are taken now, because the vertices arrive in later records.
    m_polylineBlock = target(r);
    m_polylineAxes = PlaneOf(r);
}

void Builder::vertex(const Record& r) {
    const int flags = LastInt(r, 70);
    if ((flags & 128) && !(flags & 64)) return;     // a face of a polyface mesh
    if (!m_polyline || r.integer(70) & 16) return;  // spline frame point
    Polyline& p = std::get<Polyline>(m_polyline->geom);
    // Only a 3D polyline takes a vertex's z from group 30; the others use the elevation.
    p.vertices.push_back({r.lastReal(10), r.lastReal(20), p.is3d ? r.lastReal(30) : p.elevation,
                          r.lastReal(42), r.real(40), r.real(41)});
}

void Builder::text(const Record& r) {
    Text t = TextPart(r);
    // Without a second alignment point the text sits on its first.
    t.align = r.last(11)
                  ? Vec3{r.lastReal(11), r.lastReal(21, std::numeric_limits<double>::quiet_NaN()),
                         r.lastReal(31)}
                  : t.p;
    t.vAlign = std::clamp(LastInt(r, 73), 0, 3);
    add(r, std::move(t));
}

void Builder::attrib(const Record& r) {
    // An ATTRIB belongs to the last entity added, and is dropped unless that entity is an Insert.
    Insert* insert = last<Insert>();
    if (!insert) return;
    Attrib a;
    a.common = r.common();
    a.t = TextPart(r);
    a.t.align = LastVec(r, 11);
    // An attribute's vertical alignment is read from group 74, whereas a TEXT's comes from 73.
    a.t.vAlign = int(std::clamp<long long>(r.integer(74), 0, 3));
    a.tag = r.lastStr(2);
    a.hidden = r.integer(70) & 1;
    if (const std::optional<ObjectAxes> axes = PlaneOf(r))
        if (const QString said = PlaceFlat(a.t, *axes); !said.isEmpty()) ++m_report.dropped[said];
    insert->attribs.push_back(a);
}

void Builder::mtext(const Record& r) {
    MText m;
    m.text = MTextText(r);
    m.style = r.lastStr(7);
    if (m.style.isEmpty()) m.style = QStringLiteral("Standard");
    m.p = LastVec(r, 10);
    const double height = r.lastReal(40, 2.5);
    m.height = height > 0 ? height : 1;
    m.width = r.lastReal(41);
    // The rotation in degrees, or else the direction of the text.
    if (r.has(50))
        m.angle = r.real(50) * kRad;
    else if (r.has(11))
        m.angle = std::atan2(r.real(21), r.real(11));
    // Attachment is kept between 1 and 9, and defaults to 1 when missing.
    m.attach = std::clamp(LastInt(r, 71, 1), 1, 9);
    add(r, std::move(m));
}

void Builder::insert(const Record& r) {
    const std::optional<QString> name = Name(r);
    if (!name) return;
    Insert i;
    i.block = *name;
    i.p = LastVec(r, 10);
    i.sx = r.lastReal(41, 1), i.sy = r.lastReal(42, 1), i.sz = r.lastReal(43, 1);
    i.angle = r.lastReal(50) * kRad;
    i.cols = std::clamp(LastInt(r, 70, 1), 1, kMaxCopies);
    i.rows = std::clamp(LastInt(r, 71, 1), 1, kMaxCopies);
    // The count is computed in long long, since 32767 × 32767 overflows nothing there. Above
    // LC_MAX_ARRAY_COPIES, a single copy is kept and the loss is reported.
    if (static_cast<long long>(i.cols) * i.rows > LC_MAX_ARRAY_COPIES) {
        ++m_report.dropped[QStringLiteral("réseau de blocs trop grand (première copie seule)")];
        i.cols = i.rows = 1;
    }
    i.colStep = r.lastReal(44), i.rowStep = r.lastReal(45);
    add(r, std::move(i));
}

void Builder::leader(const Record& r) {
    // The flag is true unless group 71 is present and 0. Each group 10 starts a new point, and 20
    // and 30 fill in the last one.
    Leader l{{}, LastInt(r, 71, 1) != 0};
    for (const Group& g : r.groups()) {  // each vertex starts at its X
        if (g.code == 10)
            l.points.push_back({LeadingReal(g.value), 0, 0});
        else if (g.code == 20 && !l.points.isEmpty())
            l.points.back().y = LeadingReal(g.value);
        else if (g.code == 30 && !l.points.isEmpty())
            l.points.back().z = LeadingReal(g.value);
    }
    add(r, std::move(l));
}

void Builder::face(const Record& r) {
    const bool solid = r.type() != "3DFACE";
    Face f;
    // For a SOLID or TRACE, f.p takes groups 10, 11, 13, 12; a 3DFACE keeps 10 to 13 in order.
    // Only a 3DFACE keeps hidden-edge bits, the low four bits of group 70.
    const int order[4] = {0, 1, solid ? 3 : 2, solid ? 2 : 3};  // a SOLID runs 0 1 3 2
    for (size_t i = 0; i < 4; ++i) f.p[i] = LastVec(r, 10 + order[i]);
    f.hiddenEdges = solid ? 0 : int(r.integer(70) & 15);
    f.solid = solid;
    add(r, f);
}

void Builder::hatch(const Record& r) {
    Hatch h = ParseHatch(r);
    // A HATCH with no boundary loop is skipped and reported rather than added.
    if (h.loops.isEmpty())
        skip(QStringLiteral("HATCH (sans contour)"));
    else
        add(r, std::move(h));
}

void Builder::attdef(const Record& r) {
    add(r, ParseAttDef(r));
}

void Builder::dimension(const Record& r) {
    add(r, ParseDimension(r));
}

void Builder::image(const Record& r) {
    add(r, ParseImage(r));
}

}  // namespace dxf
