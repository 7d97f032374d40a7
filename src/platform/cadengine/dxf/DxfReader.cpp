// Reads a DXF file into a dxf::Document through dxflib and our record parsers.
#include "platform/cadengine/dxf/DxfReader.h"

#include "platform/cadengine/dxf/DxfGroups.h"
#include "platform/cadengine/dxf/DxfRecord.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include "app/FileAccess.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <istream>
#include <memory>
#include <numbers>

namespace dxf {
namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr size_t kMaxValue = 1000;  ///< longest value handed to dxflib

/// A stream over a string, without the copy std::istringstream makes.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(std::string& s) { setg(s.data(), s.data(), s.data() + s.size()); }
};

/// A record type name dxflib does not know: it makes dxflib report the record before it.
const std::string kOwnRecord = "VOLTRACE_RECORD";
constexpr qint64 kMaxFileSize = qint64(1) << 30;
/// Most columns or rows of a MINSERT (DXF holds them in 16 bits).
constexpr int kMaxCopies = 32767;

double Finite(double v, double def = 0) {
    return std::isfinite(v) ? v : def;
}

/// Collects dxflib's callbacks into the document; `rec` is the record dxflib is reading.
class Builder final : public DL_CreationAdapter {
public:
    Builder(Document& doc, ReadReport& report, Encoding enc)
        : m_doc(doc), m_report(report), m_enc(enc) {
        m_doc.blocks = {Block{kModelSpace, {}, {}, {}}};
        m_blockIndex.insert(kModelSpace.toUpper(), 0);
    }
    const Record* rec = nullptr;
    bool inEntities = false;

    void add(Entity e) {
        flushPolyline();
        noteDropped(e);
        addTo(target(), std::move(e));
    }
    void skip(const QString& kind) { ++m_report.skipped[kind]; }
    /// The end of a POLYLINE's vertices (SEQEND) or of the file.
    void finish() { flushPolyline(); }
    int blockIndex(const QString& dxfName);

    // ---- dxflib callbacks ----
    void addLayer(const DL_LayerData& d) override;
    void addTextStyle(const DL_StyleData& d) override;
    void addBlock(const DL_BlockData& d) override;
    void endBlock() override { m_block = -1; }
    void addPoint(const DL_PointData& d) override { add(entity(Point{{d.x, d.y, d.z}})); }
    void addLine(const DL_LineData& d) override {
        add(entity(Line{{d.x1, d.y1, d.z1}, {d.x2, d.y2, d.z2}}));
    }
    void addXLine(const DL_XLineData& d) override {
        add(entity(Xline{{d.bx, d.by, d.bz}, {d.dx, d.dy, d.dz}, false}));
    }
    void addRay(const DL_RayData& d) override {
        add(entity(Xline{{d.bx, d.by, d.bz}, {d.dx, d.dy, d.dz}, true}));
    }
    void addCircle(const DL_CircleData& d) override {
        add(entity(Circle{{mirrored() ? -d.cx : d.cx, d.cy, d.cz}, d.radius}));
    }
    void addArc(const DL_ArcData& d) override;
    void addEllipse(const DL_EllipseData& d) override {
        add(entity(Ellipse{{d.cx, d.cy, d.cz},
                           {d.mx, d.my, d.mz},
                           d.ratio,
                           Finite(d.angle1),
                           Finite(d.angle2, 2 * std::numbers::pi)}));
    }
    void addPolyline(const DL_PolylineData& d) override;
    void addVertex(const DL_VertexData& d) override;
    void addInsert(const DL_InsertData& d) override;
    void addAttribute(const DL_AttributeData& d) override;
    void addText(const DL_TextData& d) override { add(entity(text(d))); }
    void addMText(const DL_MTextData& d) override;
    void addLeader(const DL_LeaderData& d) override;
    void addLeaderVertex(const DL_LeaderVertexData& d) override;
    void add3dFace(const DL_3dFaceData& d) override { add(entity(face(d, false))); }
    void addSolid(const DL_SolidData& d) override { add(entity(face(d, true))); }
    void addTrace(const DL_TraceData& d) override { add(entity(face(d, true))); }

private:
    Document& m_doc;
    ReadReport& m_report;
    Encoding m_enc;
    QHash<QString, int> m_blockIndex;    ///< upper-case DXF name -> index in m_doc.blocks
    int m_block = -1;                    ///< block being read in BLOCKS, -1 outside
    std::pair<int, int> m_last{-1, -1};  ///< block and index of the entity added last
    std::unique_ptr<Entity> m_polyline;  ///< POLYLINE waiting for its vertices
    int m_polylineBlock = 0;
    qsizetype m_lwIndex = 0;  ///< next vertex of the LWPOLYLINE being read

