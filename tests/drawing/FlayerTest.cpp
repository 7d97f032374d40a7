// Layers: the shared helpers and the layer table of the layer window, driven through the
// scripted user interface.
#include "drawing/Flayer.h"
#include "drawing/FlayerGrid.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "drawing/Cvec.h"

#include <gtest/gtest.h>

namespace {
// Members are built in declaration order: drw is read from doc, and the grid is built before the
// constructor body runs.
class LayerTest : public ::testing::Test {
protected:
    // The document is made current before the first fill, since the grid is given no drawing of
    // its own.
    LayerTest() {
        doc.Activate();
        grid.Refill();
    }
    lcHandle Model() const { return lcPropGetHandle(drw, LC_PROP_DRW_BLOCK); }
    lcHandle Layer(const QString& name) const {
        return lcDrwGetObjectByName(drw, LC_OBJ_LAYER, name);
    }
    QVariant Cell(int row, int column, int role = Qt::DisplayRole) const {
        return grid.data(grid.index(row, column), role);
    }
    QStringList Names() const {
        QStringList names;
        for (int r = 0; r < grid.rowCount(); ++r) names << Cell(r, LayerGrid::colName).toString();
        return names;
    }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    cV doc;
    lcHandle drw = doc.Drawing();
    LayerGrid grid;
};
}  // namespace

TEST_F(LayerTest, EnsureLayerMakesTheLayerOnceAndMakesItCurrent) {
    const lcHandle dashed = lcDrwAddLineType(drw, "Tirets", "- -", "A,0.5,-0.25");
    // EnsureLayer makes the layer current and sets its line type and line weight. Colour "1" is
    // shown as red, and INT1019 mirrors the colour value.
    const lcHandle layer = EnsureLayer(drw, "Axe", "1", dashed, 30);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(lcPropGetHandle(drw, LC_PROP_DRW_LAYER), layer);
    EXPECT_EQ(lcPropGetHandle(layer, LC_PROP_LAYER_LINETYPE), dashed);
    EXPECT_EQ(lcPropGetInt(layer, LC_PROP_LAYER_LWEIGHT), 30);
    EXPECT_EQ(lcPropGetInt(layer, LC_PROP_LAYER_INT1019),
              lcPropGetInt(layer, LC_PROP_LAYER_COLORVAL));
    EXPECT_EQ(LayerColour(layer), QColor(Qt::red));

    SetCurrent(Layer("0"));
    // Once the layer exists, the colour argument "5" is ignored, but the call still makes the
    // layer current again.
    EXPECT_EQ(EnsureLayer(drw, "Axe", "5"), layer);
    EXPECT_EQ(lcPropGetStr(layer, LC_PROP_LAYER_COLOR), "1");
    EXPECT_EQ(lcPropGetHandle(drw, LC_PROP_DRW_LAYER), layer);
    // An empty name makes no layer.
    EXPECT_EQ(EnsureLayer(drw, "", "7"), nullptr);
}

TEST_F(LayerTest, CountingDeletingAndEmptying) {
    const lcHandle axe = EnsureLayer(drw, "Axe", "7");
    // The lines go on "Axe" because EnsureLayer just made it current.
    for (int i = 0; i < 3; ++i) lcBlockAddLine(Model(), 0, 0, i, 1);  // on "Axe", current
    SetCurrent(Layer("0"));
    lcBlockAddCircle(Model(), 0, 0, 1);
    EXPECT_EQ(CountOnLayer(axe, Model()), 3);
    EXPECT_EQ(CountOnLayer(Layer("0"), Model()), 1);
    // Emptying removes the three lines. Afterwards "Axe" can be deleted, but layer "0" cannot.
    EXPECT_TRUE(EmptyLayer(axe));
    EXPECT_EQ(CountOnLayer(axe, Model()), 0);
    EXPECT_TRUE(DeleteLayer(axe));
    EXPECT_EQ(Layer("Axe"), nullptr);
    EXPECT_FALSE(DeleteLayer(Layer("0")));
}

