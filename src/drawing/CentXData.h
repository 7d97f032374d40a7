// Extended data of an entity: items key "=" value, each followed by U+00FF.
#pragma once

#include <QString>

class cXData {
public:
    /// Ends every item of the text.
    static constexpr QChar kItemEnd = QChar(0x00FF);

    explicit cXData(QString text = {}) : m_text(std::move(text)) {}
    const QString& Text() const { return m_text; }

    /// Keys asked for are trimmed and compared exactly with the stored keys.
    bool Has(const QString& key) const;
    /// The value of the first item of that key: the text after its first "=", up to a second
    /// "=" (a value cannot hold one); empty when absent.
    QString Get(const QString& key) const;
    /// Drops the items of that key and the empty items, then appends key=value.
    void Set(const QString& key, const QString& value);
    /// Drops the items of that key and the empty items.
    void Remove(const QString& key);

private:
    /// The text of the first item of that key, or null.
    QString Find(const QString& key) const;
    QString m_text;
};
