// Many short texts stored one after another in shared blocks: each text is a QString over its
// part of a block that holds a reference to the block, so that a million texts read from a
// file cost no allocation of their own. Such a text behaves as any shared QString: a change
// copies it out first, and the block lives as long as one of its texts.
#pragma once

#include <QString>

class TextBlocks {
public:
    TextBlocks() = default;
    TextBlocks(const TextBlocks&) = delete;
    TextBlocks& operator=(const TextBlocks&) = delete;

    /// Room for a text of at most size UTF-16 units, to be filled and then handed to take.
    char16_t* reserve(qsizetype size);
    /// The text of size units written at the place reserve gave, now ended by a null.
    QString take(qsizetype size);

private:
    QString m_block;  ///< empty, its capacity holding the texts
    char16_t* m_next = nullptr;
    qsizetype m_left = 0;
};
