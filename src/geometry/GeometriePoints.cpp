// Points, point lists and the scalar functions of the geometry kernel.
#include "Geometrie.h"

#include "app/Tools.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

double Distance(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

int Sign(double x) {
    if (std::fabs(x) < 1e-10) return 0;
    return x < 0 ? -1 : 1;
}

int Compare(double a, double b) {
    if (std::fabs(b - a) < 0.00001) return 0;
    return b < a ? -1 : 1;
}

bool Between(double a, double b, double c) {
    return (c >= a && c <= b) || (c >= b && c <= a);
}

// ---------------------------------------------------------------------------------------

QString gPoint::Field(int n) const {
    if (n == 6) return GetField(m_text, 6, u'|');
    return FieldView(n).toString();
}

QStringView gPoint::FieldView(int n) const {
    // Runs in every name look-up: a plain scan of short fields.
    if (n < 1) return {};
    const QChar* begin = m_text.constData();
    const QChar* const stop = begin + m_text.size();
    for (int field = 1; field < n; ++field) {
        while (begin != stop && *begin != u'|') ++begin;
        if (begin == stop) return {};
        ++begin;
    }
    const QChar* end = begin;
    while (end != stop && *end != u'|') ++end;
    while (begin != end && IsTrimmed(*begin)) ++begin;
    while (end != begin && IsTrimmed(end[-1])) --end;
    return QStringView(begin, end);
}

QString gPoint::WithField(int n, const QString& value) const {
    QStringList fields;
    for (int i = 1; i <= 6; ++i) fields << (i == n ? value : Field(i));
    return fields.join(u'|');
}

void gPoint::SetField(int n, const QString& value) {
    if (n >= 2 && n <= 6) m_text = WithField(n, value);
}

// ---------------------------------------------------------------------------------------

gNodes::gNodes() = default;

gNodes::~gNodes() = default;

namespace {

// NaN has no place in an order (and would be lost to removal): such points go last.
double xKey(double x) {
    return std::isnan(x) ? std::numeric_limits<double>::infinity() : x;
}

/// A point as the X index takes it.
struct XSorted {
    double x;
    gPoint* point;
};

// Sorts small runs in place, equal X keeping their order.
void insertionSortByX(XSorted* first, XSorted* last) {
    for (XSorted* it = first + 1; it < last; ++it) {
        const XSorted entry = *it;
        XSorted* hole = it;
        for (; hole != first && entry.x < hole[-1].x; --hole) *hole = hole[-1];
        *hole = entry;
    }
}

// Sorts by X (never NaN), equal X keeping their order: a counting pass spreads the entries
// over buckets of even width across the finite range of X, then each bucket, small unless X
// crowds, is sorted on its own.
std::vector<XSorted> sortedByX(std::vector<XSorted> entries) {
    const auto byX = [](const XSorted& a, const XSorted& b) { return a.x < b.x; };
    // Files in survey order come sorted: no second array then.
    if (std::is_sorted(entries.begin(), entries.end(), byX)) return entries;
    const std::size_t n = entries.size();
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const XSorted& e : entries)
        if (std::isfinite(e.x)) lo = std::min(lo, e.x), hi = std::max(hi, e.x);
    const std::size_t buckets = std::max<std::size_t>(1, n / 8);
    double scale = hi > lo ? double(buckets) / (hi - lo) : 0;
    if (!std::isfinite(scale)) scale = 0;
    // Monotonic in x, so that buckets follow one another in X order.
    const auto bucketOf = [&](double x) -> std::size_t {
        if (!(x > lo)) return 0;
        if (!(x < hi)) return buckets - 1;
        return std::min(buckets - 1, std::size_t((x - lo) * scale));
    };
    std::vector<std::size_t> starts(buckets + 1, 0);
    for (const XSorted& e : entries) ++starts[bucketOf(e.x) + 1];
    for (std::size_t b = 0; b < buckets; ++b) starts[b + 1] += starts[b];
    std::vector<XSorted> out(n);
    std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
    for (const XSorted& e : entries) out[next[bucketOf(e.x)]++] = e;
    for (std::size_t b = 0; b < buckets; ++b) {
        XSorted* first = out.data() + starts[b];
        XSorted* last = out.data() + starts[b + 1];
        if (last - first <= 32)
            insertionSortByX(first, last);
        else
            std::stable_sort(first, last, byX);
    }
    return out;
}

}  // namespace

void gNodes::enterByX(gPoint* point) {
    m_byX.insert(xKey(point->m_x), point);
}

void gNodes::enterNamesDroppingTaken() {
    auto& points = m_points;
    // Each name's slot is asked of memory a few points ahead of its entry.
    constexpr std::size_t kAhead = 16;
    const std::size_t n = points.size();
    m_byName.reserve(m_byName.size() + n);
    std::array<uint32_t, kAhead> hashes{};
    const auto prepare = [&](std::size_t i) {
        const QStringView name = points[i]->NameView();
        hashes[i % kAhead] = name.isEmpty() ? 0 : m_byName.prepareInsert(name);
    };
    for (std::size_t i = 0; i < std::min(n, kAhead); ++i) prepare(i);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t hash = hashes[i % kAhead];
        if (i + kAhead < n) prepare(i + kAhead);
        gPoint* p = points[i].get();
        const QStringView name = p->NameView();
        if (!name.isEmpty() && !m_byName.insertUnique(name, hash, p)) {
            m_byX.erase(xKey(p->m_x), p);
            points[i].reset();
            continue;
        }
        points[kept++] = std::move(points[i]);
    }
    points.resize(kept);
}

