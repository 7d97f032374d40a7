// The arbitrary axis algorithm and the projection of 2D entities on the XY plane.
#include "platform/cadengine/dxf/DxfExtrusion.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace dxf {

namespace {

constexpr double kPi = std::numbers::pi;
/// Below this share of the unit, the extrusion's X and Y make the plane the drawing's own.
constexpr double kUpright = 1e-12;

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Length(const Vec3& v) {
    return std::hypot(v.x, v.y, v.z);
}

Vec3 Unit(const Vec3& v) {
    const double n = Length(v);
    return {v.x / n, v.y / n, v.z / n};
}

/// The plane's linear part seen from above: where the object axes' unit vectors land in XY.
struct Plan {
    double xx, xy, yx, yy;  // image of the object X axis (xx, xy), of its Y axis (yx, yy)

    explicit Plan(const ObjectAxes& a) : xx(a.x.x), xy(a.x.y), yx(a.y.x), yy(a.y.y) {}
    std::pair<double, double> map(double x, double y) const {
        return {x * xx + y * yx, x * xy + y * yy};
    }
    double det() const { return xx * yy - xy * yx; }
    /// Whether lengths and angles are kept (turned, perhaps turned over).
    bool conformal() const {
        return std::fabs(std::fabs(det()) - 1) < 1e-9 && std::fabs(xx * yx + xy * yy) < 1e-9;
    }
    /// The world direction of an object direction, radians.
    double angle(double a) const {
        const auto [x, y] = map(std::cos(a), std::sin(a));
        return std::atan2(y, x);
    }
};

void Place(Vec3& p, const ObjectAxes& axes) {
    p = axes.toWorld(p);
}

/// A circle (whole) or arc of an aslant plane, seen from above: an ellipse with the same ends.
Ellipse Aslant(const Vec3& centre, double r, bool whole, double a0, double a1,
               const ObjectAxes& axes) {
    const Plan plan(axes);
    // The projected circle c + u cos t + v sin t; its major axis at t0 where the length is
    // largest.
    const double ux = r * plan.xx, uy = r * plan.xy, vx = r * plan.yx, vy = r * plan.yy;
    double t0 = 0.5 * std::atan2(2 * (ux * vx + uy * vy), ux * ux + uy * uy - vx * vx - vy * vy);
    const auto at = [&](double t) {
        return std::pair(ux * std::cos(t) + vx * std::sin(t), uy * std::cos(t) + vy * std::sin(t));
    };
    const auto [mx, my] = at(t0);
    const auto [nx, ny] = at(t0 + kPi / 2);
    const double major = std::hypot(mx, my), minor = std::hypot(nx, ny);
    Ellipse e{axes.toWorld(centre), {mx, my, 0}, major > 0 ? minor / major : 0, 0, 2 * kPi};
    // The ellipse runs counter-clockwise seen from above; a plane turned over runs the other
    // way, so its arc's ends swap.
    const bool turned = plan.det() < 0;
    if (!whole) {
        e.t0 = turned ? t0 - a1 : a0 - t0;
        e.t1 = turned ? t0 - a0 : a1 - t0;
    }
    return e;
}

QString PlaceText(Text& t, const ObjectAxes& axes) {
    const Plan plan(axes);
    Place(t.p, axes);
    if (!std::isnan(t.align.y)) Place(t.align, axes);
    // The text is kept upright: its up direction is carried, the base line follows.
    const auto [ux, uy] = plan.map(-std::sin(t.angle), std::cos(t.angle));
    t.angle = std::atan2(uy, ux) - kPi / 2;
    return plan.conformal() && plan.det() > 0 ? QString() : QStringLiteral("texte hors plan");
}

QString PlaceVertices(QList<Vertex>& vertices, double elevation, const ObjectAxes& axes) {
    const Plan plan(axes);
    bool bulged = false;
    for (Vertex& v : vertices) {
        Vec3 p{v.x, v.y, elevation};
        Place(p, axes);
        v.x = p.x, v.y = p.y, v.z = p.z;
        if (plan.det() < 0) v.bulge = -v.bulge;
        bulged = bulged || v.bulge != 0;
    }
    return bulged && !plan.conformal() ? QStringLiteral("arc de polyligne hors plan") : QString();
}

struct Placer {
    const ObjectAxes& axes;

