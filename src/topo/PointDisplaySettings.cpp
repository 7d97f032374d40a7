// Reading the point display settings.
#include "PointDisplaySettings.h"

#include "app/Settings.h"
#include "platform/cadengine/lcApi.h"

namespace {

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

const char* const kTagKeys[kLabelCount] = {"ATTMat", "ATTz", "ATTCode1", "ATTCode2", "ATTCode3"};

}  // namespace

void ReadPointDisplay(PointDisplay& display) {
    const QString point = QStringLiteral("POINT");
    display.pointLayer = LitTexte(point, QStringLiteral("Layer"), QStringLiteral("PT-"));
    display.pointColour = LitEntier(point, QStringLiteral("Couleur"), lcColorGetPalette(7));
    display.pointPixelHeight = LitEntier(point, QStringLiteral("HautPix"), 15);
    for (int i = 0; i < kLabelCount; ++i) {
        const LabelKeys& keys = kLabelKeys[i];
        const QString section = QString::fromLatin1(keys.section);
        PointLabelStyle& style = display.labels[i];
        style.layer = display.pointLayer + QLatin1String(keys.layerSuffix);
        // The code heights are whole numbers in the file: a fraction gives the default.
        style.height = i >= kLabelCode1
                           ? LitEntier(section, QStringLiteral("Hauteur"), int(keys.height))
                           : LitReel(section, QStringLiteral("Hauteur"), keys.height);
        style.colour =
            LitEntier(section, QStringLiteral("Couleur"), lcColorGetPalette(keys.palette));
        style.pixelHeight = LitEntier(section, QStringLiteral("HautPix"), 15);
        display.tags[i] =
            LitTexte(QStringLiteral("PBLOC"), QString::fromLatin1(kTagKeys[i]), display.tags[i]);
    }
    display.altitudeDecimals = LitEntier(QStringLiteral("ALT"), QStringLiteral("NbDec"), 2);
    display.blockName =
        LitTexte(QStringLiteral("PBLOC"), QStringLiteral("Nom"), QStringLiteral("TCPOINT"));
}
