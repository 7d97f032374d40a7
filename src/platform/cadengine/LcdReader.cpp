// Reading the native format into a new model with every check a damaged, foreign or
// hostile file calls for: the first fault stops the reading and is reported in French.
#include "platform/cadengine/CrossCopy.h"
#include "platform/cadengine/Entities.h"
#include "platform/cadengine/JsonDom.h"
#include "platform/cadengine/LcdFormat.h"
#include "platform/cadengine/LcdPacking.h"
#include "platform/cadengine/LineTypeFile.h"

#include <QSet>

namespace lc {

namespace {
// This is one budget of array elements for the whole file, and every list read through array or
// points draws on it.
constexpr long long kMaxItems = 50'000'000;  ///< entities, vertices and points of one file
}

// Only the first fault is kept, prefixed by where when that is set, e.g. "entité 12 : géométrie
// hors limites"; it returns false so callers can return it directly.
bool LoadContext::fail(const QString& why) {
    if (m_error.isEmpty())
        m_error = where.isEmpty() ? why : QStringLiteral("%1 : %2").arg(where, why);
    return false;
}

bool LoadContext::number(const JValue& v, double& out, Rule rule) {
    // Each read first checks for an earlier fault, so a chain of reads joined with && stops at the
    // first one.
    if (failed()) return false;
    if (!v.isDouble()) return fail(QStringLiteral("nombre attendu"));
    const double d = v.toDouble();
    // This also catches the infinity that the JSON parser stores for out-of-range numbers.
    if (!std::isfinite(d) || std::fabs(d) > kMaxCoord)
        return fail(QStringLiteral("nombre hors limites"));
    if (rule == Rule::NonNeg && d < 0) return fail(QStringLiteral("nombre négatif"));
    out = d;
    return true;
}

// An absent key is told apart from a bad value; for a bad value the key name is appended to the
// message the inner call set.
bool LoadContext::number(const JObject& o, const char* key, double& out, Rule rule) {
    const JValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) return fail(QStringLiteral("clé \"%1\" absente").arg(QLatin1String(key)));
    if (!number(v, out, rule)) {
        m_error += QStringLiteral(" (\"%1\")").arg(QLatin1String(key));
        return false;
    }
    return true;
}

bool LoadContext::integer(const JObject& o, const char* key, int& out) {
    if (failed()) return false;
    const JValue v = o.value(QLatin1String(key));
    if (v.isUndefined()) return fail(QStringLiteral("clé \"%1\" absente").arg(QLatin1String(key)));
    // The fallback 0.5 is not whole, so a value that is not a number also fails the whole-number
    // test; 2.5 and 3e9 are refused, while 7.0 gives 7.
    const double d = v.toDouble(0.5);
    if (!v.isDouble() || d != std::floor(d) || std::fabs(d) > 2147483647.0)
        return fail(QStringLiteral("entier attendu pour \"%1\"").arg(QLatin1String(key)));
    out = int(d);
    return true;
}

// An absent key reads as undefined and is refused as not being a boolean; string below behaves the
// same way.
bool LoadContext::boolean(const JObject& o, const char* key, bool& out) {
    if (failed()) return false;
    const JValue v = o.value(QLatin1String(key));
    if (!v.isBool())
        return fail(QStringLiteral("booléen attendu pour \"%1\"").arg(QLatin1String(key)));
    out = v.toBool();
    return true;
}

bool LoadContext::string(const JObject& o, const char* key, QString& out) {
    if (failed()) return false;
    const JValue v = o.value(QLatin1String(key));
    if (!v.isString())
        return fail(QStringLiteral("texte attendu pour \"%1\"").arg(QLatin1String(key)));
    out = v.toString();
    return true;
}

// An ID is resolved through the objects read so far, so a reference can only name an object from
// an earlier list, and that object's kind must match; an ID that was never read, 0 included, is
// refused.
bool LoadContext::object(const JObject& o, const char* key, int kind, DrawingObject*& out) {
    int id = 0;
    if (!integer(o, key, id)) return false;
    DrawingObject* obj = objects.value(id, nullptr);
    if (!obj || obj->kindNo() != kind)
        return fail(QStringLiteral("\"%1\" désigne l'objet %2 qui n'existe pas")
                        .arg(QLatin1String(key))
                        .arg(id));
    out = obj;
    return true;
}

