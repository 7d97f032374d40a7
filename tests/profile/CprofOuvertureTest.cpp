// Opening a drawing's profiles through the window and drawing seams: new and existing files,
// the axis, saving an edited table, the selection dialog and the tabs the window opens on.
#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "app/Tools.h"
#include "profile/Cprof.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <deque>
#include <map>

namespace {

using Tab = ProfileWindow::Tab;

// The axis is looked up by profile number in the map; an unknown key yields nullptr.
struct FakeDrawing : ProfileDrawing {
    QString file, dossier = "D-042";
    std::map<int, EngineHandle> polylines;
    QString FileName() const override { return file; }
    QString DossierNumber() const override { return dossier; }
    EngineHandle PolylineWithKey(int key) const override {
        const auto it = polylines.find(key);
        return it == polylines.end() ? nullptr : it->second;
    }
};

/// A profile window whose table is a list of (number, distance) lines; its page field gives
/// the profile its page height and shows the height of a profile read.
struct FakeWindow : ProfileWindow {
    // The page field seeds the profile's Format. The listener then writes each new Format back
    // into the page, which is how reading a 42 cm profile shows "42".
    explicit FakeWindow(cProf& p) : prof(p) {
        prof.Format = page.toDouble();
        prof.Ecoute([this] { page = FormatGeneral(prof.Format); });
    }
    cProf& prof;
    bool modified = false;
    QString label = "Nouveau tracé", page = "29.7";
    std::vector<std::pair<QString, double>> table;
    // Each dialog call pops one answer; an empty queue answers like a cancel.
    std::deque<std::optional<QString>> selections;  // answers of the selection dialog
    QStringList calls;
    std::vector<Tab> shown;

    bool TableModifiee() const override { return modified; }
    // Table lines become rows of type tpAxe at altitude 100, which is why saved lines read
    // "P:10|1|5.000|".
    void LitTable() override {
        calls << "LitTable";
        prof.Vide();
        for (const auto& [nom, distance] : table) prof.Ajoute(nom, tpAxe, 0, 100, distance);
    }
    // Refilling the table from the profile also clears the modified flag.
    void RemplitTable() override {
        calls << "RemplitTable";
        table.clear();
        for (int i = 0; i < prof.Count(); ++i)
            table.emplace_back(prof.Ligne(i).Nom, prof.Ligne(i).Distance);
        modified = false;
    }
    void ListeProfils() override { calls << "ListeProfils"; }
    QString LibelleSelection() const override { return label; }
    std::optional<QString> DialogueSelection() override {
        calls << "DialogueSelection";
        if (selections.empty()) return std::nullopt;
        const std::optional<QString> answer = selections.front();
        selections.pop_front();
        return answer;
    }
    void Montre(Tab tab) override { shown.push_back(tab); }
};

struct OpeningFixture : ::testing::Test {
    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
    cProf prof;
    FakeDrawing drawing;
    FakeWindow window{prof};

    // Each test works on "ligne.lcd" in its own temporary folder, with the fake window and drawing
    // wired into the profile.
    OpeningFixture() {
        drawing.file = dir.path("ligne.lcd");
        prof.SetFenetre(&window);
        prof.SetDessinCourant([this] { return &drawing; });
    }
};

}  // namespace

// Opening a new number with true writes a header-only file. The label comes from the window, the
// name from the drawing's dossier and Format 29.7 from the page field. The table is then filled,
// the list refreshed and the Current tab shown, without any question.
TEST_F(OpeningFixture, OpeningANewNumberCreatesAHeaderOnlyFile) {
    ASSERT_TRUE(prof.Ouvre(5, true));
    EXPECT_EQ(prof.Fic, dir.path("ligne.P05"));
    EXPECT_EQ(prof.Numero, 5);
    EXPECT_EQ(prof.Libelle, "Nouveau tracé");
    EXPECT_EQ(prof.Nom, "D-042");
    EXPECT_EQ(dir.read("ligne.P05"),
              "KOR PROFIL 1\r\nNom:D-042\r\nNumero:5\r\nFic:" + prof.Fic.toUtf8() +
                  "\r\nProto:\r\nLibelle:Nouveau trac\xe9\r\nDessin:\r\n"
                  "Format:29.7\r\nPROFIL :\r\n");
    EXPECT_EQ(window.calls, (QStringList{"RemplitTable", "ListeProfils"}));
    EXPECT_EQ(window.shown, std::vector{Tab::Current});
    EXPECT_TRUE(ui.questions().isEmpty());
}

