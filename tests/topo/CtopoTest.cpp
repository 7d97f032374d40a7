// The point store: loading and saving its points file, its invariants, the visibility of
// points through the code tables, and the list of stores.
#include "TopoFixture.h"
#include "support/FileSizeLimit.h"
#include "topo/Ctopo.h"

namespace {
// Lists the store's point names in store order.
QStringList numbersOf(const cTopo& store) {
    QStringList out;
    for (int i = 0; i < store.Count(); ++i) out << store.At(i)->Name();
    return out;
}

}  // namespace

using Store = TopoTest;

// Names are trimmed and compared case-sensitively. "p5" is a new point, while " P5 " and the last
// P5 repeat the first one and are dropped, so the first P5 keeps X 1. A line with extra fields is
// accepted. The status shows the load and then the count.
TEST_F(Store, LoadKeepsTheFirstOfTwoNumbersAndTellsTheCount) {
    cTopo store;
    store.PointsFile = dir.write("a.PTS",
                                 "P5|1|1|1\r\n"
                                 "p5|2|2|2\r\n"
                                 " P5 |3|3|3\r\n"
                                 "P6|4|4|4|A|B|C|note\r\n"
                                 "P5|5|5|5\r\n");
    EXPECT_EQ(store.LoadPoints(), LecturePoints::Lu);
    EXPECT_EQ(numbersOf(store), (QStringList{"P5", "p5", "P6"}));
    EXPECT_EQ(store.FindByName("P5")->X(), 1);
    EXPECT_EQ(ui.statuses(), (QStringList{"Lecture des points Topo", "3 points"}));
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Loading replaces the points already in the store. A missing file returns NonLu and empties the
// store without any message.
TEST_F(Store, LoadReplacesThePointsOrEmptiesTheStoreWhenTheFileIsMissing) {
    cTopo store;
    store.AddPointFromFields("OLD", "", "", "", "", 0, 0, 0);
    store.PointsFile = dir.write("a.PTS", "NEW|1|2|3\r\n");
    EXPECT_EQ(store.LoadPoints(), LecturePoints::Lu);
    EXPECT_EQ(numbersOf(store), QStringList{"NEW"});
    store.PointsFile = dir.path("missing.PTS");
    EXPECT_EQ(store.LoadPoints(), LecturePoints::NonLu);
    EXPECT_EQ(store.Count(), 0);
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The path exists but is a folder, so the read fails. The points already held are kept and the
// user gets one message.
TEST_F(Store, AFileThatCannotBeReadLeavesThePointsAndTellsTheUser) {
    cTopo store;
    store.AddPointFromFields("KEEP", "", "", "", "", 1, 2, 3);
    store.PointsFile = dir.path();  // a folder: it exists but cannot be read as a file
    EXPECT_EQ(store.LoadPoints(), LecturePoints::NonLu);
    EXPECT_EQ(numbersOf(store), QStringList{"KEEP"});
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("Impossible de lire le fichier :\n" + dir.path()));
}

// Each point is saved as name|x|y|z followed by four text fields, ending in CR LF. The name and
// the fields are trimmed, 1e-5 is written as "1E-5", and ô is written in Windows-1252.
TEST_F(Store, SaveWritesTheListOrderAndLoadReadsItBack) {
    cTopo store;
    store.PointsFile = dir.path("a.PTS");
    store.AddPointFromFields(" P12 ", "A ", "CL", "3", "bord de route", 2500.5, 1204.25, 312.7);
    store.AddPointFromFields("", "", "", "", "", 0, 0, 0);
    store.AddPointFromFields("P1", "", "", "", QStringLiteral("Pylône"), -1, 1e-5, 9999.999);
    // Field 6 is set, but the file holds only the four text fields that follow the coordinates, so
    // it does not appear in the file.
    store.At(2)->SetField(6, "extra");
    EXPECT_EQ(store.SavePoints(), EcriturePoints::Ecrit);
    EXPECT_EQ(dir.read("a.PTS"),
              "P12|2500.5|1204.25|312.7|A|CL|3|bord de route\r\n"
              "|0|0|0||||\r\n"
              "P1|-1|1E-5|9999.999||||Pyl\xF4ne\r\n");
    cTopo again;
    again.PointsFile = store.PointsFile;
    EXPECT_EQ(again.LoadPoints(), LecturePoints::Lu);
    EXPECT_EQ(numbersOf(again), (QStringList{"P12", "", "P1"}));
    EXPECT_EQ(again.At(0)->Field(5), "bord de route");
    EXPECT_EQ(again.At(2)->Field(5), QStringLiteral("Pylône"));
}

// A name outside Windows-1252 makes the file UTF-8 with a byte-order mark. Names and the é comment
// read back intact.
TEST_F(Store, NumbersOutsideWindows1252SurviveTheRoundTrip) {
    cTopo store;
    store.PointsFile = dir.path("a.PTS");
    store.AddPointFromFields(QStringLiteral("PΩ"), "", "", "", "", 1, 1, 1);
    store.AddPointFromFields(QStringLiteral("Pλ"), "", "", "", QStringLiteral("é"), 2, 2, 2);
    ASSERT_EQ(store.SavePoints(), EcriturePoints::Ecrit);
    EXPECT_TRUE(dir.read("a.PTS").startsWith("\xEF\xBB\xBF"));
    cTopo again;
    again.PointsFile = store.PointsFile;
    ASSERT_EQ(again.LoadPoints(), LecturePoints::Lu);
    EXPECT_EQ(numbersOf(again), (QStringList{QStringLiteral("PΩ"), QStringLiteral("Pλ")}));
    EXPECT_EQ(again.At(1)->Field(5), QStringLiteral("é"));
}

// An empty store is not saved. The user is told, and the old file still loads its point.
TEST_F(Store, SavingAnEmptyStoreKeepsTheFileOnDisk) {
    cTopo store;
    store.PointsFile = dir.write("a.PTS", "P1|1|2|3\r\n");
    store.LoadPoints();
    store.Clear();
    EXPECT_EQ(store.SavePoints(), EcriturePoints::NonEcrit);
    EXPECT_EQ(ui.messages(), QStringList{"Fichier des points vide !"});
    EXPECT_EQ(store.LoadPoints(), LecturePoints::Lu);
    EXPECT_EQ(numbersOf(store), QStringList{"P1"});
}

// While the FileSizeLimit object is in scope the save fails. The old file is left whole, the user
// gets one message, and the store keeps its 500 points. A folder that does not exist fails as well
// and adds a second message.
TEST_F(Store, AFailedSaveKeepsTheOldFileAndTellsTheUserInFrench) {
    cTopo store;
    for (int i = 0; i < 500; ++i)
        store.AddPointFromFields(QStringLiteral("P%1").arg(i), "A", "B", "C",
                                 "un commentaire assez long", i, i, i);
    store.PointsFile = dir.write("a.PTS", "OLD|1|2|3\r\n");
    EcriturePoints result = EcriturePoints::Ecrit;
    {
        FileSizeLimit limit;
        result = store.SavePoints();
    }
    EXPECT_EQ(result, EcriturePoints::NonEcrit);
    EXPECT_EQ(dir.read("a.PTS"), "OLD|1|2|3\r\n");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(
        ui.messages()[0].startsWith("Impossible d'écrire le fichier :\n" + store.PointsFile));
    EXPECT_EQ(store.Count(), 500);

    store.PointsFile = dir.path("no/such/folder/a.PTS");
    EXPECT_EQ(store.SavePoints(), EcriturePoints::NonEcrit);
    EXPECT_EQ(ui.messages().size(), 2);
}

// AddPointFromFields returns null for a name that repeats an existing one after trimming. With the
// flag set, NamesInXOrder leaves out the points whose Z is 0 or 9999.999 and keeps only Q at
// 10000. Without the flag it refills the vector with all three.
TEST_F(Store, NumbersAreExactAndTrimmedAndNamesInXOrderCanSkipNoAltitude) {
    cTopo store;
    EXPECT_NE(store.AddPointFromFields("P5", "", "", "", "", 3, 0, 0), nullptr);
    EXPECT_NE(store.AddPointFromFields("p5", "", "", "", "", 2, 0, 9999.999), nullptr);
    EXPECT_EQ(store.AddPointFromFields(" P5 ", "", "", "", "", 9, 9, 9), nullptr);
    EXPECT_NE(store.AddPointFromFields("Q", "", "", "", "", 1, 0, 10000), nullptr);
    EXPECT_EQ(store.FindByName("P5")->X(), 3);
    std::vector<NamedPoint> names;
    store.NamesInXOrder(names, true);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].name, "Q");
    store.NamesInXOrder(names, false);
    EXPECT_EQ(names.size(), 3u);
}

