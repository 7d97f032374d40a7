// Bearings, straight lines, segments, circles, intersections and rotations.
#include "Geometrie.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;

// Equal within Compare's 0.00001 on both coordinates.
bool sameXY(double x, double y, gXY p) {
    return Compare(p.X, x) == 0 && Compare(p.Y, y) == 0;
}
}  // namespace

// 63.661978 turns atan's radians into grads; dy < 0 adds 200 and fmod maps negatives into 0 to
// 400. dx 1, dy -1: -50 + 200 gives 150. With dy 0 the result is 100 even when dx is 0.
double Bearing(double dx, double dy) {
    double g;
    if (dy == 0) {
        g = dx < 0 ? 300 : 100;
    } else {
        g = std::atan(dx / dy) * 63.661978;
        if (dy < 0) g += 200;
    }
    return std::fmod(g + 400, 400);
}

// Unlike Bearing, dy 0 with dx near 0 gives 0, not 100.
double BearingPrecise(double dx, double dy) {
    double a;
    if (dy == 0) {
        if (std::fabs(dx) < 1e-10) return 0;
        a = kPi / 2 * Sign(dx);
    } else {
        a = std::atan(dx / dy);
        if (dy < 0) a += kPi;
    }
    return std::fmod(a + 2 * kPi, 2 * kPi) * 200 / kPi;
}

int IntersectSegments(gXY a1, gXY a2, gXY b1, gXY b2, double& x, double& y) {
    const bool aVertical = a1.X == a2.X, bVertical = b1.X == b2.X;
    const bool aHorizontal = a1.Y == a2.Y, bHorizontal = b1.Y == b2.Y;
    if ((aVertical && bVertical) || (aHorizontal && bHorizontal)) return kBothParallelToAxis;
    const auto slope = [](gXY p, gXY q) { return (q.Y - p.Y) / (q.X - p.X); };
    if (aVertical) {
        x = a1.X;
        y = b1.Y + slope(b1, b2) * (a1.X - b1.X);
    } else if (aHorizontal) {
        y = a1.Y;
        x = b1.X + (b2.X - b1.X) / (b2.Y - b1.Y) * (a1.Y - b1.Y);
    } else if (bVertical) {
        x = b1.X;
        y = a1.Y + slope(a1, a2) * (b1.X - a1.X);
    } else if (bHorizontal) {
        y = b1.Y;
        x = a1.X + (a2.X - a1.X) / (a2.Y - a1.Y) * (b1.Y - a1.Y);
    } else {
        const double ma = slope(a1, a2), mb = slope(b1, b2);
        const double ba = a1.Y - ma * a1.X, bb = b1.Y - mb * b1.X;
        // 1e-20 keeps the division finite for equal slopes, so distinct parallel lines give a far
        // point and code 4. a (0,0)-(2,2), b (0,2)-(2,0): ba 0, bb 2, x 1, y 1, code 3.
        x = (bb - ba) / (ma - mb + 1e-20);
        y = ba + ma * x;
    }
    // Endpoint codes come first and test only the first segment: a crossing at a1 returns 1 even
    // outside b.
    if (sameXY(x, y, a1)) return kAtFirstPoint;
    if (sameXY(x, y, a2)) return kAtSecondPoint;
    if (Between(a1.X, a2.X, x) && Between(a1.Y, a2.Y, y) && Between(b1.X, b2.X, x) &&
        Between(b1.Y, b2.Y, y))
        return kWithinBoth;
    return kOutside;
}

// A (0,0), B (0,1), P (1,0): the cross product is -1, so P, east of a northward line, gets +1.
double SignedDistanceToLine(gXY a, gXY b, gXY p) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length = Distance(dx, dy);
    if (length == 0) return Distance(p.X - b.X, p.Y - b.Y);
    // Cross product of AB and AP: negative when P lies on the right of A to B.
    return -(dx * (p.Y - a.Y) - dy * (p.X - a.X)) / length;
}

gXYZ Rotate(const gXYZ& point, int plane, double angle, double cx, double cy, double cz) {
    gXYZ turned = point;
    double *u, *v, cu, cv;
    switch (plane) {
        case 1:
            u = &turned.X, v = &turned.Y, cu = cx, cv = cy;
            break;
        case 2:
            u = &turned.X, v = &turned.Z, cu = cx, cv = cz;
            break;
        case 3:
            u = &turned.Y, v = &turned.Z, cu = cy, cv = cz;
            break;
        default:
            return turned;
    }
    // The third coordinate is untouched; plane 1, angle π/2, point (1,0,z) about the origin gives
    // (0,1,z).
    const double c = std::cos(angle), s = std::sin(angle);
    const double du = *u - cu, dv = *v - cv;
    *u = cu + c * du - s * dv;
    *v = cv + s * du + c * dv;
    return turned;
}

// ---------------------------------------------------------------------------------------

void gDroite::FromPoints(double x1, double y1, double z1, double x2, double y2, double z2) {
    x0 = x1, y0 = y1, z0 = z1;
    dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    // 1e-20 keeps m finite for a vertical line; s = -1 when dx ≤ 0 keeps SignedDistance positive
    // on the right of the direction.
    m = dy / (dx + 1e-20);
    b = y0 - m * x0;
    s = dx <= 0 ? -1 : 1;
}

