// The dossier dialog driven with keys and clicks: the number is required, a new dossier
// names the drawing's file and may not take an existing one, empty texts are kept as a blank.
#include "gui/DossierDialog.h"

#include "app/AppContext.h"
#include "app/Cdossier.h"
#include "app/ScriptedUserInterface.h"
#include "platform/cadengine/OwnedDrawing.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The scripted interface records messages instead of showing them. started is declared before drw,
// so lcInitialize runs before the drawing is created.
class DossierTest : public ::testing::Test {
protected:
    /// Plays the user's steps, one per showing of the dialog.
    void Play(std::vector<std::function<void(DossierDialog&)>> steps) {
        // Only the first step is scheduled here. Each later step is scheduled from inside the one
        // before it.
        m_steps = std::move(steps);
        Next();
    }
    // Clears the field with select-all and Delete, then types the text key by key, so the dialog
    // sees real edits.
    static void Type(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    static void Ok(DossierDialog& d) {
        QTest::mouseClick(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir dir;
    const bool started = lcInitialize();
    OwnedDrawing drw;

private:
    void Next() {
        // A zero-delay timer fires only once the event loop turns, which here is the loop of the
        // modal dialog. If no dossier dialog is active, the steps are left unplayed.
        QTimer::singleShot(0, [this] {
            auto* dialog = qobject_cast<DossierDialog*>(QApplication::activeModalWidget());
            if (!dialog || m_steps.empty()) return;
            auto step = m_steps.front();
            m_steps.erase(m_steps.begin());
            // The next step is queued before this one runs, so it fires on the next turn of the
            // event loop after this step's clicks return.
            if (!m_steps.empty()) Next();
            step(*dialog);
        });
    }
    std::vector<std::function<void(DossierDialog&)>> m_steps;
};

}  // namespace

// Number 1234 names the file 1234.LCD in the typed folder. The empty label and comment are stored
// as a single blank.
TEST_F(DossierTest, ANewDossierNamesTheDrawingFileAndKeepsEmptyTextsAsABlank) {
    Play({[&](DossierDialog& d) {
        Type(d.NumberField(), QStringLiteral("1234"));
        Type(d.FolderField(), dir.path());
        Ok(d);
    }});
    ASSERT_TRUE(EditDossier(drw, true, nullptr));
    EXPECT_EQ(lcPropGetStr(drw, LC_PROP_DRW_FILENAME), dir.path(QStringLiteral("1234.LCD")));
    const Dossier dossier = ReadDossier(drw);
    EXPECT_EQ(dossier.number, QStringLiteral("1234"));
    EXPECT_EQ(dossier.label, QStringLiteral(" "));
    EXPECT_EQ(dossier.comment, QStringLiteral(" "));
}

// With no folder typed, the dialog proposes the VOLTRACE folder inside the user's documents
// folder.
TEST_F(DossierTest, TheFirstDossierGoesToTheWorkspaceInTheDocumentsFolder) {
    QString shown;
    Play({[&](DossierDialog& d) {
        shown = d.FolderField()->text();
        Type(d.NumberField(), QStringLiteral("1234"));
        Ok(d);
    }});
    ASSERT_TRUE(EditDossier(drw, true, nullptr));
    const QString workspace = UserDocumentsFolder() + QStringLiteral("/VOLTRACE");
    EXPECT_EQ(shown, workspace);
    EXPECT_EQ(lcPropGetStr(drw, LC_PROP_DRW_FILENAME), workspace + QStringLiteral("/1234.LCD"));
}

// 1234.LCD already exists in the folder. A blank number and then the existing number are each
// refused with a message, and the scripted interface keeps the messages in order. The second step
// then supplies 1235.
TEST_F(DossierTest, AnEmptyNumberOrAnExistingDossierKeepsTheDialogOpen) {
    dir.write(QStringLiteral("1234.LCD"), "x");
    Play({[&](DossierDialog& d) {
              Type(d.FolderField(), dir.path());
              Type(d.NumberField(), QStringLiteral("  "));
              Ok(d);
              EXPECT_TRUE(d.isVisible());
              Type(d.NumberField(), QStringLiteral("1234"));
              Ok(d);
          },
          [&](DossierDialog& d) {
              Type(d.NumberField(), QStringLiteral("1235"));
              Ok(d);
          }});
    ASSERT_TRUE(EditDossier(drw, true, nullptr));
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("Donnez un Numero de Dossier"),
                                          QStringLiteral("Dossier existant !")}));
    EXPECT_EQ(lcPropGetStr(drw, LC_PROP_DRW_FILENAME), dir.path(QStringLiteral("1235.LCD")));
}

// Editing an existing dossier keeps the stored file name and the latitude the dialog does not
// touch. Rejecting the dialog makes EditDossier return false and leaves the label as it was.
TEST_F(DossierTest, EditingAnExistingDossierKeepsTheFileNameAndCancelChangesNothing) {
    lcPropPutStr(drw, LC_PROP_DRW_FILENAME, QStringLiteral("/tmp/x/Ligne.LCD"));
    WriteDossier(drw, {QStringLiteral("7"), QStringLiteral("Ligne"), {}, 45.5, 2.25});
    Play({[&](DossierDialog& d) {
        EXPECT_EQ(d.NumberField()->text(), QStringLiteral("7"));
        EXPECT_EQ(d.LabelField()->text(), QStringLiteral("Ligne"));
        Type(d.LabelField(), QStringLiteral("Ligne nord"));
        Ok(d);
    }});
    ASSERT_TRUE(EditDossier(drw, false, nullptr));
    EXPECT_EQ(ReadDossier(drw).label, QStringLiteral("Ligne nord"));
    EXPECT_DOUBLE_EQ(ReadDossier(drw).latitude, 45.5);
    EXPECT_EQ(lcPropGetStr(drw, LC_PROP_DRW_FILENAME), QStringLiteral("/tmp/x/Ligne.LCD"));

    Play({[](DossierDialog& d) { d.reject(); }});
    EXPECT_FALSE(EditDossier(drw, false, nullptr));
    EXPECT_EQ(ReadDossier(drw).label, QStringLiteral("Ligne nord"));
}
