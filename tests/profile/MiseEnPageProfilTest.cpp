// The printed layout of a profile: merged lines for planes, angles with their alignments and
// pylons with their spans, around the rows' own lines.
#include "profile/Cprof.h"
#include "profile/MiseEnPageProfil.h"

#include <gtest/gtest.h>

TEST(MiseEnPageProfil, PlanesAnglesAlignmentsPylonsAndSpans) {
    cProf prof;
    prof.Numero = 4;
    prof.Libelle = QStringLiteral("Essai");
    // The comparison plane sits at distance -5000 and altitude 380; Ajoute takes the name, the
    // type, the angle or offset, the altitude and then the distance.
    prof.Ajoute(QString(), tpPC, 0, 380, -5000);
    prof.Ajoute(QStringLiteral("1"), tpAngle, 200, 400, 0);
    prof.Ajoute(QStringLiteral("2"), tpPylone, 0.5, 401, 120);
    // A plan band row: its -12 offset leaves the Ecart cell empty, and its altitude prints as
    // 0.000.
    prof.Ajoute(QStringLiteral("3"), tpBandePlani, -12, 0, 150);
    prof.Ajoute(QStringLiteral("4"), tpAngle, 190.25, 402, 300);
    prof.Ajoute(QStringLiteral("5"), tpPylone, 0, 403, 420.5);

    QStringList texts;
    // Each line is turned into one string: a merged line becomes "= " followed by its first cell,
    // and any other line joins its first six cells with '|'.
    for (const LigneMiseEnPage& line : MiseEnPage(prof))
        texts << (line.fusionnee ? QStringLiteral("= ") + line.cellules.value(0)
                                 : line.cellules.mid(0, 6).join(u'|'));
    const QString heading = QStringLiteral("Numéro|Code1/Type|Distances||Ecart|Altitude");
    // The first distance is measured from the row before and the second adds up from the start.
    // Pylon 2 at 120, after the angle at 0, gives 120|120, and the band at 150 gives 30|150. The
    // 300.000 m alignment runs from angle 1 at 0 to angle 4 at 300. The 300.500 m span runs from
    // pylon 2 at 120 to pylon 5 at 420.5.
    EXPECT_EQ(texts, (QStringList{
                         QStringLiteral("= PROFIL : 4 - Essai"),
                         QStringLiteral("= Dossier : "),
                         QStringLiteral("= Plan de Comparaison : 380.000"),
                         QStringLiteral("= ANGLE : 200.0000 gr"),
                         heading,
                         QStringLiteral("1|2 - Angle|5000.000|0.000|200.0000|400.000"),
                         QStringLiteral("= PYLONE N° 2"),
                         QStringLiteral("2|3 - Pylone|120.000|120.000|0.500|401.000"),
                         QStringLiteral("3|5 - Bande Plani|30.000|150.000||0.000"),
                         QStringLiteral("= ANGLE : 190.2500 gr"),
                         QStringLiteral("= Alignement de : 300.000 m"),
                         heading,
                         QStringLiteral("4|2 - Angle|150.000|300.000|190.2500|402.000"),
                         QStringLiteral("= PYLONE N° 5"),
                         QStringLiteral("=   Portée de : 300.500 m"),
                         QStringLiteral("5|3 - Pylone|120.500|420.500|0.000|403.000"),
                     }));
}