// The rows are read sorted by distance, so "1" at 0 comes before "2" at 20. The label typed in the
// window replaces "ancien" both in memory and in the rewritten file. With false, no tab is shown.
TEST_F(OpeningFixture, OpeningAnExistingFileReadsItFindsTheAxisAndKeepsTheLabelTyped) {
    dir.write("ligne.P03",
              "KOR PROFIL 1\r\nNom:D-042\r\nNumero:3\r\nLibelle:ancien\r\n"
              "Format:42\r\nP:2|1|20|100|0|||\r\nP:1|2|0|100|200|||\r\n");
    int axis = 0;
    // The address of a local int stands as an axis handle, compared only by identity.
    drawing.polylines[3] = &axis;
    ASSERT_TRUE(prof.Ouvre(3, false));
    EXPECT_EQ(prof.Axe, &axis);
    EXPECT_EQ(window.table, (std::vector<std::pair<QString, double>>{{"1", 0}, {"2", 20}}));
    EXPECT_EQ(window.page, "42");
    EXPECT_EQ(prof.Format, 42);
    EXPECT_EQ(prof.Libelle, "Nouveau tracé");
    EXPECT_TRUE(dir.read("ligne.P03").contains("Libelle:Nouveau trac\xe9\r\n"));
    EXPECT_TRUE(window.shown.empty());

    // A profile whose key is no polyline keeps the axis it had.
    ASSERT_TRUE(prof.Ouvre(4, false));
    EXPECT_EQ(prof.Axe, &axis);
}

TEST_F(OpeningFixture, AFileThatIsNoProfileIsToldAndNeverWrittenOver) {
    const QByteArray foreign = "X;Y;Z\r\n1;2;3\r\n";
    dir.write("ligne.P06", foreign);
    ASSERT_TRUE(QDir(dir.path()).mkdir("ligne.P07"));  // there, but a folder
    const struct {
        int n;
        QString message;
    } cases[] = {
        {6, "Le fichier " + dir.path("ligne.P06") + " n'est pas un fichier profil"},
        {7, "Impossible de lire le fichier :\n" + dir.path("ligne.P07") + "\nc'est un dossier"},
    };
    for (const auto& c : cases) {
        // Profile 1 is opened first so the failed open has a file name to clear.
        ASSERT_TRUE(prof.Ouvre(1, false));
        ui.clear();
        EXPECT_FALSE(prof.Ouvre(c.n, true)) << c.n;
        EXPECT_EQ(ui.messages(), QStringList{c.message}) << c.n;
        EXPECT_TRUE(prof.Fic.isEmpty()) << c.n;  // nothing left to save over it
        EXPECT_TRUE(window.shown.empty()) << c.n;
    }
    EXPECT_EQ(dir.read("ligne.P06"), foreign);
    window.selections = {"6"};
    // Choosing a foreign file through the dialog also fails and must not touch it.
    EXPECT_EQ(prof.Choisit(), 0);
    EXPECT_EQ(dir.read("ligne.P06"), foreign);

    dir.write("ligne.P08", "");  // an empty file holds nothing to lose: it becomes a profile
    EXPECT_TRUE(prof.Ouvre(8, false));
    EXPECT_TRUE(dir.read("ligne.P08").startsWith("KOR PROFIL 1\r\n"));
}

