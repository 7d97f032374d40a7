// The coordinate-system library over PROJ: systems from the description file, one PROJ
// transformation made per pair of systems and kept, domains checked on both sides.
#include "GeoProj.h"

#include "app/TextFile.h"
#include "app/Tools.h"

#include <proj.h>
#include <QHash>
#include <cmath>
#include <limits>
#include <vector>

namespace geoproj {

namespace {

// The readers answer NaN for unreadable text, and callers test the result with std::isfinite.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A domain in the system's own coordinates, widened by a tenth on every side.
struct Domain {
    double minA = -kNaN, minB = -kNaN, maxA = kNaN, maxB = kNaN;
    // While known is false, contains accepts every point. findDomain leaves a domain unknown when
    // PROJ gives no area of use or the bounds cannot be transformed.
    bool known = false;
    bool contains(double a, double b) const {
        return !known || (a >= minA && a <= maxA && b >= minB && b <= maxB);
    }
};

// One line of the description file. crs is made in the library's context and destroyed by
// Impl::clear. geographic decides whether coordinates are read and written as degrees.
struct System {
    QString name;
    QString definition;
    PJ* crs = nullptr;
    bool geographic = false;
    // Mutable so that domainOf can fill it through the const System references held by Pair.
    mutable std::optional<Domain> domain;  ///< worked out on first use
};

/// Degrees from decimal degrees (a trailing "°" allowed) or degrees-minutes-seconds.
double readDegrees(const QString& text) {
    QString t = text.trimmed();
    // A straight quote marks the degrees-minutes-seconds form: degrees before "°", minutes up to
    // the first quote, seconds up to the second, zero without it. For example "-2°20'14.02536'"
    // gives 2 + (20 + 14.02536 / 60) / 60 ≈ 2.3372293, which is then negated.
    if (t.contains(u'\'')) {
        // The sign is taken from the leading minus and the degrees are read through fabs, so the
        // minus applies to the whole value and not only to the degrees.
        const bool negative = t.startsWith(u'-');
        const qsizetype deg = t.indexOf(u'°'), min = t.indexOf(u'\'', deg + 1);
        const qsizetype sec = t.indexOf(u'\'', min + 1);
        if (deg < 0 || min < 0) return kNaN;
        const double d = std::fabs(TextToFloat(t.left(deg), kNaN));
        const double m = TextToFloat(t.mid(deg + 1, min - deg - 1), kNaN);
        const double s = sec < 0 ? 0 : TextToFloat(t.mid(min + 1, sec - min - 1), kNaN);
        const double v = d + (m + s / 60) / 60;
        return negative ? -v : v;
    }
    // Decimal form, with a trailing degree sign dropped: "45.5°" reads as 45.5.
    if (t.endsWith(u'°')) t.chop(1);
    return TextToFloat(t, kNaN);
}

double readCoordinate(const System& system, const QString& text) {
    return system.geographic ? readDegrees(text) : TextToFloat(text, kNaN);
}

QString writeCoordinate(const System& system, double v) {
    return system.geographic ? FormatDms(v) : FormatGeneral(v);
}

/// Two systems of the library and the transformation between them.
struct Pair {
    QString source, destination;
    const System* from = nullptr;
    const System* to = nullptr;
    PJ* op = nullptr;
};

}  // namespace

struct Library::Impl {
    PJ_CONTEXT* context = proj_context_create();
    std::vector<System> systems;
    // Indexes into systems of the non-geographic entries, in file order; Nom_Projection_Active
    // maps a list position through it.
    std::vector<int> projected;
    QHash<QString, int> byName;
    QHash<QString, PJ*> operations;  ///< "source\ndestination" -> transformation
    /// The last pair converted: callers convert many points between the same two systems.
    Pair last;
    /// The systems and transformation of the pair, kept in last for the next call; null
    /// with message for an unknown name.
    const Pair* pair(const QString& source, const QString& destination, QString& message);
    /// (a, b) of pair.from converted to (ra, rb) of pair.to, domains checked on both sides;
    /// false with message.
    bool convert(const Pair& pair, double a, double b, double& ra, double& rb, QString& message);

