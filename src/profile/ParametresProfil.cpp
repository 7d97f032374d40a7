// The "PROFIL" keys of the settings file.
#include "ParametresProfil.h"

#include "app/Settings.h"

namespace {
const QString kSection = QStringLiteral("PROFIL");
}

ParametresProfil ParametresProfil::Lit(const QString& forPage) {
    ParametresProfil p;
    for (const ChampProfil& c : kChampsProfil)
        p.*c.valeur = LitReel(kSection, QLatin1String(c.cle), p.*c.valeur);
    p.ForPage = LitTexte(kSection, QStringLiteral("ForPage"), forPage);
    p.ModifPC = LitEntier(kSection, QStringLiteral("ModifPC"), p.ModifPC);
    return p;
}

bool ParametresProfil::Ecrit() const {
    // Every write tells the user of its own failure; the first one is enough.
    for (const ChampProfil& c : kChampsProfil)
        if (!EcritReel(kSection, QLatin1String(c.cle), this->*c.valeur)) return false;
    return EcritTexte(kSection, QStringLiteral("ForPage"), ForPage);
}

bool ParametresProfil::EcritModifPC() const {
    return EcritEntier(kSection, QStringLiteral("ModifPC"), ModifPC);
}