// The test shows each point field being looked up by number in the table of the same number: field
// 1 in table 1 and field 2 in table 2. Field 3 holds "99", but table 3 has no file, so that field
// hides nothing.
TEST_F(Store, HiddenCodesHidePointsFromNearestVisible) {
    writeCodes(1, ",No,Code,Commentaires\r\n,12,AR,Arbre\r\n");
    writeCodes(2, ",7,BR,Bord de route\r\n,8,CL,Cloture\r\n");
    // No "Standard.CD3": table 3 is empty and hides nothing.
    cTopo store;
    // Table 2's file has no header line, so both of its lines are entries.
    EXPECT_EQ(store.Codes(2).Count(), 2);
    EXPECT_EQ(store.Codes(3).Count(), 0);
    gPoint* road = store.AddPointFromFields("R", "", "7", "99", "", 10, 10, 0);
    gPoint* tree = store.AddPointFromFields("T", " 12 ", "", "", "", 10.5, 10, 0);
    EXPECT_EQ(store.NearestVisible(10, 10, 1), road);
    EXPECT_TRUE(store.IsPointVisible(*tree));

    store.Codes(2).FindCode("7")->SetVisible(false);
    EXPECT_FALSE(store.IsPointVisible(*road));
    // Nearest ignores visibility; NearestVisible skips the hidden road and finds the tree 0.5
    // away.
    EXPECT_EQ(store.Nearest(10, 10, 1), road);
    EXPECT_EQ(store.NearestVisible(10, 10, 1), tree);
    EXPECT_EQ(store.NearestVisible(10, 10, 0.4), nullptr);  // the only point in reach is hidden

    store.Codes(1).FindCode("12")->SetVisible(false);
    EXPECT_FALSE(store.IsPointVisible(*tree));  // code " 12 " is trimmed
    EXPECT_EQ(store.NearestVisible(10, 10, 1), nullptr);

    // Reloading resets every entry to visible, so the road is the nearest visible point again.
    store.LoadCodeTables();  // loading makes every entry visible again
    EXPECT_EQ(store.NearestVisible(10, 10, 1), road);
}