bool LoadContext::array(const JObject& o, const char* key, JArray& out) {
    if (failed()) return false;
    const JValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return fail(QStringLiteral("liste attendue pour \"%1\"").arg(QLatin1String(key)));
    out = v.toArray();
    // Each list's length is taken from the shared budget before its elements are read, so one huge
    // array fails before any element is processed.
    budget -= out.size();
    if (budget < 0) return fail(QStringLiteral("trop d'éléments"));
    return true;
}

bool LoadContext::points(const JValue& v, std::vector<QPointF>& out, const char* what) {
    if (failed()) return false;
    if (!v.isArray()) return fail(QStringLiteral("%1 : liste attendue").arg(QLatin1String(what)));
    const JArray list = v.toArray();
    budget -= list.size();
    if (budget < 0) return fail(QStringLiteral("trop d'éléments"));
    // Points are appended to out rather than replacing what it already holds.
    for (const JValue& item : list) {
        const JArray a = item.toArray();
        // A non-array item converts to an empty array, so the size test refuses it as well.
        if (!item.isArray() || a.size() != 2)
            return fail(QStringLiteral("%1 : point mal formé").arg(QLatin1String(what)));
        double x = 0, y = 0;
        if (!number(a[0], x) || !number(a[1], y)) return false;
        out.emplace_back(x, y);
    }
    return true;
}

namespace {

// The root object is read in dependency order: named objects, the structure check, the entities of
// every block, the drawing's current settings, and finally the checks on block references.
class Reader {
public:
    Reader(const JObject& root, Model& m) : m_root(root), m_m(m) { m_ctx.budget = kMaxItems; }
    bool run();
    QString error() const { return m_ctx.error(); }

private:
    bool common(const JObject& o, DrawingObject& obj);
    template <class T, class F>
    bool list(const char* key, F fill);
    bool entities();
    bool current();
    bool checkStructure();
    bool pair(const JObject& o, const char* key, double& a, double& b);
    /// A key added after the format's first version: absent, the value keeps its default.
    template <class F>
    static bool optional(const JObject& o, const char* key, F read) {
        // The read lambda runs only when the key is present, and its failure fails the whole call.
        return o.value(QLatin1String(key)).isUndefined() || read();
    }

