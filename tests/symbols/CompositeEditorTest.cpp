// Composite definitions and the composite editor: table rows to definition and back, the
// preview's scales, and "+", "-", "Ok", "Annuler".
#include "SymbolsFixture.h"

#include "symbols/CompositeEditor.h"

// Lets gtest print a row in failure messages: its cells joined with '|', plus " rep" when
// repetitive.
void PrintTo(const CompositeRow& r, std::ostream* os) {
    *os << QStringList{r.base, r.largeur, r.hauteur, r.lPercent, r.hPercent}.join('|').toStdString()
        << (r.repetitif ? " rep" : "");
}

class CompositeEditorTest : public SymbolsTest {
protected:
    CompositeEditorTest() {
        writeLibrary();
        library.LoadSymbols(SymbolLibrary::FileName());
        editor.SetComposites(library.Composites());
        editor.Table().SetBaseChoices(names(library.BaseSymbols()));
        // Clearing ui after setup lets each test see only the messages and questions it causes.
        ui.clear();
    }
    // Definitions store block ids, not names, so expected texts are built from ARBRE's id.
    QString arbreId() const {
        return QString::number(lcPropGetInt(library.FindSymbol("ARBRE"), LC_PROP_OBJ_ID));
    }
    // Counts the block references in the preview's model, one for each element drawn.
    int previewRefs() const {
        const lcHandle model =
            lcPropGetHandle(FindView(editor.PreviewDrawing()), LC_PROP_VIEW_BLOCK);
        int n = 0;
        for (lcHandle e = lcBlockGetFirstEnt(model); e; e = lcBlockGetNextEnt(model, e))
            n += lcPropGetInt(e, LC_PROP_ENT_TYPE) == LC_ENT_BLOCKREF;
        return n;
    }
    SymbolLibrary library;
    CompositeEditor editor{library.Drawing()};
};

TEST_F(CompositeEditorTest, RowsAndDefinitionsConvertBothWays) {
    QList<int> unknown;
    const QList<CompositeRow> rows = {{"ARBRE", "1.00", "1.00", "0", "50", true},
                                      {"", "2", "2", "0", "0", false},
                                      {"INCONNU", "1", "1", "0", "0", false},
                                      {"poteau", "0.50", "1.00", "100", "50", false}};
    const QString poteauId =
        QString::number(lcPropGetInt(library.FindSymbol("POTEAU"), LC_PROP_OBJ_ID));
    // Each row becomes id|largeur|hauteur|repetitif as 1 or 0|lPercent|hPercent, joined by
    // backslashes; the empty-base row is skipped silently, "poteau" matches POTEAU whatever the
    // case, and only "INCONNU" is reported, counting rows from 1.
    EXPECT_EQ(BuildDefinition(library.Drawing(), rows, unknown),
              arbreId() + "|1.00|1.00|1|0|50\\" + poteauId + "|0.50|1.00|0|100|50");
    EXPECT_EQ(unknown, QList<int>{3});
    EXPECT_EQ(UnknownBaseMessage(3), "Symbole de base inconnu ligne 3");

    // Missing factors read as 1, missing or bad percentages as 0, unknown blocks skipped,
    // and the walk stops at the first empty element.
    const QString definition =
        arbreId() + "\\9999|2|2|1|10|10\\" + arbreId() + "|0.5|x|1|7.5|20\\\\" + arbreId();
    // A bare id gives factors 1.00 and percentages 0; 9999 is skipped; in "0.5|x|1|7.5|20" the
    // factors read 0.50 and 1.00, 7.5 reads as 0 and 20 stays; the doubled backslash is an empty
    // element, so the last id is never read.
    EXPECT_EQ(ReadDefinition(library.Drawing(), definition),
              (QList<CompositeRow>{{"ARBRE", "1.00", "1.00", "0", "0", false},
                                   {"ARBRE", "0.50", "1.00", "0", "20", true}}));
}

