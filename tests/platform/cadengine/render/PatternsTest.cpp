// Line type definitions and the hatch patterns of a pattern file.
#include "platform/cadengine/render/HatchPatterns.h"
#include "platform/cadengine/render/Style.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace render;

// Each case pairs a definition with its items (positive dash, negative gap, zero dot) and a period
// equal to the sum of their absolute lengths, e.g. 0.5 + 0.25 = 0.75. A leading letter is dropped,
// as is a bracketed shape entry: 1 + 0.5 + 0.5 gives 2.
TEST(Dashes, DefinitionsReadAsDashesGapsAndDots) {
    const struct {
        const char* def;
        std::vector<double> items;
        double period;
    } cases[] = {
        {"A,0.5,-0.25", {0.5, -0.25}, 0.75},
        {"A,.5,-.25,0,-.25", {0.5, -0.25, 0, -0.25}, 1.0},
        {"1,-1", {1, -1}, 2},
        {"", {}, 0},
        {"A", {}, 0},
        {"A,-1", {}, 0},  // gaps alone draw nothing: continuous
        {"A,1,-0.5,[\"GAZ\",STANDARD,S=.1],-0.5", {1, -0.5, -0.5}, 2},
    };
    for (const auto& c : cases) {
        const DashPattern p = ParseDashes(QString::fromUtf8(c.def));
        EXPECT_EQ(p.items, c.items) << c.def;
        EXPECT_DOUBLE_EQ(p.period, c.period) << c.def;
    }
}

// The file has CRLF line ends and an uppercase name, yet "ansi31" finds it with the 3.175 line
// spacing. An unknown name and a missing file both give null.
TEST(HatchPatterns, FoundByNameInAFileWhateverTheCase) {
    TempDir dir;
    QString file = dir.write(QStringLiteral("hatches.pat"), "*ANSI31,x\r\n45,0,0,0,3.175\r\n");
    const lc::PatternDef* p = FindHatchPattern(file, QStringLiteral("ansi31"));
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->lines.value(0).dy, 3.175);
    EXPECT_EQ(FindHatchPattern(file, QStringLiteral("ANSI37")), nullptr);
    EXPECT_EQ(FindHatchPattern(dir.path(QStringLiteral("missing.pat")), QStringLiteral("ANSI31")),
              nullptr);
}
