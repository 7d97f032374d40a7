// Resolution of colours, line weights and line types for painting.
#include "platform/cadengine/render/Style.h"

#include <cmath>

namespace render {

namespace {

// A colour text counts as explicit RGB when it holds a comma or starts with '#'.
bool IsExplicitRgb(const QString& text) {
    return text.contains(u',') || text.startsWith(u'#');
}

}  // namespace

DashPattern ParseDashes(const QString& definition) {
    DashPattern p;
    QString def = definition.trimmed();
    // Complex elements ("[...]") carry shapes or texts this renderer does not draw.
    for (qsizetype open = def.indexOf(u'['); open >= 0; open = def.indexOf(u'[')) {
        const qsizetype close = def.indexOf(u']', open);
        def.remove(open, close < 0 ? def.size() - open : close - open + 1);
    }
    for (const QString& field : def.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = field.trimmed().toDouble(&ok);
        if (!ok) continue;  // the alignment letter "A"
        p.items.push_back(v);
        // The period is the sum of the absolute lengths: "A,0.5,-0.25,0,-0.25" gives items 0.5,
        // -0.25, 0 and -0.25, and a period of 1.0.
        p.period += std::fabs(v);
    }
    bool hasDash = false;
    for (double v : p.items) hasDash = hasDash || v >= 0;
    // A pattern of gaps only, or one whose lengths are all zero, comes back empty and is therefore
    // continuous.
    if (!hasDash || p.period <= 0) return {};
    return p;
}

// The foreground is black on a background above half lightness and white otherwise, so palette
// white stays visible.
StyleResolver::StyleResolver(const RenderOptions& options)
    : m_options(options),
      m_foreground(options.background.lightnessF() > 0.5 ? Qt::black : Qt::white) {}

// Entries are keyed by the untrimmed text, so texts differing only in blanks are separate entries
// with the same result.
const StyleResolver::ColorEntry& StyleResolver::colorEntry(const QString& text) {
    if (auto it = m_colors.constFind(text); it != m_colors.constEnd()) return *it;
    ColorEntry e;
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("ByBlock"), Qt::CaseInsensitive) == 0) {
        e.kind = ColorEntry::ByBlock;
    } else if (t.isEmpty() || t.compare(QStringLiteral("ByLayer"), Qt::CaseInsensitive) == 0) {
        e.kind = ColorEntry::ByLayer;
    } else {
        e.kind = ColorEntry::Fixed;
        const int v = lcColorToVal(t);
        // Palette white (colour 7, by number or name) is the foreground: it flips with the
        // background. An explicit "r,g,b" white stays white.
        if (v < 0 || (v == 0xFFFFFF && !IsExplicitRgb(t)))
            e.color = m_foreground;
        else
            e.color = lcColorToQColor(v);
    }
    // insert returns the stored entry, so the reference handed back points into the cache and not
    // at the local copy.
    return *m_colors.insert(text, e);
}

const StyleResolver::LineTypeEntry& StyleResolver::lineType(lcHandle hLineType) {
    if (auto it = m_lineTypes.constFind(hLineType); it != m_lineTypes.constEnd()) return *it;
    LineTypeEntry e;
    const QString name = hLineType ? lcPropGetStr(hLineType, LC_PROP_OBJ_NAME) : QString();
    // A null handle counts as ByLayer.
    if (!hLineType || name.compare(QStringLiteral("ByLayer"), Qt::CaseInsensitive) == 0) {
        e.kind = LineTypeEntry::ByLayer;
    } else if (name.compare(QStringLiteral("ByBlock"), Qt::CaseInsensitive) == 0) {
        e.kind = LineTypeEntry::ByBlock;
    } else if (DashPattern d = ParseDashes(lcPropGetStr(hLineType, LC_PROP_LTYPE_DEFINITION));
               !d.continuous()) {
        // Patterns are held behind unique_ptr so the pointers kept in entries and styles keep
        // their address as the vector grows, for the lifetime of the resolver.
        m_dashes.push_back(std::make_unique<DashPattern>(std::move(d)));
        e.dashes = m_dashes.back().get();
    }
    return *m_lineTypes.insert(hLineType, e);
}

