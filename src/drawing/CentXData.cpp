// Extended data of an entity.
#include "drawing/CentXData.h"

#include "app/Tools.h"

namespace {
// The key is the text before the first '='. An item with no '=' is its key in full, so "abc" has
// the key "abc".
QStringView KeyOf(QStringView item) {
    return item.left(item.indexOf(u'='));
}
}  // namespace

QString cXData::Find(const QString& key) const {
    const QString wanted = TrimBlanks(key);
    // Items are compared in stored order, and empty items between two terminators are skipped.
    for (QStringView item : QStringView(m_text).tokenize(kItemEnd, Qt::SkipEmptyParts))
        if (KeyOf(item) == wanted) return item.toString();
    return {};
}

bool cXData::Has(const QString& key) const {
    return !Find(key).isNull();
}

QString cXData::Get(const QString& key) const {
    const QString item = Find(key);
    // For the item "k=1=2", eq is 1 and next is 3, so mid(2, 1) gives "1". A missing key gives a
    // null item, eq is -1 and the answer is empty.
    const qsizetype eq = item.indexOf(u'=');
    if (eq < 0) return {};
    const qsizetype next = item.indexOf(u'=', eq + 1);
    return item.mid(eq + 1, next < 0 ? -1 : next - eq - 1);
}

void cXData::Remove(const QString& key) {
    const QString wanted = TrimBlanks(key);
    QString kept;
    kept.reserve(m_text.size());
    for (QStringView item : QStringView(m_text).tokenize(kItemEnd, Qt::SkipEmptyParts))
        if (KeyOf(item) != wanted) kept.append(item).append(kItemEnd);
    m_text = kept;
}

void cXData::Set(const QString& key, const QString& value) {
    Remove(key);
    // Only the key is trimmed, and the value is stored as given. To read back whole through Get,
    // the value must hold neither '=' nor U+00FF.
    m_text += TrimBlanks(key) + u'=' + value + kItemEnd;
}