    // Network access is turned off, so PROJ uses only the data installed locally.
    Impl() { proj_context_set_enable_network(context, 0); }
    ~Impl() {
        // Every PJ object belongs to this context, so they are all destroyed before the context
        // is.
        clear();
        proj_context_destroy(context);
    }
    void clear() {
        // last is reset first because it points into systems, which is cleared below.
        last = {};
        for (PJ* op : std::as_const(operations)) proj_destroy(op);
        operations.clear();
        for (System& s : systems) proj_destroy(s.crs);
        systems.clear();
        projected.clear();
        byName.clear();
    }
    const System* find(const QString& name) const {
        const auto it = byName.constFind(name);
        // The pointer into systems stays valid until the next LitFichier or the library's
        // destruction, because systems grows only after a clear.
        return it == byName.cend() ? nullptr : &systems[std::size_t(*it)];
    }
    /// The transformation between two systems, made on first use.
    PJ* operation(const System& from, const System& to) {
        const QString key = from.name + u'\n' + to.name;
        // Only non-null transformations are stored, so a pair PROJ could not connect is tried
        // again on every call.
        if (PJ* op = operations.value(key)) return op;
        PJ* raw = proj_create_crs_to_crs_from_pj(context, from.crs, to.crs, nullptr, nullptr);
        // proj_normalize_for_visualization puts axes in longitude/latitude and easting/northing
        // order, the order callers pass; the normalized object is separate, so raw is freed.
        PJ* op = raw ? proj_normalize_for_visualization(context, raw) : nullptr;
        proj_destroy(raw);
        if (op) operations.insert(key, op);
        return op;
    }
    const Domain& domainOf(const System& s) {
        // Each system's domain is worked out once, on the first conversion from or to it.
        if (!s.domain) s.domain = findDomain(s);
        return *s.domain;
    }
    Domain findDomain(const System& s) {
        double west, south, east, north;
        Domain d;
        if (!proj_get_area_of_use(context, s.crs, &west, &south, &east, &north, nullptr) ||
            west < -1000)
            return d;
        d.minA = west, d.minB = south, d.maxA = east, d.maxB = north;
        // For a projected system the geographic box is transformed into the system's own
        // coordinates, taking the box that encloses the result.
        if (!s.geographic) {
            PJ* raw = proj_create_crs_to_crs(context, "EPSG:4326",
                                             s.definition.toUtf8().constData(), nullptr);
            PJ* op = raw ? proj_normalize_for_visualization(context, raw) : nullptr;
            const bool ok = op && proj_trans_bounds(context, op, PJ_FWD, west, south, east, north,
                                                    &d.minA, &d.minB, &d.maxA, &d.maxB, 21);
            proj_destroy(op);
            proj_destroy(raw);
            // Any failure gives an unknown domain, which accepts every point.
            if (!ok) return Domain{};
        }
        // Each side is widened by a tenth of the extent: 0 to 10 becomes -1 to 11.
        const double da = (d.maxA - d.minA) / 10, db = (d.maxB - d.minB) / 10;
        d.minA -= da, d.maxA += da, d.minB -= db, d.maxB += db;
        d.known = true;
        return d;
    }
};

Library::Library() : m_impl(std::make_unique<Impl>()) {}
Library::~Library() = default;

int Library::LitFichier(const QString& path) {
    // The old systems are dropped first, and every failure below leaves the library empty.
    m_impl->clear();
    QStringList lines;
    if (!ReadTextLines(path, lines)) {
        m_error = ReadFailureMessage(path);
        return kFileDamaged;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        System s;
        s.name = GetField(line, 1, u'"').trimmed();
        s.definition = GetField(line, 2, u'"').trimmed();
        s.crs = s.name.isEmpty() || s.definition.isEmpty()
                    ? nullptr
                    : proj_create(m_impl->context, s.definition.toUtf8().constData());
        // An empty name or definition, a text PROJ cannot parse, a non-CRS object or a repeated
        // name rejects the whole file. The message gives the 1-based line, counting comments and
        // blank lines.
        if (!s.crs || !proj_is_crs(s.crs) || m_impl->byName.contains(s.name)) {
            proj_destroy(s.crs);
            m_impl->clear();
            m_error = QStringLiteral("Fichier des systèmes ") + path +
                      QStringLiteral(" endommagé à la ligne ") + QString::number(i + 1);
            return kFileDamaged;
        }
        const PJ_TYPE type = proj_get_type(s.crs);
        // Only 2D and 3D geographic CRS types count as geographic; every other type is listed as a
        // projection.
        s.geographic = type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
        const int index = int(m_impl->systems.size());
        m_impl->byName.insert(s.name, index);
        if (!s.geographic) m_impl->projected.push_back(index);
        m_impl->systems.push_back(std::move(s));
    }
    // A file holding only comments and blank lines counts as damaged.
    if (m_impl->systems.empty()) {
        m_error = QStringLiteral("Fichier des systèmes ") + path + QStringLiteral(" vide");
        return kFileDamaged;
    }
    m_error.clear();
    return kFileRead;
}

int Library::Nb_Projection_Active() const {
    return int(m_impl->projected.size());
}

QString Library::Nom_Projection_Active(int i) const {
    if (i < 0 || i >= Nb_Projection_Active()) return {};
    return m_impl->systems[std::size_t(m_impl->projected[std::size_t(i)])].name;
}

const Pair* Library::Impl::pair(const QString& source, const QString& destination,
                                QString& message) {
    Pair& pair = last;
    // Systems and transformation are looked up again only when the names differ from the last
    // call's.
    if (!pair.from || pair.source != source || pair.destination != destination) {
        pair = {source, destination, find(source), find(destination), nullptr};
        if (pair.from && pair.to) pair.op = operation(*pair.from, *pair.to);
    }
    if (!pair.from || !pair.to) {
        // Names the source when it is unknown, otherwise the destination; last is emptied so the
        // next call looks both up again.
        message = QStringLiteral("Système inconnu : ") + (pair.from ? destination : source);
        pair = {};
        return nullptr;
    }
    return &pair;
}

bool Library::Impl::convert(const Pair& pair, double a, double b, double& ra, double& rb,
                            QString& message) {
    if (!domainOf(*pair.from).contains(a, b)) {
        message = QStringLiteral("Point hors du domaine de ") + pair.source;
        return false;
    }
    const PJ_COORD out =
        pair.op ? proj_trans(pair.op, PJ_FWD, proj_coord(a, b, 0, 0)) : proj_coord(kNaN, 0, 0, 0);
    ra = out.xy.x, rb = out.xy.y;
    if (!std::isfinite(ra) || !std::isfinite(rb) || std::fabs(ra) >= HUGE_VAL / 2) {
        message = QStringLiteral("Conversion impossible de ") + pair.source +
                  QStringLiteral(" vers ") + pair.destination;
        return false;
    }
    if (!domainOf(*pair.to).contains(ra, rb)) {
        message = QStringLiteral("Point hors du domaine de ") + pair.destination;
        return false;
    }
    return true;
}

bool Library::Conversion(const QString& source, const QString& destination, const QString& first,
                         const QString& second, QString& message, QString& firstResult,
                         QString& secondResult) {
    const Pair* p = m_impl->pair(source, destination, message);
    if (!p) return false;
    // Both texts are read by the source's type, so "2°30'" is readable for a geographic system but
    // gives NaN for a projected one.
    const double a = readCoordinate(*p->from, first), b = readCoordinate(*p->from, second);
    if (!std::isfinite(a) || !std::isfinite(b)) {
        message = QStringLiteral("Coordonnées illisibles : ") + first + u' ' + second;
        return false;
    }
    double ra = 0, rb = 0;
    // firstResult and secondResult are written only after a successful conversion.
    if (!m_impl->convert(*p, a, b, ra, rb, message)) return false;
    firstResult = writeCoordinate(*p->to, ra);
    secondResult = writeCoordinate(*p->to, rb);
    return true;
}

std::size_t Library::Conversion(const QString& source, const QString& destination,
                                std::span<std::pair<double, double>> points, QString& message) {
    const Pair* p = m_impl->pair(source, destination, message);
    if (!p) return 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // a and b refer to the span element and serve as both input and output of convert, which
        // converts the point in place.
        auto& [a, b] = points[i];
        if (!std::isfinite(a) || !std::isfinite(b)) {
            message = QStringLiteral("Coordonnées illisibles : ") + FormatGeneral(a) + u' ' +
                      FormatGeneral(b);
            // The returned index is the failing point's; every point before it has been converted.
            return i;
        }
        if (!m_impl->convert(*p, a, b, a, b, message)) return i;
    }
    return points.size();
}

