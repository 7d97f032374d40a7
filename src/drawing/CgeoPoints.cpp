// Characteristic points of the geometric entities that keep them in fixed properties.
#include "drawing/Cgeo.h"

#include <array>

namespace {
// Each row gives the x, y and z property ids of one characteristic point, and a row's position is
// the point index. Lines have the 0 end first and the 1 end second.
constexpr std::array<cPointProps, 2> kLine{{{LC_PROP_LINE_X0, LC_PROP_LINE_Y0, LC_PROP_LINE_Z0},
                                            {LC_PROP_LINE_X1, LC_PROP_LINE_Y1, LC_PROP_LINE_Z1}}};
// Circle, arc, ellipse, rectangle, xline, image and leader rows hold 0 in the z slot. Line, point,
// face and dimension rows name a z property there.
constexpr std::array<cPointProps, 1> kCircle{{{LC_PROP_CIRCLE_X, LC_PROP_CIRCLE_Y, 0}}};
// Arc point 1 is the start and point 2 is the end, after the point read from LC_PROP_ARC_X/Y.
constexpr std::array<cPointProps, 3> kArc{{{LC_PROP_ARC_X, LC_PROP_ARC_Y, 0},
                                           {LC_PROP_ARC_XSTART, LC_PROP_ARC_YSTART, 0},
                                           {LC_PROP_ARC_XEND, LC_PROP_ARC_YEND, 0}}};
constexpr std::array<cPointProps, 3> kEllipse{{{LC_PROP_ELLIPSE_X, LC_PROP_ELLIPSE_Y, 0},
                                               {LC_PROP_ELLIPSE_XR1, LC_PROP_ELLIPSE_YR1, 0},
                                               {LC_PROP_ELLIPSE_XR2, LC_PROP_ELLIPSE_YR2, 0}}};
// A point takes its z from the general LC_PROP_ENT_Z, not from a point property of its own.
constexpr std::array<cPointProps, 1> kPoint{{{LC_PROP_POINT_X, LC_PROP_POINT_Y, LC_PROP_ENT_Z}}};
constexpr std::array<cPointProps, 1> kRect{{{LC_PROP_RECT_X, LC_PROP_RECT_Y, 0}}};
constexpr std::array<cPointProps, 1> kXline{{{LC_PROP_XLINE_X, LC_PROP_XLINE_Y, 0}}};
constexpr std::array<cPointProps, 2> kImageRef{
    {{LC_PROP_IMGREF_X0, LC_PROP_IMGREF_Y0, 0}, {LC_PROP_IMGREF_X1, LC_PROP_IMGREF_Y1, 0}}};
constexpr std::array<cPointProps, 4> kLeader{{{LC_PROP_LEADER_X0, LC_PROP_LEADER_Y0, 0},
                                              {LC_PROP_LEADER_X1, LC_PROP_LEADER_Y1, 0},
                                              {LC_PROP_LEADER_X2, LC_PROP_LEADER_Y2, 0},
                                              {LC_PROP_LEADER_X3, LC_PROP_LEADER_Y3, 0}}};
constexpr std::array<cPointProps, 4> kFace{{{LC_PROP_FACE_X0, LC_PROP_FACE_Y0, LC_PROP_FACE_Z0},
                                            {LC_PROP_FACE_X1, LC_PROP_FACE_Y1, LC_PROP_FACE_Z1},
                                            {LC_PROP_FACE_X2, LC_PROP_FACE_Y2, LC_PROP_FACE_Z2},
                                            {LC_PROP_FACE_X3, LC_PROP_FACE_Y3, LC_PROP_FACE_Z3}}};
// Parallel to kFace: entry i holds the visibility of the edge that starts at corner i.
constexpr std::array<int, 4> kFaceEdges{LC_PROP_FACE_EDGE0, LC_PROP_FACE_EDGE1, LC_PROP_FACE_EDGE2,
                                        LC_PROP_FACE_EDGE3};

// Angular dimension: three-point form (vertex, two leg points) or two-line form (two points
// of each line), each followed by the arc point when the dimension has one.
constexpr cPointProps kDimVertex{LC_PROP_DIMANG_XCEN, LC_PROP_DIMANG_YCEN, LC_PROP_DIMANG_ZCEN};
constexpr cPointProps kDim1{LC_PROP_DIMANG_X1, LC_PROP_DIMANG_Y1, LC_PROP_DIMANG_Z1};
constexpr cPointProps kDim2{LC_PROP_DIMANG_X2, LC_PROP_DIMANG_Y2, LC_PROP_DIMANG_Z2};
constexpr cPointProps kDim3{LC_PROP_DIMANG_X3, LC_PROP_DIMANG_Y3, LC_PROP_DIMANG_Z3};
constexpr cPointProps kDim4{LC_PROP_DIMANG_X4, LC_PROP_DIMANG_Y4, LC_PROP_DIMANG_Z4};
constexpr cPointProps kDimArc{LC_PROP_DIMANG_XARC, LC_PROP_DIMANG_YARC, LC_PROP_DIMANG_ZARC};
// The arc point comes last in both forms, so dropping the final row removes it and nothing else.
constexpr std::array<cPointProps, 4> kDimThreePoints{{kDimVertex, kDim1, kDim2, kDimArc}};
constexpr std::array<cPointProps, 5> kDimTwoLines{{kDim1, kDim2, kDim3, kDim4, kDimArc}};
}  // namespace

