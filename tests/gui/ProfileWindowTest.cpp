// The profile window with real widgets on the demo dossier: the axis typed in the axis
// table, the computation, an altitude edited in the profile table, the sheet drawn.
#include "AppFixture.h"
#include "FindButton.h"

#include "gui/FormulaireConducteur.h"
#include "gui/ProfileManagerWindow.h"
#include "gui/ProfileObjects.h"
#include "gui/SymbolWindow.h"
#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "profile/CprofDessin.h"
#include "profile/ParametresProfil.h"
#include "profile/TableCalcul.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>

namespace {

/// Types text into a cell of view through its editor, as the user does.
void TypeInCell(QTableView* view, const QModelIndex& cell, const QString& text) {
    // Making the cell current and scrolling to it first puts it on screen, so its visualRect
    // centre is a point of the viewport and the click lands on that cell. F2 then opens the editor
    // on the current index.
    view->setCurrentIndex(cell);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    QTest::keyClick(view, Qt::Key_F2);
    // While an editor is open, indexWidget returns it for that cell. If F2 opened no editor, this
    // ASSERT fails. Like every ASSERT in a void helper, it returns only from this helper, not from
    // the calling test.
    QWidget* editor = view->indexWidget(cell);
    ASSERT_TRUE(editor);
    // Ctrl+A selects whatever the editor already holds, so the typed text replaces the old value
    // instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits, then the table takes the value: two rounds of posted events.
    for (int round = 0; round < 2; ++round) QCoreApplication::processEvents();
}

/// Every entity of the sheet of profile 1 of drw: type, layer, text and extents to the
/// millimetre, sorted, so that two sheets compare entity by entity.
QStringList SheetEntities(lcHandle drw) {
    // Scans every view of the drawing for a paper view, not the model one, tied to profile 1. It
    // keeps that view's block, which holds the sheet. If several views match, the last one wins;
    // if none does, paper stays null.
    lcHandle paper = nullptr;
    for (lcHandle v = lcDrwGetFirstObject(drw, LC_OBJ_VIEW); v; v = lcDrwGetNextObject(drw, v))
        if (!lcPropGetBool(v, LC_PROP_VIEW_MODEL) && lcPropGetInt(v, LC_PROP_VIEW_PROFILE) == 1)
            paper = lcPropGetHandle(v, LC_PROP_VIEW_BLOCK);
    QStringList entities;
    for (lcHandle e = lcBlockGetFirstEnt(paper); e; e = lcBlockGetNextEnt(paper, e)) {
        const int type = lcPropGetInt(e, LC_PROP_ENT_TYPE);
        // Each entity becomes one line "type|layer|...|xmin|ymin|xmax|ymax". A text entity also
        // carries its string after the layer. Extents keep three decimals, so 12.3456 is written
        // as "12.346" and tiny float noise is not compared.
        QString text = QString::number(type) + u'|' +
                       lcPropGetStr(lcPropGetHandle(e, LC_PROP_ENT_LAYER), LC_PROP_LAYER_NAME);
        if (type == LC_ENT_TEXT) text += u'|' + lcPropGetStr(e, LC_PROP_TEXT_STR);
        for (const int corner :
             {LC_PROP_ENT_XMIN, LC_PROP_ENT_YMIN, LC_PROP_ENT_XMAX, LC_PROP_ENT_YMAX})
            text += u'|' + QString::number(lcPropGetFloat(e, corner), 'f', 3);
        entities << text;
    }
    // Sorting removes any dependence on drawing order. It also gives the sorted input that
    // std::set_symmetric_difference needs in the comparison tests.
    entities.sort();
    return entities;
}

/// The field of window whose label reads label.
QLineEdit* FieldOf(QWidget* window, const QString& label) {
    // The match is on the whole label text, trailing space included, so callers pass labels such
    // as "Ecart maxi à l'axe " with their final space. The result is null when no label matches or
    // when the label's buddy is not a QLineEdit.
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->text() == label) return qobject_cast<QLineEdit*>(l->buddy());
    return nullptr;
}

/// Replaces the text of field as the user does, ended by Enter.
void TypeInField(QLineEdit* field, const QString& text) {
    // Fails here on a null field, for example when FieldOf found no label, instead of
    // dereferencing it below.
    ASSERT_TRUE(field);
    field->setFocus();
    // Ctrl+A then typing replaces the whole text of the field. Return ends the entry as the user's
    // Enter would.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Returns the first row of the profile table whose number column reads number, or -1 if there is
// none. Callers ASSERT the result is >= 0 before using it as a row.
int RowOf(const TableProfil& table, const QString& number) {
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.Texte(row, TableProfil::colNumero) == number) return row;
    return -1;
}

}  // namespace

