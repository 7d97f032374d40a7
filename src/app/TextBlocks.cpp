// Texts sharing blocks through the reference count of Qt's string data.
#include "TextBlocks.h"

#include <algorithm>

namespace {
constexpr qsizetype kBlockUnits = qsizetype(1) << 15;
}

char16_t* TextBlocks::reserve(qsizetype size) {
    if (m_left < size + 1) {
        // The texts already given keep the old block alive.
        QString block;
        block.reserve(std::max(kBlockUnits, size + 1));
        m_block.swap(block);
        m_next = m_block.data_ptr().data();
        m_left = m_block.capacity();
    }
    return m_next;
}

QString TextBlocks::take(qsizetype size) {
    m_next[size] = u'\0';
    QString::DataPointer& block = m_block.data_ptr();
    block.d_ptr()->ref();
    QString text(QString::DataPointer(block.d_ptr(), m_next, size));
    m_next += size + 1;
    m_left -= size + 1;
    return text;
}