    QString decode(const std::string& s) const { return DecodeText(s, m_enc); }
    /// Counts what the record says that the document cannot hold.
    void noteDropped(const Entity& e) {
        if (!rec) return;
        if (rec->real(39) != 0) ++m_report.dropped[QStringLiteral("épaisseur")];
        if (rec->real(210) != 0 || rec->real(220) != 0)
            ++m_report.dropped[QStringLiteral("extrusion inclinée")];
        if (const auto* t = std::get_if<Text>(&e.geom); t && (t->p.z != 0 || t->align.z != 0))
            ++m_report.dropped[QStringLiteral("altitude de texte")];
    }
    bool mirrored() const { return rec && rec->real(230, 1) < 0; }
    int target() {
        if (m_block >= 0) return m_block;
        if (inEntities && rec && rec->integer(67) == 1)
            return blockIndex(QStringLiteral("*Paper_Space"));
        return 0;
    }
    Entity entity(Geometry g) const { return {rec ? rec->common() : Common{}, std::move(g)}; }
    Text text(const DL_TextData& d) const;
    Face face(const DL_TraceData& d, bool solid) const;
    void addTo(int block, Entity e) {
        QList<Entity>& list = m_doc.blocks[block].entities;
        list.push_back(std::move(e));
        m_last = {block, int(list.size() - 1)};
    }
    /// The entity added last, when it holds that geometry.
    template <class G>
    G* last() {
        if (m_last.first < 0) return nullptr;
        return std::get_if<G>(&m_doc.blocks[m_last.first].entities[m_last.second].geom);
    }
    void flushPolyline() {
        if (!m_polyline) return;
        std::unique_ptr<Entity> p = std::move(m_polyline);
        if (!std::get<Polyline>(p->geom).vertices.isEmpty()) addTo(m_polylineBlock, std::move(*p));
    }
};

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

void Builder::addLayer(const DL_LayerData& d) {
    Layer l;
    l.name = decode(d.name);
    if (l.name.isEmpty()) return;
    const DL_Attributes a = getAttributes();
    l.color = std::clamp(std::abs(a.getColor()), 1, 255);
    if (a.getColor24() >= 0) l.trueColor = a.getColor24() & 0xFFFFFF;
    l.lineType = decode(a.getLinetype());
    if (l.lineType.compare(u"BYLAYER", Qt::CaseInsensitive) == 0)
        l.lineType = QStringLiteral("Continuous");
    l.lineWeight = std::clamp(a.getWidth(), -3, 211);
    l.frozen = d.flags & 1;
    l.locked = d.flags & 4;
    if (d.off || a.getColor() < 0) l.color = -l.color;
    if (rec) {
        l.plot = rec->integer(290, 1) != 0;
        l.own = rec->own();
    }
    m_doc.layers.push_back(l);
}

void Builder::addTextStyle(const DL_StyleData& d) {
    TextStyle s;
    s.name = decode(d.name);
    if (s.name.isEmpty()) return;
    s.font = decode(d.primaryFontFile);
    s.height = Finite(d.fixedTextHeight);
    s.wscale = Finite(d.widthFactor, 1);
    // True-type fonts: the family and its bold and italic flags in the ACAD extended data.
    const auto groups = rec ? rec->groups() : std::span<const Group>();
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].code != 1001 || groups[i].value != "ACAD") continue;
        for (size_t k = i + 1; k < groups.size() && groups[k].code != 1001; ++k) {
            if (groups[k].code == 1000) s.font = rec->decode(groups[k].value);
            if (groups[k].code == 1071) {
                const long long flags = ToInt(groups[k].value).value_or(0);
                s.bold = flags & 0x2000000;
                s.italic = flags & 0x1000000;
            }
        }
    }
    m_doc.styles.push_back(s);
}

