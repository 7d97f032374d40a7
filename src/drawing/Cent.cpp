// The entity wrapper's default operations: points by property table, extended data, base
// properties and shape comparison.
#include "drawing/Cent.h"

#include "drawing/CentXData.h"

#include <QtMath>

#include <algorithm>

// Code 0 accepts any type; otherwise the engine type must equal the class's code.
bool cEnt::Ok() const {
    if (!m_h) return false;
    return m_code == 0 || lcPropGetInt(m_h, LC_PROP_ENT_TYPE) == m_code;
}

int cEnt::TypeCode() const {
    // Unlike most readers, TypeCode skips the type check, so it works through a wrapper of any
    // class.
    return m_h ? lcPropGetInt(m_h, LC_PROP_ENT_TYPE) : 0;
}

double cEnt::Float(int prop) const {
    return Ok() ? lcPropGetFloat(m_h, prop) : 0;
}

lcHandle cEnt::Block() const {
    return m_h ? lcPropGetHandle(m_h, LC_PROP_ENT_BLOCK) : nullptr;
}

bool cEnt::Erase(bool erase) {
    // A null handle answers false without calling the engine.
    return m_h && lcEntErase(m_h, erase);
}

bool cEnt::EngineExtents(double& xmin, double& ymin, double& xmax, double& ymax) const {
    if (!Ok()) return false;
    xmin = lcPropGetFloat(m_h, LC_PROP_ENT_XMIN);
    ymin = lcPropGetFloat(m_h, LC_PROP_ENT_YMIN);
    xmax = lcPropGetFloat(m_h, LC_PROP_ENT_XMAX);
    ymax = lcPropGetFloat(m_h, LC_PROP_ENT_YMAX);
    return true;
}

// The base class knows no extents. Subclasses may answer through EngineExtents.
bool cEnt::GetExtents(double&, double&, double&, double&) const {
    return false;
}

int cEnt::GetPoint(int index, cEntPoint& p) const {
    const auto table = PointTable();
    // An empty point table means every index answers -1, so the base class has no points.
    if (index < 0 || index >= int(table.size()) || !Ok()) return -1;
    const cPointProps& props = table[size_t(index)];
    p.x = lcPropGetFloat(m_h, props.x);
    p.y = lcPropGetFloat(m_h, props.y);
    // A point whose z property is 0 reads as elevation 0.
    p.z = props.z ? lcPropGetFloat(m_h, props.z) : 0;
    p.extra = 0;
    // The answer is the next index to ask for, which drives the loops below.
    return index + 1;
}

int cEnt::SetPoint(int index, const cEntPoint& p) {
    const auto table = PointTable();
    if (index < 0 || index >= int(table.size()) || !Ok()) return -1;
    const cPointProps& props = table[size_t(index)];
    lcPropPutFloat(m_h, props.x, p.x);
    lcPropPutFloat(m_h, props.y, p.y);
    // A point without a z property keeps its elevation untouched.
    if (props.z) lcPropPutFloat(m_h, props.z, p.z);
    return index + 1;
}

QList<cEntPoint> cEnt::Points() const {
    QList<cEntPoint> points;
    cEntPoint p;
    // With a two-entry table: 0 gives 1, 1 gives 2, and 2 gives -1, so two points are collected.
    for (int i = 0; (i = GetPoint(i, p)) != -1;) points << p;
    return points;
}

void cEnt::ChangePoints(const std::function<bool(cEntPoint&)>& change) {
    cEntPoint p;
    // next - 1 is the index of the point just read. Points whose change answers false are not
    // written.
    for (int next = 0; (next = GetPoint(next, p)) != -1;)
        if (change(p)) SetPoint(next - 1, p);
}

void cEnt::SetZ(double z) {
    // The lambda always answers true, so every point is written. Classes without elevation are
    // left alone.
    if (HasElevation()) ChangePoints([z](cEntPoint& p) { return p.z = z, true; });
}

void cEnt::ShiftZ(double dz) {
    if (HasElevation()) ChangePoints([dz](cEntPoint& p) { return p.z += dz, true; });
}

void cEnt::TransformPoints(const PointFunction& f) {
    // f writes straight into p; its answer decides whether p is written back.
    ChangePoints([&f](cEntPoint& p) { return f(p.x, p.y, p.z, p.x, p.y, p.z); });
}

void cEnt::CopyBaseFrom(lcHandle src) {
    if (!m_h || !src) return;
    lcEntCopyBase(m_h, src);
    // Beyond lcEntCopyBase, the tag and weight are copied.
    lcPropPutStr(m_h, LC_PROP_ENT_TAG, lcPropGetStr(src, LC_PROP_ENT_TAG));
    lcPropPutInt(m_h, LC_PROP_ENT_LWEIGHT, lcPropGetInt(src, LC_PROP_ENT_LWEIGHT));
    const QString colour =
        lcPropGetStr(lcPropGetHandle(src, LC_PROP_ENT_LAYER), LC_PROP_LAYER_COLOR);
    // An empty layer colour is written as a single space.
    lcPropPutStr(m_h, LC_PROP_ENT_COLOR, colour.isEmpty() ? QStringLiteral(" ") : colour);
}

