// The drawing style of an entity resolved for painting: colour ("ByLayer", "ByBlock" through
// the references that hold it, colour 7 against the background), line weight and line type,
// with the caches of one rendering pass.
#pragma once

#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/render/RenderOptions.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace render {

/// A line type's dashes in drawing units: above 0 a dash, below 0 a gap, 0 a dot.
struct DashPattern {
    std::vector<double> items;
    double period = 0;
    bool continuous() const { return items.empty() || period <= 0; }
};

/// Reads a line type definition ("A,0.5,-0.25,0,-0.25"); empty or unreadable: continuous.
DashPattern ParseDashes(const QString& definition);

/// Line weight codes: -1 by layer, -2 by block, 0 or -3 the default thin line; above 0 in
/// hundredths of a millimetre.
inline constexpr int kWeightByLayer = -1;
inline constexpr int kWeightByBlock = -2;

/// What an entity drawn inside a block reference takes from it: its style for "ByBlock", and
/// its layer for an entity on layer "0".
struct Inherited {
    QColor color;
    int weight = 0;
    const DashPattern* dashes = nullptr;
    double ltscale = 1;
    lcHandle layer = nullptr;
};

/// The resolved style of one entity.
struct Style {
    QColor color;
    int weight = 0;                       ///< hundredths of a millimetre, 0 thin
    const DashPattern* dashes = nullptr;  ///< null: continuous
    double ltscale = 1;
    lcHandle layer = nullptr;  ///< the layer it is drawn on (a reference's, for layer "0")
};

class StyleResolver {
public:
    explicit StyleResolver(const RenderOptions& options);

    /// The colour that colour 7 and the drawing's foreground take on this background.
    QColor foreground() const { return m_foreground; }
    /// Whether the entity is drawn at all: shown, on a visible layer, and for a print on a
    /// printable layer and not a construction entity.
    bool drawn(lcHandle ent);
    Style resolve(lcHandle ent, const Inherited& byBlock);
    /// The style a reference hands to what it holds.
    static Inherited handDown(const Style& s) {
        return {s.color, s.weight, s.dashes, s.ltscale, s.layer};
    }
    /// The font family of a text style (null: "Arial").
    QString fontOf(lcHandle textStyle);

private:
    struct LayerStyle {
        QColor color;
        int weight = 0;
        const DashPattern* dashes = nullptr;
        bool printable = true;
        bool zero = false;  ///< layer "0": inside a reference, the reference's layer stands in
    };
    /// A colour text: by layer, by block, or a colour.
    struct ColorEntry {
        enum Kind { ByLayer, ByBlock, Fixed } kind = ByLayer;
        QColor color;
    };

    const ColorEntry& colorEntry(const QString& text);
    const LayerStyle& layer(lcHandle hLayer);
    /// A line type object: "ByLayer", "ByBlock" or its own dashes (null when continuous).
    struct LineTypeEntry {
        enum Kind { ByLayer, ByBlock, Own } kind = Own;
        const DashPattern* dashes = nullptr;
    };
    const LineTypeEntry& lineType(lcHandle hLineType);

    RenderOptions m_options;
    QColor m_foreground;
    QHash<QString, ColorEntry> m_colors;
    QHash<lcHandle, LayerStyle> m_layers;
    QHash<lcHandle, LineTypeEntry> m_lineTypes;
    std::vector<std::unique_ptr<DashPattern>> m_dashes;
    QHash<lcHandle, QString> m_fonts;
};

}  // namespace render
