// Points, point lists and the scalar functions of the geometry kernel.
#include "Geometrie.h"

#include "app/Tools.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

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

void gNodes::enterByX(gPoint* point) {
    // NaN has no place in an order (and would be lost to removal): such points go last.
    point->m_indexedX =
        std::isnan(point->m_x) ? std::numeric_limits<double>::infinity() : point->m_x;
    m_byX.insert(point->m_indexedX, {point->m_y, point});
}

void gNodes::enter(gPoint* point) {
    enterByX(point);
    const QStringView name = point->NameView();
    point->m_named = !name.isEmpty();
    if (point->m_named) m_byName.insert(name, point);
}

void gNodes::leave(gPoint* point) {
    m_cursor = {};
    m_byX.erase(point->m_indexedX, {0, point});
    if (point->m_named) m_byName.erase(point->NameView(), point);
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
        m_byX.erase(p->m_indexedX, {0, p});
        return nullptr;
    }
    m_points.push_back(std::move(point));
    p->m_named = !name.isEmpty();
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
    return m_cursor.atEnd() ? nullptr : m_cursor.value().point;
}

gPoint* gNodes::NextByX() {
    if (m_cursor.atEnd() || (++m_cursor).atEnd()) return nullptr;
    return m_cursor.value().point;
}

int gNodes::NamesInXOrder(std::vector<NamedPoint>& names, bool skipNoAltitude) const {
    names.clear();
    for (auto it = m_byX.begin(); !it.atEnd(); ++it) {
        gPoint* p = it.value().point;
        if (skipNoAltitude && IsNoAltitude(p->Z)) continue;
        names.push_back({p->Name(), p});
    }
    return 1;
}

void gNodes::Move(gPoint* point, double x, double y) {
    point->m_x = x;
    point->m_y = y;
    Reindex(point);
}

bool gNodes::Rename(gPoint* point, const QString& name) {
    const gPoint* holder = FindByName(TrimBlanks(QStringView(name)));
    if (holder && holder != point) return false;
    leave(point);
    point->m_text = point->WithField(1, name);
    enter(point);
    return true;
}

void gNodes::Reindex(gPoint* point) {
    leave(point);
    enter(point);
    widen(*point);
    centre();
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