// ---- Extended data ----

bool cEnt::HasXData(const QString& key) const {
    // The extended data is parsed from the property text on every call. Setting and removing
    // rewrite the whole text.
    return m_h && cXData(lcPropGetStr(m_h, LC_PROP_ENT_XDATA)).Has(key);
}

QString cEnt::GetXData(const QString& key) const {
    return m_h ? cXData(lcPropGetStr(m_h, LC_PROP_ENT_XDATA)).Get(key) : QString();
}

void cEnt::SetXData(const QString& key, const QString& value) {
    if (!m_h) return;
    cXData data(lcPropGetStr(m_h, LC_PROP_ENT_XDATA));
    data.Set(key, value);
    lcPropPutStr(m_h, LC_PROP_ENT_XDATA, data.Text());
}

void cEnt::RemoveXData(const QString& key) {
    if (!m_h) return;
    cXData data(lcPropGetStr(m_h, LC_PROP_ENT_XDATA));
    data.Remove(key);
    lcPropPutStr(m_h, LC_PROP_ENT_XDATA, data.Text());
}

// ---- Shape comparison ----

namespace {
bool Near(double a, double b, double tol) {
    return std::abs(a - b) <= tol;
}

bool SizesAgree(const QList<double>& a, const QList<double>& b, double tol) {
    // Measures are paired index by index: with tol 0.01, 10.005 and 10.0 agree.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!Near(a[i], b[i], tol)) return false;
    return true;
}

/// True when theirs, shifted back by (dx, dy), lies on mine point by point; without a given
/// offset, the offset is the difference of the first points.
bool PointsAgree(const QList<cEntPoint>& mine, const QList<cEntPoint>& theirs, double& dx,
                 double& dy, double tol, bool offsetGiven) {
    double ox = dx, oy = dy;
    // Mine (0,0),(10,0) and theirs (5,5),(15,5) give offset (5,5), and both points then match.
    if (!offsetGiven && !mine.isEmpty()) {
        ox = theirs[0].x - mine[0].x;
        oy = theirs[0].y - mine[0].y;
    }
    for (qsizetype i = 0; i < mine.size(); ++i)
        if (!Near(theirs[i].x - ox, mine[i].x, tol) || !Near(theirs[i].y - oy, mine[i].y, tol))
            return false;
    // dx and dy are written only on a match, so a failed attempt leaves the caller's values.
    dx = ox;
    dy = oy;
    return true;
}
}  // namespace

ResultatForme cEnt::MatchShape(lcHandle other, double& dx, double& dy, double tol,
                               bool offsetGiven) const {
    const QList<double> mySizes = Sizes();
    // Sizes are checked before Ok, so a class that does not compare answers NonGere even with a
    // null handle.
    if (mySizes.isEmpty()) return ResultatForme::NonGere;
    if (!Ok()) return ResultatForme::AutreType;
    const auto theirs = CreateEntity(other);
    // Another entity that has no wrapper also answers AutreType.
    if (!theirs || theirs->TypeCode() != TypeCode()) return ResultatForme::AutreType;
    const QList<cEntPoint> myPoints = Points();
    QList<cEntPoint> theirPoints = theirs->Points();
    // Point counts are compared before sizes, so a count difference answers PointDifferent first.
    if (theirPoints.size() != myPoints.size()) return ResultatForme::PointDifferent;
    if (!SizesAgree(mySizes, theirs->Sizes(), tol)) return SizeMismatch();
    if (PointsAgree(myPoints, theirPoints, dx, dy, tol, offsetGiven))
        return ResultatForme::Identique;
    if (!MatchesReversed()) return ResultatForme::PointDifferent;
    // Only the copy of the other points is reversed, and the order is tried a second time.
    std::reverse(theirPoints.begin(), theirPoints.end());
    // The sizes already agree here, so failing in both orders answers OrdreDifferent.
    return PointsAgree(myPoints, theirPoints, dx, dy, tol, offsetGiven)
               ? ResultatForme::Identique
               : ResultatForme::OrdreDifferent;
}

ResultatForme cEnt::SameSize(lcHandle other, double tol) const {
    const QList<double> mySizes = Sizes();
    if (mySizes.isEmpty()) return ResultatForme::NonGere;
    if (!Ok()) return ResultatForme::AutreType;
    const auto theirs = CreateEntity(other);
    if (!theirs || theirs->TypeCode() != TypeCode()) return ResultatForme::AutreType;
    // Only the size measures are compared; points and offsets are not.
    return SizesAgree(mySizes, theirs->Sizes(), tol) ? ResultatForme::Identique : SizeMismatch();
}