// Each test gets its own temp dir holding a copy of the shipped general folder and the demo point
// file. The demo drawing is opened with those points. doc and profile then point at its drawing
// window and at the application's profile window.
class ProfileWindowTest : public AppTest {
protected:
    void SetUp() override {
        // The shipped general folder, copied so that the settings written stay in the test.
        const QDir shipped(QStringLiteral(VOLTRACE_BIN_DIR "/general"));
        // generalFolder is set on the workspace before AppTest::SetUp is called. Settings the
        // tests write, such as the parameter read back through ParametresProfil, therefore land in
        // the copy and not in the shipped folder.
        QDir().mkpath(dir.path(QStringLiteral("general")));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), dir.path(QStringLiteral("general/") + name));
        context.context().workspace.generalFolder = dir.path(QStringLiteral("general"));
        AppTest::SetUp();
        // The demo point file is copied into the test dir. The ASSERT after opening requires the
        // document to have points, which the tests that look points up by number (1001, 1003,
        // 1006...) depend on.
        QFile::copy(QStringLiteral(VOLTRACE_SOURCE_DIR "/data/demo/LigneDemo.PTS"),
                    dir.path(QStringLiteral("LigneDemo.PTS")));
        doc =
            window->OpenFile(LineDrawing(QStringLiteral("LigneDemo.LCD"), QStringLiteral("4127")));
        ASSERT_TRUE(doc && doc->Points() && doc->Points()->Count() > 0);
        // Every test works on this one profile window, held by the profile manager. Actions show
        // and hide it, and tests check its visibility.
        profile = &window->Profiles().Fenetre();
    }

    /// "Calcul" on profile 1, then the demo axis typed number by number in its table.
    void EnterAxis() {
        // The two scripted field answers are the profile number 1 and its label "Ligne démo". The
        // label is later found in the file's LIBELLE key and in the layout's title line.
        ui.answerFields(QStringList{QStringLiteral("1"), QStringLiteral("Ligne démo")});
        Action(QStringLiteral("Calcul"))->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(profile));
        // Page 1 of the window is the computation tab, page 0 the profile table, page 2
        // "Visualisation".
        ASSERT_EQ(profile->Pages()->currentIndex(), 1);
        QTableView* axis = profile->VueAxe();
        // The table is asked for its entry row again on each pass, because each typed number adds
        // a vertex. Six numbers give the six vertices checked by the tests.
        for (const char* number : {"1001", "1003", "1006", "1008", "1011", "1013"}) {
            const TableCalcul& table = profile->Axe();
            TypeInCell(axis, table.index(table.LigneSaisie(), TableCalcul::colNo),
                       QString::fromLatin1(number));
        }
    }

    /// A click at a point of the drawing in the document's drawing window.
    void ClickInDrawing(double x, double y, Qt::MouseButton button = Qt::LeftButton) const {
        int xw = 0, yw = 0;
        // Drawing coordinates are mapped to pixels of the window's current view. The pointer is
        // moved there before the click, as a real pick would do, so it should only be called once
        // the point is on screen (see the zoom to extents below).
        lcWndCoordFromDrw(doc->Window(), x, y, &xw, &yw);
        QWidget* view = lcWndGetWidget(doc->Window());
        QTest::mouseMove(view, QPoint(xw, yw));
        QTest::mouseClick(view, button, {}, QPoint(xw, yw));
    }

    // Both are set by SetUp and owned elsewhere: doc is the opened demo drawing, profile the
    // manager's window.
    DocumentWindow* doc = nullptr;
    TGProf* profile = nullptr;
};

TEST_F(ProfileWindowTest, AxisEntryStartsTheLineCommandInTheDrawing) {
    // "Saisie Axe" hands the entry over to the drawing's command line, which asks for the first
    // point. The profile window stays hidden meanwhile.
    Action(QStringLiteral("Saisie Axe"))->trigger();
    const auto lines = window->findChildren<lcw::CommandLine*>();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front()->prompt().contains(QStringLiteral("Saisissez le premier point")))
        << lines.front()->prompt().toStdString();
    EXPECT_FALSE(profile->isVisible());
}

