// The prototype: entries by key, their readings, the description file, loading, and the
// shipped prototype as the generator makes it.
#include "profile/Cproto.h"
#include "profile/CprotoGenere.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "app/TextFile.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

class ProtoTest : public ::testing::Test {
protected:
    // Members are built in declaration order: context needs ui and model reads drw, both declared
    // above them, so that order must be kept.
    ProtoTest() : context(ui), model(lcDrwGetFirstObject(drw, LC_OBJ_BLOCK)) {}

    // Sets the entity's key property and returns the same handle, so creating and keying fit in
    // one expression.
    lcHandle Keyed(lcHandle e, int key) {
        lcPropPutInt(e, LC_PROP_ENT_KEY, key);
        return e;
    }

    ScriptedUserInterface ui;
    ScopedContext context;
    const OwnedDrawing drw;
    lcHandle model;
};

TEST_F(ProtoTest, FirstEntityOfAKeyIsTheEntryAndKeyZeroIsNone) {
    lcBlockAddLine(model, 0, 0, 10, 0);  // key 0: not an entry
    Keyed(lcBlockAddLine(model, 5, 40, 10, 40), 9);
    Keyed(lcBlockAddLine(model, 5, 99, 10, 99), 9);
    cEntreesProto entries;
    // Key 9 appears twice and only the first line, at y 40, becomes the entry, so Ordonnee gives
    // 40 and not 99; key 0 is never an entry, and an unknown key such as 7 gives the position (0,
    // 0).
    entries.Indexe(model);
    EXPECT_EQ(entries.Count(), 2);
    EXPECT_EQ(entries.Ordonnee(9), 40);
    EXPECT_EQ(entries.Position(9), QPointF(5, 40));
    EXPECT_EQ(entries.Entree(0), nullptr);
    EXPECT_EQ(entries.Position(7), QPointF(0, 0));
}

TEST_F(ProtoTest, ReadingsFollowTheEntityType) {
    const lcHandle block = lcDrwAddBlock(drw, QStringLiteral("HAIE"), 0, 0);
    Keyed(lcBlockAddBlockRef(model, block, 3, 4, 1, 0), 32);
    Keyed(lcBlockAddText2(model, QStringLiteral("12.5"), 1, 2, 0, 4.5, 1, 0, 0), 24);
    const lcHandle arm = Keyed(lcBlockAddPolyline(model, 0, false, 0), 52);
    lcPlineAddVer(arm, nullptr, 0, 0);
    lcPlineAddVer(arm, nullptr, 8, 0);
    cEntreesProto entries;
    entries.Indexe(model);
    // A block reference gives its block and insertion point, a text its height, and a polyline
    // height 0 with width 8 from vertices at x 0 and 8; a text has no block.
    EXPECT_EQ(entries.BlocDe(32), block);
    EXPECT_EQ(entries.BlocDe(24), nullptr);
    EXPECT_EQ(entries.Position(32), QPointF(3, 4));
    EXPECT_DOUBLE_EQ(entries.HauteurTexte(24), 4.5);
    EXPECT_DOUBLE_EQ(entries.HauteurTexte(52), 0);
    EXPECT_DOUBLE_EQ(entries.Largeur(52), 8);
}

