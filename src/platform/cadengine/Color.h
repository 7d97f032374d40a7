// Colours of layers and entities as the engine keeps them: by layer, by block, a palette
// index, an RGB triple or a colour name, with their text form and their RGB integer value
// (blue * 65536 + green * 256 + red).
#pragma once

#include <QString>

#include <cstdint>

namespace lc {

struct ColorSpec {
    enum Mode : std::uint8_t { ByLayer, ByBlock, Index, Rgb, Named };
    Mode mode = ByLayer;
    std::uint8_t name = 0;   ///< index into the colour names for Named
    std::int32_t value = 0;  ///< palette index for Index and Named, RGB integer for Rgb

    /// Reads a colour text; false when it is none.
    static bool parse(const QString& text, ColorSpec& out);
    QString text() const;
    /// RGB integer; -1 for ByLayer and ByBlock.
    int rgb() const;
    bool operator==(const ColorSpec&) const = default;
};

/// Palette entry as an RGB integer, -1 out of range.
int PaletteRgb(int index);
inline int MakeRgb(int r, int g, int b) {
    return b * 65536 + g * 256 + r;
}

}  // namespace lc
