// The conductor library: rows, comments, both decimal separators, rows that do not read.
#include "profile/Conducteurs.h"

#include <gtest/gtest.h>
#include <QFile>

TEST(ConducteursTest, ReadsRowsAndReportsTheOnesThatDoNotRead) {
    // Fields are separated by semicolons: name, material, then six numbers, with a dot or a comma
    // as decimal separator. From the checks, the third field is section, the fifth is mass and the
    // last is rupture. The comment line and the blank line are skipped without an error.
    const QString text = QStringLiteral(
        "# commentaire\n"
        "Almelec 54.6;almelec;54.55;9.45;0.149;62000;23e-6;1760\n"
        "\n"
        "Mon câble;cuivre;48,3;9;0,43;105000;17e-6;2000\n"
        "Sans masse;almelec;54.55;9.45;;62000;23e-6;1760\n"
        "Négatif;almelec;54.55;9.45;-0.1;62000;23e-6;1760\n"
        "Court;almelec;54.55\n");
    QStringList errors;
    const std::vector<Conducteur> library = LitConducteurs(text, &errors);
    ASSERT_EQ(library.size(), 2u);
    EXPECT_EQ(library[1].nom, "Mon câble");
    EXPECT_DOUBLE_EQ(library[1].section, 48.3);
    EXPECT_DOUBLE_EQ(library[1].masse, 0.43);
    // The rows with an empty mass, a negative mass and too few fields each give one error. "ligne
    // 5" shows that numbering counts the comment and blank lines: "Sans masse" is the fifth line
    // of the text.
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors[0].contains("ligne 5")) << errors[0].toStdString();
    // The lookup still finds "Almelec 54.6" with a leading space and lower case, while an absent
    // name gives nothing.
    ASSERT_TRUE(TrouveConducteur(library, " almelec 54.6"));
    EXPECT_DOUBLE_EQ(TrouveConducteur(library, "Almelec 54.6")->rupture, 1760);
    EXPECT_FALSE(TrouveConducteur(library, "Almelec 22"));
}

TEST(ConducteursTest, ShippedLibraryReadsWhole) {
    QFile file(QStringLiteral(VOLTRACE_SOURCE_DIR "/data/general/Conducteurs.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList errors;
    const std::vector<Conducteur> library =
        LitConducteurs(QString::fromUtf8(file.readAll()), &errors);
    // Every line of the shipped file must read, and each listed conductor must be found by name.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    for (const char* nom :
         {"Almelec 54.6", "Almelec 148", "Aluminium-acier 147.1", "Torsadé 3x70+54.6"})
        EXPECT_TRUE(TrouveConducteur(library, QString::fromUtf8(nom))) << nom;
}
