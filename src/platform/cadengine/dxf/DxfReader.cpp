// Reads a DXF file into a dxf::Document: the checked groups, walked once record by record.
#include "platform/cadengine/dxf/DxfReader.h"

#include "platform/cadengine/dxf/DxfBuilder.h"
#include "platform/cadengine/dxf/DxfGroups.h"
#include "platform/cadengine/dxf/DxfRecord.h"

#include "app/FileAccess.h"

#include <QHash>

#include <memory>

namespace dxf {
namespace {

// A 1 GiB cap; ReadWholeFile rejects larger files before any parsing.
constexpr qint64 kMaxFileSize = qint64(1) << 30;

/// Walks the records of the file once: tables, blocks and entities go to the builder, the
/// objects and block records are gathered here.
class Walker {
public:
    // Keeps references only: the groups, document and report must outlive the walker.
    Walker(const std::vector<Group>& groups, Document& doc, ReadReport& report)
        : m_groups(groups), m_doc(doc), m_report(report) {}
    bool run();

private:
    const std::vector<Group>& m_groups;
    Document& m_doc;
    ReadReport& m_report;
    // Used to decode strings until header() picks the encoding from $ACADVER and $DWGCODEPAGE.
    Encoding m_enc = Encoding::Cp1252;
    // Created only after the header is read, so every record it receives is decoded with the final
    // encoding.
    std::unique_ptr<Builder> m_b;
    QHash<QString, QString> m_recordName;                ///< BLOCK_RECORD handle -> block name
    // Keyed by the upper-case block name, so lookups in resolve() ignore case.
    QHash<QString, QMap<QString, QString>> m_recordOwn;  ///< block name -> our items
    QHash<QString, ImageDef> m_imageDefs;                ///< IMAGEDEF handle -> definition
    // Filled from DICTIONARY objects: a handle maps to the entry name that precedes it.
    QHash<QString, QString> m_entryName;  ///< object handle -> its name in a dictionary
    QList<Layout> m_layouts;