// The question names the profile being left. Save writes the edited table to ligne.P01 before P02
// opens, Discard opens P02 without writing, and Cancel keeps profile 1 open with Ouvre returning
// false.
TEST_F(OpeningFixture, AnEditedTableIsSavedDiscardedOrKeptOpenBeforeOpeningAnotherProfile) {
    const struct {
        SaveAnswer answer;
        bool saved, opened;
    } cases[] = {{SaveAnswer::Save, true, true},
                 {SaveAnswer::Discard, false, true},
                 {SaveAnswer::Cancel, false, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(prof.Ouvre(1, false));
        window.table = {{"10", 5}};
        window.modified = true;
        ui.clear();
        ui.answerSaveChanges(c.answer);
        EXPECT_EQ(prof.Ouvre(2, false), c.opened) << int(c.answer);
        EXPECT_EQ(prof.Numero, c.opened ? 2 : 1);
        EXPECT_EQ(ui.questions(),
                  QStringList{"Le profil « " + dir.path("ligne.P01") +
                              " » a été modifié.\nEnregistrer les modifications ?"});
        EXPECT_EQ(dir.read("ligne.P01").contains("P:10|1|5.000|"), c.saved) << int(c.answer);
        // Removing P01 lets the next case start from a fresh header-only file.
        QFile::remove(dir.path("ligne.P01"));
        window.modified = false;
    }
}

// Only an integer from 1 to 99 is accepted, and a leading zero is allowed. Cancel, empty text,
// letters, a sign, 0, 100 and an overflowing number all return 0 and leave Numero at 0. The
// accepted "7" creates ligne.P07; no P00 is ever made.
TEST_F(OpeningFixture, ChoisitOpensOnlyANumberFrom1To99) {
    const struct {
        std::optional<QString> typed;
        int answer, numero;
    } cases[] = {{std::nullopt, 0, 0}, {"", 0, 0},   {"abc", 0, 0}, {"1a", 0, 0},
                 {"-3", 0, 0},         {"0", 0, 0},  {"100", 0, 0}, {"99999999999", 0, 0},
                 {"7", 1, 7},          {"07", 1, 7}, {"99", 1, 99}};
    for (const auto& c : cases) {
        prof.Numero = 0;
        window.selections = {c.typed};
        EXPECT_EQ(prof.Choisit(), c.answer) << c.typed.value_or("(cancel)").toStdString();
        EXPECT_EQ(prof.Numero, c.numero) << c.typed.value_or("(cancel)").toStdString();
    }
    EXPECT_TRUE(QFile::exists(dir.path("ligne.P07")));
    EXPECT_FALSE(QFile::exists(dir.path("ligne.P00")));
}

// Gestion with a profile already open shows its tab without asking. The other cases ask first and
// show nothing when the choice is cancelled. Every call begins by listing the profiles and
// refilling the table.
TEST_F(OpeningFixture, MontreOpensTheTabOfItsModeAfterAChoice) {
    const struct {
        ModeMontre mode;
        bool opened;  // a profile is open before the call
        std::optional<QString> choice;
        std::vector<Tab> shown;
        bool asked;  // the selection dialog ran
    } cases[] = {
        {ModeMontre::Gestion, false, "4", {Tab::Gestion}, true},
        {ModeMontre::Gestion,
         false,
         std::nullopt,
         {},
         true},  // a cancelled choice leaves the window hidden
        {ModeMontre::Gestion, true, std::nullopt, {Tab::Gestion}, false},
        {ModeMontre::Calcul, true, "4", {Tab::CalculProfil}, true},
        {ModeMontre::Calcul, true, std::nullopt, {}, true},
        {ModeMontre::Visualisation, true, "4", {Tab::Visualisation}, true},
        {ModeMontre::Visualisation, true, std::nullopt, {}, true},
    };
    for (const auto& c : cases) {
        // Clearing Fic makes the "opened" field alone decide whether a profile is open.
        prof.Fic.clear();
        if (c.opened) {
            ASSERT_TRUE(prof.Ouvre(1, false));
        }
        window.shown.clear();
        window.calls.clear();
        window.selections = {c.choice};
        prof.Montre(c.mode);
        EXPECT_EQ(window.shown, c.shown) << int(c.mode);
        EXPECT_EQ(window.calls.contains("DialogueSelection"), c.asked) << int(c.mode);
        EXPECT_EQ(window.calls.mid(0, 2), (QStringList{"ListeProfils", "RemplitTable"}))
            << int(c.mode);
    }
}

TEST_F(OpeningFixture, AProfileOfAnotherDrawingIsClosedNotWrittenOver) {
    ASSERT_TRUE(prof.Ouvre(1, false));
    window.table = {{"10", 5}};
    window.modified = true;
    // The table rows are loaded into the profile so that Ecrit saves them.
    window.LitTable();
    ASSERT_TRUE(prof.Ecrit());
    const QByteArray kept = dir.read("ligne.P01");

    drawing.file = dir.path("autre.lcd");
    drawing.dossier = "D-043";
    window.selections = {std::nullopt};
    // The drawing now names autre.lcd, so the open profile belongs to another drawing. It is
    // closed, emptied and left on disk unchanged, and the cancelled dialog shows nothing.
    prof.Montre(ModeMontre::Gestion);
    EXPECT_EQ(prof.Count(), 0);
    EXPECT_TRUE(prof.Fic.isEmpty());
    EXPECT_TRUE(window.calls.contains("DialogueSelection"));
    EXPECT_TRUE(window.shown.empty());
    EXPECT_EQ(dir.read("ligne.P01"), kept);
}

TEST_F(OpeningFixture, AnEditedProfileIsSavedAsItsOwnDrawingsBeforeOpeningAnotherDrawings) {
    ASSERT_TRUE(prof.Ouvre(1, false));
    drawing.file = dir.path("autre.lcd");
    drawing.dossier = "D-043";
    window.table = {{"10", 5}};
    window.modified = true;
    ui.answerSaveChanges(SaveAnswer::Save);
    window.selections = {"1"};
    // The edits are saved into ligne.P01 under the old dossier D-042 before autre.P01 opens under
    // D-043.
    ASSERT_EQ(prof.Choisit(false), 1);
    const QByteArray first = dir.read("ligne.P01");
    EXPECT_TRUE(first.contains("Nom:D-042\r\n")) << first.constData();
    EXPECT_TRUE(first.contains("P:10|1|5.000|")) << first.constData();
    EXPECT_EQ(prof.Fic, dir.path("autre.P01"));
    EXPECT_EQ(prof.Nom, "D-043");
}

// Opening rewrites the file's Nom with the current drawing's dossier. A later Gestion call keeps
// the open profile and its one row.
TEST_F(OpeningFixture, AFileFromAnotherDossierBelongsToTheDrawingThatOpensIt) {
    dir.write("ligne.P02", "KOR PROFIL 1\r\nNom:D-000\r\nP:1|1|0|100|0|||\r\n");
    ASSERT_TRUE(prof.Ouvre(2, false));
    EXPECT_EQ(prof.Nom, "D-042");
    EXPECT_TRUE(dir.read("ligne.P02").contains("Nom:D-042\r\n"));
    prof.Montre(ModeMontre::Gestion);
    EXPECT_EQ(prof.Count(), 1);
    EXPECT_EQ(window.shown.back(), Tab::Gestion);
}

// Without a current drawing, opening fails before any file name is set or any tab is shown.
TEST_F(OpeningFixture, NothingOpensWithoutACurrentDrawing) {
    prof.SetDessinCourant([] { return nullptr; });
    EXPECT_FALSE(prof.Ouvre(1, true));
    EXPECT_TRUE(prof.Fic.isEmpty());
    EXPECT_TRUE(window.shown.empty());
}