void Builder::addBlock(const DL_BlockData& d) {
    const QString name = decode(d.name);
    m_block = blockIndex(name.isEmpty() ? QStringLiteral("*Unnamed") : name);
    Block& b = m_doc.blocks[m_block];
    b.base = {Finite(d.bpx), Finite(d.bpy), Finite(d.bpz)};
}

void Builder::addArc(const DL_ArcData& d) {
    double a0 = d.angle1 * kRad, a1 = d.angle2 * kRad, cx = d.cx;
    if (mirrored()) {
        cx = -cx;
        std::tie(a0, a1) = std::pair(std::numbers::pi - a1, std::numbers::pi - a0);
    }
    add(entity(Arc{{cx, d.cy, d.cz}, d.radius, a0, a1}));
}

void Builder::addPolyline(const DL_PolylineData& d) {
    flushPolyline();
    if (d.flags & (16 | 64)) {  // polygon or polyface meshes
        skip(QStringLiteral("POLYLINE (maillage)"));
        return;
    }
    Polyline p;
    p.closed = d.flags & 1;
    p.is3d = d.flags & 8;
    const bool light = rec && rec->type() == "LWPOLYLINE";
    p.elevation = light ? getExtrusion()->getElevation() : (rec ? rec->real(30) : 0);
    if (rec) p.width = light ? rec->real(43) : (rec->real(40) == rec->real(41) ? rec->real(40) : 0);
    m_polyline = std::make_unique<Entity>(entity(p));
    m_polylineBlock = target();
    if (light && rec) {
        // Vertices come right after, in the order of their 10 groups; keep their widths.
        Polyline& pl = std::get<Polyline>(m_polyline->geom);
        for (const Group& g : rec->groups()) {
            if (g.code == 10)
                pl.vertices.push_back({0, 0, p.elevation, 0, 0, 0});
            else if ((g.code == 40 || g.code == 41) && !pl.vertices.isEmpty())
                (g.code == 40 ? pl.vertices.back().w0 : pl.vertices.back().w1) =
                    ToReal(g.value).value_or(0);
        }
        m_lwIndex = 0;
    }
}

void Builder::addVertex(const DL_VertexData& d) {
    if (!m_polyline) return;
    Polyline& p = std::get<Polyline>(m_polyline->geom);
    const bool light = rec && rec->type() == "LWPOLYLINE";
    const double sign = mirrored() && light ? -1 : 1;
    if (light) {
        if (m_lwIndex >= p.vertices.size()) return;
        Vertex& v = p.vertices[m_lwIndex++];
        v.x = sign * d.x, v.y = d.y, v.bulge = sign * Finite(d.bulge);
        return;
    }
    if (rec && rec->integer(70) & 16) return;  // spline frame point
    Vertex v{d.x, d.y, p.is3d ? d.z : p.elevation, Finite(d.bulge), 0, 0};
    if (rec) v.w0 = rec->real(40), v.w1 = rec->real(41);
    p.vertices.push_back(v);
}

Text Builder::text(const DL_TextData& d) const {
    Text t;
    t.text = DecodeTextSpecials(decode(d.text));
    t.style = decode(d.style);
    if (t.style.isEmpty()) t.style = QStringLiteral("Standard");
    t.p = {d.ipx, d.ipy, d.ipz};
    t.align = std::isfinite(d.apx) ? Vec3{d.apx, d.apy, Finite(d.apz)} : t.p;
    t.height = d.height > 0 ? d.height : 1;
    t.wscale = d.xScaleFactor > 0 ? d.xScaleFactor : 1;
    t.angle = Finite(d.angle);
    t.oblique = rec ? rec->real(51) * kRad : 0;
    t.hAlign = std::clamp(d.hJustification, 0, 5);
    t.vAlign = std::clamp(d.vJustification, 0, 3);
    return t;
}