    void header(std::span<const Group> section);
    void record(const Record& r, std::string_view section);
    void object(const Record& r);
    void table(const Record& r);
    void resolve();
};

bool Walker::run() {
    // Locate the sections first: the header decides how strings are decoded.
    QList<std::pair<std::string_view, std::span<const Group>>> sections;
    // A section starts with a 0/SECTION group immediately followed by a code 2 name. For example,
    // [0 SECTION][2 HEADER][9 $ACADVER][1 AC1021][0 ENDSEC] gives end = 4 and a span of the two
    // groups at indices 2 and 3.
    for (size_t i = 0; i + 1 < m_groups.size(); ++i) {
        if (m_groups[i].code != 0 || m_groups[i].value != "SECTION" || m_groups[i + 1].code != 2)
            continue;
        size_t end = i + 2;
        // With neither ENDSEC nor EOF, the section runs to the last group.
        while (end < m_groups.size() &&
               !(m_groups[end].code == 0 &&
                 (m_groups[end].value == "ENDSEC" || m_groups[end].value == "EOF")))
            ++end;
        sections.push_back(
            {m_groups[i + 1].value, std::span(m_groups).subspan(i + 2, end - i - 2)});
        // The loop's ++i then resumes right after the closing ENDSEC.
        i = end;
    }
    if (sections.isEmpty()) {
        m_report.error =
            QStringLiteral("Le fichier n'est pas un fichier DXF : aucune section trouvée");
        return false;
    }
    // The header is handled before any other section because it sets m_enc.
    for (const auto& [name, groups] : sections)
        if (name == "HEADER") header(groups);
    m_b = std::make_unique<Builder>(m_doc, m_report);
    for (const auto& [name, groups] : sections) {
        if (name != "TABLES" && name != "BLOCKS" && name != "ENTITIES" && name != "OBJECTS")
            continue;
        m_b->inEntities = name == "ENTITIES";
        size_t start = 0;
        // A record runs from one code 0 group up to the next. For example, codes [0,8,10,0,2] give
        // records [0,3) and [3,5). Groups before the first code 0 form no record, and i == size
        // closes the last record.
        for (size_t i = 1; i <= groups.size(); ++i) {
            if (i < groups.size() && groups[i].code != 0) continue;
            if (groups[start].code == 0)
                record(Record(groups.subspan(start, i - start), m_enc), name);
            start = i;
        }
        // Each section ends with finish(), before the next section starts.
        m_b->finish();
    }
    // Runs once all sections are read, because layouts, block records and image definitions refer
    // to each other across sections.
    resolve();
    return true;
}

void Walker::header(std::span<const Group> section) {
    QString version;
    std::string_view codePage;
    // A code 9 group names a variable; the group after it holds its value.
    for (size_t i = 0; i + 1 < section.size(); ++i) {
        if (section[i].code != 9) continue;
        const std::string_view var = section[i].value;
        if (var == "$ACADVER")
            version = QString::fromLatin1(section[i + 1].value.data(),
                                          qsizetype(section[i + 1].value.size()));
        if (var == "$DWGCODEPAGE") codePage = section[i + 1].value;
        const auto vec = [&](Vec3& v) {
            // A point variable reads its 10/20/30 groups up to the next variable; unreadable
            // numbers count as 0.
            for (size_t k = i + 1; k < section.size() && section[k].code != 9; ++k) {
                const double x = ToReal(section[k].value).value_or(0);
                if (section[k].code == 10) v.x = x;
                if (section[k].code == 20) v.y = x;
                if (section[k].code == 30) v.z = x;
            }
        };
        // Out-of-range units are clamped: "25" becomes 20, "-3" becomes 0.
        if (var == "$INSUNITS")
            m_doc.units =
                int(std::clamp<long long>(ToInt(section[i + 1].value).value_or(0), 0, 20));
        if (var == "$EXTMIN") vec(m_doc.extMin);
        if (var == "$EXTMAX") vec(m_doc.extMax);
    }
    // From R2007 on every string is UTF-8; before, the code page the header names.
    m_enc = version.trimmed() >= u"AC1021" ? Encoding::Utf8 : EncodingOfCodePage(codePage);
}

// Table and object records are handled here; BLOCKS and ENTITIES records go straight to the
// builder.
void Walker::record(const Record& r, std::string_view section) {
    if (section == "OBJECTS") return object(r);
    if (section == "TABLES") return table(r);
    m_b->record(r);
}

void Walker::object(const Record& r) {
    const std::string_view type = r.type();
    if (type == "LAYOUT") m_layouts.push_back(ParseLayout(r));
    if (type == "DICTIONARY") {
        QString key;
        for (const Group& g : r.groups()) {
            if (g.code == 3) key = r.decode(g.value);
            // A 350 handle before any code 3 key gets no name.
            if (g.code == 350 && !key.isEmpty()) m_entryName.insert(r.decode(g.value), key);
        }
    }
    if (type == "IMAGEDEF") {
        // Stored under its own handle (group 5), which resolve() later swaps for the dictionary
        // entry name; groups 10 and 20 default to 1.
        const ImageDef d{r.str(5), r.str(1), r.real(10, 1), r.real(20, 1)};
        m_imageDefs.insert(d.name, d);
    }
}

void Walker::table(const Record& r) {
    const std::string_view type = r.type();
    if (type == "LAYER") m_b->layer(r);
    if (type == "STYLE") m_b->style(r);
    if (type == "LTYPE") {
        const LineType lt = ParseLineType(r);
        const QString n = lt.name.toUpper();
        // BYLAYER, BYBLOCK and CONTINUOUS are skipped whatever their case, as are nameless line
        // types.
        if (!lt.name.isEmpty() && n != u"BYLAYER" && n != u"BYBLOCK" && n != u"CONTINUOUS")
            m_doc.lineTypes.push_back(lt);
    }
    if (type == "BLOCK_RECORD") {
        m_recordName.insert(r.str(5), r.str(2));
        m_recordOwn.insert(r.str(2).toUpper(), r.own());
    }
}

void Walker::resolve() {
    // Paper layouts: their block records name the paper blocks.
    for (Layout l : m_layouts) {
        const QString block = m_recordName.value(l.block);
        // The model layout, a layout whose record handle is unknown, and one pointing at model
        // space are all dropped.
        if (l.name.compare(u"Model", Qt::CaseInsensitive) == 0 || block.isEmpty() ||
            block.compare(kModelSpace, Qt::CaseInsensitive) == 0)
            continue;
        // The layout takes the block's name as the builder stored it, in place of the record
        // handle.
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
    // Definitions without a dictionary entry keep their handle as their name, so images still
    // match them.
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
    // Kinds come out in QMap key order. For example, {ARC:2, SPLINE:1} gives "ARC : 2, SPLINE : 1"
    // and 3.
    int total = 0;
    QStringList kinds;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        total += it.value();
        kinds << QStringLiteral("%1 : %2").arg(it.key()).arg(it.value());
    }
    return {kinds.join(QStringLiteral(", ")), total};
}

}  // namespace

// Empty when nothing was skipped or dropped; otherwise the parts are joined with " ; ", and the
// dropped part takes the file prefix only when it comes first.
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

// Parses into a local document and moves it into doc only on success, so doc is left as it was
// after any failure.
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

// A file that cannot be read, or is over the size cap, reports its path and the reason; otherwise
// parsing goes on through ReadDocument.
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