TEST_F(CompositeEditorTest, ChoosingACompositeFillsTheEditorAndPreviewsItAtTheChosenScales) {
    const CompositeScale s = editor.PreviewScale();
    EXPECT_DOUBLE_EQ(s.sx, 0.2);
    EXPECT_DOUBLE_EQ(s.sy, 0.04);
    EXPECT_EQ(s.lengthFactor, 10);
    EXPECT_EQ(s.heightFactor, 5);

    // The label "1500 Haie" splits into numero and libelle, and the table shows its one element
    // plus the empty last row.
    editor.ChooseComposite(0);  // "1500 Haie"
    EXPECT_EQ(editor.numero, "1500");
    EXPECT_EQ(editor.libelle, "Haie");
    EXPECT_EQ(editor.Table().rowCount(), 2);  // the element and the empty row
    EXPECT_EQ(previewRefs(), 1);

    // Setters return false on refused values: a length scale of 1/300 and an H of 101 are refused,
    // while a height scale of 1/100 is taken and makes sx 1.0.
    EXPECT_FALSE(editor.SetEchelleLong("1/300"));
    EXPECT_FALSE(editor.SetH(101));
    EXPECT_TRUE(editor.SetEchelleHaut("1/100"));
    EXPECT_DOUBLE_EQ(editor.PreviewScale().sx, 1.0);
}

TEST_F(CompositeEditorTest, OkNeedsANumberAndALabelThenStoresTheDefinition) {
    editor.Plus();
    editor.numero = "1600";
    EXPECT_FALSE(editor.Ok());
    EXPECT_EQ(ui.messages(), QStringList{"Donnez un Nom au symbole compose"});
    // The block name is the number, a space and the label, so an empty label would make "1600 ";
    // none is created.
    EXPECT_EQ(lcDrwGetObjectByName(library.Drawing(), LC_OBJ_BLOCK, "1600 "), nullptr);

    editor.libelle = "Clôture";
    CompositeTable& table = editor.Table();
    ASSERT_TRUE(table.setData(table.index(0, CompositeTable::ColBase), "ARBRE"));
    table.setData(table.index(0, CompositeTable::ColHPercent), "50");
    table.setData(table.index(0, CompositeTable::ColRepetitif), Qt::Checked, Qt::CheckStateRole);
    // Filling the last row adds a new empty row, and an unknown base name is refused.
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_FALSE(table.setData(table.index(1, CompositeTable::ColBase), "INCONNU"));
    EXPECT_EQ(previewRefs(), 1);  // the table's edits are previewed at once

    ASSERT_TRUE(editor.Ok());
    ASSERT_TRUE(editor.Ok());  // a second "Ok" in the new state lists the composite once
    const lcHandle block = lcDrwGetObjectByName(library.Drawing(), LC_OBJ_BLOCK, "1600 Clôture");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(lcPropGetInt(block, LC_PROP_BLOCK_KIND), LC_BLOCK_COMPOSITE);
    // Cells left empty stay empty in the stored element; only the base id, the repetitive flag and
    // the 50 are given.
    EXPECT_EQ(lcPropGetStr(block, LC_PROP_OBJ_DESC), arbreId() + "|||1||50");
    EXPECT_EQ(names(editor.Composites()).count("1600 Clôture"), 1);
}

TEST_F(CompositeEditorTest, MinusDeletesTheChosenCompositeAndAnnulerEmptiesTheEditor) {
    editor.ChooseComposite(1);  // "2500 Poteau"
    // Minus deletes at once, asking nothing, and removes the block, its list entry and the
    // preview.
    editor.Minus();
    EXPECT_EQ(lcDrwGetObjectByName(library.Drawing(), LC_OBJ_BLOCK, "2500 Poteau"), nullptr);
    EXPECT_FALSE(names(editor.Composites()).contains("2500 Poteau"));
    EXPECT_EQ(previewRefs(), 0);
    EXPECT_TRUE(ui.questions().isEmpty());

    editor.ChooseComposite(0);
    // Annuler leaves only the empty row and drops the new state.
    editor.Annuler();
    EXPECT_TRUE(editor.numero.isEmpty());
    EXPECT_EQ(editor.Table().rowCount(), 1);
    EXPECT_FALSE(editor.IsNew());
}

TEST_F(CompositeEditorTest, DeletingARowAsksFirst) {
    editor.ChooseComposite(0);
    ui.answerYesNo(kNo);
    // Each deletion asks first, and No keeps the row; the empty last row is refused without a
    // question, so three calls give two questions.
    EXPECT_FALSE(editor.Table().DeleteRow(0));
    ui.answerYesNo(kYes);
    EXPECT_TRUE(editor.Table().DeleteRow(0));
    EXPECT_EQ(ui.questions(), QStringList(2, "On supprime cette ligne de définition ?"));
    EXPECT_EQ(editor.Table().rowCount(), 1);
    EXPECT_FALSE(editor.Table().DeleteRow(0));  // the empty last row stays
}
