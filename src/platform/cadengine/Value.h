// A property value as the numbered-property operations carry it, with the conversions
// between the five kinds (bool, int, float, string, object).
#pragma once

#include <QString>

#include <cmath>
#include <variant>

namespace lc {

class Object;
using Value = std::variant<std::monostate, bool, int, double, QString, Object*>;

inline bool ToDouble(const Value& v, double& out) {
    if (const double* d = std::get_if<double>(&v))
        out = *d;
    else if (const int* i = std::get_if<int>(&v))
        out = *i;
    else if (const bool* b = std::get_if<bool>(&v))
        out = *b ? 1 : 0;
    else
        return false;
    return std::isfinite(out);
}
inline bool ToInt(const Value& v, int& out) {
    if (const int* i = std::get_if<int>(&v))
        out = *i;
    else if (const bool* b = std::get_if<bool>(&v))
        out = *b ? 1 : 0;
    else if (const double* d = std::get_if<double>(&v)) {
        if (!std::isfinite(*d) || std::fabs(*d) > 2147483647.0) return false;
        out = int(std::lround(*d));
    } else
        return false;
    return true;
}
inline bool ToBool(const Value& v, bool& out) {
    int i = 0;
    if (!ToInt(v, i)) return false;
    out = i != 0;
    return true;
}

}  // namespace lc