TEST_F(ProfileWindowTest, TheAxisTypedInTheTableIsComputedEditedAndDrawn) {
    EnterAxis();
    // The reference is kept across all steps, so each check sees the profile as the actions have
    // changed it in place.
    const cProf& prof = window->Profiles().Profil();
    // The profile number becomes a two-digit extension next to the dossier: profile 1 gives
    // LigneDemo.P01, and likewise 2 gives P02 and 5 gives P05 in later tests.
    EXPECT_EQ(prof.Fic, dir.path(QStringLiteral("LigneDemo.P01")));
    ASSERT_EQ(profile->Axe().Sommets().size(), 6u);
    EXPECT_EQ(profile->Axe().Sommets().back().No, QStringLiteral("1013"));
    // The axis polyline of the drawing follows the table.
    ASSERT_TRUE(prof.Axe);
    EXPECT_EQ(lcPropGetInt(Poignee(prof.Axe), LC_PROP_PLINE_NVERS), 6);
    // The axis polyline carries the profile number as its key: 1 here, 3 for the polyline picked
    // for profile 3.
    EXPECT_EQ(lcPropGetInt(Poignee(prof.Axe), LC_PROP_ENT_KEY), 1);

    // "Calcul complet" asks one yes/no question. allAnswersUsed then proves that it was asked.
    ui.answerYesNo(kYes);
    QTest::mouseClick(Button(profile, QStringLiteral("Calcul complet")), Qt::LeftButton);
    EXPECT_TRUE(ui.allAnswersUsed());
    ASSERT_GT(prof.Count(), 20);
    // The computed profile starts with its comparison plane line (tpPC), and its six angles match
    // the six axis vertices.
    EXPECT_EQ(prof.Ligne(0).Type, tpPC);
    EXPECT_EQ(prof.NbAngles(), 6);
    EXPECT_TRUE(profile->RapportTexte()->toPlainText().startsWith(QStringLiteral("RAPPORT")));
    EXPECT_TRUE(profile->RapportTexte()->toPlainText().contains(QStringLiteral("\nPC\t")));
    // The profile table shows one row per profile line.
    EXPECT_EQ(profile->Table().rowCount(), prof.Count());

    // An altitude typed in the table reaches the profile and its file on "OK".
    profile->Pages()->setCurrentIndex(0);
    // The row is looked up by number rather than fixed, since the computation inserts more than 20
    // lines for six vertices.
    const int row = RowOf(profile->Table(), QStringLiteral("1003"));
    ASSERT_GE(row, 0);
    TypeInCell(profile->VueTable(), profile->Table().index(row, TableProfil::colAltitude),
               QStringLiteral("431.5"));
    // The edit marks the table modified. "OK" writes the value to the profile and its file and
    // clears the mark.
    EXPECT_TRUE(profile->Table().Modifiee());
    QTest::mouseClick(Button(profile, QStringLiteral("OK")), Qt::LeftButton);
    EXPECT_FALSE(profile->Table().Modifiee());
    const auto rowOfPoint = [&prof](const QString& number) -> const cLProf* {
        for (int i = 0; i < prof.Count(); ++i)
            if (prof.Ligne(i).Nom == number) return &prof.Ligne(i);
        return nullptr;
    };
    ASSERT_TRUE(rowOfPoint(QStringLiteral("1003")));
    EXPECT_DOUBLE_EQ(rowOfPoint(QStringLiteral("1003"))->Altitude, 431.5);
    EXPECT_EQ(LitCle(prof.Fic, QStringLiteral("LIBELLE")), QStringLiteral("Ligne démo"));
    QFile file(prof.Fic);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The written file must hold a record beginning "P:1003|2|".
    EXPECT_TRUE(file.readAll().contains("P:1003|2|"));

    // "Calcul Dessin" draws the sheet in a paper layout of the drawing.
    ui.clear();
    QTest::mouseClick(Button(profile, QStringLiteral("Calcul Dessin")), Qt::LeftButton);
    lcHandle layout = nullptr;
    const lcHandle drw = doc->Drawing();
    // This is the same search as SheetEntities, but it keeps the view itself so it can be compared
    // with the window's current view below.
    for (lcHandle v = lcDrwGetFirstObject(drw, LC_OBJ_VIEW); v; v = lcDrwGetNextObject(drw, v))
        if (!lcPropGetBool(v, LC_PROP_VIEW_MODEL) && lcPropGetInt(v, LC_PROP_VIEW_PROFILE) == 1)
            layout = v;
    ASSERT_TRUE(layout) << ui.messages().join(u'\n').toStdString();
    EXPECT_GT(lcPropGetInt(lcPropGetHandle(layout, LC_PROP_VIEW_BLOCK), LC_PROP_BLOCK_NENT), 100);

    // "Voir le dessin" shows the sheet's layout in the drawing window.
    lcWndSelectView(doc->Window(), lcDrwGetFirstObject(drw, LC_OBJ_VIEW));
    QTest::mouseClick(Button(profile, QStringLiteral("Voir le dessin")), Qt::LeftButton);
    EXPECT_EQ(lcPropGetHandle(doc->Window(), LC_PROP_WND_VIEW), layout);
}

