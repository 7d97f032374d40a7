// Drawer of angular dimensions: the arc through the arc point between the two legs, its
// extension lines and arrows, and the measure in grads (or the text that overrides it).
#include "platform/cadengine/render/DrawContext.h"

#include "platform/cadengine/Geom.h"

#include "app/Tools.h"

#include <cmath>
#include <optional>

namespace render {

namespace {

using lc::kPi;
/// Text height and arrow length as a share of the arc's radius.
constexpr double kTextShare = 0.12;

// Reads a point from two float properties of the handle, the first number as x and the second as
// y.
QPointF Pt(lcHandle h, int px, int py) {
    return {lcPropGetFloat(h, px), lcPropGetFloat(h, py)};
}

// Wraps an angle into [0, 2π). fmod keeps the sign of its input, so a negative remainder gets 2π
// added: -π/2 becomes 3π/2.
double Norm(double a) {
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

// Meets the infinite lines through a, b and c, d by cross products, where t is the position along
// a→b. Parallel or near-parallel lines (|den| < 1e-15) give nullopt, and so do zero-length
// segments.
std::optional<QPointF> Intersection(QPointF a, QPointF b, QPointF c, QPointF d) {
    const QPointF r = b - a, s = d - c;
    const double den = r.x() * s.y() - r.y() * s.x();
    if (std::fabs(den) < 1e-15) return std::nullopt;
    const double t = ((c.x() - a.x()) * s.y() - (c.y() - a.y()) * s.x()) / den;
    return a + r * t;
}

// Picks the end farther from the centre, and a on a tie, so the leg point is the far end of each
// line.
QPointF Farther(QPointF c, QPointF a, QPointF b) {
    return QLineF(c, a).length() >= QLineF(c, b).length() ? a : b;
}

// Fills a triangle whose tip is at tip and whose base lies size behind along -dir, with half-width
// size/6. dir should be unit length, and the callers pass unit tangents. It is mapped to device
// space before filling.
void Arrow(Pass& pass, const Frame& frame, QPointF tip, QPointF dir, double size,
           const QColor& color) {
    const QPointF n(-dir.y(), dir.x());
    QPainterPath head;
    head.addPolygon(frame.toDevice.map(
        QPolygonF{tip, tip - dir * size + n * size / 6, tip - dir * size - n * size / 6, tip}));
    pass.canvas.fill(head, color);
}

}  // namespace

void DrawDimAng(Pass& pass, const Frame& frame, lcHandle e, const Style& style) {
    QPointF c, p1, p2;
    // With lines set, the centre is where the two lines meet and nothing is drawn if they are
    // parallel. Otherwise the centre and the legs are read directly.
    if (lcPropGetBool(e, LC_PROP_DIMANG_LINES)) {
        const QPointF a = Pt(e, LC_PROP_DIMANG_X1, LC_PROP_DIMANG_Y1),
                      b = Pt(e, LC_PROP_DIMANG_X2, LC_PROP_DIMANG_Y2);
        const QPointF d = Pt(e, LC_PROP_DIMANG_X3, LC_PROP_DIMANG_Y3),
                      f = Pt(e, LC_PROP_DIMANG_X4, LC_PROP_DIMANG_Y4);
        const auto meet = Intersection(a, b, d, f);
        if (!meet) return;
        c = *meet;
        p1 = Farther(c, a, b);
        p2 = Farther(c, d, f);
    } else {
        c = Pt(e, LC_PROP_DIMANG_XCEN, LC_PROP_DIMANG_YCEN);
        p1 = Pt(e, LC_PROP_DIMANG_X1, LC_PROP_DIMANG_Y1);
        p2 = Pt(e, LC_PROP_DIMANG_X2, LC_PROP_DIMANG_Y2);
    }
    // Without an arc point, this uses the midpoint of p1 and p2. With c=(0,0), p1=(2,0) and
    // p2=(0,2) it gives (1,1), so the radius is √2.
    const QPointF arcPoint = lcPropGetBool(e, LC_PROP_DIMANG_HASARC)
                                 ? Pt(e, LC_PROP_DIMANG_XARC, LC_PROP_DIMANG_YARC)
                                 : c + (p1 - c) * 0.5 + (p2 - c) * 0.5;
    const double r = QLineF(c, arcPoint).length();
    // A zero radius (the arc point on the centre) draws nothing.
    if (r <= 0) return;
    double a1 = std::atan2(p1.y() - c.y(), p1.x() - c.x());
    double a2 = std::atan2(p2.y() - c.y(), p2.x() - c.x());
    // Chooses the side of the angle that holds the arc point, so the arc runs counterclockwise
    // from a1 to a2 through it. For a1=0, a2=π/2 and the arc point at π: π > π/2, so the two swap
    // and the sweep becomes 3π/2.
    if (Norm(std::atan2(arcPoint.y() - c.y(), arcPoint.x() - c.x()) - a1) > Norm(a2 - a1))
        std::swap(a1, a2);
    const double sweep = Norm(a2 - a1);

    QPolygonF arc;
    AppendArc(arc, c, r, a1, sweep, frame.scale);
    StrokeWorld(pass, frame, arc, style);
    // Draws each extension line along the ray at ang, from the distance of leg up to r. It is
    // skipped when that distance already equals r within a relative 1e-9.
    for (const auto& [leg, ang] : {std::pair{p1, a1}, std::pair{p2, a2}}) {
        const QPointF u(std::cos(ang), std::sin(ang));
        const double from = QLineF(c, leg).length();
        if (std::fabs(r - from) > 1e-9 * r)
            StrokeWorld(pass, frame, QPolygonF{c + u * from, c + u * r}, style);
    }
    // Arrows and text are 12% of the radius: r=10 gives 1.2.
    const double size = r * kTextShare;
    // The tangents point away from the arc at both ends, so each arrowhead's body lies on the arc
    // and its tip is at the arc's end.
    Arrow(pass, frame, c + QPointF(std::cos(a1), std::sin(a1)) * r,
          QPointF(std::sin(a1), -std::cos(a1)), size, style.color);
    Arrow(pass, frame, c + QPointF(std::cos(a2), std::sin(a2)) * r,
          QPointF(-std::sin(a2), std::cos(a2)), size, style.color);

    // The value is taken as radians and turned into grads: π/2 gives 100 gr.
    const QString measure =
        FormatNumber(2, false, lcPropGetFloat(e, LC_PROP_DIMANG_VALUE) * 200 / kPi) +
        QStringLiteral(" gr");
    QString text = lcPropGetStr(e, LC_PROP_DIMANG_TEXT);
    // An empty override shows the measure alone. Otherwise every "<>" in the override is replaced
    // by the measure.
    text = text.isEmpty() ? measure : text.replace(QStringLiteral("<>"), measure);
    // The text sits at the arc's middle angle, size/2 outside the arc, aligned centre-bottom.
    const double mid = a1 + sweep / 2;
    TextSpec s;
    s.text = text;
    s.height = size;
    s.align = LC_TA_CENBOT;
    s.x = c.x() + std::cos(mid) * (r + size / 2);
    s.y = c.y() + std::sin(mid) * (r + size / 2);
    // Tangent to the arc, turned so that it reads from left to right.
    s.angle = Norm(mid - kPi / 2);
    // Angles in (π/2, 3π/2] would read upside down, so they are turned by π. For mid=0 the angle
    // is 3π/2, which becomes π/2.
    if (s.angle > kPi / 2 && s.angle <= 3 * kPi / 2) s.angle -= kPi;
    PaintText(pass, frame, s, style.color);
}

}  // namespace render
