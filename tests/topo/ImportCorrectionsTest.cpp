// Corrections of the import table: the altitude shift and the translation by their control
// points, and the change of coordinate system, all or nothing.
#include "ImportFixture.h"
#include "TopoFixture.h"
#include "conversion/Conversion.h"
#include "platform/geoproj/GeoProj.h"
#include "topo/ImportCorrections.h"

namespace {

// Tests the three corrections of an ImportTable: the Z shift, the XY translation and the change of
// coordinate system. column reads one column of a control-point table, whose rows count from 0,
// while ImportTable cells count rows and columns from 1. A ZShiftTable or TranslationTable takes
// rows from the import table through AddFromImport and takes destination values through setData.
// It works out the differences and their mean, and only writes the shift back into that same table
// on Apply. ConvertImportTable converts every row or changes none, and reports the first line it
// cannot convert.
QStringList column(const ControlPointTable& t, int c) {
    QStringList cells;
    for (int r = 0; r < t.rowCount(); ++r) cells << t.Cell(r, c);
    return cells;
}

}  // namespace

class ImportCorrectionsTest : public TopoTest {};

TEST_F(ImportCorrectionsTest, ZShiftByControlPoints) {
    ImportTable table;
    FillImportTable(table, {"No", "X", "Y", "Z"},
                    {{"P1", "0", "0", "100.00"}, {"P2", "0", "0", "200.00"}, {"P3", "0", "0", ""}});
    // The control table keeps a reference to table: Apply writes into it, and later lookups by
    // number read the values Apply wrote.
    ZShiftTable z(table);
    z.AddFromImport(1);
    z.AddFromImport(2);
    z.AddFromImport(3);  // no altitude: not a control point
    // Column 2 holds the destination altitude, and column 3 is filled with destination minus
    // altitude, for example 100.10 - 100.00 = 0.100.
    z.setData(z.index(0, 2), "100.10");
    z.setData(z.index(1, 2), "200.30");
    z.SetValidated({});
    EXPECT_EQ(column(z, 3), (QStringList{"0.100", "0.300", ""}));
    // Only rows with a difference count toward the mean: (0.100 + 0.300) / 2 = 0.200.
    EXPECT_EQ(z.MeanLabels(), QStringList{"Moyenne :0.200"});
    z.TakeMean();
    EXPECT_EQ(z.Validated(), QStringLiteral("0.200"));
    // Column 4 is each difference less the validated shift: 0.100 - 0.200 = -0.100 and 0.300 -
    // 0.200 = 0.100.
    EXPECT_EQ(column(z, 4), (QStringList{"-0.100", "0.100", ""}));
    EXPECT_EQ(column(z, 5), (QStringList{"-0.300", "-0.100", ""}));
    // Apply adds the validated 0.200 to every altitude of the import table: P1 goes from 100.00 to
    // 100.2, and the empty altitude of row 3 stays empty.
    ASSERT_TRUE(z.Apply());
    EXPECT_EQ(table.Cell(1, 4), QStringLiteral("100.2"));  // kept to the millimetre, not cut to cm
    EXPECT_EQ(table.Cell(3, 4), QString());
    z.Reset();
    // After Reset a single row is left, ready for typing.
    EXPECT_EQ(z.rowCount(), 1);

    z.setData(z.index(0, 0), "P2");  // typed: that row's altitude, no destination yet
    // The altitude shown for P2 is the one Apply wrote, 200.00 + 0.200.
    EXPECT_EQ(column(z, 1), (QStringList{"200.2", ""}));
    EXPECT_EQ(column(z, 2), (QStringList{"", ""}));
}

// Apply looks for a column titled Z. Once header section 3 (the fourth column) is renamed, it
// refuses with a message and changes nothing.
TEST_F(ImportCorrectionsTest, ZShiftNeedsAZColumn) {
    ImportTable table;
    FillImportTable(table, {"No", "X", "Y", "Z"}, {{"P1", "0", "0", "1"}});
    table.setHeaderData(3, Qt::Horizontal, "Alt");
    // Clears earlier messages so that only the one from Apply is compared.
    ui.clear();
    ZShiftTable z(table);
    EXPECT_FALSE(z.Apply());
    EXPECT_EQ(ui.messages(), QStringList{"Il n'y a pas de colonne Z\nCorrigez"});
}

