// Parsing of typed points.
#include "platform/cadengine/window/CoordInput.h"

#include <QStringList>

#include <cmath>
#include <numbers>

namespace lcw {

namespace {

std::optional<double> Number(const QString& s) {
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional(d) : std::nullopt;
}

// Requires exactly two fields: "3,4" passes, while "3,4,5" and "3" do not.
std::optional<QPointF> Pair(const QString& text, QChar sep) {
    const QStringList parts = text.split(sep);
    if (parts.size() != 2) return std::nullopt;
    const auto a = Number(parts[0]), b = Number(parts[1]);
    if (!a || !b) return std::nullopt;
    return QPointF(*a, *b);
}

}  // namespace

// The relative forms add to last. From (10,10), "@3,4" gives (13,14), and "@10<100" turns 100
// grads into π/2 and gives (10,20). "@10<" fails.
std::optional<QPointF> ParsePoint(const QString& input, QPointF last) {
    const QString text = input.trimmed();
    if (!text.startsWith(u'@')) return Pair(text, u',');
    const QString rest = text.mid(1);
    if (rest.contains(u'<')) {
        const auto polar = Pair(rest, u'<');
        if (!polar) return std::nullopt;
        const double a = polar->y() * std::numbers::pi / 200;
        return last + QPointF(std::cos(a), std::sin(a)) * polar->x();
    }
    const auto d = Pair(rest, u',');
    return d ? std::optional(last + *d) : std::nullopt;
}

}  // namespace lcw
