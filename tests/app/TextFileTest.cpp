// Text files: code pages, byte-order marks, line ends and atomic replacement.
#include "app/TextCodec.h"
#include "app/TextFile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <QFile>

// Characters that Windows-1252 has, including €, œ and curly quotes, encode to one byte each and
// decode back unchanged. Others, such as Ω, become "?".
TEST(TextCodec, Cp1252RoundTripsItsCharactersAndReplacesOthers) {
    const QString text = QStringLiteral("Pylône € œ “x” é");
    const QByteArray bytes = EncodeCp1252(text);
    EXPECT_EQ(bytes, QByteArray("Pyl\xF4ne \x80 \x9C \x93x\x94 \xE9"));
    EXPECT_EQ(DecodeCp1252(bytes), text);
    EXPECT_EQ(EncodeCp1252(QStringLiteral("Ω")), QByteArray("?"));
}

// ReadTextLines accepts CRLF, LF and a lone CR, the UTF-8 and both UTF-16 byte-order marks, and
// Windows-1252 without a mark. A final line end is optional, and an empty file gives no lines. A
// second mark after the first is kept as the character U+FEFF.
TEST(TextFile, ReadsEveryLineEndAndByteOrderMark) {
    TempDir dir;
    const struct {
        QByteArray bytes;
        QStringList want;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\n\r\nc", {"a", "b", "", "c"}},
        {"\xEF\xBB\xBFPyl\xC3\xB4ne\r\n", {QStringLiteral("Pylône")}},
        {QByteArray("\xFF\xFE"
                    "A\0\n\0",
                    6),
         {"A"}},
        {QByteArray("\xFE\xFF\0A\0\n", 6), {"A"}},
        // A lone surrogate cannot be written back in any encoding: it reads as a replacement.
        {QByteArray("\xFE\xFF\xD8\x00\0A", 6), {QStringLiteral("\uFFFDA")}},
        {QByteArray("\xFF\xFE\x00\xDC", 4), {QStringLiteral("\uFFFD")}},
        {QByteArray("\xFE\xFF\xFE\xFF\0A", 6), {QStringLiteral("\uFEFFA")}},
        {"Pyl\xF4ne", {QStringLiteral("Pylône")}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const QString path = dir.write("f.txt", c.bytes);
        // Starting from "stale" checks that the list is replaced, not appended to.
        QStringList lines{"stale"};
        ASSERT_TRUE(ReadTextLines(path, lines));
        EXPECT_EQ(lines, c.want) << c.bytes.toHex().constData();
    }
    QStringList lines;
    EXPECT_FALSE(ReadTextLines(dir.path("missing.txt"), lines));
}

// When every character fits, WriteTextLines writes Windows-1252 with CRLF after each line.
// Otherwise, or when the first Windows-1252 bytes would read as a byte-order mark, it writes UTF-8
// with a mark. Each case must read back to the same lines.
TEST(TextFile, WritesCp1252WhenEveryCharacterFitsElseUtf8AndReadsItBackUnchanged) {
    TempDir dir;
    const struct {
        QStringList lines;
        QByteArray bytes;
    } cases[] = {
        {{QStringLiteral("Pylône"), ""}, "Pyl\xF4ne\r\n\r\n"},
        {{"a?", "b"}, "a?\r\nb\r\n"},
        {{QStringLiteral("PΩ"), QStringLiteral("Pλ é")},
         "\xEF\xBB\xBFP\xCE\xA9\r\nP\xCE\xBB \xC3\xA9\r\n"},
        // Windows-1252 text that would read as a byte-order mark goes as UTF-8.
        {{QStringLiteral("þÿ,a")}, "\xEF\xBB\xBF\xC3\xBE\xC3\xBF,a\r\n"},
        {{QStringLiteral("ï»¿")}, "\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF\r\n"},
        // A text that starts with U+FEFF keeps it after its own mark.
        {{QStringLiteral("\uFEFFa")},
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "a\r\n"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteTextLines(dir.path("out.txt"), c.lines));
        EXPECT_EQ(dir.read("out.txt"), c.bytes);
        QStringList back;
        ASSERT_TRUE(ReadTextLines(dir.path("out.txt"), back));
        EXPECT_EQ(back, c.lines);
    }
}

// The default FileSizeLimit stops a 5000-line write. The write must fail with a reason and leave
// the old bytes, and WriteFailureMessage turns that reason into a French message.
TEST(TextFile, InterruptedWriteLeavesThePreviousFileIntact) {
    TempDir dir;
    dir.write("keep.txt", "old\r\n");
    QString error;
    bool ok = false;
    {
        FileSizeLimit limit;
        ok = WriteTextLines(dir.path("keep.txt"), QStringList(5000, "new line"), &error);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dir.read("keep.txt"), QByteArray("old\r\n"));
    EXPECT_TRUE(WriteFailureMessage("x", error).startsWith(QStringLiteral("Impossible d'écrire")));
}
