// The change-of-state equation solved by Newton's method from below the root.
#include "EtatConducteur.h"

#include <array>
#include <cmath>

namespace {

// Both tables are indexed by the value of ClasseTension, so their order must stay BT, HTA, HTB1,
// HTB2.
constexpr std::array<const char*, 4> kNoms{"BT", "HTA", "HTB1", "HTB2"};
constexpr std::array<double, 4> kTemperaturesMax{40, 40, 65, 75};
/// Relative step below which the tension is found.
constexpr double kPrecision = 1e-12;
constexpr int kMaxIterations = 100;

}  // namespace

QString NomClasse(ClasseTension classe) {
    return QLatin1String(kNoms[size_t(classe)]);
}

std::optional<ClasseTension> LitClasse(const QString& text) {
    // Surrounding blanks are ignored, so " hta " gives HTA.
    for (size_t i = 0; i < kNoms.size(); ++i)
        if (text.trimmed().compare(QLatin1String(kNoms[i]), Qt::CaseInsensitive) == 0)
            return ClasseTension(i);
    return std::nullopt;
}

double TemperatureMaxReglementaire(ClasseTension classe) {
    return kTemperaturesMax[size_t(classe)];
}

double EtatReference::Tension(const Conducteur& c) const {
    // A positive explicit tension wins. Otherwise the tension is a percentage of the rupture
    // strength: for example, 20 % of 3000 daN gives 600 daN.
    return tension > 0 ? tension : pourcent / 100 * c.rupture;
}

double PorteeEquivalente(const std::vector<PorteeDeCanton>& spans) {
    double slack = 0, chord = 0;
    for (const PorteeDeCanton& s : spans) {
        const double b = std::hypot(s.longueur, s.denivele);
        // Spans with a zero or NaN chord are skipped. If every span is skipped, the result is 0.
        if (!(b > 0)) continue;
        slack += std::pow(s.longueur, 4) / b;
        chord += b;
    }
    // For example, two level spans of 100 m and 200 m give (10⁶ + 8·10⁶) / 300 = 30000, so the
    // ruling span is about 173.2 m.
    return chord > 0 ? std::sqrt(slack / chord) : 0;
}

std::optional<double> TensionA(const Conducteur& c, const EtatReference& ref, double a,
                               double theta) {
    const double h1 = ref.Tension(c), es = c.RaideurES(), w = c.Poids();
    if (!(h1 > 0) || !(es > 0) || !(w > 0) || !(a > 0) || !std::isfinite(theta)) return {};
    const double k = es * w * w * a * a / 24;
    // At the reference temperature, f(h1) is 0, so the root found is h1 itself.
    const double shift = es * c.dilatation * (theta - ref.temperature) - h1 + k / (h1 * h1);
    // f(h) = h + shift − k/h² rises and is concave: Newton from a point where f < 0 climbs
    // to the root without passing it.
    const auto f = [&](double h) { return h + shift - k / (h * h); };
    double h = h1;
    while (f(h) > 0) h /= 2;
    for (int i = 0; i < kMaxIterations; ++i) {
        // The divisor is f′(h) = 1 + 2k/h³.
        const double step = f(h) / (1 + 2 * k / (h * h * h));
        h -= step;
        // The loop stops once the step falls below 1e-12 of h. After 100 iterations, the last h is
        // returned regardless.
        if (std::fabs(step) <= kPrecision * h) break;
    }
    return h;
}

std::optional<double> ParametreA(const Conducteur& c, const EtatReference& ref, double a,
                                 double theta) {
    const std::optional<double> h = TensionA(c, ref, a, theta);
    if (!h) return {};
    // H / w gives the catenary parameter in metres.
    return *h / c.Poids();
}
