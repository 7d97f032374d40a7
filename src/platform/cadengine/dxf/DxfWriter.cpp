// Writes a dxf::Document as an R2000 DXF file through dxflib's group writer.
#include "platform/cadengine/dxf/DxfWriter.h"

#include "platform/cadengine/dxf/DxfText.h"

#include "app/TextFile.h"

#include <dl_writer.h>

#include <QHash>
#include <QSet>

#include <charconv>
#include <cmath>
#include <numbers>

namespace dxf {
namespace {

// Multiplier from radians to degrees: the model stores angles in radians and the file wants
// degrees, so an angle of π/2 is written as 90.
constexpr double kDeg = 180.0 / std::numbers::pi;
// Limit on the bytes in one string group. Chunks() splits longer encoded text at or below this
// size.
constexpr size_t kChunk = 250;  ///< longest string group we write, in bytes

/// dxflib's group writer over a memory buffer.
class Groups final : public DL_Writer {
public:
    // Reserves 1 MiB up front so that large drawings append with fewer reallocations.
    Groups() : DL_Writer(DL_Codes::AC1015) { out.reserve(1 << 20); }
    // Mutable because the DL_Writer overrides are const but still have to append here.
    mutable std::string out;

    // Writes the shortest text that round-trips the double. A non-finite value is written as 0.
    void dxfReal(int gc, double value) const override {
        code(gc);
        if (!std::isfinite(value)) value = 0;
        char buf[32];
        const auto res = std::to_chars(buf, buf + sizeof buf, value);
        out.append(buf, res.ptr);
        // Adds ".0" when the number has neither a point nor an exponent, so it still reads as a
        // real. For example, 5 becomes "5.0", while 1e+20 stays as it is.
        if (std::string_view(buf, size_t(res.ptr - buf)).find_first_of(".e") ==
            std::string_view::npos)
            out += ".0";
        out += '\n';
    }
    void dxfInt(int gc, int value) const override {
        code(gc);
        char buf[16];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
        out += '\n';
    }
    // Writes the value as unsigned lowercase hexadecimal with no padding: handle 26 becomes "1a"
    // and handle 0 becomes "0".
    void dxfHex(int gc, int value) const override {
        code(gc);
        char buf[16];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, unsigned(value), 16).ptr);
        out += '\n';
    }
    // Copies the C string so that both overloads share one path.
    void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value)); }
    void dxfString(int gc, const std::string& value) const override {
        code(gc);
        out += value;
        out += '\n';
    }

private:
    // Right-aligns the group code in three columns: 8 becomes "  8", 330 stays "330", and 1001
    // gets no padding because the max with 0 stops a negative count.
    void code(int gc) const {
        char buf[16];
        const auto end = std::to_chars(buf, buf + sizeof buf, gc).ptr;
        out.append(size_t(std::max<ptrdiff_t>(0, 3 - (end - buf))), ' ');
        out.append(buf, end);
        out += '\n';
    }
};

/// Millimetres in one drawing unit of a $INSUNITS code (1 when it names none).
double MillimetresPerUnit(int units) {
    // Indexed directly by the $INSUNITS code. For example, code 1 gives 25.4 and code 5 gives 10.
    static const double mm[] = {1,   25.4,    304.8,  1609344, 1,        10,       1000,
                                1e6, 2.54e-5, 0.0254, 914.4,   1e-7,     1e-6,     1e-3,
                                100, 1e4,     1e5,    1e12,    1.496e14, 9.461e18, 3.086e19};
    // Negative or out-of-range codes fall back to 1, which is the same as treating a unit as a
    // millimetre.
    return units >= 0 && units < int(std::size(mm)) ? mm[units] : 1;
}

/// Characters DXF refuses in table names.
QString TableName(const QString& name) {
    // An empty name becomes "_", so a table entry never has an empty name.
    QString n = name.isEmpty() ? QStringLiteral("_") : name;
    for (qsizetype i = 0; i < n.size(); ++i) {
        const QChar c = n[i];
        // A '*' is kept only as the first character. Listed punctuation and control characters
        // become '_'. For example, "*U<1>" becomes "*U_1_" and "a*b" becomes "a_b". The length
        // never changes.
        if ((c == u'*' && i == 0) ||
            (c != u'*' && !QStringLiteral("<>/\\\":;?|=`").contains(c) && c.unicode() >= 0x20))
            continue;
        n[i] = u'_';
    }
    return n;
}

