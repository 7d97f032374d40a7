// Engine colour texts and DXF colours both ways.
#include "platform/cadengine/dxf/DxfColor.h"

#include "platform/cadengine/lcApi.h"

#include <array>
#include <limits>

namespace dxf {
namespace {

/// An engine RGB integer (blue * 65536 + green * 256 + red) as 0xRRGGBB.
int ToRrggbb(int v) {
    // Swaps the low and high bytes and keeps the middle one, so an engine red of 255 (0x0000FF)
    // becomes 0xFF0000.
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}

/// The palette entry nearest to a colour.
int NearestAci(int rrggbb) {
    // Built once, on the first call; entry 0 stays 0 and is never compared, because the search
    // starts at 1.
    static const std::array<int, 256> palette = [] {
        std::array<int, 256> p{};
        for (int i = 1; i < 256; ++i) p[size_t(i)] = ToRrggbb(lcColorGetPalette(i));
        return p;
    }();
    const auto channel = [](int c, int shift) { return (c >> shift) & 0xFF; };
    int best = 7, bestDist = std::numeric_limits<int>::max();
    for (int i = 1; i < 256; ++i) {
        int dist = 0;
        for (int shift : {0, 8, 16}) {
            const int d = channel(palette[size_t(i)], shift) - channel(rrggbb, shift);
            dist += d * d;
        }
        // Squared RGB distance; strict less-than keeps the lowest index when two entries are
        // equally near.
        if (dist < bestDist) best = i, bestDist = dist;
    }
    return best;
}

}  // namespace

DxfColor ColorFromText(const QString& text) {
    const QString t = text.trimmed();
    // Empty text and ByLayer both give the defaults: ACI 256, no true colour, exact.
    if (t.isEmpty() || t.compare(u"ByLayer", Qt::CaseInsensitive) == 0) return {};
    if (t.compare(u"ByBlock", Qt::CaseInsensitive) == 0) return {0};
    bool ok = false;
    const int index = t.toInt(&ok);
    // Only the numbers 1..255 are read as indices; 0, 256 and others go on to the engine's own
    // colour parser.
    if (ok && index >= 1 && index <= 255) return {index};
    const int value = lcColorToVal(t);
    // Text the engine cannot read falls back to ByLayer and is marked as not coming back.
    if (value < 0) return {256, -1, false};
    const int rgb = ToRrggbb(value);
    // Only the "r,g,b" form is reproduced by ColorToText, so a "#rrggbb" or named colour is marked
    // not exact.
    return {NearestAci(rgb), rgb, t.contains(u',')};
}

QString ColorToText(int aci, int trueColor) {
    // A true colour wins over the index, e.g. 0x102030 gives "16,32,48".
    if (trueColor >= 0)
        return QStringLiteral("%1,%2,%3")
            .arg((trueColor >> 16) & 0xFF)
            .arg((trueColor >> 8) & 0xFF)
            .arg(trueColor & 0xFF);
    if (aci == 0) return QStringLiteral("ByBlock");
    if (aci >= 1 && aci <= 255) return QString::number(aci);
    return QStringLiteral("ByLayer");
}

}  // namespace dxf