std::span<const cPointProps> cLine::PointTable() const {
    return kLine;
}
std::span<const cPointProps> cCercle::PointTable() const {
    return kCircle;
}
std::span<const cPointProps> cArc::PointTable() const {
    return kArc;
}
std::span<const cPointProps> cEllipse::PointTable() const {
    return kEllipse;
}
std::span<const cPointProps> cPoint::PointTable() const {
    return kPoint;
}
std::span<const cPointProps> cRect::PointTable() const {
    return kRect;
}
std::span<const cPointProps> cXline::PointTable() const {
    return kXline;
}
std::span<const cPointProps> cImageRef::PointTable() const {
    return kImageRef;
}
std::span<const cPointProps> cLeader::PointTable() const {
    return kLeader;
}
std::span<const cPointProps> cFace::PointTable() const {
    return kFace;
}

std::span<const cPointProps> cDimAng::PointTable() const {
    // A wrapper that is not Ok has no points.
    if (!Ok()) return {};
    const bool lines = lcPropGetBool(m_h, LC_PROP_DIMANG_LINES);
    const bool arc = lcPropGetBool(m_h, LC_PROP_DIMANG_HASARC);
    const std::span<const cPointProps> all =
        lines ? std::span<const cPointProps>(kDimTwoLines) : kDimThreePoints;
    // In the two-line form without an arc, 5 - 1 leaves kDim1 to kDim4. In the three-point form
    // with an arc, all 4 rows are kept.
    return all.first(all.size() - (arc ? 0 : 1));
}

int cLeader::GetPoint(int index, cEntPoint& p) const {
    // The engine's point count caps the table's four rows. With LC_PROP_LEADER_NPOINTS at 2, index
    // 2 fails even though a row exists for it. Lower bounds are left to cEnt::GetPoint.
    if (!Ok() || index >= lcPropGetInt(m_h, LC_PROP_LEADER_NPOINTS)) return -1;
    return cEnt::GetPoint(index, p);
}

int cLeader::SetPoint(int index, const cEntPoint& p) {
    // The same cap applies to writes, so a point the leader lacks is never created this way.
    if (!Ok() || index >= lcPropGetInt(m_h, LC_PROP_LEADER_NPOINTS)) return -1;
    return cEnt::SetPoint(index, p);
}

int cFace::GetPoint(int index, cEntPoint& p) const {
    const int next = cEnt::GetPoint(index, p);
    // The edge flag is read only after the base call succeeds. That success is the only guard on
    // the kFaceEdges index.
    if (next != -1) p.extra = lcPropGetBool(m_h, kFaceEdges[size_t(index)]) ? 1 : 0;
    return next;
}

int cFace::SetPoint(int index, const cEntPoint& p) {
    const int next = cEnt::SetPoint(index, p);
    // The flag is written after the coordinates. A rejected point leaves both the corner and its
    // edge flag unchanged.
    if (next != -1) lcPropPutBool(m_h, kFaceEdges[size_t(index)], p.extra != 0);
    return next;
}
