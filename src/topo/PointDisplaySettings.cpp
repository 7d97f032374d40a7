// The point display settings: one table of the whole-number keys, walked both ways.
#include "PointDisplaySettings.h"

#include "app/Settings.h"
#include "platform/cadengine/lcApi.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

// One entry per label kind, in PointLabel order: the section, the suffix added to the point layer,
// the palette entry of the default colour, and the default height.
struct LabelKeys {
    const char* section;
    const char* layerSuffix;
    int palette;
    double height;
};

const LabelKeys kLabelKeys[kLabelCount] = {
    {"MAT", "MAT", 5, 1.5},   {"ALT", "ALT", 1, 1.5},   {"CODE1", "CODE1", 3, 1},
    {"CODE2", "CODE2", 4, 1}, {"CODE3", "CODE3", 5, 1},
};

// The keys in "PBLOC" of each label's block tag, in the same order.
const char* const kTagKeys[kLabelCount] = {"ATTMat", "ATTz", "ATTCode1", "ATTCode2", "ATTCode3"};

/// A whole number of the file: where it is, its default, the field it fills and the group
/// that writes it back (none: read only).
struct NumberField {
    QString section;
    QString key;
    int fallback;
    std::optional<PointSettingsGroup> writtenWith;
    // Returns a reference into the display, so one entry serves both for reading and for writing.
    std::function<int&(PointDisplay&)> field;
};

// Built anew on each call: three fixed entries, then a colour and a pixel height for each of the
// five labels, 13 in all. The point pixel height has no group, so it is never written back.
std::vector<NumberField> NumberFields() {
    using G = PointSettingsGroup;
    const QString colour = QStringLiteral("Couleur");
    const QString pixels = QStringLiteral("HautPix");
    const QString point = QStringLiteral("POINT");
    std::vector<NumberField> fields = {
        {point, colour, lcColorGetPalette(7), G::kColours,
         [](PointDisplay& d) -> int& { return d.pointColour; }},
        {point, pixels, 15, std::nullopt,
         [](PointDisplay& d) -> int& { return d.pointPixelHeight; }},
        {QStringLiteral("ALT"), QStringLiteral("NbDec"), 2, G::kHeights,
         [](PointDisplay& d) -> int& { return d.altitudeDecimals; }},
    };
    for (int i = 0; i < kLabelCount; ++i) {
        const QString section = QString::fromLatin1(kLabelKeys[i].section);
        fields.push_back({section, colour, lcColorGetPalette(kLabelKeys[i].palette), G::kColours,
                          [i](PointDisplay& d) -> int& { return d.labels[i].colour; }});
        fields.push_back({section, pixels, 15, G::kHeights,
                          [i](PointDisplay& d) -> int& { return d.labels[i].pixelHeight; }});
    }
    return fields;
}

}  // namespace

void ReadPointDisplay(PointDisplay& display) {
    for (const NumberField& f : NumberFields())
        f.field(display) = LitEntier(f.section, f.key, f.fallback);
    // The point layer is read before the label loop, because each label layer is built from it,
    // for example "PT-" and "ALT" giving "PT-ALT".
    const QString point = QStringLiteral("POINT");
    display.pointLayer = LitTexte(point, QStringLiteral("Layer"), QStringLiteral("PT-"));
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelKeys& keys = kLabelKeys[i];
        const QString section = QString::fromLatin1(keys.section);
        PointLabelStyle& style = display.labels[i];
        style.layer = display.pointLayer + QLatin1String(keys.layerSuffix);
        // The code heights are whole numbers in the file: a fraction gives the default.
        style.height = i >= kLabelCode1
                           ? LitEntier(section, QStringLiteral("Hauteur"), int(keys.height))
                           : LitReel(section, QStringLiteral("Hauteur"), keys.height);
        // A missing tag key keeps the tag display already holds, not a fixed default.
        display.tags[i] =
            LitTexte(QStringLiteral("PBLOC"), QString::fromLatin1(kTagKeys[i]), display.tags[i]);
    }
    display.blockName =
        LitTexte(QStringLiteral("PBLOC"), QStringLiteral("Nom"), QStringLiteral("TCPOINT"));
}

void WritePointDisplay(const PointDisplay& display, PointSettingsGroup group) {
    // The copy is needed because field takes a non-const PointDisplay. A read-only entry's nullopt
    // never equals a group, so it is skipped.
    PointDisplay values = display;
    for (const NumberField& f : NumberFields())
        if (f.writtenWith == group) EcritEntier(f.section, f.key, f.field(values));
}