double gDroite::Length() const {
    return Distance(dx, dy);
}

void gDroite::Offset(double d) {
    if (d == 0) return;
    const double length = Length();
    // (dy, -dx)/length is the right-hand unit normal: heading east, the origin moves d south; b
    // follows the kept m.
    x0 += d * dy / length;
    y0 -= d * dx / length;
    b = y0 - m * x0;
}

double gDroite::SignedDistance(double x, double y) const {
    return (m * x - y + b) / std::sqrt(m * m + 1) * s;
}

int gDroite::Intersect(const gDroite& other, double& x, double& y) const {
    return IntersectSegments({x0, y0}, {x0 + dx, y0 + dy}, {other.x0, other.y0},
                             {other.x0 + other.dx, other.y0 + other.dy}, x, y);
}

int gDroite::PerpendicularFoot(double x, double y, double& fx, double& fy) const {
    gDroite normal;
    // A horizontal line's normal gets the near-vertical slope -9e99; the foot and its code come
    // from IntersectSegments.
    normal.m = m == 0 ? -9e99 : -1 / m;
    normal.x0 = x, normal.y0 = y;
    normal.dx = 100, normal.dy = 100 * normal.m;
    normal.b = y - normal.m * x;
    normal.s = 1;
    return Intersect(normal, fx, fy);
}

bool gDroite::PointAlong(double along, double across, double& x, double& y) const {
    const double length = Length();
    if (length == 0) return false;
    // dx 3, dy 4, along 5, across 0 gives (x0+3, y0+4).
    x = x0 + along * dx / length + across * dy / length;
    y = y0 + along * dy / length - across * dx / length;
    return true;
}

// ---------------------------------------------------------------------------------------

double gUnSeg::Length() const {
    return Distance(End.X - Start.X, End.Y - Start.Y);
}

double gUnSeg::Project(double x, double y, double& fx, double& fy, double& signedDistance) const {
    gDroite line;
    line.FromPoints(Start.X, Start.Y, 0, End.X, End.Y, 0);
    signedDistance = line.SignedDistance(x, y);
    const double length = Length();
    // t is the foot's distance along the line. Start (0,0), End (4,0), P (2,3): foot (2,0), signed
    // distance -3, result 2; P (-1,1) gives -1.
    const double t =
        length == 0
            ? 0
            : ((x - Start.X) * (End.X - Start.X) + (y - Start.Y) * (End.Y - Start.Y)) / length;
    if (std::fabs(signedDistance) < 1e-10 || length == 0) {
        fx = x, fy = y;
    } else {
        fx = Start.X + t * (End.X - Start.X) / length;
        fy = Start.Y + t * (End.Y - Start.Y) / length;
    }
    const double along = Distance(fx - Start.X, fy - Start.Y);
    const bool inside = Between(Start.X, End.X, fx) && Between(Start.Y, End.Y, fy);
    // The sign tells inside from outside; beyond End the magnitude still runs from Start.
    return inside ? along : -along;
}

// ---------------------------------------------------------------------------------------

int IntersectLineCircle(const gCircle& circle, const gDroite& line, gXY& p1, gXY& p2) {
    const double m = line.m;
    // c is the line's height above the centre at the centre's X, d the discriminant of y = m·x + b
    // in the circle; p1 takes +√d, so its X is not below p2's. Centre (0,0), R 5, line y = 0:
    // (5,0), (-5,0).
    const double c = (line.y0 - circle.Y) - m * (line.x0 - circle.X);
    const double d = (m * m + 1) * circle.R * circle.R - c * c;
    if (d < 0) return 0;
    p1.X = circle.X + (std::sqrt(d) - m * c) / (m * m + 1);
    p1.Y = m * p1.X + line.b;
    if (d == 0) {
        p2 = p1;
        return 1;
    }
    p2.X = circle.X + (-m * c - std::sqrt(d)) / (m * m + 1);
    p2.Y = m * p2.X + line.b;
    return 2;
}

int IntersectCircles(const gCircle& c1, const gCircle& c2, gXY& p1, gXY& p2) {
    const double ex = c2.X - c1.X, ey = c2.Y - c1.Y;
    const double d = Distance(ex, ey);
    // Concentric circles give 0, even identical ones.
    if (d == 0 || d > c1.R + c2.R || d < std::fabs(c1.R - c2.R)) return 0;
    // a runs from c1's centre to the chord's midpoint, h is half the chord; c1 (0,0) R 5, c2 (8,0)
    // R 5: a 4, h 3, p1 (4,-3), p2 (4,3), equal X keeping this order.
    const double a = (d * d + c1.R * c1.R - c2.R * c2.R) / (2 * d);
    const double hh = c1.R * c1.R - a * a;
    const double h = hh > 0 ? std::sqrt(hh) : 0;
    const double mx = c1.X + a * ex / d, my = c1.Y + a * ey / d;
    gXY first{mx + h * ey / d, my - h * ex / d};
    gXY second{mx - h * ey / d, my + h * ex / d};
    if (second.X > first.X) std::swap(first, second);
    p1 = first, p2 = second;
    return h == 0 ? 1 : 2;
}
