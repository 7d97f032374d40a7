// The command line's own verbs: version, workspace, usage errors.
#include "CliRunner.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

// The version line is compared exactly, including the two spaces and the final newline.
TEST(Cli, VersionPrintsProductAndVersion) {
    const CliResult r = CliRunner().run({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "VOLTRACE 1.31.0  09/05/2015\n");
}

// The runner's XDG_DOCUMENTS_DIR places the workspace at <home>/Documents/VOLTRACE, and the
// command creates the general folder on disk.
TEST(Cli, WorkspaceIsPreparedUnderTheDocumentsFolder) {
    CliRunner cli;
    const CliResult r = cli.run({"workspace", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QString root = cli.home().path() + "/Documents/VOLTRACE";
    EXPECT_EQ(o["general"].toString(), root + "/general");
    EXPECT_EQ(o["modeles"].toString(), root + "/Modeles");
    EXPECT_EQ(o["temp"].toString(), root + "/Temp");
    EXPECT_TRUE(o["program"].toString().endsWith('/'));
    EXPECT_TRUE(QDir(root + "/general").exists());

    const CliResult text = cli.run({"workspace"});
    // Without --json, each folder is printed as a key, a tab and the path.
    EXPECT_TRUE(text.out.contains("GeneralFolder\t" + root + "/general\n"));
}

// No arguments, an unknown verb, an unknown option and an extra argument all exit 2 and print the
// usage text on stderr.
TEST(Cli, UnknownVerbsAndBadArgumentsExitTwoWithUsage) {
    const QStringList cases[] = {{}, {"frobnicate"}, {"workspace", "--bogus"}, {"workspace", "x"}};
    for (const QStringList& args : cases) {
        const CliResult r = CliRunner().run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("Usage:")) << args.join(' ').toStdString();
    }
}

TEST(Cli, HelpExplainsEveryOptionOfEveryForm) {
    const CliResult all = CliRunner().run({"--help"});
    EXPECT_EQ(all.exitCode, 0);
    // Form lines are skipped; every other line must be non-empty, and an option line needs at
    // least two spaces before some text, so "--dpi D  resolution" passes and a bare "--dpi D"
    // fails.
    for (const QString& line : all.out.split('\n', Qt::SkipEmptyParts)) {
        // "voltrace-cli FORM", then "  what it does", then "    --option VALUE  meaning".
        if (line.startsWith("voltrace-cli ")) continue;
        const QString text = line.trimmed();
        const bool explained =
            !text.startsWith("--") || text.contains(QRegularExpression("\\s{2,}\\S"));
        EXPECT_TRUE(!text.isEmpty() && explained) << line.toStdString();
    }
    // Help for one form starts with that form only, and lists none of the other forms.
    const CliResult draw = CliRunner().run({"profile", "draw", "--help"});
    EXPECT_EQ(draw.exitCode, 0);
    EXPECT_TRUE(draw.out.startsWith("voltrace-cli profile draw --drawing"))
        << draw.out.toStdString();
    EXPECT_FALSE(draw.out.contains("profile compute"));
    EXPECT_TRUE(draw.out.contains("--dpi D")) << draw.out.toStdString();
}
