// Line type definitions and hatch pattern files.
#include "platform/cadengine/render/HatchPatterns.h"
#include "platform/cadengine/render/Style.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace render;

TEST(Dashes, DefinitionsReadAsDashesGapsAndDots) {
    const struct { const char* def; std::vector<double> items; double period; } cases[] = {
        {"A,0.5,-0.25", {0.5, -0.25}, 0.75},
        {"A,.5,-.25,0,-.25", {0.5, -0.25, 0, -0.25}, 1.0},
        {"1,-1", {1, -1}, 2},
        {"", {}, 0},
        {"A", {}, 0},
        {"A,-1", {}, 0},                        // gaps alone draw nothing: continuous
        {"A,1,-0.5,[\"GAZ\",STANDARD,S=.1],-0.5", {1, -0.5, -0.5}, 2},
    };
    for (const auto& c : cases) {
        const DashPattern p = ParseDashes(QString::fromUtf8(c.def));
        EXPECT_EQ(p.items, c.items) << c.def;
        EXPECT_DOUBLE_EQ(p.period, c.period) << c.def;
    }
}

TEST(HatchPatterns, FileGivesFamiliesByName) {
    const auto patterns = ParseHatchPatterns(QStringLiteral(
        ";; a comment\n"
        "*ANSI31, ANSI Iron, Brick, Stone masonry\n"
        "45, 0,0, 0,3.175\n"
        "*DASHED2,Two families\n"
        "0, 0,0, 0,1, 0.5,-0.5 ; trailing comment\n"
        "90, 1,2, 0.5,2, 1,-0.25,0,-0.25\n"
        "90, 0,0, 0,0\n"));
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].name, QStringLiteral("ANSI31"));
    ASSERT_EQ(patterns[0].lines.size(), 1u);
    EXPECT_DOUBLE_EQ(patterns[0].lines[0].angle, 45);
    EXPECT_DOUBLE_EQ(patterns[0].lines[0].spacing, 3.175);
    EXPECT_TRUE(patterns[0].lines[0].dashes.empty());
    ASSERT_EQ(patterns[1].lines.size(), 2u);  // the family without spacing is dropped
    EXPECT_EQ(patterns[1].lines[1].dashes, (std::vector<double>{1, -0.25, 0, -0.25}));
    EXPECT_DOUBLE_EQ(patterns[1].lines[1].x0, 1);
    EXPECT_DOUBLE_EQ(patterns[1].lines[1].shift, 0.5);
}

TEST(HatchPatterns, FoundByNameInAFileWhateverTheCase) {
    TempDir dir;
    const QString file = dir.write(QStringLiteral("hatches.pat"), "*ANSI31,x\r\n45,0,0,0,3.175\r\n");
    ASSERT_NE(FindHatchPattern(file, QStringLiteral("ansi31")), nullptr);
    EXPECT_EQ(FindHatchPattern(file, QStringLiteral("ANSI37")), nullptr);
    EXPECT_EQ(FindHatchPattern(dir.path(QStringLiteral("missing.pat")), QStringLiteral("ANSI31")), nullptr);
}
