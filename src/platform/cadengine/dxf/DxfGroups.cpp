// A DXF file as its group list, checked before anything reads it.
#include "platform/cadengine/dxf/DxfGroups.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace dxf {
namespace {

// Only spaces and tabs go at the front; at the back, carriage returns go as well, so a value is
// read the same whatever line end it had.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

/// The number without its plus sign; a second sign after it stays, so the value is no number.
std::string_view WithoutPlus(std::string_view s) {
    // from_chars takes no plus sign, so one is dropped: "+5" becomes "5". "+-5" and "++5" keep the
    // plus and fail to parse, and a lone "+" (size 1) stays as it is.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

}  // namespace

// The whole trimmed value must be the number: "1.5x" fails because ptr stops short of the end, and
// "1e999" fails as out of range. from_chars also accepts "inf" and "nan", and the isfinite test
// rejects them.
std::optional<double> ToReal(std::string_view value) {
    value = WithoutPlus(Trim(value));
    double v = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), v);
    if (res.ec != std::errc() || res.ptr != value.data() + value.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Same whole-value rule as ToReal: "12.0" or "12 m" gives nothing, and a value beyond long long
// fails with result_out_of_range instead of saturating.
std::optional<long long> ToInt(std::string_view value) {
    value = WithoutPlus(Trim(value));
    long long v = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), v);
    if (res.ec != std::errc() || res.ptr != value.data() + value.size()) return std::nullopt;
    return v;
}

namespace {

/// The value without its leading blanks and plus sign.
std::string_view NumberStart(std::string_view s) {
    // Skips every blank from tab to carriage return, which is more than Trim does. Trailing text
    // is left in place, because the leading readers stop at the first character that is not part
    // of the number.
    while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r')))
        s.remove_prefix(1);
    return WithoutPlus(s);
}

}  // namespace

// Example: "  3,5 m" becomes "3.5 m", which reads as 3.5. Every comma becomes a point, so "1,2,3"
// reads as 1.2. A real out of range, or no number at all, gives 0.
double LeadingReal(std::string_view value) {
    value = NumberStart(value);
    std::string dotted;
    // The copy is made only when a comma is present; value then points into dotted, which lives
    // until the function returns.
    if (value.find(',') != std::string_view::npos) {
        dotted.assign(value);
        std::replace(dotted.begin(), dotted.end(), ',', '.');
        value = dotted;
    }
    double v = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), v);
    return res.ec == std::errc() && std::isfinite(v) ? v : 0;
}

long long LeadingInt(std::string_view value) {
    value = NumberStart(value);
    long long v = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), v);
    // An out-of-range result means digits were consumed, so value is not empty.
    // "-99999999999999999999" saturates to the minimum, and the same digits without the sign
    // saturate to the maximum.
    if (res.ec == std::errc::result_out_of_range)
        return value.front() == '-' ? std::numeric_limits<long long>::min()
                                    : std::numeric_limits<long long>::max();
    // "12abc" gives 12, while "abc" or an empty value gives 0.
    return res.ec == std::errc() ? v : 0;
}

// Codes outside both ranges, such as 290 or 1000, are in neither set.
bool IsRealCode(int code) {
    return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) ||
           (code >= 210 && code <= 239) || (code >= 460 && code <= 469) ||
           (code >= 1010 && code <= 1059);
}

bool IsIntCode(int code) {
    return (code >= 60 && code <= 99) || (code >= 160 && code <= 179) ||
           (code >= 270 && code <= 289) || (code >= 370 && code <= 389) ||
           (code >= 400 && code <= 409) || (code >= 420 && code <= 429) ||
           (code >= 440 && code <= 459) || (code >= 1060 && code <= 1071);
}

// Each Group's value is a view into bytes, so the byte array must outlive groups.
bool SplitGroups(const QByteArray& bytes, std::vector<Group>& groups, QString& error) {
    groups.clear();
    const std::string_view all(bytes.constData(), size_t(bytes.size()));
    // Only the first 18 bytes are compared; a shorter file simply does not match.
    if (all.substr(0, 18) == "AutoCAD Binary DXF") {
        error = QStringLiteral(
            "Les fichiers DXF binaires ne sont pas lus : enregistrez-le en DXF texte");
        return false;
    }
    // A rough guess of one group per 16 bytes, to limit reallocation; it does not bound the size.
    groups.reserve(all.size() / 16);
    size_t pos = 0;
    int line = 0;
    // Splits on LF and drops one CR, so LF and CRLF files read alike. A last line without LF is
    // still returned, and line counts from 1.
    const auto nextLine = [&](std::string_view& out) {
        if (pos >= all.size()) return false;
        size_t end = all.find('\n', pos);
        if (end == std::string_view::npos) end = all.size();
        out = all.substr(pos, end - pos);
        if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
        pos = end + 1;
        ++line;
        return true;
    };
    std::string_view codeLine, value;
    while (nextLine(codeLine)) {
        const std::string_view c = Trim(codeLine);
        // A blank code line at the very end stops the loop; the checks below then report an empty
        // file or a missing EOF.
        if (c.empty() && pos >= all.size()) break;  // blank last line
        const auto code = ToInt(c);
        // Anything that is not a whole integer from -5 to 1071 stops the read, with the line of
        // the code in the message.
        if (!code || *code < -5 || *code > 1071) {
            error = QStringLiteral("Fichier DXF illisible : code de groupe invalide ligne %1")
                        .arg(line);
            return false;
        }
        // Kept before the value line moves line on, so each group records the line of its code.
        const int codeLineNo = line;
        if (!nextLine(value)) {
            // line + 1 is the line where the value would have been.
            error = QStringLiteral("Fichier DXF tronqué : valeur absente ligne %1").arg(line + 1);
            return false;
        }
        groups.push_back({int(*code), value, codeLineNo});
        // Reading ends at the first EOF group and everything after it is ignored; the value is
        // trimmed, so "EOF " also ends the read.
        if (*code == 0 && Trim(value) == "EOF") return true;
    }
    // Reached without any group: the file was empty or held only a blank line.
    if (groups.empty()) {
        error = QStringLiteral("Le fichier est vide ou n'est pas un fichier DXF");
        return false;
    }
    // There were groups but no EOF group, so the file counts as cut short.
    error = QStringLiteral("Fichier DXF tronqué : la fin de fichier (EOF) manque");
    return false;
}

}  // namespace dxf
