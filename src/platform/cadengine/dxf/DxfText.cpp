// Text inside DXF files: code pages, escapes and multiline formatting codes.
#include "platform/cadengine/dxf/DxfText.h"

#include "app/TextCodec.h"

#include <QStringDecoder>

#include <array>
#include <cctype>
#include <map>
#include <memory>

namespace dxf {
namespace {

/// Unicode of the Windows-1252 bytes 0x80 to 0x9F, taken from the shared codec.
const std::array<char16_t, 32>& HighTable() {
    // Built once on first use by decoding each byte 0x80 to 0x9F alone with the shared codec, so
    // encoding and decoding agree on that range.
    static const std::array<char16_t, 32> table = [] {
        std::array<char16_t, 32> t{};
        for (int b = 0; b < 32; ++b) {
            const char byte = char(0x80 + b);
            t[b] = DecodeCp1252(&byte, 1).at(0).unicode();
        }
        return t;
    }();
    return table;
}

/// The Windows-1252 byte of a character, or -1 when it has none (control characters too).
int Cp1252Byte(char16_t c) {
    // Printable ASCII and 0xA0 to 0xFF map to the same byte; controls, 0x7F and U+0080 to U+009F
    // have none and get escaped.
    if (c >= 0x20 && c < 0x7F) return c;
    if (c >= 0xA0 && c <= 0xFF) return c;
    // Only characters above 0xFF can come from the bytes 0x80 to 0x9F, found by a linear search of
    // the 32 entries.
    if (c > 0xFF) {
        const auto& t = HighTable();
        for (int b = 0; b < 32; ++b)
            if (t[b] == c) return 0x80 + b;
    }
    return -1;
}

void AppendEscape(std::string& out, char16_t c) {
    static const char* hex = "0123456789ABCDEF";
    out += "\\U+";
    // Always four hex digits, most significant first: U+2300 gives \U+2300, a newline gives
    // \U+000A.
    for (int shift = 12; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
}

int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

/// Resolves "\U+XXXX" escapes.
QString ResolveEscapes(const QString& text) {
    if (!text.contains(QLatin1String("\\U+"), Qt::CaseInsensitive)) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Needs all seven characters of \U+XXXX; the U and the hex digits may be of either case,
        // and anything shorter or malformed is copied unchanged, backslash included.
        if (text[i] == u'\\' && i + 6 < text.size() && text[i + 1].toUpper() == u'U' &&
            text[i + 2] == u'+') {
            int v = 0;
            bool ok = true;
            for (int k = 3; k < 7 && ok; ++k) {
                const int h = HexValue(text[i + k]);
                ok = h >= 0;
                v = v * 16 + h;
            }
            if (ok) {
                out += QChar(char16_t(v));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

/// The system's decoder of a Windows code page, made once; null when the system has none.
QStringDecoder* DecoderOf(Encoding enc) {
    // One decoder per encoding, kept for the life of the process; Stateless makes each decode call
    // independent of earlier ones.
    static std::map<Encoding, std::unique_ptr<QStringDecoder>> decoders;
    auto& d = decoders[enc];
    if (!d) {
        // Indexed by int(enc), so the names must stay in the order of the Encoding values.
        const char* names[] = {"windows-1252", "UTF-8",        "windows-874",  "Shift_JIS",
                               "GBK",          "EUC-KR",       "Big5",         "windows-1250",
                               "windows-1251", "windows-1253", "windows-1254", "windows-1255",
                               "windows-1256", "windows-1257", "windows-1258"};
        d = std::make_unique<QStringDecoder>(names[int(enc)], QStringConverter::Flag::Stateless);
    }
    // An invalid decoder stays cached, so later lookups of that page return null without building
    // it again.
    return d->isValid() ? d.get() : nullptr;
}

}  // namespace

std::string EncodeText(QStringView text, Encoding enc) {
    std::string out;
    out.reserve(size_t(text.size()));
    // UTF-8 keeps every character; only the ASCII controls are escaped.
    if (enc == Encoding::Utf8) {
        // Multi-byte sequences never hold a byte below 0x80, so controls show on their own.
        for (const char ch : text.toUtf8()) {
            const auto b = static_cast<unsigned char>(ch);
            if (b < 0x20 || b == 0x7F)
                AppendEscape(out, b);
            else
                out += ch;
        }
        return out;
    }
    // Any other encoding writes Windows-1252 whatever enc names, escaping each character outside
    // it: é gives 0xE9, ⌀ gives \U+2300.
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (const int b = Cp1252Byte(c); b >= 0)
            out += char(b);
        else
            AppendEscape(out, c);
    }
    return out;
}

Encoding EncodingOfCodePage(std::string_view name) {
    static const std::pair<std::string_view, Encoding> pages[] = {
        {"874", Encoding::Cp874},   {"932", Encoding::Cp932},   {"936", Encoding::Cp936},
        {"949", Encoding::Cp949},   {"950", Encoding::Cp950},   {"1250", Encoding::Cp1250},
        {"1251", Encoding::Cp1251}, {"1253", Encoding::Cp1253}, {"1254", Encoding::Cp1254},
        {"1255", Encoding::Cp1255}, {"1256", Encoding::Cp1256}, {"1257", Encoding::Cp1257},
        {"1258", Encoding::Cp1258}};
    // Case-insensitive: ansi_1251 selects Cp1251; any name that is not ANSI_ plus a listed number,
    // ANSI_1252 included, gives Cp1252.
    std::string upper(name);
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (upper.starts_with("ANSI_"))
        for (const auto& [number, enc] : pages)
            if (std::string_view(upper).substr(5) == number) return enc;
    return Encoding::Cp1252;
}

QString DecodeText(std::string_view bytes, Encoding enc) {
    QString raw;
    if (enc == Encoding::Utf8)
        raw = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    else if (QStringDecoder* d = enc == Encoding::Cp1252 ? nullptr : DecoderOf(enc))
        raw = d->decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    else
        raw = DecodeCp1252(bytes.data(), qsizetype(bytes.size()));
    // Escapes are resolved after decoding, whatever the encoding.
    return ResolveEscapes(raw);
}

QString PlainToMText(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'\n':
                out += QLatin1String("\\P");
                break;
            // Carriage returns are dropped so that \r\n gives one \P: a{b}\r\nc becomes a\{b\}\Pc.
            case u'\r':
                break;
            case u'\\':
                out += QLatin1String("\\\\");
                break;
            case u'{':
                out += QLatin1String("\\{");
                break;
            case u'}':
                out += QLatin1String("\\}");
                break;
            default:
                out += c;
        }
    }
    return out;
}

QString MTextToPlain(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Unescaped braces only group formatting and are dropped; a lone backslash at the very end
        // is kept.
        if (c == u'{' || c == u'}') continue;
        if (c != u'\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar code = text[++i];
        switch (code.unicode()) {
            case u'P':
                out += u'\n';
                break;
            case u'~':
                out += u' ';
                break;
            case u'\\':
            case u'{':
            case u'}':
                out += code;
                break;
            // These toggles carry no text and are dropped.
            case u'L':
            case u'l':
            case u'O':
            case u'o':
            case u'K':
            case u'k':
                break;
            case u'S': {  // stacked text "\Sa^b;" shows as "a/b"
                const qsizetype end = text.indexOf(u';', i);
                const QString stack = text.mid(i + 1, end < 0 ? -1 : end - i - 1);
                out += QString(stack).replace(u'^', u'/').replace(u'#', u'/');
                // '#' turns into '/' like '^'; without a closing ';' the rest of the text is the
                // stack.
                i = end < 0 ? text.size() : end;
                break;
            }
            default: {  // \f..; \H..; \C..; \W..; \Q..; \T..; \A..; \p..; take up to the ';'
                const qsizetype end = text.indexOf(u';', i);
                // Without a ';' the rest of the text is taken as part of the code and dropped.
                if (end < 0)
                    i = text.size();
                else
                    i = end;
            }
        }
    }
    return out;
}

QString DecodeTextSpecials(const QString& text) {
    if (!text.contains(QLatin1String("%%"))) return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Needs a character after %%: d, p and c in either case give °, ± and ⌀, a third % gives
        // %, u and o are removed, and any other %%x is copied as it stands.
        if (text[i] == u'%' && i + 2 < text.size() && text[i + 1] == u'%') {
            const QChar k = text[i + 2].toLower();
            const char16_t repl = k == u'd'   ? u'\u00B0'
                                  : k == u'p' ? u'\u00B1'
                                  : k == u'c' ? u'\u2300'
                                  : k == u'%' ? u'%'
                                              : 0;
            if (repl) out += QChar(repl);
            if (repl || k == u'u' || k == u'o') {
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace dxf
