// The clearance table by class and category, and the kind of a crossing from its code.
#include "GardesCategories.h"

#include "EtatConducteur.h"

#include "app/IniFile.h"
#include "app/Settings.h"
#include "app/UserInterface.h"

#include <cmath>

namespace {

constexpr std::array<const char*, kCategoriesGarde> kCles{
    "Sol",     "SolIsole",   "Route",   "Passage",  "Vegetation", "Ligne",
    "Telecom", "VoieFerree", "VoieEau", "Batiment", "Autre"};

/// Decree base values, m, for LV and MV (categories 1 and 2); 0 stands for "no single value".
/// Ground 6 m bare, 5 m insulated away from public roads; public roads 6 m; non-public
/// passages 4 m; vegetation margin 1 m (LV) and 2 m (MV) for bare conductors.
constexpr std::array<double, kCategoriesGarde> kBT{6, 5, 6, 4, 1, 0, 0, 0, 0, 0, 0};
constexpr std::array<double, kCategoriesGarde> kHTA{6, 5, 6, 4, 2, 0, 0, 0, 0, 0, 0};

constexpr std::array<std::pair<const char*, CategorieGarde>, 7> kMotsCles{{
    {"VEG", CategorieGarde::Vegetation},
    {"LIGNE", CategorieGarde::Ligne},
    {"TEL", CategorieGarde::Telecom},
    {"FER", CategorieGarde::VoieFerree},
    {"EAU", CategorieGarde::VoieEau},
    {"BAT", CategorieGarde::Batiment},
    {"PASSAGE", CategorieGarde::Passage},
}};

/// Words of a comment, tried in this order (a telephone line is no power line).
constexpr std::array<std::pair<const char*, CategorieGarde>, 18> kMots{{
    {"téléphon", CategorieGarde::Telecom},
    {"télécom", CategorieGarde::Telecom},
    {"ptt", CategorieGarde::Telecom},
    {"ligne", CategorieGarde::Ligne},
    {"arbre", CategorieGarde::Vegetation},
    {"cime", CategorieGarde::Vegetation},
    {"haie", CategorieGarde::Vegetation},
    {"bois", CategorieGarde::Vegetation},
    {"toit", CategorieGarde::Batiment},
    {"bâtiment", CategorieGarde::Batiment},
    {"maison", CategorieGarde::Batiment},
    {"hangar", CategorieGarde::Batiment},
    {"voie ferrée", CategorieGarde::VoieFerree},
    {"rail", CategorieGarde::VoieFerree},
    {"rivière", CategorieGarde::VoieEau},
    {"ruisseau", CategorieGarde::VoieEau},
    {"canal", CategorieGarde::VoieEau},
    {"passage", CategorieGarde::Passage},
}};

}  // namespace

QString CleCategorie(CategorieGarde c) {
    return QLatin1String(kCles[size_t(c)]);
}

CategorieGarde CategorieDe(const QString& code3, const QString& commentaire) {
    const QString code = code3.trimmed();
    for (const auto& [mot, categorie] : kMotsCles)
        if (code.startsWith(QLatin1String(mot), Qt::CaseInsensitive)) return categorie;
    for (const auto& [mot, categorie] : kMots)
        if (commentaire.contains(QString::fromUtf8(mot), Qt::CaseInsensitive)) return categorie;
    return CategorieGarde::Autre;
}

GardesClasse GardesClasse::Defaut(ClasseTension classe) {
    GardesClasse g;
    // Above 50 kV the decree's distances depend on the voltage: no default.
    if (classe != ClasseTension::BT && classe != ClasseTension::HTA) return g;
    const auto& values = classe == ClasseTension::BT ? kBT : kHTA;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] > 0) g.requise[i] = values[i];
    return g;
}

GardesClasse GardesClasse::Lit(ClasseTension classe) {
    GardesClasse g = Defaut(classe);
    const QString section = QStringLiteral("GARDE ") + NomClasse(classe);
    const IniFile ini(SettingsPath());
    for (size_t i = 0; i < g.requise.size(); ++i) {
        const QString key = QLatin1String(kCles[i]);
        const std::optional<QString> text = ini.value(section, key);
        if (!text) continue;
        const QString value = QString(*text).trimmed().replace(u',', u'.');
        if (value.isEmpty()) {
            g.requise[i].reset();
            continue;
        }
        bool ok = false;
        const double metres = value.toDouble(&ok);
        if (ok && std::isfinite(metres) && metres >= 0) {
            g.requise[i] = metres;
            continue;
        }
        ShowInformation(QStringLiteral("Réglage [%1] %2 incorrect : « %3 » ; valeur par défaut "
                                       "retenue")
                            .arg(section, key, *text));
    }
    return g;
}