// Ecoute registers a callback that receives the index of the first new point and how many there
// are. It returns a key that Oublie uses to stop the calls. A refused add calls nothing, while the
// points of a load are reported.
TEST_F(Store, ListenersAreToldOfThePointsAddedUntilTheyStop) {
    cTopo store;
    QStringList told;
    const auto record = [&](int first, int count) {
        for (int i = first; i < first + count; ++i) told << store.At(i)->Name();
    };
    store.AddPointFromFields("A", "", "", "", "", 0, 0, 0);
    const int key = store.Ecoute(record);
    store.AddPointFromFields("B", "", "", "", "", 0, 0, 0);
    store.AddPointFromFields("B", "", "", "", "", 1, 1, 1);  // refused: nothing told
    store.PointsFile = dir.write("a.PTS", "C|1|1|1\r\nD|2|2|2\r\n");
    store.LoadPoints();
    EXPECT_EQ(told, (QStringList{"B", "C", "D"}));
    store.Oublie(key);
    store.AddPointFromFields("E", "", "", "", "", 0, 0, 0);
    EXPECT_EQ(told.size(), 3);
}

// The list owns the stores it creates and keeps them in creation order. An index out of range
// gives null, and a new store records its document and starts in display mode 1.
TEST_F(Store, TheListOwnsItsStoresAndResolvesNumbersTypedAtAPrompt) {
    cLTopo list;
    cV* const document = reinterpret_cast<cV*>(0x10);
    cTopo* first = list.CreateStore(document);
    cTopo* second = list.CreateStore(nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.StoreAt(0), first);
    EXPECT_EQ(list.StoreAt(1), second);
    EXPECT_EQ(list.StoreAt(2), nullptr);
    EXPECT_EQ(list.StoreAt(-1), nullptr);
    EXPECT_EQ(first->Document, document);
    EXPECT_EQ(first->DisplayMode, 1);

    gPoint* p12 = first->AddPointFromFields("P12", "", "", "", "", 0, 0, 0);
    // Preset to a non-null value, so the next checks show that the call overwrites it with null
    // when the name is unknown.
    gPoint* found = reinterpret_cast<gPoint*>(0x1);
    EXPECT_TRUE(cLTopo::PointFromPrompt(": P12 ", first, found));
    EXPECT_EQ(found, p12);
    // Text starting with ':' is a point reference whose name is trimmed. An unknown name still
    // returns true but gives null, while text without ':' returns false.
    EXPECT_TRUE(cLTopo::PointFromPrompt(":P13", first, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(cLTopo::PointFromPrompt("P12", first, found));
}
