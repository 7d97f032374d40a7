// The clearances the regulation requires by voltage class and by what the line crosses, with
// the base values of the technical decree of 17 May 2001 as defaults. Where the decree gives
// no single figure the value is left empty: the check then says it is to be filled in.
// Section "GARDE <class>" of the settings file ("GARDE HTA"...) overrides them key by key.
#pragma once

#include <QString>
#include <array>
#include <optional>

enum class ClasseTension : int;

/// What a clearance of a section computed from its conductor's data is measured to.
enum class CategorieGarde : int {
    Sol = 0,     ///< the ground, bare conductor
    SolIsole,    ///< the ground away from public roads, insulated conductor
    Route,       ///< public road (road edge, type 21)
    Passage,     ///< non-public passage between building fronts
    Vegetation,  ///< trees and hedges
    Ligne,       ///< another power line
    Telecom,     ///< a telecommunication line
    VoieFerree,  ///< railway
    VoieEau,     ///< waterway
    Batiment,    ///< building
    Autre,       ///< a point flown over of no known kind
};
inline constexpr int kCategoriesGarde = 11;

/// The key of the category in section "GARDE <class>" ("Sol", "SolIsole", "Route"...).
QString CleCategorie(CategorieGarde c);

/// The category of a point flown over: by the keyword its code 3 starts with (VEG, LIGNE,
/// TEL, FER, EAU, BAT, PASSAGE), else by a word of its comment, the label of its code
/// ("Cime d'arbre", "Toit de grange", "Ligne téléphonique"...); case ignored; Autre when
/// neither tells.
CategorieGarde CategorieDe(const QString& code3, const QString& commentaire);

/// The required clearance of each category for one voltage class, m; none: to be filled in.
struct GardesClasse {
    std::array<std::optional<double>, kCategoriesGarde> requise;

    /// The decree's base values for the class.
    static GardesClasse Defaut(ClasseTension classe);
    /// The defaults overridden by section "GARDE <class>" of the settings: "." or ",", an
    /// empty value for "to be filled in"; a value that is not a finite length ≥ 0 is told
    /// with its key and the default kept.
    static GardesClasse Lit(ClasseTension classe);
};
