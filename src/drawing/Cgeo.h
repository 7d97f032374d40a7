// Wrappers of the geometric entities: lines, polylines, curves, shapes, faces, hatches,
// triangulations and dimensions. Each accepts only an entity of its own type code.
#pragma once

#include "drawing/Cent.h"

/// A vertex of a polyline being made.
struct cPlineVertex {
    double x = 0, y = 0, z = 0;
    double bulge = 0;  ///< tan(sweep / 4) of the segment that starts here
    bool gap = false;  ///< vertex flag 5005
};

/// A new straight polyline in block with these vertices, taking the base properties of
/// baseFrom (CopyBaseFrom) when it is given; null when the engine refuses it.
lcHandle AddPolyline(lcHandle block, const QList<cPlineVertex>& vertices, bool closed,
                     lcHandle baseFrom = nullptr);

/// Remembers the vertex last reached by a walk of a polyline or a multiline.
class cVer {
public:
    lcHandle LastVertex() const { return m_ver; }

protected:
    mutable lcHandle m_ver = nullptr;
};

class cLine : public cEnt {
public:
    explicit cLine(lcHandle h = nullptr) : cEnt(h, LC_ENT_LINE) {}
    double Length() const override { return Float(LC_PROP_LINE_LEN); }
    /// An open two-vertex polyline in the line's block, with its base properties; the line
    /// is erased.
    lcHandle ToPolyline() override;
    bool GetExtents(double& xmin, double& ymin, double& xmax, double& ymax) const override {
        return EngineExtents(xmin, ymin, xmax, ymax);
    }

protected:
    std::span<const cPointProps> PointTable() const override;
    QList<double> Sizes() const override { return {Length()}; }
    bool MatchesReversed() const override { return true; }
    bool HasElevation() const override { return true; }
};

class cPline : public cEnt, public cVer {
public:
    explicit cPline(lcHandle h = nullptr) : cEnt(h, LC_ENT_POLYLINE) {}
    double Area() const override { return IsClosed() ? Float(LC_PROP_PLINE_AREA) : 0; }
    double Length() const override { return Float(LC_PROP_PLINE_LEN); }
    bool IsClosed() const override { return Ok() && lcPropGetBool(m_h, LC_PROP_PLINE_CLOSED); }
    /// Vertex 0 and every vertex whose flag 5005 is set are moved to, the others drawn to,
    /// over the polyline's simple form.
    void DrawPreview(QPainter& painter, const ToWindow& toWindow, double width,
                     const QColor& colour) const override;
    bool GetExtents(double& xmin, double& ymin, double& xmax, double& ymax) const override {
        return EngineExtents(xmin, ymin, xmax, ymax);
    }
    /// Vertex i (flag 5005 in extra) below the vertex count; when closed, index = count gives
    /// vertex 0 again.
    int GetPoint(int index, cEntPoint& p) const override;
    /// Writes vertex index (below the vertex count) and its flag.
    int SetPoint(int index, const cEntPoint& p) override;
    /// Replaces the engine polyline by a new one in the same block with the same vertices,
    /// bulges, flags, width, closing, base properties, key and extended data; the old one is
    /// erased with engine events off.
    cEnt* Rebuild() override;

    int VertexCount() const { return Ok() ? lcPropGetInt(m_h, LC_PROP_PLINE_NVERS) : 0; }
    /// Vertex index, remembered as the last vertex reached; null out of range.
    lcHandle GetVer(int index) const;

protected:
    QList<double> Sizes() const override { return {Length()}; }
    bool MatchesReversed() const override { return true; }
    bool HasElevation() const override { return true; }
};

class cMline : public cEnt, public cVer {
public:
    explicit cMline(lcHandle h = nullptr) : cEnt(h, LC_ENT_MLINE) {}
    bool IsClosed() const override { return Ok() && lcPropGetBool(m_h, LC_PROP_MLINE_CLOSED); }
    bool GetExtents(double& xmin, double& ymin, double& xmax, double& ymax) const override {
        return EngineExtents(xmin, ymin, xmax, ymax);
    }
    int GetPoint(int index, cEntPoint& p) const override;
    int SetPoint(int index, const cEntPoint& p) override;

    int VertexCount() const { return Ok() ? lcPropGetInt(m_h, LC_PROP_MLINE_NVERS) : 0; }
    lcHandle GetVer(int index) const;

protected:
    bool HasElevation() const override { return true; }
};

class cCercle : public cEnt {
public:
    explicit cCercle(lcHandle h = nullptr) : cEnt(h, LC_ENT_CIRCLE) {}
    double Area() const override { return Float(LC_PROP_CIRCLE_AREA); }
    /// A closed polyline of two half circles (bulge -1) from (cx - r, cy) to (cx + r, cy);
    /// the circle is erased.
    lcHandle ToPolyline() override;
    bool GetExtents(double& xmin, double& ymin, double& xmax, double& ymax) const override {
        return EngineExtents(xmin, ymin, xmax, ymax);
    }

protected:
    std::span<const cPointProps> PointTable() const override;
    QList<double> Sizes() const override { return {Float(LC_PROP_CIRCLE_R)}; }
};