void Builder::addInsert(const DL_InsertData& d) {
    Insert i;
    i.block = decode(d.name);
    i.p = {d.ipx, d.ipy, d.ipz};
    i.sx = d.sx, i.sy = d.sy, i.sz = d.sz;
    i.angle = d.angle * kRad;
    // An array of copies; dxflib reads 0 where the file gives no count.
    i.cols = std::clamp(d.cols, 1, kMaxCopies);
    i.rows = std::clamp(d.rows, 1, kMaxCopies);
    i.colStep = Finite(d.colSp), i.rowStep = Finite(d.rowSp);
    add(entity(i));
}

void Builder::addAttribute(const DL_AttributeData& d) {
    Insert* insert = last<Insert>();
    if (!insert) return;
    Attrib a;
    a.common = rec ? rec->common() : Common{};
    a.t = text(d);
    a.t.vAlign = rec ? int(std::clamp<long long>(rec->integer(74), 0, 3)) : 0;
    a.tag = decode(d.tag);
    a.hidden = rec && (rec->integer(70) & 1);
    insert->attribs.push_back(a);
}

void Builder::addMText(const DL_MTextData& d) {
    MText m;
    if (rec) {
        // The text comes in 3 groups of 250 bytes, then the last part in group 1.
        QByteArray raw;
        for (const Group& g : rec->groups())
            if (g.code == 3) raw.append(g.value.data(), qsizetype(g.value.size()));
        for (const Group& g : rec->groups())
            if (g.code == 1) {
                raw.append(g.value.data(), qsizetype(g.value.size()));
                break;
            }
        m.text =
            MTextToPlain(DecodeText(std::string_view(raw.constData(), size_t(raw.size())), m_enc));
    }
    m.style = decode(d.style);
    if (m.style.isEmpty()) m.style = QStringLiteral("Standard");
    m.p = {d.ipx, d.ipy, d.ipz};
    m.height = d.height > 0 ? d.height : 1;
    m.width = Finite(d.width);
    // dxflib reads the rotation as radians unless the file names a dxflib version: take it here.
    if (rec && rec->has(50))
        m.angle = rec->real(50) * kRad;
    else if (rec && rec->has(11))
        m.angle = std::atan2(rec->real(21), rec->real(11));
    m.attach = std::clamp(d.attachmentPoint, 1, 9);
    add(entity(m));
}

void Builder::addLeader(const DL_LeaderData& d) {
    add(entity(Leader{{}, d.arrowHeadFlag != 0}));
}

void Builder::addLeaderVertex(const DL_LeaderVertexData& d) {
    if (Leader* l = last<Leader>()) l->points.push_back({d.x, d.y, d.z});
}

Face Builder::face(const DL_TraceData& d, bool solid) const {
    Face f;
    const int order[4] = {0, 1, solid ? 3 : 2, solid ? 2 : 3};  // a SOLID runs 0 1 3 2
    for (int i = 0; i < 4; ++i) f.p[size_t(i)] = {d.x[order[i]], d.y[order[i]], d.z[order[i]]};
    f.hiddenEdges = solid || !rec ? 0 : int(rec->integer(70) & 15);
    f.solid = solid;
    return f;
}

/// Walks the records of the file: dxflib reads the ordinary ones, our parsers the rest.
class Walker {
public:
    Walker(const std::vector<Group>& groups, Document& doc, ReadReport& report)
        : m_groups(groups), m_doc(doc), m_report(report) {}
    bool run();

private:
    const std::vector<Group>& m_groups;
    Document& m_doc;
    ReadReport& m_report;
    Encoding m_enc = Encoding::Cp1252;
    std::unique_ptr<Builder> m_b;
    DL_Dxf m_dxf;
    std::string m_stream;
    QHash<QString, QString> m_recordName;                ///< BLOCK_RECORD handle -> block name
    QHash<QString, QMap<QString, QString>> m_recordOwn;  ///< block name -> our items
    QHash<QString, ImageDef> m_imageDefs;                ///< IMAGEDEF handle -> definition
    QHash<QString, QString> m_entryName;  ///< object handle -> its name in a dictionary
    QList<Layout> m_layouts;

