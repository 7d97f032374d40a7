// The "PROFIL" keys of the settings file.
#include "ParametresProfil.h"

#include "app/Settings.h"

namespace {
const QString kSection = QStringLiteral("PROFIL");
}

ParametresProfil ParametresProfil::Lit(const QString& forPage) {
    const ParametresProfil d;
    ParametresProfil p;
    p.DistAvant = LitReel(kSection, QStringLiteral("DistAvant"), d.DistAvant);
    p.DistApres = LitReel(kSection, QStringLiteral("DistApres"), d.DistApres);
    p.DistAxe = LitReel(kSection, QStringLiteral("DistAxe"), d.DistAxe);
    p.Page = LitReel(kSection, QStringLiteral("Page"), d.Page);
    p.ForPage = LitTexte(kSection, QStringLiteral("ForPage"), forPage);
    p.MargeBasse = LitReel(kSection, QStringLiteral("MargeBasse"), d.MargeBasse);
    p.MargeHaute = LitReel(kSection, QStringLiteral("MargeHaute"), d.MargeHaute);
    p.Increment = LitReel(kSection, QStringLiteral("Increment"), d.Increment);
    p.ModifPC = LitEntier(kSection, QStringLiteral("ModifPC"), d.ModifPC);
    return p;
}

bool ParametresProfil::Ecrit() const {
    // Every write tells the user of its own failure; the first one is enough.
    return EcritReel(kSection, QStringLiteral("DistAvant"), DistAvant) &&
           EcritReel(kSection, QStringLiteral("DistApres"), DistApres) &&
           EcritReel(kSection, QStringLiteral("DistAxe"), DistAxe) &&
           EcritReel(kSection, QStringLiteral("Page"), Page) &&
           EcritTexte(kSection, QStringLiteral("ForPage"), ForPage) &&
           EcritReel(kSection, QStringLiteral("MargeBasse"), MargeBasse) &&
           EcritReel(kSection, QStringLiteral("MargeHaute"), MargeHaute) &&
           EcritReel(kSection, QStringLiteral("Increment"), Increment);
}

bool ParametresProfil::EcritModifPC() const {
    return EcritEntier(kSection, QStringLiteral("ModifPC"), ModifPC);
}
