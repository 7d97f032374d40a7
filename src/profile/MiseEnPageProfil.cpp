// The printed layout of a profile.
#include "MiseEnPageProfil.h"

#include "Cprof.h"

#include "app/Tools.h"

namespace {

// A merged line has its whole text in one cell and fusionnee set.
LigneMiseEnPage Fusion(const QString& text) {
    return {{text}, true};
}

/// The row's own line; partial is the distance since the previous row (none for the first).
LigneMiseEnPage Propre(const cLProf& r, const QString& partial) {
    // Nine cells in the heading's order; the Ecart cell is blank for a plan band, and an angle's
    // deviation gets 4 decimals where other rows get 3.
    return {{r.Nom, LibelleType(r.Type), partial, FormatNumber(3, false, r.Distance),
             r.Type == tpBandePlani ? QString()
                                    : FormatNumber(r.Type == tpAngle ? 4 : 3, false, r.EcartAngle),
             FormatNumber(3, false, r.Altitude), QStringLiteral("    ") + r.Code2, r.Code3,
             r.Commentaire}};
}

}  // namespace

QList<LigneMiseEnPage> MiseEnPage(const cProf& prof) {
    QList<LigneMiseEnPage> lines{Fusion(QStringLiteral("PROFIL : ") + QString::number(prof.Numero) +
                                        QStringLiteral(" - ") + prof.Libelle),
                                 Fusion(QStringLiteral("Dossier : ") + prof.Nom)};
    // Repeated after each angle's merged line, so each alignment opens with column titles; its
    // blank fourth cell heads the cumulative distance.
    const LigneMiseEnPage heading{{QStringLiteral("Numéro"), QStringLiteral("Code1/Type"),
                                   QStringLiteral("Distances"), QString(), QStringLiteral("Ecart"),
                                   QStringLiteral("Altitude"), QStringLiteral("Code2"),
                                   QStringLiteral("Code3"), QStringLiteral("Commentaires")}};
    // The previous angle and pylon rows, which give the alignment and span lengths; both stay null
    // until the first one.
    const cLProf* angle = nullptr;
    const cLProf* pylone = nullptr;
    for (int i = 0; i < prof.Count(); ++i) {
        const cLProf& r = prof.Ligne(i);
        // Measured from the row just before, even a plane row; rows at 120 and 135.5 m give a
        // partial of 15.5 m.
        const QString partial =
            i > 0 ? FormatNumber(3, false, r.Distance - prof.Ligne(i - 1).Distance) : QString();
        // A plane row gets only its merged line, with no own line.
        if (r.Type == tpPC) {
            lines << Fusion(QStringLiteral("Plan de Comparaison : ") +
                            FormatNumber(3, false, r.Altitude));
            continue;
        }
        if (r.Type == tpAngle) {
            lines << Fusion(QStringLiteral("ANGLE : ") + FormatNumber(4, false, r.EcartAngle) +
                            QStringLiteral(" gr"));
            // Angles at 200 and 650 m give an alignment of 450 m; the first angle has none.
            if (angle)
                lines << Fusion(QStringLiteral("Alignement de : ") +
                                FormatNumber(3, false, r.Distance - angle->Distance) +
                                QStringLiteral(" m"));
            lines << heading;
            angle = &r;
        } else if (r.Type == tpPylone) {
            lines << Fusion(QStringLiteral("PYLONE N° ") + r.Nom);
            if (pylone)
                lines << Fusion(QStringLiteral("  Portée de : ") +
                                FormatNumber(3, false, r.Distance - pylone->Distance) +
                                QStringLiteral(" m"));
            pylone = &r;
        }
        // Each row but a plane gets its own line, after any merged lines of its support.
        lines << Propre(r, partial);
    }
    return lines;
}