    /// Groups dxflib has no use for (handles, owners, subclass markers, extended data), left
    /// out: its parsing is most of the reading time.
    static bool unused(int code) {
        return code == 5 || code == 100 || code == 102 || code == 330 || code == 360 ||
               code >= 1000;
    }
    void put(int code, std::string_view value) {
        if (unused(code)) return;
        char buf[16];
        m_stream.append(buf, std::to_chars(buf, buf + sizeof buf, code).ptr);
        m_stream += '\n';
        m_stream += value.substr(0, kMaxValue);
        m_stream += '\n';
    }
    /// Hands what put() gathered to dxflib, closed by a record it ignores so that it reports
    /// the record at once.
    void parse(const Record& r) {
        put(0, kOwnRecord);
        m_b->rec = &r;
        MemoryBuffer buffer(m_stream);
        std::istream in(&buffer);
        m_dxf.in(in, m_b.get());
        m_b->rec = nullptr;
        m_stream.clear();
    }
    void whole(const Record& r);
    void counted(const Record& r, int countCode);
    void header(std::span<const Group> section);
    void record(const Record& r, std::string_view section);
    void ownRecord(const Record& r);
    void resolve();
};

bool Walker::run() {
    // Locate the sections first: the header decides how strings are decoded.
    QList<std::pair<std::string_view, std::span<const Group>>> sections;
    for (size_t i = 0; i + 1 < m_groups.size(); ++i) {
        if (m_groups[i].code != 0 || m_groups[i].value != "SECTION" || m_groups[i + 1].code != 2)
            continue;
        size_t end = i + 2;
        while (end < m_groups.size() &&
               !(m_groups[end].code == 0 &&
                 (m_groups[end].value == "ENDSEC" || m_groups[end].value == "EOF")))
            ++end;
        sections.push_back(
            {m_groups[i + 1].value, std::span(m_groups).subspan(i + 2, end - i - 2)});
        i = end;
    }
    if (sections.isEmpty()) {
        m_report.error =
            QStringLiteral("Le fichier n'est pas un fichier DXF : aucune section trouvée");
        return false;
    }
    for (const auto& [name, groups] : sections)
        if (name == "HEADER") header(groups);
    m_b = std::make_unique<Builder>(m_doc, m_report, m_enc);
    for (const auto& [name, groups] : sections) {
        if (name != "TABLES" && name != "BLOCKS" && name != "ENTITIES" && name != "OBJECTS")
            continue;
        m_b->inEntities = name == "ENTITIES";
        size_t start = 0;
        for (size_t i = 1; i <= groups.size(); ++i) {
            if (i < groups.size() && groups[i].code != 0) continue;
            if (groups[start].code == 0)
                record(Record(groups.subspan(start, i - start), m_enc), name);
            start = i;
        }
        m_b->finish();
    }
    resolve();
    return true;
}

void Walker::header(std::span<const Group> section) {
    QString version;
    std::string_view codePage;
    for (size_t i = 0; i + 1 < section.size(); ++i) {
        if (section[i].code != 9) continue;
        const std::string_view var = section[i].value;
        if (var == "$ACADVER")
            version = QString::fromLatin1(section[i + 1].value.data(),
                                          qsizetype(section[i + 1].value.size()));
        if (var == "$DWGCODEPAGE") codePage = section[i + 1].value;
        const auto vec = [&](Vec3& v) {
            for (size_t k = i + 1; k < section.size() && section[k].code != 9; ++k) {
                const double x = ToReal(section[k].value).value_or(0);
                if (section[k].code == 10) v.x = x;
                if (section[k].code == 20) v.y = x;
                if (section[k].code == 30) v.z = x;
            }
        };
        if (var == "$INSUNITS")
            m_doc.units =
                int(std::clamp<long long>(ToInt(section[i + 1].value).value_or(0), 0, 20));
        if (var == "$EXTMIN") vec(m_doc.extMin);
        if (var == "$EXTMAX") vec(m_doc.extMax);
    }
    // From R2007 on every string is UTF-8; before, the code page the header names.
    m_enc = version.trimmed() >= u"AC1021" ? Encoding::Utf8 : EncodingOfCodePage(codePage);
}

