// The JSON parser of the native format: recursive descent with a depth limit; the children
// of a container are gathered on a stack and laid out together when it closes.
#include "platform/cadengine/JsonDom.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace lc::json {

// Walks the bytes once with m_p and appends finished nodes to the document; m_stack holds the
// children of every container still open, innermost last.
class Document::Parser {
public:
    Parser(Document& doc)
        : m_doc(doc), m_p(doc.m_bytes.constData()), m_end(m_p + doc.m_bytes.size()) {}

    bool run(QString& error) {
        m_doc.m_nodes.clear();
        // Index 0 is reserved for the root so Value(this, 0) finds it; the root is built in a
        // local because inserting children can reallocate m_nodes, which would invalidate a
        // reference into it.
        m_doc.m_nodes.emplace_back();  // the root, filled below
        Node root;
        if (!value(root, 0) || (skip(), m_p != m_end && fail("données après la fin du document"))) {
            // The offset runs from the start of the bytes to the position that fail recorded
            // first.
            error = QStringLiteral("JSON illisible à l'octet %1 : %2")
                        .arg(m_failAt - m_doc.m_bytes.constData())
                        .arg(m_error);
            return false;
        }
        m_doc.m_nodes[0] = root;
        return true;
    }

private:
    // Only the first reason and position are kept, so outer callers failing in turn do not hide
    // where the fault began; returning false lets callers write return fail(...).
    bool fail(const char* why) {
        if (m_error.isEmpty()) {
            m_error = QString::fromUtf8(why);
            m_failAt = m_p;
        }
        return false;
    }
    void skip() {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t')) ++m_p;
    }
    bool literal(const char* word) {
        const std::size_t n = std::strlen(word);
        if (std::size_t(m_end - m_p) < n || std::memcmp(m_p, word, n) != 0)
            return fail("valeur inconnue");
        m_p += n;
        return true;
    }

    // Entered on the opening quote, this records the raw bytes between the quotes without decoding
    // them and only notes escapes for toString. A backslash skips the byte after it, so \" does
    // not end the text, and a backslash as the last byte leaves m_p at the end, which reads as
    // unterminated.
    bool string(std::uint32_t& offset, std::uint32_t& length, bool& escaped) {
        ++m_p;  // opening quote
        const char* start = m_p;
        escaped = false;
        while (m_p != m_end && *m_p != '"') {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c < 0x20) return fail("caractère de contrôle dans un texte");
            if (c == '\\') {
                escaped = true;
                if (++m_p == m_end) break;
            }
            ++m_p;
        }
        if (m_p == m_end) return fail("texte non terminé");
        // This fits in 32 bits because parse refuses documents of UINT32_MAX bytes or more.
        offset = std::uint32_t(start - m_doc.m_bytes.constData());
        length = std::uint32_t(m_p - start);
        ++m_p;
        return true;
    }

    bool number(Node& n) {
        const char* start = m_p;
        if (m_p != m_end && *m_p == '-') ++m_p;
        // The scan takes the longest run of number characters and requires from_chars to use all
        // of it: "1.2.3" scans five bytes, from_chars stops after three, and it is refused; a byte
        // that starts no value gives an empty run, which is refused too.
        while (m_p != m_end && ((*m_p >= '0' && *m_p <= '9') || *m_p == '.' || *m_p == 'e' ||
                                *m_p == 'E' || *m_p == '+' || *m_p == '-'))
            ++m_p;
        const auto r = std::from_chars(start, m_p, n.number);
        // An out-of-range result is kept as infinity rather than refused.
        if (r.ec == std::errc::result_out_of_range)
            n.number = std::numeric_limits<double>::infinity();
        else if (r.ec != std::errc() || r.ptr != m_p)
            return fail("nombre mal formé");
        n.type = Value::kNumber;
        return true;
    }

    bool container(Node& n, int depth, bool isObject) {
        // The depth is checked before the opening bracket is consumed, so with the root at depth 0
        // a 65th level fails at its own bracket.
        if (depth >= kMaxDepth) return fail("imbrication trop profonde");
        ++m_p;
        // Nested containers push and pop above this mark, so when this one closes the stack from
        // mark holds exactly its direct children.
        const std::size_t mark = m_stack.size();
        skip();
        const char close = isObject ? '}' : ']';
        if (m_p != m_end && *m_p == close) {
            ++m_p;
        } else {
            for (;;) {
                Node child;
                skip();
                if (isObject) {
                    if (m_p == m_end || *m_p != '"') return fail("nom de membre attendu");
                    bool escaped = false;
                    std::uint32_t keyLength = 0;
                    if (!string(child.keyOffset, keyLength, escaped)) return false;
                    // keyLength is stored in 16 bits, so longer names cannot be kept.
                    if (keyLength > 0xFFFF) return fail("nom de membre trop long");
                    child.keyLength = std::uint16_t(keyLength);
                    skip();
                    if (m_p == m_end || *m_p != ':') return fail("« : » attendu");
                    ++m_p;
                }
                if (!value(child, depth + 1)) return false;
                // Pending children are counted with laid-out nodes, so the cap holds before either
                // vector grows further.
                if (m_stack.size() + m_doc.m_nodes.size() >= kMaxNodes)
                    return fail("trop de valeurs");
                m_stack.push_back(child);
                skip();
                if (m_p != m_end && *m_p == ',') {
                    ++m_p;
                    continue;
                }
                if (m_p != m_end && *m_p == close) {
                    ++m_p;
                    break;
                }
                return fail("« , » ou fin de liste attendue");
            }
        }
        n.type = isObject ? Value::kObject : Value::kArray;
        // Children are laid out contiguously at the end, with span giving the first index and the
        // count. For [1,[2,3]] the inner children land at 1 and 2, then 1 and the inner array land
        // at 3 and 4, so the root spans {3, 2} and the inner array spans {1, 2}.
        n.span.a = std::uint32_t(m_doc.m_nodes.size());
        n.span.b = std::uint32_t(m_stack.size() - mark);
        m_doc.m_nodes.insert(m_doc.m_nodes.end(), m_stack.begin() + std::ptrdiff_t(mark),
                             m_stack.end());
        m_stack.resize(mark);
        return true;
    }

    bool value(Node& n, int depth) {
        skip();
        if (m_p == m_end) return fail("valeur attendue");
        // The member name that container stored in n before this call is saved here and put back
        // after the branch.
        const std::uint32_t keyOffset = n.keyOffset;
        const std::uint16_t keyLength = n.keyLength;
        bool ok = false;
        switch (*m_p) {
            case '{':
                ok = container(n, depth, true);
                break;
            case '[':
                ok = container(n, depth, false);
                break;
            case '"':
                n.type = Value::kString;
                ok = string(n.span.a, n.span.b, n.escaped);
                break;
            case 't':
                // Booleans are stored as the numbers 1 and 0, which toBool reads back; type is set
                // only when the word matches.
                ok = literal("true") && (n.type = Value::kBool, n.number = 1, true);
                break;
            case 'f':
                ok = literal("false") && (n.type = Value::kBool, n.number = 0, true);
                break;
            case 'n':
                ok = literal("null") && (n.type = Value::kNull, true);
                break;
            default:
                // Any other first byte goes to number, which refuses it when it spells no number.
                ok = number(n);
                break;
        }
        n.keyOffset = keyOffset;
        n.keyLength = keyLength;
        return ok;
    }

    Document& m_doc;
    const char* m_p;
    const char* m_end;
    const char* m_failAt = nullptr;
    QString m_error;
    std::vector<Node> m_stack;
};