// Control columns 3 and 4 take X Dest and Y Dest. Row D has no coordinates and is added to no
// control row.
TEST_F(ImportCorrectionsTest, TranslationByControlPoints) {
    ImportTable table;
    FillImportTable(table, {"No", "X", "Y", "Z"},
                    {{"A", "1000", "2000", ""},
                     {"B", "1010", "2010", ""},
                     {"C", "1500", "2500", ""},
                     {"D", "", "", ""}});
    TranslationTable t(table);
    t.AddFromImport(1);
    t.AddFromImport(2);
    t.setData(t.index(0, 3), "1000.5");
    t.setData(t.index(0, 4), "1999.0");
    t.setData(t.index(1, 3), "1010.7");
    t.setData(t.index(1, 4), "2009.2");
    t.TakeMeanX();
    t.TakeMeanY();
    // X differences are 0.5 and 0.7, so their mean is 0.600. Y differences are -1.0 and -0.8, so
    // their mean is -0.900.
    EXPECT_EQ(t.MeanLabels(), (QStringList{"Moyenne X : 0.600", "Moyenne Y : -0.900"}));
    EXPECT_EQ(t.ValidatedX(), QStringLiteral("0.600"));
    ASSERT_TRUE(t.Apply());
    // Point C moves by the validated means: 1500 + 0.6 and 2500 - 0.9.
    EXPECT_EQ(table.Cell(3, 2), QStringLiteral("1500.6"));
    EXPECT_EQ(table.Cell(3, 3), QStringLiteral("2499.1"));
    EXPECT_EQ(table.Cell(4, 2), QString());  // a row without coordinates stays so

    // This second table reads the table after the first Apply, so A's X is now 1000.6 and a
    // destination of 1001.6 gives a difference of 1.0.
    TranslationTable partial(table);
    partial.AddFromImport(1);
    partial.AddFromImport(2);
    partial.setData(partial.index(0, 3), "1001.6");
    partial.setData(partial.index(1, 3), "");  // no "X Dest": not counted
    // B has no destination and is left out, so the mean is 1.0 and not 0.5.
    EXPECT_NEAR(*partial.MeanX(), 1.0, 1e-9);
}

TEST_F(ImportCorrectionsTest, ChangeOfSystemAllOrNothing) {
    geoproj::Library library;
    GeoConversion::CConversion conversion(&library);
    // The system file must load before any conversion; kFileRead is the result the test requires.
    ASSERT_EQ(conversion.LoadSystemFile(VOLTRACE_SOURCE_DIR "/data/france.txt"),
              geoproj::kFileRead);
    ImportTable table;
    FillImportTable(table, {"No", "X", "Y", "Z"},
                    {{"L1", "842000", "6519000", "170"}, {"L2", "843000", "6520000", ""}});
    ui.clear();
    // The same system on both sides is refused with a message before any row is read.
    EXPECT_FALSE(ConvertImportTable(table, conversion, "CC46", "CC46"));
    EXPECT_EQ(ui.messages(), QStringList{"Les systèmes source et destination doivent différents"});
    // An empty source is refused with a message of its own.
    EXPECT_FALSE(ConvertImportTable(table, conversion, {}, "CC46"));
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Sélectionnez un système Source"));

    // A system may be named by its code alone or with its label after it. X moves by about a
    // million metres here, and Z is copied through unchanged.
    ASSERT_TRUE(ConvertImportTable(table, conversion, "Lambert93  _ Lambert 93", "CC46  _ zone 5"));
    EXPECT_NEAR(table.CellNumber(1, 2).value(), 1842000, 1000);
    EXPECT_EQ(table.Cell(1, 4), QStringLiteral("170"));

    FillImportTable(table, {"No", "X", "Y", "Z"},
                    {{"L1", "842000", "6519000", ""}, {"Paris", "652000", "6862000", ""}});
    ui.clear();
    EXPECT_FALSE(ConvertImportTable(table, conversion, "Lambert93", "CC46"));
    EXPECT_TRUE(ui.messages().value(0).startsWith(
        u"Conversion impossible, ligne 2 : Point hors du domaine de CC46"))
        << ui.messages().value(0).toStdString();
    EXPECT_EQ(table.Cell(1, 2), QStringLiteral("842000"));  // the good row is untouched too
}
