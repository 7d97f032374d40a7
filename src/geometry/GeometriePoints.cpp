// Points, point lists and the scalar functions of the geometry kernel.
#include "Geometrie.h"

#include "app/Tools.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

double Distance(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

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
    if (n == 6) return GetField(Text, 6, u'|');
    return FieldView(n).toString();
}

QStringView gPoint::FieldView(int n) const {
    // Runs inside every comparison of the name index: a plain scan of short fields.
    if (n < 1) return {};
    const QChar* begin = Text.constData();
    const QChar* const stop = begin + Text.size();
    for (int field = 1; field < n; ++field) {
        while (begin != stop && *begin != u'|') ++begin;
        if (begin == stop) return {};
        ++begin;
    }
    const QChar* end = begin;
    while (end != stop && *end != u'|') ++end;
    while (begin != end && begin->isSpace()) ++begin;
    while (end != begin && end[-1].isSpace()) --end;
    return QStringView(begin, end);
}

void gPoint::SetField(int n, const QString& value) {
    if (n < 1 || n > 6) return;
    QStringList fields;
    for (int i = 1; i <= 6; ++i) fields << (i == n ? value : Field(i));
    Text = fields.join(u'|');
}

bool gPointNameLess::operator()(const gPoint* a, const gPoint* b) const {
    return a->NameView() < b->NameView();
}
bool gPointNameLess::operator()(const gPoint* a, QStringView b) const { return a->NameView() < b; }
bool gPointNameLess::operator()(QStringView a, const gPoint* b) const { return a < b->NameView(); }

// ---------------------------------------------------------------------------------------

gNodes::gNodes() : m_byName(&m_pool) {}

gNodes::~gNodes() { Clear(); }

void gNodes::enter(gPoint* point) {
    m_byX.insert(point->X, point->Y, point);
    point->m_link.x = point->X;
    point->m_link.name = point->NameView().isEmpty() ? m_byName.end() : m_byName.insert(point);
}

void gNodes::leave(gPoint* point) {
    if (point == m_cursorPoint) m_cursorPoint = nullptr;
    m_byX.erase(point->m_link.x, point);
    if (point->m_link.name != m_byName.end()) m_byName.erase(point->m_link.name);
}

gPoint* gNodes::Add(std::unique_ptr<gPoint> point) {
    if (!point) return nullptr;
    const QStringView name = point->NameView();
    auto slot = m_byName.end();
    // Files often number their points in increasing order: a name past the last one needs
    // no search.
    const bool pastLast = m_byName.empty() || (*m_byName.rbegin())->NameView() < name;
    if (!name.isEmpty() && !pastLast) {
        slot = m_byName.lower_bound(name);
        if (slot != m_byName.end() && (*slot)->NameView() == name) return nullptr;
    }
    gPoint* p = point.release();
    m_points.push_back(p);
    m_byX.insert(p->X, p->Y, p);
    p->m_link.x = p->X;
    p->m_link.name = name.isEmpty() ? m_byName.end() : m_byName.emplace_hint(slot, p);
    return p;
}

gPoint* gNodes::AddNew(double x, double y, double z) {
    return Add(std::make_unique<gPoint>(x, y, z));
}

int gNodes::Remove(gPoint* point) {
    const int index = IndexOf(point);
    if (index < 0) return -1;
    leave(point);
    m_points.erase(m_points.begin() + index);
    delete point;
    return index;
}

void gNodes::RemoveLast() {
    if (!m_points.empty()) Remove(m_points.back());
}

void gNodes::Clear() {
    m_byX.clear();
    m_byName.clear();
    m_pool.release();
    m_cursorPoint = nullptr;
    for (gPoint* p : m_points) delete p;
    m_points.clear();
}

gPoint* gNodes::At(int index) const {
    return index >= 0 && index < Count() ? m_points[std::size_t(index)] : nullptr;
}

int gNodes::IndexOf(const gPoint* point) const {
    // Recently added points are the usual target: search from the end.
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it)
        if (*it == point) return int(m_points.rend() - it - 1);
    return -1;
}

gPoint* gNodes::FindByName(QStringView name) const {
    if (name.isEmpty()) return nullptr;
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : *it;
}

gPoint* gNodes::FirstByX() {
    m_cursorPoint = nullptr;
    m_cursorAt = {};
    if (m_byX.atEnd(m_cursorAt)) return nullptr;
    m_cursorPoint = m_byX.at(m_cursorAt).point;
    m_cursorX = m_byX.at(m_cursorAt).x;
    m_cursorVersion = m_byX.version();
    return m_cursorPoint;
}

gPoint* gNodes::NextByX() {
    if (!m_cursorPoint) return nullptr;
    if (m_cursorVersion != m_byX.version()) m_cursorAt = m_byX.find(m_cursorX, m_cursorPoint);
    m_cursorPoint = nullptr;
    if (m_byX.atEnd(m_cursorAt)) return nullptr;
    m_byX.next(m_cursorAt);
    if (m_byX.atEnd(m_cursorAt)) return nullptr;
    m_cursorPoint = m_byX.at(m_cursorAt).point;
    m_cursorX = m_byX.at(m_cursorAt).x;
    m_cursorVersion = m_byX.version();
    return m_cursorPoint;
}

int gNodes::NamesInXOrder(std::vector<NamedPoint>& names, bool skipNoAltitude) const {
    names.clear();
    names.reserve(m_byX.size());
    m_byX.scanFrom(-std::numeric_limits<double>::infinity(), [&](const PointXIndex::Entry& e) {
        if (!skipNoAltitude || !IsNoAltitude(e.point->Z)) names.push_back({e.point->Name(), e.point});
        return true;
    });
    return 1;
}

void gNodes::Reindex(gPoint* point) {
    leave(point);
    enter(point);
    XMin = std::min(XMin, point->X);
    XMax = std::max(XMax, point->X);
    YMin = std::min(YMin, point->Y);
    YMax = std::max(YMax, point->Y);
    if (point->Z != 0) {
        ZMin = std::min(ZMin, point->Z);
        ZMax = std::max(ZMax, point->Z);
    }
    Centre.X = (XMin + XMax) / 2;
    Centre.Y = (YMin + YMax) / 2;
}

void gNodes::RebuildIndexes() {
    m_byName.clear();
    m_cursorPoint = nullptr;
    std::vector<PointXIndex::Entry> entries;
    entries.reserve(m_points.size());
    for (gPoint* p : m_points) {
        entries.push_back({p->X, p->Y, p});
        p->m_link.x = p->X;
        p->m_link.name = p->NameView().isEmpty() ? m_byName.end() : m_byName.insert(p);
    }
    m_byX.assign(std::move(entries));
}

void gNodes::ComputeExtent() {
    XMin = YMin = ZMin = 9e99;
    XMax = YMax = ZMax = -9e99;
    for (const gPoint* p : m_points) {
        XMin = std::min(XMin, p->X);
        XMax = std::max(XMax, p->X);
        YMin = std::min(YMin, p->Y);
        YMax = std::max(YMax, p->Y);
        ZMin = std::min(ZMin, p->Z);
        ZMax = std::max(ZMax, p->Z);
    }
    if (m_points.empty()) {
        Centre.X = Centre.Y = Centre.Z = 0;
        return;
    }
    Centre.X = (XMin + XMax) / 2;
    Centre.Y = (YMin + YMax) / 2;
    Centre.Z = (ZMin + ZMax) / 2;
}

gExtent gNodes::GetExtent() {
    ComputeExtent();
    return {XMin, XMax, YMin, YMax, ZMin, ZMax, Count()};
}
