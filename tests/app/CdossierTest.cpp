// Identity values and workspace preparation.
#include "app/AppContext.h"
#include "app/Cdossier.h"
#include "app/ScriptedUserInterface.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {
// Each test gets a scripted interface that collects the messages the code would show, a context
// built over it, and two temporary folders that stand for the program folder and the documents
// folder; ws() reads back the workspace that PrepareWorkspace fills in, through App().
struct WorkspaceFixture : ::testing::Test {
    ScriptedUserInterface ui;
    ScopedContext context{ui};
    TempDir program, documents;
    // The trailing slash matters because the expected paths below join names straight onto prog(),
    // as in prog() + "general".
    QString prog() const { return program.path() + u'/'; }

    // The program folder gets a template in general, a file in a sub-folder of general that must
    // not be copied, and a model in Modeles.
    void SetUp() override {
        QDir(program.path()).mkpath("general/sub");
        QDir(program.path()).mkpath("Modeles");
        program.write("general/Standard.CD1", "template");
        program.write("general/sub/nested.txt", "nested");
        program.write("Modeles/model.lcd", "model");
    }
    const Workspace& ws() { return App().workspace; }
};
}  // namespace

// The version text is compared character for character, so both blanks between its parts must
// stay; the program folder path must end with a slash.
TEST(Identity, VersionKeepsItsTwoBlanks) {
    EXPECT_EQ(VersionText(), QStringLiteral("1.31.0  09/05/2015"));
    EXPECT_EQ(ProductName(), QStringLiteral("VOLTRACE"));
    EXPECT_TRUE(ProgramFolder().endsWith(u'/'));
}

// With a documents folder, the workspace root is the documents folder plus the product name;
// general, Modeles and Temp go under it. The help file still comes from the program folder.
TEST_F(WorkspaceFixture, DocumentsFolderHoldsTheWorkspaceAndGetsTheTemplates) {
    PrepareWorkspace("VOLTRACE", prog(), documents.path());
    const QString root = documents.path() + "/VOLTRACE";
    EXPECT_EQ(ws().generalFolder, root + "/general");
    EXPECT_EQ(ws().modelesFolder, root + "/Modeles");
    EXPECT_EQ(ws().tempFolder, root + "/Temp");
    EXPECT_EQ(ws().helpFile, prog() + "VOLTRACE.html");
    EXPECT_TRUE(QFile::exists(root + "/general/Standard.CD1"));
    EXPECT_TRUE(QFile::exists(root + "/Modeles/model.lcd"));
    EXPECT_FALSE(QFile::exists(root + "/general/sub"));  // sub-folders are not copied
    EXPECT_TRUE(QDir(root + "/Temp").exists());
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A later PrepareWorkspace copies a template only when its copy is missing. A user's edit
// therefore survives the second call, and deleting the file brings the template back on the third.
TEST_F(WorkspaceFixture, UserFilesSurviveAndDeletedTemplatesComeBack) {
    PrepareWorkspace("VOLTRACE", prog(), documents.path());
    const QString general = documents.path() + "/VOLTRACE/general";
    documents.write("VOLTRACE/general/Standard.CD1", "user edit");
    PrepareWorkspace("VOLTRACE", prog(), documents.path());
    EXPECT_EQ(documents.read("VOLTRACE/general/Standard.CD1"), QByteArray("user edit"));
    QFile::remove(general + "/Standard.CD1");
    PrepareWorkspace("VOLTRACE", prog(), documents.path());
    EXPECT_EQ(documents.read("VOLTRACE/general/Standard.CD1"), QByteArray("template"));
}

// An empty documents path makes the workspace use the program folder's own sub-folders, with no
// message to the user.
TEST_F(WorkspaceFixture, UnknownDocumentsFolderUsesTheProgramFoldersSilently) {
    PrepareWorkspace("VOLTRACE", prog(), QString());
    EXPECT_EQ(ws().generalFolder, prog() + "general");
    EXPECT_EQ(ws().modelesFolder, prog() + "Modeles");
    EXPECT_EQ(ws().tempFolder, prog() + "Temp");
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Each folder that cannot be created gets its own message: the root first, then general, Modeles
// and Temp, in that order. The workspace then falls back to the program folder's sub-folders.
TEST_F(WorkspaceFixture, RootThatCannotBeCreatedFallsBackWithAMessagePerFolder) {
    // A file where the documents folder should be: nothing can be created inside it.
    documents.write("blocked", "x");
    PrepareWorkspace("VOLTRACE", prog(), documents.path("blocked"));
    const QString root = documents.path("blocked") + "/VOLTRACE";
    const QString msg = QStringLiteral("Impossible de créer le répertoire :\n");
    EXPECT_EQ(ui.messages(), (QStringList{msg + root, msg + root + "/general",
                                          msg + root + "/Modeles", msg + root + "/Temp"}));
    EXPECT_EQ(ws().generalFolder, prog() + "general");
    EXPECT_EQ(ws().modelesFolder, prog() + "Modeles");
    EXPECT_EQ(ws().tempFolder, prog() + "Temp");
}

// When the template folder is absent, the workspace's Modeles folder still exists but stays empty,
// and no message is shown.
TEST_F(WorkspaceFixture, MissingTemplateFolderCopiesNothingAndSaysNothing) {
    QDir(program.path() + "/Modeles").removeRecursively();
    PrepareWorkspace("VOLTRACE", prog(), documents.path());
    EXPECT_TRUE(QDir(documents.path() + "/VOLTRACE/Modeles").isEmpty());
    EXPECT_TRUE(ui.messages().isEmpty());
}
