// Texts sharing blocks: each reads as its own null-ended string, outlives the blocks' owner
// and changes without touching its neighbours.
#include "app/TextBlocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
QString add(TextBlocks& blocks, QStringView text) {
    std::copy(text.utf16(), text.utf16() + text.size(), blocks.reserve(text.size()));
    return blocks.take(text.size());
}
}  // namespace

TEST(TextBlocks, TextsAreIndependentStringsOverSharedBlocks) {
    auto blocks = std::make_unique<TextBlocks>();
    std::vector<QString> texts;
    // Enough texts to fill several blocks, and one longer than a block.
    for (int i = 0; i < 20000; ++i)
        texts.push_back(add(*blocks, QString::number(i) + QStringLiteral("|a|b")));
    const QString longText(70000, u'x');
    texts.push_back(add(*blocks, longText));
    texts.push_back(add(*blocks, {}));
    blocks.reset();

    EXPECT_EQ(texts[0], u"0|a|b");
    EXPECT_EQ(texts[19999], u"19999|a|b");
    EXPECT_EQ(texts[20000], longText);
    EXPECT_TRUE(texts[20001].isEmpty());
    // Null-ended, as callers of utf16() expect.
    EXPECT_EQ(texts[5].utf16()[texts[5].size()], 0);

    // A change copies the text out: the neighbour keeps its characters.
    texts[5].append(QStringLiteral("changed"));
    texts[7][0] = u'Z';
    EXPECT_EQ(texts[5], u"5|a|bchanged");
    EXPECT_EQ(texts[6], u"6|a|b");
    EXPECT_EQ(texts[7], u"Z|a|b");
    // The last text of a block, alone with it, can still grow in place.
    std::vector<QString> last{texts[19999]};
    texts.clear();
    last[0] += u'!';
    EXPECT_EQ(last[0], u"19999|a|b!");
}