TEST_F(LayerTest, TableShowsOneRowPerLayerWithItsSwitches) {
    const lcHandle sig = EnsureLayer(drw, "Parcelles", "3");
    // This table kind is what lets the GIS filter further down keep this layer alone.
    lcPropPutInt(sig, LC_PROP_LAYER_TABLEKIND, 1003);
    lcPropPutBool(sig, LC_PROP_LAYER_LOCKED, true);
    lcPropPutBool(sig, LC_PROP_LAYER_PRINTABLE, false);
    lcBlockAddLine(Model(), 0, 0, 1, 1);
    grid.SetTableDisplay([sig](lcHandle l) { return l == sig; }, {});
    grid.Refill();
    ASSERT_EQ(Names(), (QStringList{"0", "Parcelles"}));
    const auto images = [this](int row) {
        QList<int> out;
        for (int c = 0; c < LayerGrid::kColumnCount; ++c)
            out << Cell(row, c, LayerGrid::ImageRole).toInt();
        return out;
    };
    // A, V, L, C, T, Nom, Typ Ligne, P
    EXPECT_EQ(images(0), (QList<int>{-1, 1, 7, 0, -1, 0, 0, 5}));
    EXPECT_EQ(images(1), (QList<int>{14, 1, 8, 0, 9, 0, 0, 4}));
    EXPECT_EQ(Cell(1, LayerGrid::colColour, Qt::DecorationRole).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(Cell(1, LayerGrid::colLineType).toString(), "Continuous");
    // The tooltip ends with the row number: row 1 reads 1 even though that layer is named
    // "Parcelles".
    EXPECT_EQ(Cell(1, LayerGrid::colActive, Qt::ToolTipRole).toString(), "Activee  le Layer\n1");
    EXPECT_EQ(Cell(0, LayerGrid::colActive, Qt::ToolTipRole).toString(), "Activee  le Layer\n0");
    EXPECT_EQ(Cell(0, LayerGrid::colLocked, Qt::ToolTipRole).toString(), "Vérrouillage");
    EXPECT_EQ(grid.headerData(LayerGrid::colLineType, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Typ Ligne");
    EXPECT_EQ(grid.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "Cliquez pour trier la colonne");

    grid.SetFilter(LayerGrid::kGisLayers);
    EXPECT_EQ(Names(), QStringList{"Parcelles"});
    // A filter with no rule of its own shows no rows.
    grid.SetFilter(2);  // "Points": no rule yet
    EXPECT_EQ(grid.rowCount(), 0);
}

TEST_F(LayerTest, OnlyLayerHiddenShowsImageZero) {
    lcPropPutBool(Layer("0"), LC_PROP_LAYER_VISIBLE, false);
    grid.Refill();
    ASSERT_EQ(grid.rowCount(), 1);
    // A hidden layer shows image 0 in the visible column, and it keeps the active mark 14 because
    // it is still current.
    EXPECT_EQ(Cell(0, LayerGrid::colVisible, LayerGrid::ImageRole).toInt(), 0);
    EXPECT_EQ(Cell(0, LayerGrid::colActive, LayerGrid::ImageRole).toInt(), 14);
}

TEST_F(LayerTest, ClicksToggleSwitchesAndMoveTheActiveMark) {
    EnsureLayer(drw, "Axe", "7");
    grid.Refill();
    int redraws = 0;
    // The click on the active column below comes after this connection but adds no redraw. The
    // three switch clicks give the count of 3.
    QObject::connect(&grid, &LayerGrid::redrawRequested, [&redraws] { ++redraws; });
    grid.ClickCell(0, LayerGrid::colActive);
    EXPECT_EQ(lcPropGetHandle(drw, LC_PROP_DRW_LAYER), Layer("0"));
    EXPECT_EQ(Cell(0, LayerGrid::colActive, LayerGrid::ImageRole).toInt(), 14);
    EXPECT_EQ(Cell(1, LayerGrid::colActive, LayerGrid::ImageRole).toInt(), -1);
    for (int column : {LayerGrid::colVisible, LayerGrid::colLocked, LayerGrid::colPrintable})
        grid.ClickCell(1, column);
    const lcHandle axe = Layer("Axe");
    EXPECT_FALSE(lcPropGetBool(axe, LC_PROP_LAYER_VISIBLE));
    EXPECT_TRUE(lcPropGetBool(axe, LC_PROP_LAYER_LOCKED));
    EXPECT_FALSE(lcPropGetBool(axe, LC_PROP_LAYER_PRINTABLE));
    EXPECT_EQ(redraws, 3);

    grid.SetColour(1, QColor(10, 20, 30));
    // Colours are packed as red + green·256 + blue·65536: 10 + 5120 + 1966080.
    EXPECT_EQ(lcPropGetInt(axe, LC_PROP_LAYER_COLORVAL), 30 * 65536 + 20 * 256 + 10);
    EXPECT_EQ(LayerColour(axe), QColor(10, 20, 30));
}

TEST_F(LayerTest, AddingSkipsNamesAlreadyShown) {
    EnsureLayer(drw, "Nouveau 1", "7");
    EnsureLayer(drw, "Nouveau_3", "7");
    grid.Refill();
    // "0", "Nouveau 1" and "Nouveau_3" fill rows 0–2. "Nouveau 1" takes number 1 despite its
    // space, and 3 is taken, so the new layer gets 2. The next one gets 4.
    const int row = grid.Add();
    ASSERT_EQ(row, 3);
    EXPECT_EQ(Cell(row, LayerGrid::colName).toString(), "Nouveau_2");
    EXPECT_EQ(lcPropGetHandle(drw, LC_PROP_DRW_LAYER), grid.Layer(row));
    EXPECT_EQ(lcPropGetStr(grid.Layer(row), LC_PROP_LAYER_COLOR), "7");
    EXPECT_EQ(Cell(grid.Add(), LayerGrid::colName).toString(), "Nouveau_4");
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(LayerTest, AddingAvoidsNamesOfLayersTheTableHides) {
    // This layer is hidden from the table by its kind, and its name is in lower case.
    lcPropPutInt(EnsureLayer(drw, "nouveau 1", "7"), LC_PROP_LAYER_TABLEKIND, 0);
    grid.SetFilter(LayerGrid::kGisLayers);  // the table shows no layer
    const int row = grid.Add();
    ASSERT_EQ(row, 0);
    // The hidden "nouveau 1" still takes number 1, so names are checked against every layer,
    // ignoring case.
    EXPECT_EQ(Cell(row, LayerGrid::colName).toString(), "Nouveau_2");
    // The three layers are "0", "nouveau 1" and the new "Nouveau_2".
    EXPECT_EQ(lcDrwCountObjects(drw, LC_OBJ_LAYER), 3);
}

TEST_F(LayerTest, RenamingToATakenNameIsRefusedWithAMessage) {
    EnsureLayer(drw, "Axe", "7");
    EnsureLayer(drw, "Hidden", "7");
    grid.Refill();
    const QModelIndex name = grid.index(1, LayerGrid::colName);
    EXPECT_TRUE(grid.flags(name) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.flags(grid.index(1, LayerGrid::colColour)) & Qt::ItemIsEditable);
    // Refused names: exact matches, names with spaces or tabs around them, a match in another
    // case, and a name that is blank once trimmed. Each refusal gives one message.
    const QStringList refused = {"0", "Axe", " 0\t", "HIDDEN ", "  "};
    for (const QString& typed : refused) EXPECT_FALSE(grid.setData(name, typed, Qt::EditRole));
    EXPECT_EQ(ui.messages(), QStringList(refused.size(), "Ce nom existe déjà"));
    EXPECT_EQ(lcPropGetStr(grid.Layer(1), LC_PROP_LAYER_NAME), "Axe");
    EXPECT_TRUE(grid.setData(name, "AXE 2", Qt::EditRole));
    // The lookup by name ignores case, so "axe 2" finds the layer renamed "AXE 2".
    EXPECT_EQ(Layer("axe 2"), grid.Layer(1));
    // A no-break space is not trimmed, so this name differs from "Axe".
    EXPECT_TRUE(grid.setData(name, "Axe\u00A0", Qt::EditRole));  // a no-break space is text
}

TEST_F(LayerTest, DeletingAndEmptyingRowsTellRefusals) {
    const lcHandle axe = EnsureLayer(drw, "Axe", "7");
    lcBlockAddLine(Model(), 0, 0, 1, 1);
    SetCurrent(Layer("0"));
    grid.Refill();
    // Emptying row 1 removes the line drawn while "Axe" was current.
    EXPECT_TRUE(grid.Empty(1));
    EXPECT_EQ(CountOnLayer(axe, Model()), 0);
    EXPECT_FALSE(grid.Delete(0));  // layer "0" stays
    EXPECT_EQ(ui.messages(), QStringList{"Impossible de supprimer le Layer 0"});
    EXPECT_TRUE(grid.Delete(1));
    EXPECT_EQ(Names(), QStringList{"0"});
}

TEST_F(LayerTest, LineTypeChoicesLeaveOutByLayerAndByBlock) {
    lcDrwAddLineType(drw, "Tirets", "- -", "A,0.5,-0.25");
    grid.Refill();
    // Only the drawing's real line types are offered.
    EXPECT_EQ(grid.LineTypeChoices(), (QStringList{"Continuous", "Tirets"}));
    EXPECT_TRUE(grid.SetLineType(0, "Tirets"));
    EXPECT_EQ(Cell(0, LayerGrid::colLineType).toString(), "Tirets");
    // An unknown line type is refused.
    EXPECT_FALSE(grid.SetLineType(0, "Absent"));
}