bool Document::parse(const QByteArray& bytes, QString& error) {
    // This keeps the offsets and lengths of strings within 32 bits.
    if (bytes.size() >= qsizetype(UINT32_MAX)) {
        error = QStringLiteral("document trop gros");
        return false;
    }
    // String nodes point into m_bytes and Values keep a pointer to the Document, so the document
    // must outlive every Value, Array and Object taken from it.
    m_bytes = bytes;
    return Parser(*this).run(error);
}

Value::Type Value::type() const {
    // A default Value has no document and reads as undefined; every is* and to* goes through here,
    // so a missing member yields fallbacks instead of a node lookup.
    return m_doc ? m_doc->m_nodes[m_index].type : kUndefined;
}

double Value::toDouble(double fallback) const {
    return isDouble() ? m_doc->m_nodes[m_index].number : fallback;
}

int Value::toInt(int fallback) const {
    if (!isDouble()) return fallback;
    const double d = m_doc->m_nodes[m_index].number;
    // 3.0 gives 3, while 3.5 and 3e9 give the fallback.
    return d == std::floor(d) && std::fabs(d) <= 2147483647.0 ? int(d) : fallback;
}

bool Value::toBool() const {
    return isBool() && m_doc->m_nodes[m_index].number != 0;
}

QString Value::toString() const {
    if (!isString()) return {};
    const auto& n = m_doc->m_nodes[m_index];
    const char* s = m_doc->m_bytes.constData() + n.span.a;
    // Without escapes the bytes are used as they are.
    if (!n.escaped) return QString::fromUtf8(s, n.span.b);
    QByteArray out;
    out.reserve(n.span.b);
    for (std::uint32_t i = 0; i < n.span.b; ++i) {
        // A backslash as the last byte is copied literally.
        if (s[i] != '\\' || i + 1 >= n.span.b) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        switch (c) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                // When fewer than four hex digits remain, nothing is appended for the escape and
                // the digits that follow are copied as plain bytes.
                if (i + 4 >= n.span.b) break;
                unsigned code = 0;
                std::from_chars(s + i + 1, s + i + 5, code, 16);
                i += 4;
                // A surrogate pair spells one character.
                if (code >= 0xD800 && code < 0xDC00 && i + 6 < n.span.b && s[i + 1] == '\\' &&
                    s[i + 2] == 'u') {
                    unsigned low = 0;
                    std::from_chars(s + i + 3, s + i + 7, low, 16);
                    if (low >= 0xDC00 && low < 0xE000) {
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                }
                const char32_t ch = char32_t(code);
                out += QString::fromUcs4(&ch, 1).toUtf8();
                break;
            }
            default:
                out += c;
                break;  // \" \\ \/
        }
    }
    return QString::fromUtf8(out);
}

Array Value::toArray() const {
    if (!isArray()) return {};
    const auto& n = m_doc->m_nodes[m_index];
    return Array(m_doc, n.span.a, n.span.b);
}

Object Value::toObject() const {
    if (!isObject()) return {};
    const auto& n = m_doc->m_nodes[m_index];
    return Object(m_doc, n.span.a, n.span.b);
}

// The search starts at the hint and wraps round, so members read in file order each match on the
// first comparison: with members a, b, c, finding a sets the hint to 1 and b is then tried first.
Value Object::value(QLatin1StringView key) const {
    for (std::uint32_t k = 0; k < m_count; ++k) {
        // After the last member the hint equals m_count, and the modulo brings it back to 0.
        const std::uint32_t i = (m_hint + k) % m_count;
        const auto& n = m_doc->m_nodes[m_first + i];
        if (n.keyLength == std::uint32_t(key.size()) &&
            std::memcmp(m_doc->m_bytes.constData() + n.keyOffset, key.data(), size_t(key.size())) ==
                0) {
            m_hint = i + 1;
            return Value(m_doc, m_first + i);
        }
    }
    return {};
}

}  // namespace lc::json
