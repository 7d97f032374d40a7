// The shipped library and correspondence table: every code has a label and symbols that
// exist and place, and the code tables 2 and 3 are those the table writes.
#include "SymbolsFixture.h"

#include "symbols/CompositeEditor.h"
#include "symbols/Correspondance.h"

#include <QFile>

// Copies the four shipped data files from the source tree into the fixture's private general
// folder, so each test works on the real data without touching the source copies. A file that
// cannot be opened is reported by name in the failure message.
class ShippedDataTest : public SymbolsTest {
protected:
    ShippedDataTest() {
        for (const char* name :
             {"protoSymboles.lcd", "ElvanCorrespondance.Txt", "Standard.CD2", "Standard.CD3"}) {
            QFile file(QStringLiteral(VOLTRACE_SOURCE_DIR "/data/general/") + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            dir.write(name, file.readAll());
        }
    }
};

// Checks the shipped data from end to end. The library must load without anomalies and offer at
// least six symbols in each range. The correspondence table's check must find nothing and show no
// messages. Then every symbol named in a data row must be found and must produce a placement.
TEST_F(ShippedDataTest, EveryCodeHasALabelAndSymbolsThatPlace) {
    SymbolLibrary library;
    ASSERT_TRUE(library.LoadSymbols(SymbolLibrary::FileName()));
    EXPECT_TRUE(library.Anomalies().isEmpty());
    for (SymbolRange range : {SymbolRange::Plani, SymbolRange::Profil, SymbolRange::ContreProfil})
        EXPECT_GE(library.RangeList(range).size(), 6) << int(range);
    CorrespondenceTable table;
    table.LoadCorrespondence();
    table.SetSymbolLists(library);
    EXPECT_EQ(table.CheckTable(true), 0);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();

    CompositeEditor preview(library.Drawing());
    // Each symbol is placed into the model-space block of a composite editor's preview drawing, at
    // the preview scale and at the origin. An empty placement result counts as failure.
    const lcHandle target = lcPropGetHandle(FindView(preview.PreviewDrawing()), LC_PROP_VIEW_BLOCK);
    int codes = 0;
    for (int r = CorrespondenceTable::kFirstDataRow; r <= CorrespondenceTable::kLastDataRow; ++r) {
        const QString alpha = table.Cell(r, CorrespondenceTable::ColAlpha);
        // Rows with no alpha code are empty slots in the fixed data range and are skipped, not
        // counted.
        if (alpha.isEmpty()) continue;
        ++codes;
        EXPECT_FALSE(table.CodeLabel(alpha).contains("Non défini")) << alpha.toStdString();
        for (int column : {CorrespondenceTable::ColPlani, CorrespondenceTable::ColProfil,
                           CorrespondenceTable::ColContreProfil}) {
            const QString symbol = table.Cell(r, column);
            if (symbol.isEmpty()) continue;
            const lcHandle composite = library.FindSymbol(symbol);
            ASSERT_NE(composite, nullptr) << symbol.toStdString();
            EXPECT_FALSE(
                library.PlaceSymbol(composite, target, preview.PreviewScale(), 0, 0).isEmpty())
                << symbol.toStdString();
        }
    }
    // Stops the test from passing on a table that loads but has almost no codes, where the loop
    // above would check next to nothing.
    EXPECT_GE(codes, 40);
}

// The shipped CD2 and CD3 files are identical. Once both are deleted, writing the code files from
// the correspondence table must reproduce those exact bytes in each.
TEST_F(ShippedDataTest, CodeTablesTwoAndThreeAreWrittenFromTheTable) {
    const QByteArray shipped = dir.read("Standard.CD2");
    EXPECT_EQ(dir.read("Standard.CD3"), shipped);
    QFile::remove(dir.path("Standard.CD2"));
    QFile::remove(dir.path("Standard.CD3"));
    CorrespondenceTable table;
    table.LoadCorrespondence();
    ASSERT_TRUE(table.WriteCodeFiles());
    EXPECT_EQ(dir.read("Standard.CD2"), shipped);
    EXPECT_EQ(dir.read("Standard.CD3"), shipped);
}