    JObject m_root;
    Model& m_m;
    LoadContext m_ctx;
    QList<QPair<Block*, JArray>> m_blockEnts;
};

bool Reader::pair(const JObject& o, const char* key, double& a, double& b) {
    // A missing or non-array key converts to an empty array and is refused by the size test.
    const JArray arr = o.value(QLatin1String(key)).toArray();
    if (arr.size() != 2)
        return m_ctx.fail(QStringLiteral("paire attendue pour \"%1\"").arg(QLatin1String(key)));
    return m_ctx.number(arr[0], a) && m_ctx.number(arr[1], b);
}

// This reads the fields every named object shares, then "ints" as exactly three whole numbers in
// int1, int2, int3 order.
bool Reader::common(const JObject& o, DrawingObject& obj) {
    if (!m_ctx.integer(o, "id", obj.id) || !m_ctx.string(o, "name", obj.name) ||
        !m_ctx.string(o, "desc", obj.desc) || !m_ctx.string(o, "xdata", obj.xdata))
        return false;
    const JArray ints = o.value(QLatin1String("ints")).toArray();
    if (ints.size() != 3) return m_ctx.fail(QStringLiteral("\"ints\" mal formé"));
    int* fields[3] = {&obj.int1, &obj.int2, &obj.int3};
    for (int i = 0; i < 3; ++i) {
        const double d = ints[i].toDouble(0.5);
        if (!ints[i].isDouble() || d != std::floor(d) || std::fabs(d) > 2147483647.0)
            return m_ctx.fail(QStringLiteral("\"ints\" mal formé"));
        *fields[i] = int(d);
    }
    // where is set after the object's own fields are read, so faults from the fill lambda name the
    // object.
    m_ctx.where = QStringLiteral("objet %1").arg(obj.name);
    return true;
}

template <class T, class F>
bool Reader::list(const char* key, F fill) {
    JArray items;
    if (!m_ctx.array(m_root, key, items)) return false;
    for (const JValue& item : items) {
        if (!item.isObject())
            return m_ctx.fail(QStringLiteral("\"%1\" : objet attendu").arg(QLatin1String(key)));
        const JObject o = item.toObject();
        // Each object is built against the model, filled, then handed to the model; id and name
        // are copied first because obj is moved into add.
        auto obj = std::make_unique<T>(&m_m);
        if (!common(o, *obj) || !fill(o, *obj)) return false;
        const int id = obj->id;
        const QString name = obj->name;
        DrawingObject* added = m_m.add(std::move(obj));
        // A null from add is reported as a duplicate ID or as an empty or duplicate name.
        if (!added)
            return m_ctx.fail(
                QStringLiteral("ID %1 dupliqué ou nom \"%2\" vide ou en double").arg(id).arg(name));
        // Objects are recorded by the ID the model kept, so later lists and entities can reference
        // them through object.
        m_ctx.objects.insert(added->id, added);
    }
    m_ctx.where.clear();
    return true;
}

bool Reader::entities() {
    // This runs after every list and the structure check, so the layers, line types and blocks
    // that entities name already exist; the arrays were set aside by the blocks lambda.
    for (auto& [block, ents] : m_blockEnts) {
        for (const JValue& item : ents) {
            if (!item.isObject()) return m_ctx.fail(QStringLiteral("entité attendue"));
            const JObject o = item.toObject();
            int type = 0, id = 0, flags = 0, lw = 0;
            // Type and ID are read first so later faults name the entity and MakeEntity can pick
            // its class; an unknown type gives null.
            if (!m_ctx.integer(o, "t", type) || !m_ctx.integer(o, "id", id)) return false;
            m_ctx.where = QStringLiteral("entité %1").arg(id);
            std::unique_ptr<Entity> e = MakeEntity(type);
            if (!e) return m_ctx.fail(QStringLiteral("type d'entité %1 inconnu").arg(type));
            e->id = id;
            DrawingObject *layer = nullptr, *lt = nullptr;
            QString color;
            double lts = 1;
            if (!m_ctx.integer(o, "key", e->key) ||
                !m_ctx.object(o, "layer", LC_OBJ_LAYER, layer) || !m_ctx.integer(o, "lw", lw) ||
                !m_ctx.number(o, "lts", lts) || !m_ctx.integer(o, "flags", flags) ||
                !m_ctx.integer(o, "ui", e->userInt) || !m_ctx.string(o, "color", color))
                return false;
            // An "lt" of 0 means no line type and leaves ltype null; any other value, an absent
            // key included, must name a line type.
            if (o.value(QLatin1String("lt")).toInt(-1) != 0 &&
                !m_ctx.object(o, "lt", LC_OBJ_LINETYPE, lt))
                return false;
            if (!ColorSpec::parse(color, e->color))
                return m_ctx.fail(QStringLiteral("couleur \"%1\" inconnue").arg(color));
            // The lineweight must lie in -3..1000, the line-type scale in (0, 1e6], and flags may
            // carry only the Hidden, Locked and Construct bits.
            if (lw < -3 || lw > 1000 || !(lts > 0) || lts > 1e6 ||
                (flags & ~(Entity::Hidden | Entity::Locked | Entity::Construct)))
                return m_ctx.fail(QStringLiteral("propriété de base hors limites"));
            e->layer = static_cast<Layer*>(layer);
            e->ltype = static_cast<LineType*>(lt);
            e->weight = std::int16_t(lw);
            e->ltscale = float(lts);
            e->flags = std::uint16_t(flags);
            // The tag and extended data are optional; when present they must be text, and the
            // key's first letter picks the setter.
            for (const char* k : {"etag", "xd"}) {
                const JValue v = o.value(QLatin1String(k));
                if (v.isUndefined()) continue;
                if (!v.isString())
                    return m_ctx.fail(
                        QStringLiteral("texte attendu pour \"%1\"").arg(QLatin1String(k)));
                k[0] == 'e' ? e->setTag(v.toString()) : e->setXdata(v.toString());
            }
            // The entity's own geometry is read by its class through the shared context, so point
            // lists are charged to the same budget.
            if (!e->readGeometry(o, m_ctx)) return false;
            if (!e->valid()) return m_ctx.fail(QStringLiteral("géométrie hors limites"));
            if (!m_m.addEntity(block, std::move(e), false))
                return m_ctx.fail(QStringLiteral("ID dupliqué"));
        }
    }
    m_ctx.where.clear();
    return true;
}

bool Reader::current() {
    // "current" or "dossier", if missing, convert to empty objects, so their reads fail as absent
    // keys.
    const JObject d = m_root.value(QLatin1String("drawing")).toObject();
    const JObject cur = d.value(QLatin1String("current")).toObject();
    const JObject dos = d.value(QLatin1String("dossier")).toObject();
    const JArray colors = d.value(QLatin1String("colors")).toArray();
    m_ctx.where = QStringLiteral("dessin");
    if (colors.size() != 3) return m_ctx.fail(QStringLiteral("\"colors\" mal formé"));
    int* cfields[3] = {&m_m.colorBack, &m_m.colorFore, &m_m.colorCursor};
    for (int i = 0; i < 3; ++i) {
        // A non-whole or missing entry reads as -1, and it is refused like any value outside
        // 0..0xFFFFFF.
        const int c = colors[i].toInt(-1);
        if (c < 0 || c > 0xFFFFFF) return m_ctx.fail(QStringLiteral("\"colors\" mal formé"));
        *cfields[i] = c;
    }
    DrawingObject *layer = nullptr, *lt = nullptr, *ts = nullptr, *view = nullptr, *block = nullptr;
    QString color;
    // Every current reference must name an object of its kind; "units" may be absent and then
    // keeps the model's value.
    if (!m_ctx.object(cur, "layer", LC_OBJ_LAYER, layer) ||
        !m_ctx.object(cur, "lt", LC_OBJ_LINETYPE, lt) ||
        !m_ctx.object(cur, "tstyle", LC_OBJ_TEXTSTYLE, ts) ||
        !m_ctx.object(cur, "view", LC_OBJ_VIEW, view) ||
        !m_ctx.object(cur, "block", LC_OBJ_BLOCK, block) || !m_ctx.string(cur, "color", color) ||
        !m_ctx.integer(cur, "lw", m_m.curWeight) || !m_ctx.string(dos, "number", m_m.dosNumber) ||
        !m_ctx.string(dos, "label", m_m.dosLabel) ||
        !m_ctx.string(dos, "comment", m_m.dosComment) ||
        !m_ctx.number(dos, "latitude", m_m.latitude) ||
        !m_ctx.number(dos, "longitude", m_m.longitude) ||
        !optional(d, "units", [&] { return m_ctx.integer(d, "units", m_m.units); }))
        return false;
    if (!ColorSpec::parse(color, m_m.curColor))
        return m_ctx.fail(QStringLiteral("couleur courante inconnue"));
    m_m.curLayer = static_cast<Layer*>(layer);
    m_m.curLtype = static_cast<LineType*>(lt);
    m_m.curTstyle = static_cast<TextStyle*>(ts);
    m_m.curView = static_cast<View*>(view);
    m_m.curBlock = static_cast<Block*>(block);
    m_ctx.where.clear();
    return true;
}

// This checks the shape every drawing needs, after the objects and before the entities: the three
// standard line types by name, at least one layer and one text style, model space as both the
// first block and the first view, and a one-to-one match between the other layout blocks and the
// paper views.
bool Reader::checkStructure() {
    m_ctx.where = QStringLiteral("structure");
    for (const char* name : {"ByLayer", "ByBlock", "Continuous"})
        if (!m_m.find(LC_OBJ_LINETYPE, QLatin1String(name)))
            return m_ctx.fail(QStringLiteral("type de ligne %1 absent").arg(QLatin1String(name)));
    if (m_m.list(LC_OBJ_LAYER).empty() || m_m.list(LC_OBJ_TEXTSTYLE).empty())
        return m_ctx.fail(QStringLiteral("ni calque ni style de texte"));
    const auto& blocks = m_m.list(LC_OBJ_BLOCK);
    const auto& views = m_m.list(LC_OBJ_VIEW);
    if (blocks.empty() || views.empty()) return m_ctx.fail(QStringLiteral("espace objet absent"));
    auto* ms = static_cast<Block*>(blocks.front().get());
    auto* mv = static_cast<View*>(views.front().get());
    // The first block must be a layout, and the first view must be the model view showing that
    // block.
    if (!ms->layout || !mv->isModel || mv->block != ms)
        return m_ctx.fail(QStringLiteral("espace objet mal formé"));
    // Every other layout block belongs to exactly one paper view, and the reverse.
    QSet<Block*> papers;
    for (std::size_t i = 1; i < views.size(); ++i) {
        auto* v = static_cast<View*>(views[i].get());
        // Each other view must be a paper view with a positive paper size, on a layout block other
        // than model space that no earlier view has taken.
        if (v->isModel || !v->block->layout || v->block == ms || papers.contains(v->block) ||
            !(v->paperW > 0) || !(v->paperH > 0))
            return m_ctx.fail(QStringLiteral("présentation %1 mal formée").arg(v->name));
        papers.insert(v->block);
    }
    // In the reverse direction, a block other than the first is a layout exactly when some paper
    // view uses it.
    for (std::size_t i = 1; i < blocks.size(); ++i)
        if (static_cast<Block*>(blocks[i].get())->layout !=
            papers.contains(static_cast<Block*>(blocks[i].get())))
            return m_ctx.fail(
                QStringLiteral("bloc de présentation %1 sans présentation").arg(blocks[i]->name));
    m_ctx.where.clear();
    return true;
}

bool Reader::run() {
    // The format string is read first; a missing member converts to an empty text and fails the
    // comparison.
    if (m_root.value(QLatin1String("format")).toString() != QLatin1String(kLcdFormat))
        return m_ctx.fail(QStringLiteral("ce n'est pas un dessin VOLTRACE"));
    const JValue version = m_root.value(QLatin1String("version"));
    // Only version 1 is accepted; the message shows the file's version as a number or as text.
    if (!version.isDouble() || version.toDouble() != kLcdVersion)
        return m_ctx.fail(
            QStringLiteral("version %1 non prise en charge (version %2 attendue)")
                .arg(version.isDouble() ? QString::number(version.toDouble()) : version.toString())
                .arg(kLcdVersion));
    if (!m_root.value(QLatin1String("drawing")).isObject())
        return m_ctx.fail(QStringLiteral("\"drawing\" absent"));
    // The lists are read in this order so every reference points back to an earlier one: layers
    // name line types, and views name blocks.
    const bool objects =
        list<LineType>("ltypes",
                       [&](const JObject& o, LineType& lt) {
                           // The definition text must pass ValidLineTypeDefinition.
                           return m_ctx.string(o, "def", lt.definition) &&
                                  (ValidLineTypeDefinition(lt.definition) ||
                                   m_ctx.fail(QStringLiteral("définition invalide")));
                       }) &&
        list<Layer>(
            "layers",
            [&](const JObject& o, Layer& l) {
                ColorSpec c;
                DrawingObject* lt = nullptr;
                if (!m_ctx.string(o, "color", l.colorText) || !m_ctx.integer(o, "lw", l.weight) ||
                    !m_ctx.boolean(o, "locked", l.locked) ||
                    !m_ctx.boolean(o, "printable", l.printable) ||
                    !m_ctx.boolean(o, "visible", l.visible))
                    return false;
                // A layer colour must parse and must be neither ByLayer nor ByBlock.
                if (!ColorSpec::parse(l.colorText, c) || c.mode == ColorSpec::ByLayer ||
                    c.mode == ColorSpec::ByBlock)
                    return m_ctx.fail(QStringLiteral("couleur \"%1\" invalide").arg(l.colorText));
                // The convention is the same as for entities: 0 means no line type.
                if (o.value(QLatin1String("lt")).toInt(-1) != 0 &&
                    !m_ctx.object(o, "lt", LC_OBJ_LINETYPE, lt))
                    return false;
                l.ltype = static_cast<LineType*>(lt);
                return true;
            }) &&
        list<TextStyle>("tstyles",
                        [&](const JObject& o, TextStyle& t) {
                            return m_ctx.string(o, "font", t.font) &&
                                   m_ctx.number(o, "height", t.height, Rule::NonNeg) &&
                                   m_ctx.number(o, "wscale", t.wscale, Rule::NonNeg);
                        }) &&
        list<Image>("images",
                    [&](const JObject& o, Image& i) { return m_ctx.string(o, "file", i.file); }) &&
        list<Block>("blocks",
                    [&](const JObject& o, Block& b) {
                        JArray ents;
                        if (!pair(o, "base", b.bx, b.by) || !pair(o, "ext", b.ex, b.ey) ||
                            !m_ctx.integer(o, "kind", b.blockKind) ||
                            !m_ctx.boolean(o, "layout", b.layout) ||
                            !m_ctx.boolean(o, "hidden", b.hidden) || !m_ctx.array(o, "ents", ents))
                            return false;
                        // The entities are set aside and read only after every list has loaded and
                        // the structure check has passed.
                        m_blockEnts.append({&b, ents});
                        return true;
                    }) &&
        list<View>("views", [&](const JObject& o, View& v) {
            DrawingObject* block = nullptr;
            const JArray rect = o.value(QLatin1String("rect")).toArray();
            const JArray aids = o.value(QLatin1String("aids")).toArray();
            // paperScale is optional and, when present, must be positive.
            if (!m_ctx.object(o, "block", LC_OBJ_BLOCK, block) ||
                !m_ctx.boolean(o, "model", v.isModel) || !pair(o, "paper", v.paperW, v.paperH) ||
                !optional(o, "paperScale", [&] {
                    return m_ctx.number(o, "paperScale", v.paperScale) && v.paperScale > 0;
                }))
                return false;
            // rect holds the centre x, centre y, width and height; aids holds five booleans
            // followed by the snap mask.
            if (rect.size() != 4 || aids.size() != 6)
                return m_ctx.fail(QStringLiteral("\"rect\" ou \"aids\" mal formé"));
            double* r[4] = {&v.xc, &v.yc, &v.w, &v.h};
            for (int i = 0; i < 4; ++i)
                if (!m_ctx.number(rect[i], *r[i])) return false;
            if (!(v.w > 0) || !(v.h > 0)) return m_ctx.fail(QStringLiteral("\"rect\" vide"));
            bool* flags[5] = {&v.grid, &v.gridSnap, &v.osnap, &v.polar, &v.ortho};
            for (int i = 0; i < 5; ++i) {
                if (!aids[i].isBool()) return m_ctx.fail(QStringLiteral("\"aids\" mal formé"));
                *flags[i] = aids[i].toBool();
            }
            // The snap mask is read without a check, so a missing or non-whole value gives 0.
            v.snapMask = aids[5].toInt();
            v.block = static_cast<Block*>(block);
            return true;
        });
    // Blocks before their entities: references may point forwards.
    if (!objects || !checkStructure() || !entities() || !current()) return false;
    // A block reference may not target a layout block; this is checked here because references are
    // entities, which have only now been read.
    for (const auto& b : m_m.list(LC_OBJ_BLOCK))
        for (const auto& e : static_cast<Block*>(b.get())->ents)
            if (e->type() == LC_ENT_BLOCKREF &&
                static_cast<Block*>(static_cast<BlockRef*>(e.get())->g.block)->layout)
                return m_ctx.fail(QStringLiteral("référence à un bloc de présentation"));
    // FindBlockCycle returns a block that lies on a cycle of references, and the file is refused
    // with that block's name.
    if (const Block* cycle = FindBlockCycle(m_m))
        return m_ctx.fail(QStringLiteral("le bloc %1 se contient lui-même").arg(cycle->name));
    return true;
}

}  // namespace

