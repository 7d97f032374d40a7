// The entity wrapper cEnt: one uniform set of operations (measures, characteristic points,
// transformations, conversion to polyline, comparison, extended data) over an engine entity
// handle. Wrappers never own the entity; only Erase removes it from the drawing.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <span>

class QPainter;

/// One characteristic point; extra is the vertex flag of polylines (or the edge flag of a
/// face corner) and 0 elsewhere.
struct cEntPoint {
    double x = 0, y = 0, z = 0;
    int extra = 0;
};

/// Results of cEnt::MatchShape and cEnt::SameSize.
enum class ResultatForme : int {
    Identique = 1,          ///< every point and size agrees
    AutreType = -1,         ///< the other entity is of another type
    PointDifferent = -2,    ///< a point differs (an arc: also its radius, length or chord)
    TailleDifferente = -3,  ///< a size differs
    OrdreDifferent = -4,    ///< the sizes agree but no order of the points does
    NonGere = -10,          ///< the class does not compare shapes
};

/// The engine float properties of one characteristic point; z is 0 when the point has none.
struct cPointProps {
    int x, y, z;
};

/// A point transformation: reads (x, y, z), writes the new point, answers whether it changed.
using PointFunction =
    std::function<bool(double x, double y, double z, double& nx, double& ny, double& nz)>;
/// Window co-ordinates of a drawing point, for previews drawn over a view.
using ToWindow = std::function<QPointF(double x, double y)>;

class cEnt {
public:
    /// A wrapper that accepts an entity of any type.
    explicit cEnt(lcHandle h = nullptr) : cEnt(h, 0) {}
    virtual ~cEnt() = default;

    /// Area enclosed by the entity; 0 for open or unmeasured entities.
    virtual double Area() const { return 0; }
    /// Length (perimeter for rectangles); 0 where it means nothing.
    virtual double Length() const { return 0; }
    virtual bool IsClosed() const { return false; }
    /// Erases the entity (erase true) or brings it back (false).
    bool Erase(bool erase = true);
    /// The entity as a polyline: lines, arcs, circles and rectangles replace themselves by a
    /// new polyline and answer it; every other entity answers its own handle.
    virtual lcHandle ToPolyline() { return m_h; }
    lcHandle EngineHandle() const { return m_h; }
    /// Sets (adds dz to) the elevation of every point: lines, polylines, multilines, points.
    virtual void SetZ(double z);
    virtual void ShiftZ(double dz);
    /// Draws the entity over a view with a solid pen (polylines).
    virtual void DrawPreview(QPainter&, const ToWindow&, double, const QColor&) const {}
    /// The extents box; false when unknown for this class.
    virtual bool GetExtents(double& xmin, double& ymin, double& xmax, double& ymax) const;
    /// Characteristic point number index: answers index + 1, or -1 past the last point.
    virtual int GetPoint(int index, cEntPoint& p) const;
    /// Writes characteristic point number index back: answers index + 1, or -1.
    virtual int SetPoint(int index, const cEntPoint& p);
    /// Passes every characteristic point through f and writes back those it changed.
    virtual void TransformPoints(const PointFunction& f);
    /// Makes the engine entity afresh where a class needs it; answers this wrapper.
    virtual cEnt* Rebuild() { return this; }
    /// Takes layer, colour, line type and weight of src, its free text and weight, and the
    /// colour text of its layer.
    virtual void CopyBaseFrom(lcHandle src);
    /// Compares the shape of other with this one, other shifted by (dx, dy) (computed from the
    /// first points and returned when offsetGiven is false).
    virtual ResultatForme MatchShape(lcHandle other, double& dx, double& dy, double tol,
                                     bool offsetGiven) const;
    /// Whether other has the same size within tol (a differing size: TailleDifferente, or
    /// PointDifferent for an arc).
    virtual ResultatForme SameSize(lcHandle other, double tol) const;

    /// Engine type code (LC_ENT_*), 0 for a null handle.
    int TypeCode() const;
    /// Extended data of the entity (property 3033), by key.
    bool HasXData(const QString& key) const;
    QString GetXData(const QString& key) const;
    void SetXData(const QString& key, const QString& value);
    void RemoveXData(const QString& key);

    /// Every characteristic point, in GetPoint order.
    QList<cEntPoint> Points() const;

protected:
    /// A wrapper of the class whose engine type is code (0: any type).
    cEnt(lcHandle h, int code) : m_h(h), m_code(code) {}
    /// True when the handle is set and the entity is of this class's type.
    bool Ok() const;
    /// Fixed characteristic points of the class, read and written by the default GetPoint
    /// and SetPoint.
    virtual std::span<const cPointProps> PointTable() const { return {}; }
    /// Size measures compared by MatchShape and SameSize; empty: comparison not supported.
    virtual QList<double> Sizes() const { return {}; }
    /// Answer of MatchShape and SameSize when a size differs.
    virtual ResultatForme SizeMismatch() const { return ResultatForme::TailleDifferente; }
    /// True for the classes whose points carry an elevation that SetZ and ShiftZ change.
    virtual bool HasElevation() const { return false; }
    /// True when the points may also match in reverse order (lines, polylines).
    virtual bool MatchesReversed() const { return false; }
    /// Rewrites the points of the entity: change receives each point and answers whether
    /// it changed; a point written back where SetPoint refuses (a repeated closing vertex)
    /// is skipped.
    void ChangePoints(const std::function<bool(cEntPoint&)>& change);
    /// Float property of the entity, 0 when the wrapper is not Ok().
    double Float(int prop) const;
    /// Reads the engine extents box (3041 to 3044).
    bool EngineExtents(double& xmin, double& ymin, double& xmax, double& ymax) const;
    /// The entity's block (3017) and the block's drawing.
    lcHandle Block() const;

    lcHandle m_h;

private:
    int m_code;
};

/// Wrapper of an entity type whose class adds nothing to cEnt but the type check.
template <int Code>
class cPlainEnt : public cEnt {
public:
    explicit cPlainEnt(lcHandle h = nullptr) : cEnt(h, Code) {}
};

/// A new wrapper of the class of the entity's type code; null for any other code.
std::unique_ptr<cEnt> CreateEntity(lcHandle h);
/// A new wrapper of the class of type code around h; null for a code of no class.
std::unique_ptr<cEnt> MakeWrapper(int code, lcHandle h);

/// Key of the extended-data entry that lists the members of a composite symbol group.
inline const QString kSymbolGroupKey = QStringLiteral("SCO");