void gNodes::buildXIndex() {
    std::vector<XSorted> entries;
    entries.reserve(m_points.size());
    for (const auto& p : m_points) {
        entries.push_back({xKey(p->m_x), p.get()});
    }
    // Equal X keep the list's order, as one insertion after another would.
    entries = sortedByX(std::move(entries));
    m_byX.assignSorted(entries.size(), [&](std::size_t i) {
        return std::pair{entries[i].x, entries[i].point};
    });
}

void gNodes::enter(gPoint* point) {
    enterByX(point);
    const QStringView name = point->NameView();
    if (!name.isEmpty()) m_byName.insert(name, point);
}

void gNodes::leave(gPoint* point) {
    m_cursor = {};
    m_byX.erase(xKey(point->m_x), point);
    const QStringView name = point->NameView();
    if (!name.isEmpty()) m_byName.erase(name, point);
}

gPoint* gNodes::Add(std::unique_ptr<gPoint> point) {
    if (!point) return nullptr;
    const QStringView name = point->NameView();
    gPoint* p = point.get();
    // The name's slot is read from memory while the X index takes the point; a taken name
    // then undoes the X entry.
    const uint32_t hash = name.isEmpty() ? 0 : m_byName.prepareInsert(name);
    enterByX(p);
    if (!name.isEmpty() && !m_byName.insertUnique(name, hash, p)) {
        m_byX.erase(xKey(p->m_x), p);
        return nullptr;
    }
    m_points.push_back(std::move(point));
    return p;
}

int gNodes::AddAll(std::vector<std::unique_ptr<gPoint>> points) {
    if (!m_points.empty()) {
        int kept = 0;
        for (auto& point : points) kept += Add(std::move(point)) != nullptr;
        return kept;
    }
    m_cursor = {};
    std::erase(points, nullptr);
    m_points = std::move(points);
    // The X index first: the memory of its sort is given back before the name index takes
    // its own, which keeps the peak of a large load lower.
    buildXIndex();
    enterNamesDroppingTaken();
    return Count();
}

gPoint* gNodes::AddNew(double x, double y, double z) {
    return Add(std::make_unique<gPoint>(x, y, z));
}

int gNodes::Remove(gPoint* point) {
    const int index = IndexOf(point);
    if (index < 0) return -1;
    leave(point);
    m_points.erase(m_points.begin() + index);
    return index;
}

void gNodes::RemoveLast() {
    if (!m_points.empty()) Remove(m_points.back().get());
}

void gNodes::Clear() {
    m_byX.clear();
    m_byName.clear();
    m_cursor = {};
    m_points.clear();
}

gPoint* gNodes::At(int index) const {
    return index >= 0 && index < Count() ? m_points[std::size_t(index)].get() : nullptr;
}

int gNodes::IndexOf(const gPoint* point) const {
    // Recently added points are the usual target: search from the end.
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it)
        if (it->get() == point) return int(m_points.rend() - it - 1);
    return -1;
}

gPoint* gNodes::FindByName(QStringView name) const {
    if (name.isEmpty()) return nullptr;
    return m_byName.find(name);
}

gPoint* gNodes::FirstByX() {
    m_cursor = m_byX.begin();
    return m_cursor.atEnd() ? nullptr : m_cursor.value();
}

gPoint* gNodes::NextByX() {
    if (m_cursor.atEnd() || (++m_cursor).atEnd()) return nullptr;
    return m_cursor.value();
}

int gNodes::NamesInXOrder(std::vector<NamedPoint>& names, bool skipNoAltitude) const {
    names.clear();
    for (auto it = m_byX.begin(); !it.atEnd(); ++it) {
        gPoint* p = it.value();
        if (skipNoAltitude && IsNoAltitude(p->Z)) continue;
        names.push_back({p->Name(), p});
    }
    return 1;
}

void gNodes::Move(gPoint* point, double x, double y) {
    // Out of the indexes under the old place, into them under the new one.
    leave(point);
    point->m_x = x;
    point->m_y = y;
    enter(point);
    widen(*point);
    centre();
}

void gNodes::MoveAll(std::span<const std::pair<double, double>> places) {
    // The names stay as they are: only the X index changes.
    m_cursor = {};
    m_byX.clear();
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        gPoint& point = *m_points[i];
        std::tie(point.m_x, point.m_y) = places[i];
        widen(point);
    }
    centre();
    buildXIndex();
}

bool gNodes::Rename(gPoint* point, const QString& name) {
    const gPoint* holder = FindByName(TrimBlanks(QStringView(name)));
    if (holder && holder != point) return false;
    leave(point);
    point->m_text = point->WithField(1, name);
    enter(point);
    return true;
}

void gNodes::widen(const gPoint& point) {
    XMin = std::min(XMin, point.m_x);
    XMax = std::max(XMax, point.m_x);
    YMin = std::min(YMin, point.m_y);
    YMax = std::max(YMax, point.m_y);
    if (point.Z != 0) {
        ZMin = std::min(ZMin, point.Z);
        ZMax = std::max(ZMax, point.Z);
    }
}

void gNodes::centre() {
    const auto middle = [](double min, double max) { return min <= max ? (min + max) / 2 : 0; };
    Centre = {middle(XMin, XMax), middle(YMin, YMax), middle(ZMin, ZMax)};
}

void gNodes::RebuildIndexes() {
    m_byX.clear();
    m_byName.clear();
    m_cursor = {};
    for (const auto& p : m_points) enter(p.get());
}

void gNodes::ComputeExtent() {
    XMin = YMin = ZMin = 9e99;
    XMax = YMax = ZMax = -9e99;
    for (const auto& p : m_points) widen(*p);
    centre();
}

gExtent gNodes::GetExtent() {
    ComputeExtent();
    return {XMin, XMax, YMin, YMax, ZMin, ZMax, Count()};
}
