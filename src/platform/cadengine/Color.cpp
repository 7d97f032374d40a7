// The 256-entry palette and the reading and writing of colour texts.
#include "platform/cadengine/Color.h"
#include "platform/cadengine/lcApi.h"

#include <QColor>
#include <QStringList>

#include <array>

namespace lc {
namespace {

// One typed colour name and the palette entry it selects.
struct NamedColor {
    const char* name;
    int index;
};

// Names a user may type, each standing for a palette entry.
constexpr NamedColor kNames[] = {
    {"red", 1},     {"yellow", 2},   {"green", 3},    {"cyan", 4},    {"blue", 5},
    {"magenta", 6}, {"white", 7},    {"gray", 8},     {"grey", 8},    {"ltgray", 9},
    {"ltgrey", 9},  {"dkgray", 251}, {"dkgrey", 251}, {"black", 250},
};

// Entries 0 to 9 are fixed colours, entries 10 to 249 come from HSV, and entries 250 to 255 are
// grays.
std::array<int, 256> BuildPalette() {
    std::array<int, 256> p{};
    p[0] = MakeRgb(0, 0, 0);
    p[1] = MakeRgb(255, 0, 0);
    p[2] = MakeRgb(255, 255, 0);
    p[3] = MakeRgb(0, 255, 0);
    p[4] = MakeRgb(0, 255, 255);
    p[5] = MakeRgb(0, 0, 255);
    p[6] = MakeRgb(255, 0, 255);
    p[7] = MakeRgb(255, 255, 255);
    p[8] = MakeRgb(128, 128, 128);
    p[9] = MakeRgb(192, 192, 192);
    // 10..249: 24 hues of 10 shades; even shades saturated, odd ones pale, darker by pairs.
    static constexpr int kValue[5] = {255, 204, 153, 127, 76};
    for (int i = 10; i < 250; ++i) {
        // The hue advances 15 degrees every ten entries. For i = 37, the hue is (27 / 10) * 15 =
        // 30, and shade 7 gives saturation 127 and value kValue[3] = 127.
        const int hue = ((i - 10) / 10) * 15;
        const int shade = (i - 10) % 10;
        const int sat = shade % 2 == 0 ? 255 : 127;
        p[size_t(i)] = lcColorFromQColor(QColor::fromHsv(hue, sat, kValue[shade / 2]));
    }
    static constexpr int kGrays[6] = {51, 91, 132, 173, 214, 255};
    for (int i = 0; i < 6; ++i) p[size_t(250 + i)] = MakeRgb(kGrays[i], kGrays[i], kGrays[i]);
    return p;
}

}  // namespace

int PaletteRgb(int index) {
    // Built once, on the first call.
    static const std::array<int, 256> palette = BuildPalette();
    // An out-of-range index gives -1, the same value that rgb() uses when there is no RGB.
    if (index < 0 || index > 255) return -1;
    return palette[size_t(index)];
}

// Tries the forms in a fixed order: ByLayer, ByBlock, a plain integer, an r,g,b triple, #RRGGBB,
// then a name. Keywords and names ignore case.
bool ColorSpec::parse(const QString& raw, ColorSpec& out) {
    const QString text = raw.trimmed();
    if (text.compare(QLatin1String("ByLayer"), Qt::CaseInsensitive) == 0) {
        out = ColorSpec{};
        return true;
    }
    if (text.compare(QLatin1String("ByBlock"), Qt::CaseInsensitive) == 0) {
        out = ColorSpec{ByBlock, 0, 0};
        return true;
    }
    bool ok = false;
    const int index = text.toInt(&ok);
    if (ok) {
        // A number outside 1..255, such as 0, is refused at once without trying the other forms.
        if (index < 1 || index > 255) return false;
        out = ColorSpec{Index, 0, index};
        return true;
    }
    // "255, 0, 0" splits into three parts, each trimmed, and gives MakeRgb(255, 0, 0) = 255.
    const QStringList parts = text.split(u',');
    if (parts.size() == 3) {
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            rgb[i] = parts[i].trimmed().toInt(&ok);
            if (!ok || rgb[i] < 0 || rgb[i] > 255) return false;
        }
        out = ColorSpec{Rgb, 0, MakeRgb(rgb[0], rgb[1], rgb[2])};
        return true;
    }
    if (text.startsWith(u'#') && text.size() == 7) {
        const QColor c = QColor::fromString(text);
        if (!c.isValid()) return false;
        out = ColorSpec{Rgb, 0, lcColorFromQColor(c)};
        return true;
    }
    // name keeps the position of the matched entry, so text() gives back the table's spelling.
    // "GREY" matches entry "grey", palette 8, and is written back as "grey".
    for (std::uint8_t i = 0; i < std::size(kNames); ++i)
        if (text.compare(QLatin1String(kNames[i].name), Qt::CaseInsensitive) == 0) {
            out = ColorSpec{Named, i, kNames[i].index};
            return true;
        }
    return false;
}

// The inverse of parse. An Rgb colour is always written as a decimal triple, so "#ff0000" comes
// back as "255,0,0".
QString ColorSpec::text() const {
    switch (mode) {
        case ByLayer:
            return QStringLiteral("ByLayer");
        case ByBlock:
            return QStringLiteral("ByBlock");
        case Index:
            return QString::number(value);
        case Named:
            return QLatin1String(kNames[name].name);
        case Rgb:
            // The low byte is red, so value 255 gives "255,0,0".
            return QStringLiteral("%1,%2,%3")
                .arg(value & 255)
                .arg((value >> 8) & 255)
                .arg((value >> 16) & 255);
    }
    // Reached only for a mode value outside the enum.
    return {};
}

int ColorSpec::rgb() const {
    switch (mode) {
        case Index:
        case Named:
            return PaletteRgb(value);
        case Rgb:
            return value;
        default:
            return -1;
    }
}

}  // namespace lc

QColor lcColorToQColor(int rgb) {
    // A negative value, such as the -1 that rgb() gives for ByLayer or ByBlock, gives an invalid
    // QColor.
    if (rgb < 0) return {};
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int lcColorFromQColor(const QColor& colour) {
    // The alpha channel is dropped.
    return lc::MakeRgb(colour.red(), colour.green(), colour.blue());
}
