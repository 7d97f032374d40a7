// Catenary through two attachments, its sag and lowest point, and the fit of its parameter to
// a surveyed point of the conductor.
#include "Chainette.h"

#include <algorithm>
#include <cmath>

namespace {

/// Bounds of the parameter the fit searches, relative to the span length: below, the sag
/// is hundreds of spans; above, the conductor is its chord to a micrometre.
constexpr double kCMinParPortee = 1e-3, kCMaxParPortee = 1e6;
/// Bisection steps on log(C): the bracket shrinks far below a millimetre of parameter.
constexpr int kEtapesAjustement = 100;

}  // namespace

double Chainette::Y(double x) const {
    // cosh(u) − 1 = 2·sinh²(u/2) keeps its precision for large C.
    const double s = std::sinh((x - x0) / (2 * C));
    return y0 + 2 * C * s * s;
}

double Chainette::Pente(double x) const {
    return std::sinh((x - x0) / C);
}

double Chainette::XDePente(double s) const {
    return x0 + C * std::asinh(s);
}

Chainette ChainetteEntre(QPointF a, QPointF b, double c) {
    // y(b) − y(a) = 2C·sinh((xa + xb − 2x0)/(2C))·sinh((xb − xa)/(2C)) gives x0 at once.
    const double h = b.y() - a.y(), half = (b.x() - a.x()) / 2, mid = (a.x() + b.x()) / 2;
    Chainette k;
    k.C = c;
    k.x0 = mid - c * std::asinh(h / (2 * c * std::sinh(half / c)));
    k.y0 = 0;
    k.y0 = a.y() - k.Y(a.x());
    return k;
}

double Fleche(const Chainette& k, QPointF a, QPointF b) {
    return (a.y() + b.y()) / 2 - k.Y((a.x() + b.x()) / 2);
}

double XPointBas(const Chainette& k, QPointF a, QPointF b) {
    if (k.x0 > a.x() && k.x0 < b.x()) return k.x0;
    return a.y() <= b.y() ? a.x() : b.x();
}

std::optional<double> AjusteParametre(QPointF a, QPointF b, QPointF p) {
    const double length = b.x() - a.x();
    if (!(p.x() > a.x() && p.x() < b.x())) return std::nullopt;
    // The conductor rises towards its chord as C grows: one parameter puts it through p.
    const auto above = [&](double c) { return ChainetteEntre(a, b, c).Y(p.x()) > p.y(); };
    double lo = std::log(kCMinParPortee * length), hi = std::log(kCMaxParPortee * length);
    if (above(std::exp(lo)) || !above(std::exp(hi))) return std::nullopt;
    for (int i = 0; i < kEtapesAjustement; ++i) {
        const double m = (lo + hi) / 2;
        (above(std::exp(m)) ? hi : lo) = m;
    }
    return std::exp((lo + hi) / 2);
}