namespace {

/// The sheet entities "profile draw" writes into drawing with options, run in a home of its
/// own with the shipped general folder.
QStringList CliSheet(const TempDir& dir, const QString& drawing, const QStringList& options) {
    QProcess cli;
    // The child process gets its own HOME and XDG folders under the temp dir, so settings it reads
    // or writes stay in the test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.path(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), dir.path(QStringLiteral("home/Documents")));
    cli.setProcessEnvironment(env);
    cli.start(
        QStringLiteral(VOLTRACE_BIN_DIR "/voltrace-cli"),
        QStringList{QStringLiteral("profile"), QStringLiteral("draw"), QStringLiteral("--drawing"),
                    drawing, QStringLiteral("--profile"), QStringLiteral("1")} +
            options);
    // The wait is up to 120 s. On failure the test goes on, and the exit-code check prints the
    // tool's standard error.
    EXPECT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    // The drawing the tool wrote into is loaded back from the file, then read in the same format
    // as the window's sheet so the two can be compared.
    const OwnedDrawing drawn;
    EXPECT_TRUE(lcDrwLoad(drawn, drawing));
    return SheetEntities(drawn);
}

}  // namespace

TEST_F(ProfileWindowTest, TheWindowDrawsTheSheetTheCommandLineDraws) {
    EnterAxis();
    ui.answerYesNo(kYes);
    QTest::mouseClick(Button(profile, QStringLiteral("Calcul complet")), Qt::LeftButton);
    const cProf& prof = window->Profiles().Profil();
    ASSERT_GT(prof.Count(), 20);
    // The computed dossier, copied under its own name for the command line.
    const QString copy = dir.path(QStringLiteral("cli/LigneDemo.LCD"));
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("cli"))));
    ASSERT_TRUE(lcDrwSave(doc->Drawing(), copy, false));
    ASSERT_TRUE(QFile::copy(prof.Fic, dir.path(QStringLiteral("cli/LigneDemo.P01"))));

    // The demo's conductors typed in the window, then the sheet drawn by each front end.
    const QString parameters = QStringLiteral("1500,1500,1500,1500,1150");
    // The same parameter string is typed into the window's field here and passed to the tool as
    // --parametres below.
    TypeInField(FieldOf(profile, QStringLiteral("Paramètre conducteur m ")), parameters);
    QTest::mouseClick(Button(profile, QStringLiteral("Calcul Dessin")), Qt::LeftButton);
    const QStringList drawnByWindow = SheetEntities(doc->Drawing());
    ASSERT_GT(drawnByWindow.size(), 100) << ui.messages().join(u'\n').toStdString();
    EXPECT_TRUE(std::any_of(drawnByWindow.begin(), drawnByWindow.end(),
                            [](const QString& e) { return e.contains(u"CONDUCTEUR"); }));

    const QStringList cliSheet = CliSheet(dir, copy, {QStringLiteral("--parametres"), parameters});
    QStringList onlyOne;
    // The symmetric difference of the two sorted lists holds every entity found in only one sheet.
    // It is compared with "" so that, on failure, the message lists exactly those entities.
    std::set_symmetric_difference(cliSheet.begin(), cliSheet.end(), drawnByWindow.begin(),
                                  drawnByWindow.end(), std::back_inserter(onlyOne));
    EXPECT_EQ(onlyOne.join(u'\n').toStdString(), "");
}

TEST_F(ProfileWindowTest, ConductorDataInTheWindowDrawWhatTheCommandLineDraws) {
    EnterAxis();
    ui.answerYesNo(kYes);
    QTest::mouseClick(Button(profile, QStringLiteral("Calcul complet")), Qt::LeftButton);
    const cProf& prof = window->Profiles().Profil();
    const QString copy = dir.path(QStringLiteral("cli/LigneDemo.LCD"));
    ASSERT_TRUE(QDir().mkpath(dir.path(QStringLiteral("cli"))));
    ASSERT_TRUE(lcDrwSave(doc->Drawing(), copy, false));
    ASSERT_TRUE(QFile::copy(prof.Fic, dir.path(QStringLiteral("cli/LigneDemo.P01"))));

    // One row for every section: the conductor, 15 % of its strength at 10 °C, HV up to
    // 100 kV, with the cold curve.
    auto* form = profile->findChild<FormulaireConducteur*>();
    ASSERT_TRUE(form);
    const QStringList row{QStringLiteral("Almelec 148"),
                          {},
                          QStringLiteral("15"),
                          QStringLiteral("10"),
                          QStringLiteral("HTB1")};
    for (int column = 0; column < row.size(); ++column)
        form->Table()->setItem(0, column, new QTableWidgetItem(row[column]));
    form->Froide()->setChecked(true);
    QTest::mouseClick(Button(profile, QStringLiteral("Calcul Dessin")), Qt::LeftButton);
    const QStringList drawnByWindow = SheetEntities(doc->Drawing());
    EXPECT_TRUE(std::any_of(drawnByWindow.begin(), drawnByWindow.end(), [](const QString& e) {
        // The label of the drawn conductor must name the conductor and the temperature "à 65 °C".
        return e.contains(u"Almelec 148 - C ") && e.contains(u"à 65 °C");
    })) << ui.messages().join(u'\n').toStdString();

    const QStringList cliSheet = CliSheet(
        dir, copy,
        {QStringLiteral("--conducteur"), QStringLiteral("Almelec 148"),
         QStringLiteral("--tension-pct"), QStringLiteral("15"), QStringLiteral("--temperature-ref"),
         QStringLiteral("10"), QStringLiteral("--classe"), QStringLiteral("HTB1"),
         QStringLiteral("--courbe-froide")});
    QStringList onlyOne;
    std::set_symmetric_difference(cliSheet.begin(), cliSheet.end(), drawnByWindow.begin(),
                                  drawnByWindow.end(), std::back_inserter(onlyOne));
    EXPECT_EQ(onlyOne.join(u'\n').toStdString(), "");

    // A row that does not read is told with its section.
    form->Table()->setItem(0, 4, new QTableWidgetItem(QStringLiteral("HTC")));
    ui.clear();
    QTest::mouseClick(Button(profile, QStringLiteral("Calcul Dessin")), Qt::LeftButton);
    EXPECT_TRUE(
        ui.messages().join(u'\n').contains(u"Canton 1 : Classe de tension incorrecte : HTC"))
        << ui.messages().join(u'\n').toStdString();
}

