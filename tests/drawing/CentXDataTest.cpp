// Extended-data text: reading, rewriting and removing items.
#include "drawing/CentXData.h"

#include <gtest/gtest.h>

namespace {
// The item terminator as a one-character string, used to build the texts.
const QString Y = QString(cXData::kItemEnd);
}

// Set drops the old item and appends a new one at the end.
TEST(CXData, SettingAKeyMovesItLastAndKeepsTheOthers) {
    cXData data("A=1" + Y + "B=3" + Y);
    data.Set("A", "2");
    EXPECT_EQ(data.Text(), "B=3" + Y + "A=2" + Y);
    EXPECT_EQ(data.Get("A"), "2");
    EXPECT_EQ(data.Get("B"), "3");
}

// The lookup key is trimmed of spaces and tabs, but a trailing non-breaking space prevents a
// match. Comparison is case-sensitive. The stored key " MAT" keeps its space, so neither "MAT" nor
// " MAT" finds it. A value stops at the next '=', so "C1=a=b" reads "a". An empty key never
// matches.
TEST(CXData, ReadsByTrimmedKeyComparedExactlyAValueEndingAtTheNextEquals) {
    const cXData data("TOP=1" + Y + " MAT=12" + Y + "C1=a=b" + Y);
    const struct {
        const char* key;
        bool has;
        const char* value;
    } cases[] = {
        {"TOP", true, "1"}, {" TOP\t", true, "1"}, {"TOP\u00A0", false, ""},
        {"top", false, ""}, {"MAT", false, ""},    {" MAT", false, ""},
        {"C1", true, "a"},  {"ALT", false, ""},    {"", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data.Has(QString::fromUtf8(c.key)), c.has) << c.key;
        EXPECT_EQ(data.Get(QString::fromUtf8(c.key)), c.value) << c.key;
    }
}

// Remove trims " A" to "A", drops both A items, and drops the empty item between them. Removing
// the last item leaves an empty text. A value may contain '|'.
TEST(CXData, RemovingDropsEveryItemOfTheKeyAndEmptyItems) {
    cXData data("A=1" + Y + Y + "B=2" + Y + "A=3" + Y);
    data.Remove(" A");
    EXPECT_EQ(data.Text(), "B=2" + Y);
    data.Remove("B");
    EXPECT_EQ(data.Text(), "");
    data.Set("SCO", "12|13|");
    EXPECT_EQ(data.Text(), "SCO=12|13|" + Y);
}