const StyleResolver::LayerStyle& StyleResolver::layer(lcHandle hLayer) {
    if (auto it = m_layers.constFind(hLayer); it != m_layers.constEnd()) return *it;
    LayerStyle s;
    const ColorEntry& c = colorEntry(lcPropGetStr(hLayer, LC_PROP_LAYER_COLOR));
    // A layer colour of ByLayer or ByBlock has nothing to refer to on a layer, so it draws in the
    // foreground colour.
    s.color = c.kind == ColorEntry::Fixed ? c.color : m_foreground;
    s.weight = std::max(0, lcPropGetInt(hLayer, LC_PROP_LAYER_LWEIGHT));
    s.dashes = lineType(lcPropGetHandle(hLayer, LC_PROP_LAYER_LINETYPE)).dashes;
    s.printable = !hLayer || lcPropGetBool(hLayer, LC_PROP_LAYER_PRINTABLE);
    // The name must be exactly "0"; the comparison is case-sensitive.
    s.zero = lcPropGetStr(hLayer, LC_PROP_OBJ_NAME) == u"0";
    return *m_layers.insert(hLayer, s);
}

// For a print, construction entities and entities on layers that are not printable are dropped as
// well; a null layer counts as printable.
bool StyleResolver::drawn(lcHandle ent) {
    if (!lcPropGetBool(ent, LC_PROP_ENT_VISIBLE)) return false;
    if (!m_options.printing) return true;
    if (lcPropGetBool(ent, LC_PROP_ENT_CONSTRUCT)) return false;
    return layer(lcPropGetHandle(ent, LC_PROP_ENT_LAYER)).printable;
}

Style StyleResolver::resolve(lcHandle ent, const Inherited& byBlock) {
    Style s;
    s.layer = lcPropGetHandle(ent, LC_PROP_ENT_LAYER);
    // An entity on layer "0" inside a reference takes the reference's layer, which then also
    // supplies the ByLayer colour, weight and line type. At top level byBlock.layer is null, so
    // the entity's own layer stands.
    if (byBlock.layer && layer(s.layer).zero) s.layer = byBlock.layer;
    const LayerStyle& ly = layer(s.layer);
    const ColorEntry& c = colorEntry(lcPropGetStr(ent, LC_PROP_ENT_COLOR));
    switch (c.kind) {
        case ColorEntry::ByLayer:
            s.color = ly.color;
            break;
        case ColorEntry::ByBlock:
            // ByBlock outside any reference, where no colour was handed down, draws in the
            // foreground colour.
            s.color = byBlock.color.isValid() ? byBlock.color : m_foreground;
            break;
        case ColorEntry::Fixed:
            s.color = c.color;
            break;
    }
    const int w = lcPropGetInt(ent, LC_PROP_ENT_LWEIGHT);
    // Any other code below 0, such as -3, becomes 0, the thin line.
    s.weight = w == kWeightByLayer   ? ly.weight
               : w == kWeightByBlock ? byBlock.weight
                                     : std::max(0, w);

    s.ltscale = lcPropGetFloat(ent, LC_PROP_ENT_LTSCALE);
    // A scale that is zero, negative or NaN becomes 1.
    if (!(s.ltscale > 0)) s.ltscale = 1;
    const LineTypeEntry& lt = lineType(lcPropGetHandle(ent, LC_PROP_ENT_LINETYPE));
    switch (lt.kind) {
        case LineTypeEntry::ByLayer:
            s.dashes = ly.dashes;
            break;
        case LineTypeEntry::ByBlock:
            s.dashes = byBlock.dashes;
            // A ByBlock line type multiplies in the reference's scale: an entity scale of 2 inside
            // a reference with scale 0.5 draws at 1.
            s.ltscale *= byBlock.ltscale;
            break;
        case LineTypeEntry::Own:
            s.dashes = lt.dashes;
            break;
    }
    return s;
}

// Fonts are cached per text style for the pass, and an empty or blank font name falls back to
// Arial, as a null style does.
QString StyleResolver::fontOf(lcHandle textStyle) {
    if (!textStyle) return QStringLiteral("Arial");
    auto it = m_fonts.find(textStyle);
    if (it == m_fonts.end()) {
        QString font = lcPropGetStr(textStyle, LC_PROP_TSTYLE_FONT).trimmed();
        it = m_fonts.insert(textStyle, font.isEmpty() ? QStringLiteral("Arial") : font);
    }
    return *it;
}

}  // namespace render