void Walker::record(const Record& r, std::string_view section) {
    const std::string_view type = r.type();
    if (section == "OBJECTS") {
        if (type == "LAYOUT") m_layouts.push_back(ParseLayout(r));
        if (type == "DICTIONARY") {
            QString key;
            for (const Group& g : r.groups()) {
                if (g.code == 3) key = r.decode(g.value);
                if (g.code == 350 && !key.isEmpty()) m_entryName.insert(r.decode(g.value), key);
            }
        }
        if (type == "IMAGEDEF") {
            const ImageDef d{r.str(5), r.str(1), r.real(10, 1), r.real(20, 1)};
            m_imageDefs.insert(d.name, d);
        }
        return;
    }
    if (section == "TABLES") {
        if (type == "LAYER" || type == "STYLE") return whole(r);
        if (type == "LTYPE") {
            const LineType lt = ParseLineType(r);
            const QString n = lt.name.toUpper();
            if (!lt.name.isEmpty() && n != u"BYLAYER" && n != u"BYBLOCK" && n != u"CONTINUOUS")
                m_doc.lineTypes.push_back(lt);
        }
        if (type == "BLOCK_RECORD") {
            m_recordName.insert(r.str(5), r.str(2));
            m_recordOwn.insert(r.str(2).toUpper(), r.own());
        }
        return;
    }
    if (type != "VERTEX" && type != "ATTRIB") m_b->finish();  // a POLYLINE ends here at the latest
    if (type == "SEQEND") return;
    if (type == "BLOCK" || type == "ENDBLK") return whole(r);
    static constexpr std::string_view kDxflib[] = {
        "POINT",  "LINE", "XLINE", "RAY",    "CIRCLE", "ARC",    "ELLIPSE", "POLYLINE",
        "VERTEX", "TEXT", "MTEXT", "INSERT", "ATTRIB", "3DFACE", "SOLID",   "TRACE"};
    if (!r.numbersSane()) return ownRecord(r);
    if (type == "LWPOLYLINE") return counted(r, 90);
    if (type == "LEADER") return counted(r, 76);
    if (std::find(std::begin(kDxflib), std::end(kDxflib), type) != std::end(kDxflib))
        return whole(r);
    ownRecord(r);
}

void Walker::ownRecord(const Record& r) {
    const std::string_view type = r.type();
    const QString kind = QString::fromLatin1(type.data(), qsizetype(type.size()));
    m_b->rec = &r;
    if (!r.numbersSane()) {
        m_b->skip(kind + QStringLiteral(" (illisible)"));
    } else if (type == "HATCH") {
        Hatch h = ParseHatch(r);
        if (h.loops.isEmpty())
            m_b->skip(QStringLiteral("HATCH (sans contour)"));
        else
            m_b->add({r.common(), std::move(h)});
    } else if (type == "ATTDEF") {
        m_b->add({r.common(), ParseAttDef(r)});
    } else if (type == "DIMENSION") {
        m_b->add({r.common(), ParseDimension(r)});
    } else if (type == "IMAGE") {
        m_b->add({r.common(), ParseImage(r)});
    } else {
        m_b->skip(kind);
    }
    m_b->rec = nullptr;
}

void Walker::whole(const Record& r) {
    for (const Group& g : r.groups()) put(g.code, g.value);
    parse(r);
}

