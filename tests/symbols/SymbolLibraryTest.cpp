// The symbol library: loading and normalising the symbols drawing, its lists and look-ups,
// and what it tells of a missing, unreadable or damaged library.
#include "SymbolsFixture.h"

#include <QFile>

// Base symbols and composites come back sorted as text, not by number, so "4000 Autre" comes
// before "999 Divers". Each range list holds only the composites whose leading number falls in
// that range.
TEST_F(SymbolsTest, LoadingBuildsTheListsByKindAndNumberRange) {
    writeLibrary();
    SymbolLibrary library;
    ASSERT_TRUE(library.LoadSymbols(SymbolLibrary::FileName()));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(names(library.BaseSymbols()), (QStringList{"ARBRE", "POTEAU"}));
    EXPECT_EQ(names(library.Composites()),
              (QStringList{"1500 Haie", "2500 Poteau", "4000 Autre", "999 Divers", "Sans numero"}));
    EXPECT_TRUE(names(library.StandardBlocks()).contains("NORD"));
    // Each range list starts with an empty entry. Here 1500 falls in Plani and 2500 in Profil.
    // 999, 4000 and the unnumbered composite are in no range, so ContreProfil holds only the empty
    // entry.
    EXPECT_EQ(library.RangeList(SymbolRange::Plani), (QStringList{"", "1500 Haie"}));
    EXPECT_EQ(library.RangeList(SymbolRange::Profil), (QStringList{"", "2500 Poteau"}));
    EXPECT_EQ(library.RangeList(SymbolRange::ContreProfil), QStringList{""});
}

// Loading normalises the symbols and saves the drawing back. The second load reads the saved file,
// which proves the changes reached the disk and were not only made in memory.
TEST_F(SymbolsTest, LoadingGivesSymbolsTheColourOfTheirReferenceAndWritesTheLibraryBack) {
    writeLibrary();
    SymbolLibrary first;
    ASSERT_TRUE(first.LoadSymbols(SymbolLibrary::FileName()));
    // A second load reads what the first one wrote back.
    SymbolLibrary library;
    ASSERT_TRUE(library.LoadSymbols(SymbolLibrary::FileName()));
    // Found by its lower-case name. The red line that the fixture gave ARBRE now reads ByBlock, so
    // the colour comes from the reference.
    const lcHandle arbre = library.FindSymbol("arbre");
    EXPECT_EQ(lcPropGetStr(lcBlockGetFirstEnt(arbre), LC_PROP_ENT_COLOR), "ByBlock");
    const lcHandle model = lcPropGetHandle(FindView(library.Drawing()), LC_PROP_VIEW_BLOCK);
    EXPECT_EQ(lcPropGetInt(lcBlockGetFirstEnt(model), LC_PROP_ENT_USERINT), 4);
}

// A composite can be found by its full name, by its leading number alone, or by a padded,
// differently cased name. A base symbol is found by its own name. An unknown number or an empty
// text gives null.
TEST_F(SymbolsTest, SymbolsAreFoundByNameOrNumber) {
    writeLibrary();
    SymbolLibrary library;
    ASSERT_TRUE(library.LoadSymbols(SymbolLibrary::FileName()));
    const lcHandle poteau = library.FindSymbol("2500 Poteau");
    ASSERT_NE(poteau, nullptr);
    EXPECT_EQ(library.FindSymbol("2500"), poteau);
    EXPECT_EQ(library.FindSymbol(" 2500 poteau "), poteau);
    EXPECT_EQ(library.FindSymbol("POTEAU"), library.BaseSymbols()[1].handle);
    EXPECT_EQ(library.FindSymbol("2501"), nullptr);
    EXPECT_EQ(library.FindSymbol(""), nullptr);
}

// A missing file fails with one message that names the path. A file cut off mid-text also fails,
// with a single "impossible" message. In both cases every list stays empty, and the range lists
// keep only their leading empty entry.
TEST_F(SymbolsTest, MissingOrUnreadableLibraryIsToldAndLeavesEveryListEmpty) {
    SymbolLibrary library;
    const QString path = SymbolLibrary::FileName();
    EXPECT_FALSE(library.LoadSymbols(path));
    EXPECT_EQ(ui.messages(), QStringList{"Fichier des symboles '" + path + "' inconnu !"});

    ui.clear();
    // The content stops in the middle of a key, so it cannot be parsed.
    dir.write("protoSymboles.lcd", "{\"format\":\"VOLTRACE-LCD\",\"version\":1,\"dra");
    EXPECT_FALSE(library.LoadSymbols(path));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("Chargement des symboles impossible !"));
    // Unlike a successful load, a failed load does not write the library back, so the damaged
    // bytes stay as they were.
    EXPECT_EQ(dir.read("protoSymboles.lcd"), "{\"format\":\"VOLTRACE-LCD\",\"version\":1,\"dra");
    EXPECT_TRUE(library.BaseSymbols().isEmpty());
    EXPECT_EQ(library.RangeList(SymbolRange::Plani), QStringList{""});
}

// Builds a damaged library by hand. It has an empty base symbol and a composite whose elements
// name itself and the unknown block 9999. It also has a composite with no description. Each
// problem adds one anomaly line, in the order shown, and the load still succeeds.
TEST_F(SymbolsTest, EmptySymbolsAndDefinitionsNamingUnknownOrCompositeBlocksAreTold) {
    const OwnedDrawing drw;
    baseSymbol(drw, "VIDE");
    const lcHandle self = lcDrwAddBlock(drw, "1001 Boucle", 0, 0);
    lcPropPutInt(self, LC_PROP_BLOCK_KIND, LC_BLOCK_COMPOSITE);
    // The description holds two elements separated by a backslash. Each is a block id followed by
    // the same five fields the fixture uses.
    lcPropPutStr(
        self, LC_PROP_OBJ_DESC,
        QString::number(lcPropGetInt(self, LC_PROP_OBJ_ID)) + "|1|1|0|0|0\\9999|1|1|0|0|0");
    lcPropPutInt(lcDrwAddBlock(drw, "1002 Rien", 0, 0), LC_PROP_BLOCK_KIND, LC_BLOCK_COMPOSITE);
    ASSERT_TRUE(lcDrwSave(drw, SymbolLibrary::FileName()));

    SymbolLibrary library;
    ASSERT_TRUE(library.LoadSymbols(SymbolLibrary::FileName()));
    EXPECT_EQ(library.Anomalies(),
              (QStringList{"Symbole de base 'VIDE' vide",
                           "Symbole composé '1001 Boucle' : élément 1, '1001 Boucle' n'est pas un "
                           "symbole de base",
                           "Symbole composé '1001 Boucle' : élément 2, bloc n° 9999 inconnu",
                           "Symbole composé '1002 Rien' sans définition"}));
    // Only the composite with no definition is also shown to the user; the other anomalies are
    // only listed.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains("1002 Rien"));
}