namespace {

/// Largest JSON a packed file may unpack to.
constexpr qint64 kMaxUnpackedBytes = qint64(512) << 20;

// Packed files are first unpacked to at most 512 MiB of JSON, while plain files are parsed as
// given.
std::unique_ptr<Model> Read(const QByteArray& bytes, QString& error) {
    QByteArray unpacked;
    if (IsPackedLcd(bytes) && !UnpackLcd(bytes, unpacked, error, kMaxUnpackedBytes)) return nullptr;
    json::Document doc;
    // unpacked stays null unless the bytes were packed, so it selects which buffer to parse; doc
    // must outlive the reader, whose JSON views point into it.
    if (!doc.parse(unpacked.isNull() ? bytes : unpacked, error)) return nullptr;
    if (!doc.root().isObject()) {
        error = QStringLiteral("ce n'est pas un dessin VOLTRACE");
        return nullptr;
    }
    auto m = std::make_unique<Model>();
    // Undo is off while the reader fills the model and is cleared afterwards, so the new model
    // starts with an empty history and is not marked modified.
    m->undo.enabled = false;
    Reader reader(doc.root().toObject(), *m);
    if (!reader.run()) {
        error = reader.error();
        return nullptr;
    }
    m->undo.enabled = true;
    m->undo.clear();
    m->modified = false;
    return m;
}

}  // namespace

std::unique_ptr<Model> ReadLcd(const QByteArray& bytes, QString& error) {
    try {
        return Read(bytes, error);
    } catch (const std::bad_alloc&) {
        error = QStringLiteral("mémoire insuffisante pour ce dessin");
        return nullptr;
    }
}

}  // namespace lc