/// Splits encoded text into chunks that keep escapes and UTF-8 sequences whole.
QList<std::string> Chunks(const std::string& bytes, size_t size) {
    QList<std::string> out;
    size_t pos = 0;
    // Produces no chunks for an empty string, so callers must handle an empty list.
    while (pos < bytes.size()) {
        size_t end = std::min(bytes.size(), pos + size);
        // Only interior cut points are adjusted; the last chunk simply takes what is left.
        if (end < bytes.size()) {
            while (end > pos + 1 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
            // Looks for an escape that starts before the cut. An escape is 7 bytes long, so if one
            // starts at 247 with the cut at 250 (247+7 > 250), the chunk ends at 247 and the next
            // chunk starts with the whole escape.
            const size_t esc = bytes.rfind("\\U+", end - 1);
            // The esc > pos test keeps every chunk non-empty, so the loop always moves forward.
            if (esc != std::string::npos && esc >= pos && esc + 7 > end && esc > pos) end = esc;
        }
        out.push_back(bytes.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

// Writes one document in a single pass. plan() assigns all handles that are referred to before
// they are written, and each section then appends to `g` while handing out further handles through
// alloc().
class Writer {
public:
    explicit Writer(const Document& doc) : m_doc(doc) {}
    QByteArray run();

private:
    const Document& m_doc;
    Groups g;
    // Handles start at 1 because 0 is written wherever an owner or link is absent.
    unsigned m_next = 1;

    // Handles planned before writing, so any group may point forward.
    unsigned hVportTable = 0, hLtypeTable = 0, hLayerTable = 0, hStyleTable = 0, hViewTable = 0,
             hUcsTable = 0, hAppidTable = 0, hDimstyleTable = 0, hRecordTable = 0;
    unsigned hRoot = 0, hGroupDict = 0, hLayoutDict = 0, hImageDict = 0, hRasterVars = 0;
    unsigned hModelLayout = 0;
    QHash<QString, QString> m_dxfName;       ///< document block name -> DXF block name
    QHash<QString, unsigned> m_record;       ///< DXF block name -> block record handle
    QHash<QString, unsigned> m_layoutOf;     ///< DXF block name -> layout handle
    QList<QString> m_order;                  ///< DXF block names, model and paper first
    QHash<QString, const Block*> m_blockOf;  ///< DXF block name -> block (null: empty layout)
    QHash<QString, unsigned> m_imageDef;     ///< image definition name -> handle
    QList<std::pair<unsigned, unsigned>> m_reactors;   ///< (reactor, image entity)
    QHash<unsigned, QList<unsigned>> m_reactorsOfDef;  ///< image definition -> reactors
    QList<std::pair<QString, QString>> m_layoutNames;  ///< (layout name, DXF block name)

    // Each call uses up a handle. The header's $HANDSEED is taken from this counter after all
    // sections are done.
    unsigned alloc() { return m_next++; }
    // Every string goes out in Windows-1252, matching the $DWGCODEPAGE written in the header.
    std::string enc(const QString& s) const { return EncodeText(s, Encoding::Cp1252); }
    void str(int gc, const QString& s) const { g.dxfString(gc, enc(s)); }
    void vec(int gc, const Vec3& v) const { g.coord(gc, v.x, v.y, v.z); }
    // Writes only X and Y. The Y group code is the X code plus 10.
    void xy(int gc, double x, double y) const {
        g.dxfReal(gc, x);
        g.dxfReal(gc + 10, y);
    }
    void hex(int gc, unsigned h) const { g.dxfHex(gc, int(h)); }

    void plan();
    void writeHeader(Groups& h) const;
    void writeClasses();
    void writeTables();
    void tableHead(const char* name, unsigned h, int count) const;
    void recordHead(const char* type, const char* sub, unsigned h, unsigned owner) const;
    void writeBlocks();
    void writeEntities();
    void writeObjects();
    void writeOwn(const QMap<QString, QString>& own) const;
    void writeLayoutObject(unsigned h, const QString& name, const QString& block, int tab,
                           const Layout* layout);

    void entity(const Entity& e, unsigned owner, bool paper);
    unsigned head(const char* type, const Common& c, unsigned owner, bool paper);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Line& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Point& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Xline& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Circle& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Arc& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Ellipse& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Polyline& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Text& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const AttDef& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const MText& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Insert& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Hatch& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Dimension& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Leader& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Face& e);
    unsigned geom(const Common& c, unsigned owner, bool paper, const Image& e);
    void textBody(const Text& t) const;
    void vertices(const Polyline& e, const Common& c, unsigned polyline, bool paper);
    void attribs(const Insert& e, const Common& c, unsigned insert, bool paper);
};

// Allocates the table, dictionary and layout handles first, so that later records can point to
// them before they are written. The image dictionary and raster-variable handles exist only when
// the document has images, and writeObjects() tests hImageDict for that.
void Writer::plan() {
    hVportTable = alloc();
    hLtypeTable = alloc();
    hLayerTable = alloc();
    hStyleTable = alloc();
    hViewTable = alloc();
    hUcsTable = alloc();
    hAppidTable = alloc();
    hDimstyleTable = alloc();
    hRecordTable = alloc();
    hRoot = alloc();
    hGroupDict = alloc();
    hLayoutDict = alloc();
    if (!m_doc.images.isEmpty()) {
        hImageDict = alloc();
        hRasterVars = alloc();
    }
    hModelLayout = alloc();

    // DXF names: the model space, a paper space per layout (the first one unnumbered), the
    // other blocks with their names made valid and unique.
    QSet<QString> taken{kModelSpace.toUpper()};
    // The document's first block is always taken as the model space.
    if (!m_doc.blocks.isEmpty()) m_dxfName.insert(m_doc.blocks[0].name, kModelSpace);
    QList<QString> paperNames;
    // At least one paper space is always produced. Without layouts it is named "Layout1". Names
    // run "*Paper_Space", "*Paper_Space0", "*Paper_Space1" and so on.
    for (int i = 0; i < std::max<qsizetype>(1, m_doc.layouts.size()); ++i) {
        const QString dxfName =
            i == 0 ? QStringLiteral("*Paper_Space") : QStringLiteral("*Paper_Space%1").arg(i - 1);
        taken.insert(dxfName.toUpper());
        paperNames.push_back(dxfName);
        if (i < m_doc.layouts.size()) m_dxfName.insert(m_doc.layouts[i].block, dxfName);
        m_layoutNames.push_back(
            {i < m_doc.layouts.size() ? m_doc.layouts[i].name : QStringLiteral("Layout1"),
             dxfName});
    }
    // Blocks already mapped (the model space and layout blocks) keep their names. Other blocks are
    // cleaned up and given a numeric suffix on collision: "A/B" and "A_B" both clean to "A_B", so
    // the second one becomes "A_B2".
    for (const Block& b : m_doc.blocks) {
        if (m_dxfName.contains(b.name)) continue;
        QString n = TableName(b.name);
        for (int k = 2; taken.contains(n.toUpper()); ++k)
            n = TableName(b.name) + QString::number(k);
        taken.insert(n.toUpper());
        m_dxfName.insert(b.name, n);
    }
    // In the document's order, then the paper spaces it has no block for.
    const auto add = [&](const QString& dxfName, const Block* b) {
        m_order.push_back(dxfName);
        m_blockOf.insert(dxfName, b);
        m_record.insert(dxfName, alloc());
        if (paperNames.contains(dxfName)) m_layoutOf.insert(dxfName, alloc());
    };
    // With no blocks at all, an empty model space is still emitted so that the required record
    // exists.
    if (m_doc.blocks.isEmpty()) add(kModelSpace, nullptr);
    for (const Block& b : m_doc.blocks)
        if (!m_record.contains(m_dxfName.value(b.name))) add(m_dxfName.value(b.name), &b);
    for (const QString& name : paperNames)
        if (!m_record.contains(name)) add(name, nullptr);
    // Image definitions are keyed by document name. An image that names an unknown definition
    // later looks up 0.
    for (const ImageDef& d : m_doc.images) m_imageDef.insert(d.name, alloc());
}

// The order matters. writeBlocks() and writeEntities() fill m_reactors before writeObjects() reads
// them. The header is written last into its own buffer, because $HANDSEED must follow every
// alloc(), and is then put in front of the other bytes.
QByteArray Writer::run() {
    plan();
    writeClasses();
    writeTables();
    writeBlocks();
    writeEntities();
    writeObjects();
    g.dxfEOF();
    Groups head;
    writeHeader(head);
    QByteArray bytes;
    bytes.reserve(qsizetype(head.out.size() + g.out.size()));
    bytes.append(head.out.data(), qsizetype(head.out.size()));
    bytes.append(g.out.data(), qsizetype(g.out.size()));
    return bytes;
}

void Writer::writeHeader(Groups& h) const {
    h.sectionHeader();
    const auto var = [&](const char* name) { h.dxfString(9, name); };
    var("$ACADVER");
    h.dxfString(1, "AC1015");
    var("$DWGCODEPAGE");
    h.dxfString(3, "ANSI_1252");
    var("$INSBASE");
    h.coord(10, 0, 0, 0);
    var("$EXTMIN");
    h.coord(10, m_doc.extMin.x, m_doc.extMin.y, m_doc.extMin.z);
    var("$EXTMAX");
    h.coord(10, m_doc.extMax.x, m_doc.extMax.y, m_doc.extMax.z);
    var("$LIMMIN");
    h.dxfReal(10, m_doc.extMin.x);
    h.dxfReal(20, m_doc.extMin.y);
    var("$LIMMAX");
    h.dxfReal(10, m_doc.extMax.x);
    h.dxfReal(20, m_doc.extMax.y);
    // Other programs print the paper limits as the page, read in the drawing's units.
    const double perUnit = MillimetresPerUnit(m_doc.units);
    // With no layouts, a 297 × 210 mm page is assumed, the same default as writeLayoutObject().
    const double pw = m_doc.layouts.isEmpty() ? 297 : m_doc.layouts[0].paperW;
    const double ph = m_doc.layouts.isEmpty() ? 210 : m_doc.layouts[0].paperH;
    var("$PLIMMIN");
    h.dxfReal(10, 0);
    h.dxfReal(20, 0);
    var("$PLIMMAX");
    h.dxfReal(10, pw / perUnit);
    h.dxfReal(20, ph / perUnit);
    var("$INSUNITS");
    // Negative unit codes are written as 0.
    h.dxfInt(70, std::max(0, m_doc.units));
    var("$MEASUREMENT");
    h.dxfInt(70, 1);
    var("$LUNITS");
    h.dxfInt(70, 2);
    var("$LUPREC");
    h.dxfInt(70, 3);
    var("$LTSCALE");
    h.dxfReal(40, 1);
    var("$PSLTSCALE");
    h.dxfInt(70, 1);
    var("$HANDSEED");
    // The next unused handle. This is valid only because the header is written after every other
    // section.
    h.dxfHex(5, int(m_next));
    h.sectionEnd();
}

void Writer::writeClasses() {
    g.sectionClasses();
    // The class records are needed only for image objects, so the CLASSES section is empty without
    // images.
    if (!m_doc.images.isEmpty()) {
        struct Cls {
            const char *name, *cpp;
            int flags;
            bool entity;
        };
        const Cls classes[] = {{"IMAGE", "AcDbRasterImage", 127, true},
                               {"IMAGEDEF", "AcDbRasterImageDef", 0, false},
                               {"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", 1, false},
                               {"RASTERVARIABLES", "AcDbRasterVariables", 0, false}};
        for (const Cls& c : classes) {
            g.dxfString(0, "CLASS");
            g.dxfString(1, c.name);
            g.dxfString(2, c.cpp);
            g.dxfString(3, "ISM");
            g.dxfInt(90, c.flags);
            g.dxfInt(280, 0);
            g.dxfInt(281, c.entity ? 1 : 0);
        }
    }
    g.sectionEnd();
}

// Table headers have owner 0. The count must match the number of records that follow.
void Writer::tableHead(const char* name, unsigned h, int count) const {
    g.dxfString(0, "TABLE");
    g.dxfString(2, name);
    hex(5, h);
    hex(330, 0);
    g.dxfString(100, "AcDbSymbolTable");
    g.dxfInt(70, count);
}

void Writer::recordHead(const char* type, const char* sub, unsigned h, unsigned owner) const {
    g.dxfString(0, type);
    hex(5, h);
    hex(330, owner);
    g.dxfString(100, "AcDbSymbolTableRecord");
    g.dxfString(100, sub);
}

void Writer::writeTables() {
    g.sectionTables();

    tableHead("VPORT", hVportTable, 1);
    recordHead("VPORT", "AcDbViewportTableRecord", alloc(), hVportTable);
    g.dxfString(2, "*Active");
    g.dxfInt(70, 0);
    xy(10, 0, 0);
    xy(11, 1, 1);
    // The view is centred on the middle of the extents.
    xy(12, (m_doc.extMin.x + m_doc.extMax.x) / 2, (m_doc.extMin.y + m_doc.extMax.y) / 2);
    xy(13, 0, 0);
    xy(14, 1, 1);
    xy(15, 1, 1);
    g.coord(16, 0, 0, 1);
    g.coord(17, 0, 0, 0);
    const double w = m_doc.extMax.x - m_doc.extMin.x, h = m_doc.extMax.y - m_doc.extMin.y;
    // The view height is at least 1. The aspect ratio is clamped to 0.1–10, so extents 400 × 100
    // give 4, and a zero height gives height 1 and ratio 1.
    g.dxfReal(40, std::max(1.0, h));
    g.dxfReal(41, h > 0 ? std::clamp(w / h, 0.1, 10.0) : 1.0);
    g.dxfReal(42, 50);
    g.tableEnd();

    // The count is the document's line types plus the three built-in records written below.
    tableHead("LTYPE", hLtypeTable, int(m_doc.lineTypes.size() + 3));
    const auto ltype = [&](const QString& name, const QString& desc, const QList<double>& dashes) {
        recordHead("LTYPE", "AcDbLinetypeTableRecord", alloc(), hLtypeTable);
        str(2, name);
        g.dxfInt(70, 0);
        str(3, desc);
        g.dxfInt(72, 65);
        g.dxfInt(73, int(dashes.size()));
        // The pattern length is the sum of the absolute dash lengths, so dashes {0.5, -0.25} give
        // 0.75.
        double total = 0;
        for (double d : dashes) total += std::abs(d);
        g.dxfReal(40, total);
        for (double d : dashes) {
            g.dxfReal(49, d);
            g.dxfInt(74, 0);
        }
    };
    ltype(QStringLiteral("ByBlock"), {}, {});
    ltype(QStringLiteral("ByLayer"), {}, {});
    ltype(QStringLiteral("Continuous"), QStringLiteral("Solid line"), {});
    for (const LineType& lt : m_doc.lineTypes) ltype(TableName(lt.name), lt.description, lt.dashes);
    g.tableEnd();

    bool hasZero = false;
    // The exact name "0" is searched for. If it is absent, a default layer "0" is written first
    // and the table count is raised by one.
    for (const Layer& l : m_doc.layers) hasZero |= l.name == u"0";
    tableHead("LAYER", hLayerTable, int(m_doc.layers.size() + (hasZero ? 0 : 1)));
    const auto layer = [&](const Layer& l) {
        recordHead("LAYER", "AcDbLayerTableRecord", alloc(), hLayerTable);
        str(2, TableName(l.name));
        g.dxfInt(70, (l.frozen ? 1 : 0) | (l.locked ? 4 : 0));
        // Colour 0 is written as 7.
        g.dxfInt(62, l.color == 0 ? 7 : l.color);
        if (l.trueColor >= 0) g.dxfInt(420, l.trueColor);
        str(6, TableName(l.lineType.isEmpty() ? QStringLiteral("Continuous") : l.lineType));
        if (!l.plot) g.dxfInt(290, 0);
        g.dxfInt(370, l.lineWeight);
        hex(390, 0);
        // Extended data comes after all the layer's own groups.
        writeOwn(l.own);
    };
    if (!hasZero) layer(Layer{QStringLiteral("0")});
    for (const Layer& l : m_doc.layers) layer(l);
    g.tableEnd();

    bool hasStandard = false;
    // "Standard" is matched case-insensitively. If none exists, a default using Arial is added and
    // counted.
    for (const TextStyle& s : m_doc.styles)
        hasStandard |= s.name.compare(u"Standard", Qt::CaseInsensitive) == 0;
    tableHead("STYLE", hStyleTable, int(m_doc.styles.size() + (hasStandard ? 0 : 1)));
    const auto style = [&](const TextStyle& s) {
        recordHead("STYLE", "AcDbTextStyleTableRecord", alloc(), hStyleTable);
        str(2, TableName(s.name));
        g.dxfInt(70, 0);
        g.dxfReal(40, s.height);
        g.dxfReal(41, s.wscale > 0 ? s.wscale : 1);
        g.dxfReal(50, 0);
        g.dxfInt(71, 0);
        // A height of 0 or less is written as 2.5 in this group, while group 40 keeps the stored
        // height.
        g.dxfReal(42, s.height > 0 ? s.height : 2.5);
        str(3, s.font.isEmpty() ? QStringLiteral("arial.ttf") : s.font);
        g.dxfString(4, "");
        // Fonts named without a file extension are also written as ACAD extended data, with bold
        // and italic bits in the flags.
        if (!s.font.isEmpty() && !s.font.contains(u'.')) {
            g.dxfString(1001, "ACAD");
            str(1000, s.font);
            g.dxfInt(1071, (s.bold ? 0x2000000 : 0) | (s.italic ? 0x1000000 : 0) | 34);
        }
    };
    if (!hasStandard) style(TextStyle{QStringLiteral("Standard"), QStringLiteral("Arial")});
    for (const TextStyle& s : m_doc.styles) style(s);
    g.tableEnd();

    tableHead("VIEW", hViewTable, 0);
    g.tableEnd();
    tableHead("UCS", hUcsTable, 0);
    g.tableEnd();

    // The count of 2 must match the two names in the loop below.
    tableHead("APPID", hAppidTable, 2);
    for (const char* app : {"ACAD", "VOLTRACE"}) {
        recordHead("APPID", "AcDbRegAppTableRecord", alloc(), hAppidTable);
        g.dxfString(2, app);
        g.dxfInt(70, 0);
    }
    g.tableEnd();

    // Written by hand rather than through tableHead/recordHead, because the table takes an extra
    // subclass marker and the record carries its handle under group 105.
    g.dxfString(0, "TABLE");
    g.dxfString(2, "DIMSTYLE");
    hex(5, hDimstyleTable);
    hex(330, 0);
    g.dxfString(100, "AcDbSymbolTable");
    g.dxfInt(70, 1);
    g.dxfString(100, "AcDbDimStyleTable");
    g.dxfString(0, "DIMSTYLE");
    hex(105, alloc());
    hex(330, hDimstyleTable);
    g.dxfString(100, "AcDbSymbolTableRecord");
    g.dxfString(100, "AcDbDimStyleTableRecord");
    g.dxfString(2, "Standard");
    g.dxfInt(70, 0);
    g.tableEnd();

    // One record per name in m_order, in the same order that writeBlocks() uses.
    tableHead("BLOCK_RECORD", hRecordTable, int(m_order.size()));
    for (const QString& name : m_order) {
        recordHead("BLOCK_RECORD", "AcDbBlockTableRecord", m_record.value(name), hRecordTable);
        str(2, name);
        // Only paper-space names have an entry in m_layoutOf. For all other names, value() yields
        // 0.
        hex(340, m_layoutOf.value(name));
        g.dxfInt(70, 0);
        g.dxfInt(280, 1);
        g.dxfInt(281, 0);
        // The model-space record carries the document's extended data. Other records carry their
        // block's data, if they have a block.
        if (name == kModelSpace)
            writeOwn(m_doc.own);
        else if (const Block* b = m_blockOf.value(name))
            writeOwn(b->own);
    }
    g.tableEnd();
    g.sectionEnd();
}

// An empty map writes nothing, not even the application name. Each key is followed by its value
// inside "{" … "}", split into chunks of at most kChunk bytes, and keys come in QMap's sorted
// order.
void Writer::writeOwn(const QMap<QString, QString>& own) const {
    if (own.isEmpty()) return;
    str(1001, kAppName);
    for (auto it = own.begin(); it != own.end(); ++it) {
        str(1000, it.key());
        g.dxfString(1002, "{");
        for (const std::string& part : Chunks(enc(it.value()), kChunk)) g.dxfString(1000, part);
        g.dxfString(1002, "}");
    }
}

void Writer::writeBlocks() {
    g.sectionBlocks();
    // Every DXF name gets a BLOCK/ENDBLK pair, including the model space and empty layouts. Their
    // handles are allocated as they are written.
    for (const QString& name : m_order) {
        const unsigned record = m_record.value(name);
        const bool paper = name.startsWith(QLatin1String("*Paper_Space"));
        const Block* b = m_blockOf.value(name);
        g.dxfString(0, "BLOCK");
        hex(5, alloc());
        hex(330, record);
        g.dxfString(100, "AcDbEntity");
        if (paper) g.dxfInt(67, 1);
        g.dxfString(8, "0");
        g.dxfString(100, "AcDbBlockBegin");
        str(2, name);
        // Only names starting with '*' that are neither paper nor model space get the anonymous
        // flag.
        const bool anonymous = name.startsWith(u'*') && !paper && name != kModelSpace;
        g.dxfInt(70, anonymous ? 1 : 0);
        // A missing block is written with its base point at the origin.
        vec(10, b ? b->base : Vec3{});
        str(3, name);
        g.dxfString(1, "");
        // Model space and the first paper layout keep their entities in ENTITIES.
        if (b && name != kModelSpace && name != u"*Paper_Space")
            for (const Entity& e : b->entities) entity(e, record, paper);
        g.dxfString(0, "ENDBLK");
        hex(5, alloc());
        hex(330, record);
        g.dxfString(100, "AcDbEntity");
        if (paper) g.dxfInt(67, 1);
        g.dxfString(8, "0");
        g.dxfString(100, "AcDbBlockEnd");
    }
    g.sectionEnd();
}

void Writer::writeEntities() {
    g.sectionEntities();
    // The model space first, then the first paper space. Entities of the second one are flagged as
    // paper space. The owner of each is its block record handle.
    for (const QString& name : {kModelSpace, QStringLiteral("*Paper_Space")})
        if (const Block* b = m_blockOf.value(name))
            for (const Entity& e : b->entities)
                entity(e, m_record.value(name), name != kModelSpace);
    g.sectionEnd();
}

void Writer::writeObjects() {
    g.sectionObjects();
    // Writes a dictionary that owns its entries. Each key is followed by the handle of its entry.
    const auto dict = [&](unsigned h, unsigned owner,
                          const QList<std::pair<QString, unsigned>>& entries) {
        g.dxfString(0, "DICTIONARY");
        hex(5, h);
        hex(330, owner);
        g.dxfString(100, "AcDbDictionary");
        g.dxfInt(281, 1);
        for (const auto& [key, value] : entries) {
            str(3, key);
            hex(350, value);
        }
    };
    QList<std::pair<QString, unsigned>> root{{QStringLiteral("ACAD_GROUP"), hGroupDict},
                                             {QStringLiteral("ACAD_LAYOUT"), hLayoutDict}};
    if (hImageDict) {
        root.push_back({QStringLiteral("ACAD_IMAGE_DICT"), hImageDict});
        root.push_back({QStringLiteral("ACAD_IMAGE_VARS"), hRasterVars});
    }
    // The root dictionary has owner 0 and lists the group and layout dictionaries, plus the image
    // dictionary and variables when there are images.
    dict(hRoot, 0, root);
    dict(hGroupDict, hRoot, {});
    // "Model" comes first, then one entry per paper space in the order from plan().
    QList<std::pair<QString, unsigned>> layouts{{QStringLiteral("Model"), hModelLayout}};
    for (const auto& [name, block] : m_layoutNames)
        layouts.push_back({name, m_layoutOf.value(block)});
    dict(hLayoutDict, hRoot, layouts);
    writeLayoutObject(hModelLayout, QStringLiteral("Model"), kModelSpace, 0, nullptr);
    // Tab numbers run from 1, after the model's 0. A layout added for a document with no layouts
    // has no Layout, so the defaults are used.
    for (int i = 0; i < m_layoutNames.size(); ++i) {
        const auto& [name, block] = m_layoutNames[i];
        writeLayoutObject(m_layoutOf.value(block), name, block, i + 1,
                          i < m_doc.layouts.size() ? &m_doc.layouts[i] : nullptr);
    }
    if (hImageDict) {
        QList<std::pair<QString, unsigned>> defs;
        for (const ImageDef& d : m_doc.images)
            defs.push_back({TableName(d.name), m_imageDef.value(d.name)});
        dict(hImageDict, hRoot, defs);
        g.dxfString(0, "RASTERVARIABLES");
        hex(5, hRasterVars);
        hex(330, hRoot);
        g.dxfString(100, "AcDbRasterVariables");
        g.dxfInt(90, 0);
        g.dxfInt(70, 0);
        g.dxfInt(71, 1);
        g.dxfInt(72, 0);
        // Each definition lists its dictionary and then every reactor that geom(Image) registered
        // for it.
        for (const ImageDef& d : m_doc.images) {
            const unsigned h = m_imageDef.value(d.name);
            g.dxfString(0, "IMAGEDEF");
            hex(5, h);
            g.dxfString(102, "{ACAD_REACTORS");
            hex(330, hImageDict);
            for (unsigned r : m_reactorsOfDef.value(h)) hex(330, r);
            g.dxfString(102, "}");
            hex(330, hImageDict);
            g.dxfString(100, "AcDbRasterImageDef");
            g.dxfInt(90, 0);
            str(1, d.file);
            xy(10, d.pixelsW, d.pixelsH);
            xy(11, 1, 1);
            g.dxfInt(280, 1);
            g.dxfInt(281, 0);
        }
        // Each reactor is owned by the image entity it was allocated with.
        for (const auto& [reactor, image] : m_reactors) {
            g.dxfString(0, "IMAGEDEF_REACTOR");
            hex(5, reactor);
            hex(330, image);
            g.dxfString(100, "AcDbRasterImageDefReactor");
            g.dxfInt(90, 2);
            hex(330, image);
        }
    }
    g.sectionEnd();
}

void Writer::writeLayoutObject(unsigned h, const QString& name, const QString& block, int tab,
                               const Layout* layout) {
    // Without a layout, the page is 297 × 210 and the scale is 1.
    const double w = layout ? layout->paperW : 297, hgt = layout ? layout->paperH : 210;
    const double scale = layout ? layout->paperScale : 1;  // drawing units per millimetre
    g.dxfString(0, "LAYOUT");
    hex(5, h);
    hex(330, hLayoutDict);
    g.dxfString(100, "AcDbPlotSettings");
    g.dxfString(1, "");
    g.dxfString(2, "none_device");
    // A paper name is built from the page size only for layout tabs: 420 × 297 gives
    // "USER_(420_x_297_MM)". The model gets an empty name.
    g.dxfString(4,
                tab == 0 ? "" : QStringLiteral("USER_(%1_x_%2_MM)").arg(w).arg(hgt).toStdString());
    g.dxfString(6, "");
    for (int gc = 40; gc <= 43; ++gc) g.dxfReal(gc, 0);
    g.dxfReal(44, w);
    g.dxfReal(45, hgt);
    for (int gc = 46; gc <= 49; ++gc) g.dxfReal(gc, 0);
    g.dxfReal(140, 0);
    g.dxfReal(141, 0);
    g.dxfReal(142, 1);
    g.dxfReal(143, scale);
    // 688 and 672 differ only in the 16 that the trailing comment names, set just when the scale
    // is exactly 1.
    g.dxfInt(70, tab == 0 ? 1712 : scale == 1 ? 688 : 672);  // 16: the standard scale 1:1
    g.dxfInt(72, 1);                                         // paper units: millimetres
    g.dxfInt(73, 0);
    g.dxfInt(74, tab == 0 ? 0 : 5);
    g.dxfString(7, "");
    g.dxfInt(75, 16);
    g.dxfReal(147, 1);
    xy(148, 0, 0);
    g.dxfString(100, "AcDbLayout");
    str(1, name);
    g.dxfInt(70, 1);
    g.dxfInt(71, tab);
    xy(10, 0, 0);
    // The model tab's limits are the drawing extents. A layout's limits are its page in drawing
    // units: 297 × 210 mm at scale 2 gives 594 × 420.
    if (tab == 0)
        xy(11, m_doc.extMax.x, m_doc.extMax.y);
    else
        xy(11, w * scale, hgt * scale);
    g.coord(12, 0, 0, 0);
    g.coord(14, 0, 0, 0);
    g.coord(15, tab == 0 ? m_doc.extMax.x : w * scale, tab == 0 ? m_doc.extMax.y : hgt * scale, 0);
    g.dxfReal(146, 0);
    g.coord(13, 0, 0, 0);
    g.coord(16, 1, 0, 0);
    g.coord(17, 0, 1, 0);
    g.dxfInt(76, 1);
    // Links the layout to its block record. The model uses the model-space record.
    hex(330, m_record.value(block));
    if (layout) writeOwn(layout->own);
}

// ---- Entities ----

unsigned Writer::head(const char* type, const Common& c, unsigned owner, bool paper) {
    // Allocates the entity's handle and writes the common properties. Values equal to the ByLayer
    // default are left out: the line type "ByLayer" in any case, kColorByLayer, kWeightByLayer,
    // and a line type scale of 1. A negative true colour means none is written.
    const unsigned h = alloc();
    g.dxfString(0, type);
    hex(5, h);
    hex(330, owner);
    g.dxfString(100, "AcDbEntity");
    if (paper) g.dxfInt(67, 1);
    str(8, TableName(c.layer));
    if (c.lineType.compare(u"ByLayer", Qt::CaseInsensitive) != 0) str(6, TableName(c.lineType));
    if (c.color != kColorByLayer) g.dxfInt(62, c.color);
    if (c.trueColor >= 0) g.dxfInt(420, c.trueColor);
    if (c.lineWeight != kWeightByLayer) g.dxfInt(370, c.lineWeight);
    if (c.ltScale != 1) g.dxfReal(48, c.ltScale);
    return h;
}

void Writer::entity(const Entity& e, unsigned owner, bool paper) {
    // Dispatches to the geom() overload for the variant's type. The handle it returns becomes the
    // owner of any sub-entities.
    const unsigned h =
        std::visit([&](const auto& geo) { return geom(e.common, owner, paper, geo); }, e.geom);
    // Extended data must come right after the owner's groups. The next 0 group, such as an ATTRIB
    // or VERTEX, ends the owner's record.
    writeOwn(e.common.own);
    // Sub-entities follow their owner's extended data.
    if (const auto* i = std::get_if<Insert>(&e.geom)) attribs(*i, e.common, h, paper);
    if (const auto* p = std::get_if<Polyline>(&e.geom); p && p->is3d)
        vertices(*p, e.common, h, paper);
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Line& e) {
    const unsigned h = head("LINE", c, owner, paper);
    g.subClass("AcDbLine");
    vec(10, e.p0);
    vec(11, e.p1);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Point& e) {
    const unsigned h = head("POINT", c, owner, paper);
    g.subClass("AcDbPoint");
    vec(10, e.p);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Xline& e) {
    const unsigned h = head(e.ray ? "RAY" : "XLINE", c, owner, paper);
    g.subClass(e.ray ? "AcDbRay" : "AcDbXline");
    vec(10, e.base);
    vec(11, e.dir);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Circle& e) {
    const unsigned h = head("CIRCLE", c, owner, paper);
    g.subClass("AcDbCircle");
    vec(10, e.c);
    g.dxfReal(40, e.r);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Arc& e) {
    const unsigned h = head("ARC", c, owner, paper);
    g.subClass("AcDbCircle");
    vec(10, e.c);
    g.dxfReal(40, e.r);
    g.subClass("AcDbArc");
    // Angles are converted from radians, so a0 = π/2 is written as 90.
    g.dxfReal(50, e.a0 * kDeg);
    g.dxfReal(51, e.a1 * kDeg);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Ellipse& e) {
    const unsigned h = head("ELLIPSE", c, owner, paper);
    g.subClass("AcDbEllipse");
    vec(10, e.c);
    vec(11, e.major);
    // The extrusion is always +Z, and the start and end parameters go out unconverted, unlike arc
    // angles.
    g.coord(210, 0, 0, 1);
    g.dxfReal(40, e.ratio);
    g.dxfReal(41, e.t0);
    g.dxfReal(42, e.t1);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Polyline& e) {
    // A 3D polyline writes only its header, with the vertices-follow flag. entity() then adds the
    // VERTEX and SEQEND records.
    if (e.is3d) {
        const unsigned h = head("POLYLINE", c, owner, paper);
        g.subClass("AcDb3dPolyline");
        g.dxfInt(66, 1);
        g.coord(10, 0, 0, 0);
        g.dxfInt(70, 8 | (e.closed ? 1 : 0));
        return h;
    }
    const unsigned h = head("LWPOLYLINE", c, owner, paper);
    g.subClass("AcDbPolyline");
    g.dxfInt(90, int(e.vertices.size()));
    // The 128 bit is always set, and bit 1 is added when the polyline is closed.
    g.dxfInt(70, (e.closed ? 1 : 0) | 128);
    bool varying = false;
    // If any vertex has a start or end width, widths are written for every vertex. Otherwise one
    // constant width is written in group 43.
    for (const Vertex& v : e.vertices) varying |= v.w0 != 0 || v.w1 != 0;
    if (!varying) g.dxfReal(43, e.width);
    if (e.elevation != 0) g.dxfReal(38, e.elevation);
    for (const Vertex& v : e.vertices) {
        xy(10, v.x, v.y);
        if (varying) {
            g.dxfReal(40, v.w0);
            g.dxfReal(41, v.w1);
        }
        if (v.bulge != 0) g.dxfReal(42, v.bulge);
    }
    return h;
}

void Writer::vertices(const Polyline& e, const Common& c, unsigned h, bool paper) {
    // Sub-entities copy only the owner's layer. The rest of Common keeps its defaults.
    Common sub;
    sub.layer = c.layer;
    for (const Vertex& v : e.vertices) {
        head("VERTEX", sub, h, paper);
        g.subClass("AcDbVertex");
        g.subClass("AcDb3dPolylineVertex");
        g.coord(10, v.x, v.y, v.z);
        g.dxfInt(70, 32);
    }
    // SEQEND closes the vertex list that the 66 flag opened.
    head("SEQEND", sub, h, paper);
}

// Shared by TEXT, ATTDEF and ATTRIB. Callers add their own subclass and vertical alignment groups
// after it.
void Writer::textBody(const Text& t) const {
    g.subClass("AcDbText");
    vec(10, t.p);
    g.dxfReal(40, t.height);
    str(1, t.text);
    if (t.angle != 0) g.dxfReal(50, t.angle * kDeg);
    if (t.wscale != 1) g.dxfReal(41, t.wscale);
    if (t.oblique != 0) g.dxfReal(51, t.oblique * kDeg);
    str(7, TableName(t.style));
    if (t.hAlign) g.dxfInt(72, t.hAlign);
    // The alignment point is written only when either alignment is non-zero, so default
    // left/baseline text uses just the insertion point.
    if (t.hAlign || t.vAlign) vec(11, t.align);
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Text& e) {
    const unsigned h = head("TEXT", c, owner, paper);
    textBody(e);
    g.subClass("AcDbText");
    // TEXT stores vertical alignment in 73, while ATTDEF and ATTRIB use 74.
    if (e.vAlign) g.dxfInt(73, e.vAlign);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const AttDef& e) {
    const unsigned h = head("ATTDEF", c, owner, paper);
    textBody(e.t);
    g.subClass("AcDbAttributeDefinition");
    str(3, e.prompt);
    // Tags have invalid characters replaced and spaces turned into '_'.
    str(2, TableName(e.tag).replace(u' ', u'_'));
    g.dxfInt(70, e.hidden ? 1 : 0);
    if (e.t.vAlign) g.dxfInt(74, e.t.vAlign);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const MText& e) {
    const unsigned h = head("MTEXT", c, owner, paper);
    g.subClass("AcDbMText");
    vec(10, e.p);
    g.dxfReal(40, e.height);
    g.dxfReal(41, e.width);
    // The attachment is clamped to 1–9, so 0 becomes 1 and 12 becomes 9.
    g.dxfInt(71, std::clamp(e.attach, 1, 9));
    g.dxfInt(72, 1);
    // Converts the text to MTEXT form, then encodes and chunks it. All chunks but the last go to
    // group 3 and the last goes to group 1: 600 bytes give 250, 250 and 100, unless an escape
    // shifts a cut. Empty text writes an empty group 1.
    const QList<std::string> parts = Chunks(enc(PlainToMText(e.text)), kChunk);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) g.dxfString(3, parts[i]);
    g.dxfString(1, parts.isEmpty() ? std::string() : parts.back());
    str(7, TableName(e.style));
    if (e.angle != 0) g.dxfReal(50, e.angle * kDeg);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Insert& e) {
    const unsigned h = head("INSERT", c, owner, paper);
    g.subClass("AcDbBlockReference");
    if (!e.attribs.isEmpty()) g.dxfInt(66, 1);
    // Refers to the block by its planned DXF name. Names the document has no block for fall back
    // to a cleaned copy.
    str(2, m_dxfName.value(e.block, TableName(e.block)));
    vec(10, e.p);
    if (e.sx != 1) g.dxfReal(41, e.sx);
    if (e.sy != 1) g.dxfReal(42, e.sy);
    if (e.sz != 1) g.dxfReal(43, e.sz);
    if (e.angle != 0) g.dxfReal(50, e.angle * kDeg);
    // Column and row counts and steps are written together, and only for an actual array.
    if (e.cols > 1 || e.rows > 1) {
        g.dxfInt(70, e.cols);
        g.dxfInt(71, e.rows);
        g.dxfReal(44, e.colStep);
        g.dxfReal(45, e.rowStep);
    }
    return h;
}

// Writes an ATTRIB for each attribute, owned by the insert and using the attribute's own
// properties and extended data. A SEQEND on the insert's layer closes the list. Nothing is written
// when there are no attributes, matching geom(Insert), which sets the 66 flag only then.
void Writer::attribs(const Insert& e, const Common& c, unsigned h, bool paper) {
    if (e.attribs.isEmpty()) return;
    for (const Attrib& a : e.attribs) {
        head("ATTRIB", a.common, h, paper);
        textBody(a.t);
        g.subClass("AcDbAttribute");
        str(2, TableName(a.tag).replace(u' ', u'_'));
        g.dxfInt(70, a.hidden ? 1 : 0);
        if (a.t.vAlign) g.dxfInt(74, a.t.vAlign);
        writeOwn(a.common.own);
    }
    Common sub;
    sub.layer = c.layer;
    head("SEQEND", sub, h, paper);
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Hatch& e) {
    const unsigned h = head("HATCH", c, owner, paper);
    g.subClass("AcDbHatch");
    g.coord(10, 0, 0, 0);
    g.coord(210, 0, 0, 1);
    // Either the fixed name "SOLID" or the pattern name with invalid characters replaced.
    str(2, e.solid ? QStringLiteral("SOLID") : TableName(e.pattern));
    g.dxfInt(70, e.solid ? 1 : 0);
    g.dxfInt(71, 0);
    g.dxfInt(91, int(e.loops.size()));
    for (qsizetype i = 0; i < e.loops.size(); ++i) {
        const HatchLoop& loop = e.loops[i];
        bool bulges = false;
        for (const Vertex& v : loop) bulges |= v.bulge != 0;
        // Every loop gets flag 2, and the first loop also gets 1.
        g.dxfInt(92, 2 | (i == 0 ? 1 : 0));
        // If any vertex in a loop has a bulge, bulges are written for all its vertices, including
        // zeros.
        g.dxfInt(72, bulges ? 1 : 0);
        g.dxfInt(73, 1);
        g.dxfInt(93, int(loop.size()));
        for (const Vertex& v : loop) {
            xy(10, v.x, v.y);
            if (bulges) g.dxfReal(42, v.bulge);
        }
        g.dxfInt(97, 0);
    }
    g.dxfInt(75, 0);
    g.dxfInt(76, 1);
    // Pattern angle, scale and line definitions exist only for non-solid hatches. Their angles are
    // converted to degrees like the others.
    if (!e.solid) {
        g.dxfReal(52, e.angle * kDeg);
        g.dxfReal(41, e.scale);
        g.dxfInt(77, 0);
        g.dxfInt(78, int(e.lines.size()));
        for (const PatternLine& l : e.lines) {
            g.dxfReal(53, l.angle * kDeg);
            g.dxfReal(43, l.x);
            g.dxfReal(44, l.y);
            g.dxfReal(45, l.dx);
            g.dxfReal(46, l.dy);
            g.dxfInt(79, int(l.dashes.size()));
            for (double d : l.dashes) g.dxfReal(49, d);
        }
    }
    g.dxfInt(98, 0);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Dimension& e) {
    const unsigned h = head("DIMENSION", c, owner, paper);
    g.subClass("AcDbDimension");
    str(2, m_dxfName.value(e.block, TableName(e.block)));
    vec(10, e.def);
    vec(11, e.textMid);
    // 32 and 128 are always added to the stored type.
    g.dxfInt(70, e.type | 32 | 128);
    str(1, e.text);
    g.dxfString(3, "Standard");
    g.dxfReal(42, e.measure);
    // Type 5 picks the three-point angular subclass and leaves out point 16. Every other type is
    // written as a two-line angular dimension.
    const bool threePoint = e.type == 5;
    g.subClass(threePoint ? "AcDb3PointAngularDimension" : "AcDb2LineAngularDimension");
    vec(13, e.p13);
    vec(14, e.p14);
    vec(15, e.p15);
    if (!threePoint) vec(16, e.p16);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Leader& e) {
    const unsigned h = head("LEADER", c, owner, paper);
    g.subClass("AcDbLeader");
    g.dxfString(3, "Standard");
    g.dxfInt(71, e.arrow ? 1 : 0);
    g.dxfInt(72, 0);
    g.dxfInt(73, 3);
    g.dxfInt(74, 0);
    g.dxfInt(75, 0);
    g.dxfReal(40, 0);
    g.dxfReal(41, 0);
    // The vertex count must match the points written below.
    g.dxfInt(76, int(e.points.size()));
    for (const Vec3& p : e.points) vec(10, p);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Face& e) {
    if (e.solid) {
        const unsigned h = head("SOLID", c, owner, paper);
        g.subClass("AcDbTrace");
        // The order of the last two corners is swapped. A square (0,0), (1,0), (1,1), (0,1) is
        // written as (0,0), (1,0), (0,1), (1,1).
        const size_t order[4] = {0, 1, 3, 2};
        for (int k = 0; k < 4; ++k) vec(10 + k, e.p[order[k]]);
        return h;
    }
    const unsigned h = head("3DFACE", c, owner, paper);
    g.subClass("AcDbFace");
    for (int i = 0; i < 4; ++i) vec(10 + i, e.p[size_t(i)]);
    // Only the low four bits of hiddenEdges are kept, and nothing is written when it is zero.
    if (e.hiddenEdges) g.dxfInt(70, e.hiddenEdges & 15);
    return h;
}

unsigned Writer::geom(const Common& c, unsigned owner, bool paper, const Image& e) {
    const unsigned h = head("IMAGE", c, owner, paper);
    // The reactor handle is allocated right after the entity's, and writeObjects() later writes
    // the reactor under it.
    const unsigned reactor = alloc();
    const unsigned def = m_imageDef.value(e.imageDef);
    g.subClass("AcDbRasterImage");
    g.dxfInt(90, 0);
    vec(10, e.p);
    vec(11, e.u);
    vec(12, e.v);
    xy(13, e.pixelsW, e.pixelsH);
    hex(340, def);
    g.dxfInt(70, 7);
    g.dxfInt(280, 0);
    g.dxfInt(281, 50);
    g.dxfInt(282, 50);
    g.dxfInt(283, 0);
    hex(360, reactor);
    g.dxfInt(71, 1);
    g.dxfInt(91, 2);
    // The clip boundary covers the whole image from pixel corner to pixel corner: a 640 × 480
    // image gives (-0.5, -0.5) to (639.5, 479.5).
    xy(14, -0.5, -0.5);
    xy(14, e.pixelsW - 0.5, e.pixelsH - 0.5);
    // Registers the reactor for its IMAGEDEF_REACTOR record and for the definition's reactor list.
    // Both are read only in writeObjects().
    m_reactors.push_back({reactor, h});
    m_reactorsOfDef[def].push_back(reactor);
    return h;
}

}  // namespace

QByteArray WriteDocument(const Document& doc) {
    // Uses a fresh Writer each call, because plan() and alloc() change the Writer's state and
    // run() works only once per instance.
    return Writer(doc).run();
}

bool WriteDocumentFile(const Document& doc, const QString& path, QString* error) {
    QString reason;
    // On failure, *error is filled in only when a pointer is given, so null is accepted.
    if (WriteFileAtomically(path, WriteDocument(doc), &reason)) return true;
    if (error) *error = WriteFailureMessage(path, reason);
    return false;
}

}  // namespace dxf
