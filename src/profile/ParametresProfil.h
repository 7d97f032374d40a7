// The calculation and page parameters of the profile window, kept in section "PROFIL" of the
// settings file.
#pragma once

#include <QString>
#include <array>

struct ParametresProfil {
    double DistAvant = 100;  ///< length added before the first vertex, m
    double DistApres = 100;  ///< length added after the last vertex, m
    double DistAxe = 2;      ///< offset beyond which a point is reported, m
    double Page = 29.7;      ///< sheet height, cm
    QString ForPage;         ///< text of the page-format list
    double MargeBasse = 5;   ///< cm of paper
    double MargeHaute = 8;   ///< cm of paper
    double Increment = 10;   ///< step between candidate plane altitudes, m
    int ModifPC = 0;         ///< where the plane may change: 0 angles, 1 pylons, 2 points

    /// Reads every key; forPage is the default of "ForPage", the list's current text.
    static ParametresProfil Lit(const QString& forPage);
    /// Writes every key but "ModifPC", as the window does after a field is validated.
    bool Ecrit() const;
    /// Writes "ModifPC".
    bool EcritModifPC() const;
};

/// One real parameter: its key in section "PROFIL", its label in the profile window and its
/// option on the command line.
struct ChampProfil {
    const char* cle;
    const char* libelle;
    const char* option;
    double ParametresProfil::*valeur;
};

/// The real parameters, in the window's order; "ForPage" and "ModifPC" stand apart.
inline constexpr std::array<ChampProfil, 7> kChampsProfil{{
    {"DistAvant", "D. Avant origine ", "--avant", &ParametresProfil::DistAvant},
    {"DistApres", "D. Après Fin  ", "--apres", &ParametresProfil::DistApres},
    {"DistAxe", "Ecart maxi à l'axe ", "--ecart", &ParametresProfil::DistAxe},
    {"Page", "Hauteur Page cm ", "--page", &ParametresProfil::Page},
    {"MargeBasse", "Marge Basse cm ", "--marge-basse", &ParametresProfil::MargeBasse},
    {"MargeHaute", "Marge Haute cm ", "--marge-haute", &ParametresProfil::MargeHaute},
    {"Increment", "Incrément PC m ", "--pas", &ParametresProfil::Increment},
}};