TEST_F(ProtoTest, DescriptionFillsTableAndTree) {
    TempDir dir;
    const QString path = dir.path(QStringLiteral("Proto OLV.Txt"));
    // In the description, "*" lines are comments, "xx" opens a heading, and fields split on "|"
    // with the blanks around them trimmed; Genre takes the leading number of the last field, 350
    // is out of range and is reported, and a non-numeric number lands in row 0.
    ASSERT_TRUE(WriteTextLines(
        path,
        {QStringLiteral("* comment"), QStringLiteral("xx Bandes"),
         QStringLiteral("  12|Ligne du PC|4 Ligne  "), QStringLiteral("*13|x|4 Ligne"), QString(),
         QStringLiteral("350|x|1 Valeur"), QStringLiteral("abc|Sans numéro|5 Texte")}));
    ProtoDescription d;
    ASSERT_TRUE(d.LitDescription(path));
    const ProtoTableModel& t = d.Table();
    EXPECT_EQ(t.data(t.index(12, ProtoTableModel::colNo), Qt::DisplayRole).toString(), u"12");
    EXPECT_EQ(t.data(t.index(12, ProtoTableModel::colLibelle), Qt::DisplayRole).toString(),
              u"Ligne du PC");
    EXPECT_EQ(t.Genre(12), 4);
    EXPECT_EQ(t.data(t.index(13, ProtoTableModel::colNo), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(t.data(t.index(0, ProtoTableModel::colLibelle), Qt::DisplayRole).toString(),
              u"Sans numéro");
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Valeur 350|x|1 Valeur erronnée, corrigez")});
    // One heading holds the two entries read after it, with entry 12 first.
    ASSERT_EQ(d.Arbre().rowCount(), 1);
    const QStandardItem* heading = d.Arbre().item(0);
    EXPECT_EQ(heading->text(), u"Bandes");
    ASSERT_EQ(heading->rowCount(), 2);
    EXPECT_EQ(heading->child(0)->data(kRoleNumeroEntree).toInt(), 12);
}

TEST_F(ProtoTest, MissingOrUnreadableFilesAreToldAndKeepTheEntries) {
    TempDir dir;
    const QString good = dir.path(QStringLiteral("ProtoOLV.LCD"));
    // EcritProto writes the generated prototype into the folder, so there is a real file to load
    // first.
    ASSERT_TRUE(EcritProto(dir.path(), nullptr));
    cProtoOLV proto;
    ASSERT_EQ(proto.Charge(good), 1);
    const int count = proto.Entrees().Count();
    EXPECT_GT(count, 30);

    const QString missing = dir.path(QStringLiteral("absent.LCD"));
    const QString broken = dir.write(QStringLiteral("casse.LCD"), "{ pas un dessin");
    // Charge gives 1 for a loaded file and 0 for a missing or unreadable one; a failure keeps the
    // entries already loaded and posts one message.
    EXPECT_EQ(proto.Charge(missing), 0);
    EXPECT_EQ(proto.Charge(broken), 0);
    EXPECT_EQ(proto.Entrees().Count(), count);
    EXPECT_EQ(
        ui.messages(),
        (QStringList{
            QStringLiteral("Fichier proto '") + missing + QStringLiteral("' inconnu, ABANDON"),
            QStringLiteral("Chargement du proto '") + broken + QStringLiteral("' impossible !")}));
    ProtoDescription d;
    EXPECT_FALSE(d.LitDescription(missing));
}

// Every entry the computation and the sheet read, with the kind of entity it must be.
TEST_F(ProtoTest, ShippedPrototypeHoldsEveryEntryWithItsKind) {
    // GenereProto builds the prototype into this drawing's model, which is then indexed like a
    // loaded one.
    ASSERT_TRUE(GenereProto(drw));
    cEntreesProto entries;
    entries.Indexe(model);
    // Reads the entity-type property of entry n.
    const auto kindOf = [&](int n) { return lcPropGetInt(entries.Ent(n), LC_PROP_ENT_TYPE); };
    for (int n : {1, 32, 33, 40, 56}) EXPECT_NE(entries.BlocDe(n), nullptr) << n;
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 50, 51, 52, 53, 55})
        EXPECT_EQ(kindOf(n), LC_ENT_POLYLINE) << n;
    for (int n : {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 31})
        EXPECT_GT(entries.HauteurTexte(n), 0) << n;
    EXPECT_GE(entries.Largeur(51), 0.3);
    // Bands from the bottom up, the plane line on top of them.
    const double ys[] = {entries.Ordonnee(8), entries.Ordonnee(9), entries.Ordonnee(10),
                         entries.Ordonnee(2), entries.Ordonnee(3), entries.Ordonnee(4),
                         entries.Ordonnee(5), entries.Ordonnee(6), entries.Ordonnee(7)};
    // Sorted ordinates in band order mean each band sits at or above the one listed before it.
    EXPECT_TRUE(std::is_sorted(std::begin(ys), std::end(ys)));

    // The description names each entry once, with the kind of its entity.
    QStringList numbers;
    // Lines that are neither comments nor "xx" headings carry one entry number before the first
    // "|"; a count equal to Count() with no duplicates means each entry is described once.
    for (const QString& line : DescriptionProto())
        if (!line.startsWith(u'*') && !line.startsWith(QStringLiteral("xx")))
            numbers << line.section(u'|', 0, 0);
    EXPECT_EQ(numbers.size(), entries.Count());
    EXPECT_EQ(numbers.removeDuplicates(), 0);
}

// The files in data/general are what the generator makes: regenerate them after a change
// (cmake --build build --target voltrace_proto).
TEST_F(ProtoTest, ShippedFilesAreTheGeneratorOutput) {
    TempDir dir;
    // Writes both files into a temporary folder and compares them byte for byte with the copies
    // under VOLTRACE_SOURCE_DIR.
    ASSERT_TRUE(EcritProto(dir.path(), nullptr));
    for (const QString& name : {kFichierProto, kFichierDescriptionProto}) {
        QFile shipped(QStringLiteral(VOLTRACE_SOURCE_DIR "/data/general/") + name);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(shipped.readAll(), dir.read(name)) << name.toStdString();
    }
}

}  // namespace