    QString operator()(Polyline& p) const {
        if (p.is3d) return {};
        const QString said = PlaceVertices(p.vertices, p.elevation, axes);
        const bool level = std::fabs(axes.z.x) < kUpright && std::fabs(axes.z.y) < kUpright;
        if (level && !p.vertices.isEmpty())
            p.elevation = p.vertices.front().z;
        else
            p.is3d = true;  // a plane aslant: each vertex at its own height
        return said;
    }
    QString operator()(Text& t) const { return PlaceText(t, axes); }
    QString operator()(AttDef& a) const { return PlaceText(a.t, axes); }
    QString operator()(Insert& i) const {
        const Plan plan(axes);
        Place(i.p, axes);
        const auto [xx, xy] = plan.map(std::cos(i.angle), std::sin(i.angle));
        const auto [yx, yy] = plan.map(-std::sin(i.angle), std::cos(i.angle));
        i.angle = std::atan2(xy, xx);
        i.sx *= std::hypot(xx, xy);
        i.sy *= std::hypot(yx, yy);
        if (plan.det() < 0) {
            // Turned over: a half turn and a mirrored X give the same picture.
            i.angle += kPi;
            i.sx = -i.sx;
            i.colStep = -i.colStep;
        }
        return plan.conformal() ? QString() : QStringLiteral("bloc hors plan");
    }
    QString operator()(Hatch& h) const {
        const Plan plan(axes);
        QString said;
        for (HatchLoop& loop : h.loops)
            if (const QString s = PlaceVertices(loop, 0, axes); !s.isEmpty()) said = s;
        for (PatternLine& l : h.lines) {
            std::tie(l.x, l.y) = plan.map(l.x, l.y);
            std::tie(l.dx, l.dy) = plan.map(l.dx, l.dy);
            l.angle = plan.angle(l.angle);
        }
        h.angle = plan.angle(h.angle);
        return plan.conformal() ? said : QStringLiteral("motif de hachure hors plan");
    }
    QString operator()(Face& f) const {
        if (!f.solid) return {};  // a 3D face is in world co-ordinates
        for (Vec3& p : f.p) Place(p, axes);
        return {};
    }
    template <typename Other>
    QString operator()(Other&) const {
        return {};  // circles and arcs are placed apart; the rest is in world co-ordinates
    }
};

/// A circle or arc: turned with its plane, or an ellipse when the plane is aslant.
QString PlaceRound(Geometry& g, Vec3 centre, double r, bool whole, double a0, double a1,
                   const ObjectAxes& axes) {
    const Plan plan(axes);
    if (!plan.conformal()) {
        const Ellipse e = Aslant(centre, r, whole, a0, a1, axes);
        const bool edgeOn = !(e.ratio > 1e-9);
        g = e;
        return edgeOn ? QStringLiteral("cercle vu par la tranche") : QString();
    }
    Place(centre, axes);
    if (whole) {
        g = Circle{centre, r};
        return {};
    }
    double b0 = plan.angle(a0), b1 = plan.angle(a1);
    if (plan.det() < 0) std::swap(b0, b1);
    g = Arc{centre, r, b0, b1};
    return {};
}

}  // namespace

Vec3 ObjectAxes::toWorld(const Vec3& p) const {
    return {p.x * x.x + p.y * y.x + p.z * z.x, p.x * x.y + p.y * y.y + p.z * z.y,
            p.x * x.z + p.y * y.z + p.z * z.z};
}

bool ObjectAxes::drawingPlane() const {
    return z.z > 0 && std::fabs(z.x) < kUpright && std::fabs(z.y) < kUpright;
}

std::optional<ObjectAxes> AxesOf(const Vec3& extrusion) {
    const double n = Length(extrusion);
    if (!std::isfinite(n) || n == 0) return std::nullopt;
    ObjectAxes a;
    a.z = Unit(extrusion);
    constexpr double kNearPole = 1.0 / 64;
    const Vec3 pole = std::fabs(a.z.x) < kNearPole && std::fabs(a.z.y) < kNearPole ? Vec3{0, 1, 0}
                                                                                   : Vec3{0, 0, 1};
    a.x = Unit(Cross(pole, a.z));
    a.y = Unit(Cross(a.z, a.x));
    return a;
}

QString PlaceFlat(Geometry& geometry, const ObjectAxes& axes) {
    if (const auto* c = std::get_if<Circle>(&geometry))
        return PlaceRound(geometry, c->c, c->r, true, 0, 0, axes);
    if (const auto* a = std::get_if<Arc>(&geometry))
        return PlaceRound(geometry, a->c, a->r, false, a->a0, a->a1, axes);
    return std::visit(Placer{axes}, geometry);
}

QString PlaceFlat(Text& text, const ObjectAxes& axes) {
    return PlaceText(text, axes);
}

}  // namespace dxf