class cArc : public cEnt {
public:
    explicit cArc(lcHandle h = nullptr) : cEnt(h, LC_ENT_ARC) {}
    double Area() const override { return Float(LC_PROP_ARC_AREA); }
    double Length() const override { return Float(LC_PROP_ARC_LEN); }
    /// A two-vertex polyline from the start to the end with the arc's bulge; the arc is erased.
    lcHandle ToPolyline() override;
    bool GetExtents(double& xmin, double& ymin, double& xmax, double& ymax) const override {
        return EngineExtents(xmin, ymin, xmax, ymax);
    }

protected:
    std::span<const cPointProps> PointTable() const override;
    QList<double> Sizes() const override {
        return {Float(LC_PROP_ARC_R), Length(), Float(LC_PROP_ARC_CHORD)};
    }
    ResultatForme SizeMismatch() const override { return ResultatForme::PointDifferent; }
};

class cEllipse : public cEnt {
public:
    explicit cEllipse(lcHandle h = nullptr) : cEnt(h, LC_ENT_ELLIPSE) {}
    double Area() const override { return Float(LC_PROP_ELLIPSE_AREA); }

protected:
    std::span<const cPointProps> PointTable() const override;
    QList<double> Sizes() const override {
        return {Float(LC_PROP_ELLIPSE_R1), Float(LC_PROP_ELLIPSE_R2), Float(LC_PROP_ELLIPSE_LEN)};
    }
};

class cPoint : public cEnt {
public:
    explicit cPoint(lcHandle h = nullptr) : cEnt(h, LC_ENT_POINT) {}

protected:
    std::span<const cPointProps> PointTable() const override;
    bool HasElevation() const override { return true; }
};

class cRect : public cEnt {
public:
    explicit cRect(lcHandle h = nullptr) : cEnt(h, LC_ENT_RECT) {}
    double Area() const override { return Float(LC_PROP_RECT_AREA); }
    double Length() const override { return Float(LC_PROP_RECT_LEN); }
    /// A closed polyline through the four rotated corners; the rectangle is erased.
    lcHandle ToPolyline() override;
    /// The box of the four rotated corners.
    bool GetExtents(double& xmin, double& ymin, double& xmax, double& ymax) const override;
    /// The corners, counter-clockwise from centre - (w, h) / 2 before rotation.
    QList<QPointF> Corners() const;

protected:
    std::span<const cPointProps> PointTable() const override;
};

class cXline : public cEnt {
public:
    explicit cXline(lcHandle h = nullptr) : cEnt(h, LC_ENT_XLINE) {}

protected:
    std::span<const cPointProps> PointTable() const override;
};

class cImageRef : public cEnt {
public:
    explicit cImageRef(lcHandle h = nullptr) : cEnt(h, LC_ENT_IMAGEREF) {}

protected:
    std::span<const cPointProps> PointTable() const override;
};

/// Up to four points of a leader (as many as it has).
class cLeader : public cEnt {
public:
    explicit cLeader(lcHandle h = nullptr) : cEnt(h, LC_ENT_LEADER) {}
    int GetPoint(int index, cEntPoint& p) const override;
    int SetPoint(int index, const cEntPoint& p) override;

protected:
    std::span<const cPointProps> PointTable() const override;
};

/// Four corners, each with the visibility flag of the edge that starts there in extra.
class cFace : public cEnt {
public:
    explicit cFace(lcHandle h = nullptr) : cEnt(h, LC_ENT_FACE) {}
    bool GetExtents(double& xmin, double& ymin, double& xmax, double& ymax) const override {
        return EngineExtents(xmin, ymin, xmax, ymax);
    }
    int GetPoint(int index, cEntPoint& p) const override;
    int SetPoint(int index, const cEntPoint& p) override;

protected:
    std::span<const cPointProps> PointTable() const override;
};

/// Points of a triangulation, reached by a walk that continues from the last point reached.
class cTin : public cEnt {
public:
    explicit cTin(lcHandle h = nullptr) : cEnt(h, LC_ENT_TIN) {}
    int GetPoint(int index, cEntPoint& p) const override;
    int SetPoint(int index, const cEntPoint& p) override;

private:
    lcHandle PointAt(int index) const;
    mutable lcHandle m_point = nullptr;
    mutable int m_index = -1;
};

/// Boundary points of every loop in turn; transforming makes a new hatch.
class cHatch : public cEnt {
public:
    explicit cHatch(lcHandle h = nullptr) : cEnt(h, LC_ENT_HATCH) {}
    int GetPoint(int index, cEntPoint& p) const override;
    /// Builds a hatch of the same pattern over the transformed loops in the same block, with
    /// the base properties and extended data of this one; this one is erased and the wrapper
    /// takes the new hatch.
    void TransformPoints(const PointFunction& f) override;
};

/// Vertex, leg points and arc point of an angular dimension (two lines and the arc point in
/// the two-line form).
class cDimAng : public cEnt {
public:
    explicit cDimAng(lcHandle h = nullptr) : cEnt(h, LC_ENT_DIMANG) {}

protected:
    std::span<const cPointProps> PointTable() const override;
};

/// Entity types the engine does not describe by properties: they keep the default behaviour.
using cECW = cPlainEnt<LC_ENT_ECW>;
using cBezier = cPlainEnt<LC_ENT_BEZIER>;
using cRoadPlan = cPlainEnt<LC_ENT_ROADPLAN>;
using cDimRot = cPlainEnt<LC_ENT_DIMROT>;
using cDimAli = cPlainEnt<LC_ENT_DIMALI>;
using cDimOrd = cPlainEnt<LC_ENT_DIMORD>;
using cDimRad = cPlainEnt<LC_ENT_DIMRAD>;
using cDimDia = cPlainEnt<LC_ENT_DIMDIA>;