TEST_F(ProfileWindowTest, VerificationSearchAndDeletionInTheProfileTable) {
    EnterAxis();
    ui.answerYesNo(kYes);
    QTest::mouseClick(Button(profile, QStringLiteral("Calcul complet")), Qt::LeftButton);
    profile->Pages()->setCurrentIndex(0);
    TableProfil& table = profile->Table();
    const int count = table.rowCount();

    // A number typed into the type column of an angle is refused; a bad angle is reported.
    const int angle = RowOf(table, QStringLiteral("1006"));
    ASSERT_GE(angle, 0);
    // 450 is beyond the 0 to 400 gr range that "Vérif" enforces. The message numbers lines from 1,
    // so row index 7 would be reported as "ligne 8".
    TypeInCell(profile->VueTable(), table.index(angle, TableProfil::colEcartAngle),
               QStringLiteral("450"));
    ui.clear();
    QTest::mouseClick(Button(profile, QStringLiteral("Vérif")), Qt::LeftButton);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("L'angle doit être entre 0 et 400 gr à "
                                                        "la ligne %1\n")
                                             .arg(angle + 1)});

    // "=>" finds the point by its number; an unknown one is "Non trouvé".
    auto* value = profile->findChild<QLineEdit*>();
    for (QLineEdit* edit : profile->findChildren<QLineEdit*>())
        if (edit->parentWidget() == profile->VueTable()->parentWidget() && !edit->isReadOnly())
            value = edit;
    value->setText(QStringLiteral("1011"));
    QTest::mouseClick(Button(profile, QStringLiteral("=>")), Qt::LeftButton);
    // A number that is found makes its row the table's current row.
    EXPECT_EQ(profile->VueTable()->currentIndex().row(), RowOf(table, QStringLiteral("1011")));
    ui.clear();
    value->setText(QStringLiteral("9999"));
    QTest::mouseClick(Button(profile, QStringLiteral("=>")), Qt::LeftButton);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Non trouvé")});

    // The tab "Visualisation" lays the rows out for printing.
    profile->Pages()->setCurrentIndex(2);
    // The print layout has more rows than the profile table, starting with the title line "PROFIL
    // : 1 - Ligne démo".
    ASSERT_GT(profile->MiseEnPage().rowCount(), count);
    EXPECT_EQ(profile->MiseEnPage().item(0)->text(), QStringLiteral("PROFIL : 1 - Ligne démo"));
    profile->Pages()->setCurrentIndex(0);

    // Delete asks before removing the selected lines.
    profile->VueTable()->selectRow(3);
    for (const int answer : {kNo, kYes}) {
        ui.answerYesNo(answer);
        QTest::keyClick(profile->VueTable(), Qt::Key_Delete);
    }
    EXPECT_EQ(ui.questions().back(), QStringLiteral("On supprime la sélection de 1 lignes"));
    EXPECT_EQ(table.rowCount(), count - 1);
}

