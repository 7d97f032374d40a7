// A read-only JSON document for the native format: one pass over the bytes into a flat
// node array (no allocation per value), with the few accessors the reader needs. Nesting
// deeper than kMaxDepth and malformed text are refused with the offset of the fault.
#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

#include <cstdint>
#include <vector>

namespace lc::json {

class Document;
class Array;
class Object;

inline constexpr int kMaxDepth = 64;
inline constexpr std::size_t kMaxNodes = 40'000'000;  ///< values of one document (16 bytes each)

class Value {
public:
    Value() = default;
    Value(const Document* doc, std::uint32_t index) : m_doc(doc), m_index(index) {}

    bool isUndefined() const { return type() == kUndefined; }
    bool isBool() const { return type() == kBool; }
    bool isDouble() const { return type() == kNumber; }
    bool isString() const { return type() == kString; }
    bool isArray() const { return type() == kArray; }
    bool isObject() const { return type() == kObject; }
    double toDouble(double fallback = 0) const;
    /// The number when it is a whole number within int, else the fallback.
    int toInt(int fallback = 0) const;
    bool toBool() const;
    QString toString() const;
    Array toArray() const;
    Object toObject() const;

    enum Type : std::uint8_t { kUndefined, kNull, kBool, kNumber, kString, kArray, kObject };
    Type type() const;

private:
    const Document* m_doc = nullptr;
    std::uint32_t m_index = 0;
};

class Array {
public:
    Array() = default;
    Array(const Document* doc, std::uint32_t first, std::uint32_t count)
        : m_doc(doc), m_first(first), m_count(count) {}
    qsizetype size() const { return m_count; }
    Value operator[](qsizetype i) const {
        return i >= 0 && i < m_count ? Value(m_doc, m_first + std::uint32_t(i)) : Value();
    }
    struct Iterator {
        const Document* doc;
        std::uint32_t index;
        Value operator*() const { return Value(doc, index); }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return index != o.index; }
    };
    Iterator begin() const { return {m_doc, m_first}; }
    Iterator end() const { return {m_doc, m_first + m_count}; }

private:
    const Document* m_doc = nullptr;
    std::uint32_t m_first = 0, m_count = 0;
};

class Object {
public:
    Object() = default;
    Object(const Document* doc, std::uint32_t first, std::uint32_t count)
        : m_doc(doc), m_first(first), m_count(count) {}
    /// The member of that key, or an undefined value.
    Value value(QLatin1StringView key) const;
    qsizetype size() const { return m_count; }

private:
    const Document* m_doc = nullptr;
    std::uint32_t m_first = 0, m_count = 0;
    mutable std::uint32_t m_hint = 0;  ///< members are mostly read in file order
};

class Document {
public:
    /// Parses; false with the offset and the reason of the first fault.
    bool parse(const QByteArray& bytes, QString& error);
    Value root() const { return Value(this, 0); }

private:
    friend class Value;
    friend class Object;
    struct Node {
        union {
            double number;
            struct {
                std::uint32_t a, b;  ///< string offset and length, or first child and count
            } span;
        };
        std::uint32_t keyOffset = 0;  ///< member name, for object members
        std::uint16_t keyLength = 0;
        Value::Type type = Value::kUndefined;
        bool escaped = false;  ///< a string holding escapes
        Node() : number(0) {}
    };
    static_assert(sizeof(Node) == 16);
    class Parser;

    QByteArray m_bytes;
    std::vector<Node> m_nodes;
};

}  // namespace lc::json

namespace lc {
using JValue = json::Value;
using JArray = json::Array;
using JObject = json::Object;
}  // namespace lc