std::optional<Library::Operation> Library::OperationBetween(const QString& source,
                                                            const QString& destination) {
    const System* from = m_impl->find(source);
    const System* to = m_impl->find(destination);
    PJ* op = from && to ? m_impl->operation(*from, *to) : nullptr;
    if (!op) return std::nullopt;
    const Domain& d = m_impl->domainOf(*from);
    // The middle of the source domain is transformed so that proj_trans_get_last_used_operation
    // can report the operation PROJ chose there. With an unknown domain, op itself is described.
    if (d.known)
        proj_trans(op, PJ_FWD, proj_coord((d.minA + d.maxA) / 2, (d.minB + d.maxB) / 2, 0, 0));
    PJ* used = d.known ? proj_trans_get_last_used_operation(op) : nullptr;
    PJ* described = used ? used : op;
    Operation result{QString::fromUtf8(proj_get_name(described)),
                     proj_coordoperation_get_accuracy(m_impl->context, described)};
    // used is released here; op stays cached in operations.
    proj_destroy(used);
    return result;
}

QString FormatDms(double degrees) {
    const bool negative = degrees < 0;
    double v = std::fabs(degrees);
    long d = long(v);
    double minutes = (v - double(d)) * 60;
    long m = long(minutes);
    // Seconds are rounded to 1e-7, and a 60 that results carries into minutes and then degrees.
    // For example -2.3372293 gives 2°, 20.233758 minutes and 14.02548 seconds, written as
    // "-2°20'14.0254800'".
    double s = std::round((minutes - double(m)) * 60 * 1e7) / 1e7;
    if (s >= 60) s -= 60, ++m;
    if (m >= 60) m -= 60, ++d;
    return (negative ? QStringLiteral("-") : QString()) + QString::number(d) + u'°' +
           QString::number(m) + u'\'' + QString::number(s, 'f', 7) + u'\'';
}

}  // namespace geoproj