TEST_F(ProfileWindowTest, ATarvenisProfileIsImportedIntoTheChosenProfile) {
    // Header, one pylon record (100 m, number 12345, altitude 250 m), then the end record.
    QByteArray bytes(259, '\0');
    bytes += QByteArray::fromHex(
        "000186A0"
        "03"
        "000000"
        "003039"
        "03D090"
        "07"
        "00"
        "00");
    bytes += QByteArray(17, char(0xFF));
    const QString file = dir.write(QStringLiteral("ligne.001"), bytes);
    // The fields give target profile 2 and label "Import", and the file answer chooses the written
    // file. The profile is saved as LigneDemo.P02 and opens on the table tab.
    ui.answerFields(QStringList{QStringLiteral("2"), QStringLiteral("Import")});
    ui.answerFile(file);
    Action(QStringLiteral("Recup profils TARVENIS"))->trigger();
    EXPECT_TRUE(ui.allAnswersUsed());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(profile));
    EXPECT_EQ(profile->Pages()->currentIndex(), 0);
    ASSERT_EQ(profile->Table().rowCount(), 1);
    EXPECT_EQ(profile->Table().Texte(0, TableProfil::colNumero), QStringLiteral("12345"));
    EXPECT_EQ(profile->Table().Texte(0, TableProfil::colType), QStringLiteral("3 - Pylone"));
    EXPECT_EQ(profile->Table().Texte(0, TableProfil::colAltitude), QStringLiteral("250.000"));
    EXPECT_EQ(window->Profiles().Profil().Fic, dir.path(QStringLiteral("LigneDemo.P02")));
}

TEST_F(ProfileWindowTest, ToolWindowsShowThePrototypeTheCorrespondenceAndTheSymbols) {
    // Returns the first visible dialog with that exact title, or null.
    const auto dialog = [this](const QString& title) -> QDialog* {
        for (QDialog* d : window->findChildren<QDialog*>())
            if (d->isVisible() && d->windowTitle() == title) return d;
        return nullptr;
    };
    // Printing the still empty profile only reports "Profil vide ! ", trailing space included.
    profile->Imprime();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Profil vide ! ")});
    ui.clear();

    Action(QStringLiteral("Prototype"))->trigger();
    QDialog* proto = dialog(QStringLiteral("ProtoOLV"));
    ASSERT_TRUE(proto) << ui.messages().join(u'\n').toStdString();
    // The prototype comes from the copied general folder and becomes the profile's Proto.
    EXPECT_EQ(window->Profiles().Profil().Proto, dir.path(QStringLiteral("general/ProtoOLV.LCD")));
    auto* entries = proto->findChild<QTableView*>();
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->model()->rowCount(), 300);
    EXPECT_GT(proto->findChild<QTreeView*>()->model()->rowCount(), 0);
    QTest::mouseClick(Button(proto, QStringLiteral("Fermer")), Qt::LeftButton);

    Action(QStringLiteral("Correspondance"))->trigger();
    QDialog* corr = dialog(QStringLiteral("Correspondance Codes => Symboles"));
    ASSERT_TRUE(corr);
    EXPECT_EQ(corr->findChild<QTableView*>()->model()->rowCount(), 300);
    // "Imprimer" opens a preview as a child of the dialog. It is closed before "Fermer", which
    // asks whether to save the table and is answered no.
    QTest::mouseClick(Button(corr, QStringLiteral("Imprimer")), Qt::LeftButton);
    QDialog* preview = nullptr;
    for (QDialog* d : corr->findChildren<QDialog*>())
        if (d->windowTitle() == QStringLiteral("Pré visualisation table Correspondance"))
            preview = d;
    ASSERT_TRUE(preview && preview->isVisible());
    preview->close();
    ui.answerYesNo(kNo);
    QTest::mouseClick(Button(corr, QStringLiteral("Fermer")), Qt::LeftButton);
    EXPECT_EQ(ui.questions().back(), QStringLiteral("On sauvegarde la table ?"));

    Action(QStringLiteral("Table des Symboles"))->trigger();
    // qobject_cast gives null if the dialog found is not a SymbolWindow, and the ASSERT then stops
    // the test.
    auto* symbols = qobject_cast<SymbolWindow*>(dialog(QStringLiteral("Table des Symboles")));
    ASSERT_TRUE(symbols) << ui.messages().join(u'\n').toStdString();
    ASSERT_GT(symbols->cbSymb()->count(), 0);
    // Clicking the first basic symbol copies its name into the NomDuBloc field.
    QTest::mouseClick(symbols->cbSymb()->viewport(), Qt::LeftButton, {},
                      symbols->cbSymb()->visualItemRect(symbols->cbSymb()->item(0)).center());
    EXPECT_EQ(symbols->findChild<QLineEdit*>(QStringLiteral("NomDuBloc"))->text(),
              symbols->cbSymb()->item(0)->text());
    // The toggle switches to the composite symbols, and its text then offers the way back,
    // "Symboles de base".
    QTest::mouseClick(symbols->Bascule(), Qt::LeftButton);
    EXPECT_EQ(symbols->Bascule()->text(), QStringLiteral("Symboles de base"));
    ASSERT_GT(symbols->cbSymbCompose()->count(), 0);
    // A composite chosen shows its definition; a row is deleted only on yes.
    symbols->cbSymbCompose()->setFocus();
    // Down selects a composite, which fills the definition table with its rows.
    QTest::keyClick(symbols->cbSymbCompose(), Qt::Key_Down);
    QTableView* definition = symbols->TableCompose();
    const int rows = definition->model()->rowCount();
    ASSERT_GT(rows, 1);
    definition->setFocus();
    definition->setCurrentIndex(definition->model()->index(0, 0));
    // Answering no to the delete question leaves the row count unchanged.
    ui.answerYesNo(kNo);
    QTest::keyClick(definition, Qt::Key_Delete);
    EXPECT_EQ(ui.questions().back(), QStringLiteral("On supprime cette ligne de définition ?"));
    EXPECT_EQ(definition->model()->rowCount(), rows);
    EXPECT_FALSE(window->Profiles().Fenetre().isVisible());
}