void Walker::counted(const Record& r, int countCode) {
    // dxflib sizes its vertex buffer from the count group: give it the true count, first,
    // and no vertex group before the first X.
    int count = 0;
    for (const Group& g : r.groups()) count += g.code == 10;
    put(0, r.type());
    put(countCode, std::to_string(count));
    bool seenX = false;
    for (const Group& g : r.groups().subspan(1)) {
        if (g.code == countCode) continue;
        seenX |= g.code == 10;
        if (!seenX &&
            (g.code == 20 || g.code == 30 || g.code == 40 || g.code == 41 || g.code == 42))
            continue;
        put(g.code, g.value);
    }
    parse(r);
}

void Walker::resolve() {
    // Paper layouts: their block records name the paper blocks.
    for (Layout l : m_layouts) {
        const QString block = m_recordName.value(l.block);
        if (l.name.compare(u"Model", Qt::CaseInsensitive) == 0 || block.isEmpty() ||
            block.compare(kModelSpace, Qt::CaseInsensitive) == 0)
            continue;
        l.block = m_doc.blocks[m_b->blockIndex(block)].name;
        m_doc.layouts.push_back(l);
    }
    // Files without layout objects (R12) still show their paper space.
    for (const Block& b : m_doc.blocks)
        if (m_doc.layouts.isEmpty() && b.name == u"*Paper_Space" && !b.entities.isEmpty())
            m_doc.layouts.push_back({QStringLiteral("Layout1"), b.name});
    // Our items of blocks and of the drawing sit on the block records.
    m_doc.own = m_recordOwn.value(kModelSpace.toUpper());
    for (Block& b : m_doc.blocks)
        if (b.name != kModelSpace) b.own = m_recordOwn.value(b.name.toUpper());
    // Images: their definitions come last in the file, named in the image dictionary.
    const auto imageName = [&](const QString& handle) { return m_entryName.value(handle, handle); };
    for (ImageDef d : m_imageDefs) {
        d.name = imageName(d.name);
        m_doc.images.push_back(d);
    }
    for (Block& b : m_doc.blocks)
        for (Entity& e : b.entities)
            if (auto* image = std::get_if<Image>(&e.geom))
                image->imageDef = imageName(image->imageDef);
}

}  // namespace

namespace {

/// "kind : count, ..." of a map, and the sum of the counts.
std::pair<QString, int> Counts(const QMap<QString, int>& counts) {
    int total = 0;
    QStringList kinds;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        total += it.value();
        kinds << QStringLiteral("%1 : %2").arg(it.key()).arg(it.value());
    }
    return {kinds.join(QStringLiteral(", ")), total};
}

}  // namespace

QString ReadReport::message() const {
    QStringList parts;
    if (const auto [kinds, total] = Counts(skipped); total > 0)
        parts
            << QStringLiteral("%1 entité(s) du fichier DXF non lue(s) (%2)").arg(total).arg(kinds);
    if (!dropped.isEmpty())
        parts << (parts.isEmpty() ? QStringLiteral("Fichier DXF : détails non repris : %1")
                                  : QStringLiteral("détails non repris : %1"))
                     .arg(Counts(dropped).first);
    return parts.join(QStringLiteral(" ; "));
}

bool ReadDocument(const QByteArray& bytes, Document& doc, ReadReport& report) {
    report = {};
    std::vector<Group> groups;
    Document read;
    try {
        if (!SplitGroups(bytes, groups, report.error)) return false;
        if (!Walker(groups, read, report).run()) return false;
    } catch (const std::bad_alloc&) {
        report.error = QStringLiteral("Fichier DXF illisible : mémoire insuffisante");
        return false;
    } catch (const std::exception&) {
        report.error = QStringLiteral("Fichier DXF illisible : données incohérentes");
        return false;
    }
    doc = std::move(read);
    return true;
}

bool ReadDocumentFile(const QString& path, Document& doc, ReadReport& report) {
    report = {};
    QByteArray bytes;
    QString reason;
    if (!ReadWholeFile(path, bytes, reason, kMaxFileSize)) {
        report.error = QStringLiteral("Impossible d'ouvrir le fichier %1 : %2").arg(path, reason);
        return false;
    }
    return ReadDocument(bytes, doc, report);
}

}  // namespace dxf