TEST_F(ProfileWindowTest, TheAxisIsTakenFromAPolylineClearedAndTheProfileSavedUnderAnotherName) {
    // A polyline through the first three angle points of the demo.
    const lcHandle model = lcPropGetHandle(doc->Drawing(), LC_PROP_DRW_BLOCK);
    const lcHandle line = lcBlockAddPolyline(model, 0, false, 0);
    std::vector<const gPoint*> vertices;
    for (const char* number : {"1001", "1003", "1006"}) {
        const gPoint* p = doc->Points()->FindByName(QString::fromLatin1(number));
        ASSERT_TRUE(p);
        lcPlineAddVer(line, nullptr, p->X(), p->Y());
        vertices.push_back(p);
    }
    lcEntUpdate(line);
    ui.answerFields(QStringList{QStringLiteral("3"), QStringLiteral("Variante")});
    Action(QStringLiteral("Calcul"))->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(profile));
    // A parameter typed in its field is kept in the settings file.
    TypeInField(FieldOf(profile, QStringLiteral("Ecart maxi à l'axe ")), QStringLiteral("3.5"));
    // The value is read back from the settings, which SetUp placed in the test's copy of the
    // general folder.
    EXPECT_EQ(ParametresProfil::Lit({}).DistAxe, 3.5);

    // "Select" steps aside for a pick in the drawing: the pick of the polyline gives the axis,
    // a pick ended by the right button leaves it.
    QTest::mouseClick(Button(profile, QStringLiteral("Select")), Qt::LeftButton);
    EXPECT_FALSE(profile->isVisible());
    // Zooming to extents brings all three points on screen, so ClickInDrawing's pixel coordinates
    // fall inside the view.
    lcWndExeCommand(doc->Window(), LC_CMD_ZOOM_EXTENTS, 0);
    // The click is at the midpoint of the first segment: on the polyline but away from any vertex.
    // The pick gives a three-vertex axis, and the polyline gets the profile number 3 as its key.
    ClickInDrawing((vertices[0]->X() + vertices[1]->X()) / 2,
                   (vertices[0]->Y() + vertices[1]->Y()) / 2);
    EXPECT_TRUE(profile->isVisible());
    ASSERT_EQ(profile->Axe().Sommets().size(), 3u);
    EXPECT_EQ(profile->Axe().Sommets()[1].No, QStringLiteral("1003"));
    EXPECT_EQ(lcPropGetInt(line, LC_PROP_ENT_KEY), 3);
    QTest::mouseClick(Button(profile, QStringLiteral("Select")), Qt::LeftButton);
    // A second "Select" ended by the right button returns to the window without changing the axis.
    ClickInDrawing(vertices[2]->X(), vertices[2]->Y(), Qt::RightButton);
    EXPECT_TRUE(profile->isVisible());
    EXPECT_EQ(profile->Axe().Sommets().size(), 3u);

    ui.answerYesNo(kYes);
    QTest::mouseClick(Button(profile, QStringLiteral("Calcul complet")), Qt::LeftButton);
    const cProf& prof = window->Profiles().Profil();
    EXPECT_EQ(prof.NbAngles(), 3);
    // The plane computed again gives the same plane.
    const double plane = prof.Ligne(0).Altitude;
    QTest::mouseClick(Button(profile, QStringLiteral("Plan de comparaison")), Qt::LeftButton);
    EXPECT_EQ(prof.Ligne(0).Type, tpPC);
    EXPECT_DOUBLE_EQ(prof.Ligne(0).Altitude, plane);
    // The report pane shows the planes placed again.
    profile->RapportTexte()->clear();
    QTest::mouseClick(Button(profile, QStringLiteral("Plan de comparaison")), Qt::LeftButton);
    EXPECT_TRUE(profile->RapportTexte()->toPlainText().contains(QStringLiteral("PC\t")));

    QTest::mouseClick(Button(profile, QStringLiteral("Effacer la définition")), Qt::LeftButton);
    EXPECT_TRUE(profile->Axe().Sommets().empty());
    // After erasing, the axis table keeps one row, its entry row.
    EXPECT_EQ(profile->Axe().rowCount(), 1);

    // "Save": a .PRL under a new name becomes the profile's file; an existing spreadsheet is
    // replaced only on yes.
    ui.answerSaveFile(dir.path(QStringLiteral("variante")), 1);
    QTest::mouseClick(Button(profile, QStringLiteral("Save")), Qt::LeftButton);
    EXPECT_EQ(prof.Fic, dir.path(QStringLiteral("variante.PRL")));
    EXPECT_EQ(LitCle(prof.Fic, QStringLiteral("LIBELLE")), QStringLiteral("Variante"));
    // "old" is 3 bytes long, so a size above 3 shows the file was replaced: no keeps it, yes
    // overwrites it.
    const QString sheet = dir.write(QStringLiteral("variante.xlsx"), "old");
    for (const int answer : {kNo, kYes}) {
        ui.answerSaveFile(dir.path(QStringLiteral("variante")), 2);
        ui.answerYesNo(answer);
        QTest::mouseClick(Button(profile, QStringLiteral("Save")), Qt::LeftButton);
        EXPECT_EQ(QFileInfo(sheet).size() > 3, answer == kYes);
    }
    EXPECT_EQ(ui.questions().back(),
              QStringLiteral("On remplace le fichier ") + sheet + QStringLiteral(" ?"));

    // "Quitter": cancelling keeps the window; not saving hides it, the drawing unsaved.
    ui.answerSaveChanges(SaveAnswer::Cancel);
    QTest::mouseClick(Button(profile, QStringLiteral("Quitter")), Qt::LeftButton);
    EXPECT_TRUE(profile->isVisible());
    ui.answerSaveChanges(SaveAnswer::Discard);
    QTest::mouseClick(Button(profile, QStringLiteral("Quitter")), Qt::LeftButton);
    EXPECT_FALSE(profile->isVisible());
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(ProfileWindowTest, ProfilesAreOpenedByNumberAndChosenInTheList) {
    // Opening profile 5 writes LigneDemo.P05 with LIBELLE "Cinq" and NOM "4127", the name given to
    // LineDrawing in SetUp.
    ui.answerFields(QStringList{QStringLiteral("5"), QStringLiteral("Cinq")});
    Action(QStringLiteral("Ouvrir un profil"))->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(profile));
    const QString five = dir.path(QStringLiteral("LigneDemo.P05"));
    EXPECT_EQ(LitCle(five, QStringLiteral("LIBELLE")), QStringLiteral("Cinq"));
    EXPECT_EQ(LitCle(five, QStringLiteral("NOM")), QStringLiteral("4127"));
    EXPECT_EQ(profile->windowTitle(), QStringLiteral("PROFIL : 5 - Cinq"));

    // "Liste" chooses another number; the list then offers both profiles.
    ui.answerFields(QStringList{QStringLiteral("7"), QStringLiteral("Sept")});
    QTest::mouseClick(Button(profile, QStringLiteral("Liste")), Qt::LeftButton);
    EXPECT_EQ(window->Profiles().Profil().Numero, 7);
    QComboBox* list = nullptr;
    // The profile list is the combo whose first item starts with "LigneDemo.P". Its items read
    // "file - label", and index 1 is the newly chosen profile 7.
    for (QComboBox* box : profile->findChildren<QComboBox*>())
        if (box->count() > 0 && box->itemText(0).startsWith(QStringLiteral("LigneDemo.P")))
            list = box;
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("LigneDemo.P05 - Cinq"));
    EXPECT_EQ(list->currentIndex(), 1);

    // Choosing an item of the list opens that profile.
    list->setFocus();
    // Up moves the list to item 0, which opens P05.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(window->Profiles().Profil().Numero, 5);
    EXPECT_EQ(window->Profiles().Profil().Fic, five);

    // "Calcul" chooses the profile again and opens the computation tab.
    profile->hide();
    // An empty label for the existing profile 7 keeps its label "Sept".
    ui.answerFields(QStringList{QStringLiteral("7"), QString()});
    Action(QStringLiteral("Calcul"))->trigger();
    EXPECT_TRUE(profile->isVisible());
    EXPECT_EQ(profile->Pages()->currentIndex(), 1);
    EXPECT_EQ(window->Profiles().Profil().Libelle, QStringLiteral("Sept"));

    // Closing the drawing closes its profile and hides the window.
    Action(QStringLiteral("&Fermer"))->trigger();
    // Events are processed once so the closing of the drawing takes effect before the checks.
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->Documents().isEmpty());
    EXPECT_TRUE(window->Profiles().Profil().Fic.isEmpty());
    EXPECT_FALSE(profile->isVisible());
}
