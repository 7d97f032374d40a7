// Field cutting and number conversions.
#include "app/Tools.h"

#include <gtest/gtest.h>
#include <limits>

#include <cmath>
#include <random>
#include <vector>

// Field numbers start at 1; zero, a negative number or a number past the end gives an empty text.
// With a blank separator, the ends are trimmed and runs of blanks count as one cut, so field n is
// the n-th word. With any other separator, each occurrence cuts, empty fields count, and the field
// is not trimmed, as " a " shows.
TEST(GetField, CutsByBlankRunsOrBySeparator) {
    const struct {
        const char* text;
        int n;
        char sep;
        const char* want;
    } cases[] = {
        {"", 1, ' ', ""},
        {"  a   b c ", 1, ' ', "a"},
        {"  a   b c ", 2, ' ', "b"},
        {"  a   b c ", 3, ' ', "c"},
        {"  a   b c ", 4, ' ', ""},
        {"a;;c", 2, ';', ""},
        {"a;;c", 3, ';', "c"},
        {"a;b;", 3, ';', ""},
        {"a;b;", 4, ';', ""},
        {"a;b", 0, ';', ""},
        {"a;b", -1, ';', ""},
        {" a |b", 1, '|', " a "},
        {"\ta b\t", 2, ' ', "b"},              // tabs at the ends are trimmed too
        {"\xC2\xA0a b", 1, ' ', "\xC2\xA0a"},  // a no-break space is text
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetField(QString::fromUtf8(c.text), c.n, QChar(c.sep)), QString::fromUtf8(c.want))
            << c.text << " field " << c.n;
}

// Only the blank and the control characters below it (tab, CR, LF, 0x01) are removed from both
// ends. A no-break space and an em space are kept, and a text of blanks alone becomes empty.
TEST(TrimBlanks, TakesTheBlankAndTheControlsBelowItOnly) {
    EXPECT_EQ(TrimBlanks(QStringLiteral("\t\r\n P1 \x01")), "P1");
    EXPECT_EQ(TrimBlanks(QStringLiteral("P1\u00A0")), QStringLiteral("P1\u00A0"));
    EXPECT_EQ(TrimBlanks(QStringLiteral("\u2003P1")), QStringLiteral("\u2003P1"));
    EXPECT_EQ(TrimBlanks(QStringLiteral("  ")), "");
}

// The result is field n and everything after it, with the separators in between kept as written.
// With a blank separator, the outer blanks and controls are trimmed; a field past the end gives an
// empty text.
TEST(GetFieldsFrom, KeepsSeparatorsOfTheRest) {
    const struct {
        const char* text;
        int n;
        char sep;
        const char* want;
    } cases[] = {
        {"a;b;c", 1, ';', "a;b;c"},
        {"a;b;c", 2, ';', "b;c"},
        {"a;b;c", 4, ';', ""},
        {"  a  b  c  ", 1, ' ', "a  b  c"},
        {"  a  b  c  ", 2, ' ', "b  c"},
        {"\r a b\t", 1, ' ', "a b"},
        {"a b", 3, ' ', ""},
        {"", 1, ';', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFieldsFrom(QString::fromUtf8(c.text), c.n, QChar(c.sep)),
                  QString::fromUtf8(c.want))
            << c.text << " from " << c.n;
}

// From 0 to 6 decimals, FormatNumber writes fixed decimals rounded half away from zero: 12.5 gives
// 13 and 2.0005 gives 2.001. A value that rounds to zero loses its minus, so -0.001 gives "0.00".
// The other counts used here (7, -1, 9) give the general form. The signed form puts "+" before
// non-negative values.
TEST(FormatNumber, FollowsTheDecimalsTableAndSign) {
    const struct {
        int decimals;
        bool isSigned;
        double value;
        const char* want;
    } cases[] = {
        {0, false, 12.5, "13"},
        {1, false, 2, "2.0"},
        {3, false, 1.23456, "1.235"},
        {3, true, 0, "+0.000"},
        {2, true, -1.5, "-1.50"},
        {6, false, 1, "1.000000"},
        {2, false, -0.001, "0.00"},
        {3, false, 2.0005, "2.001"},
        {7, false, 2500, "2500"},
        {-1, false, 2500.5, "2500.5"},
        {9, true, 1e-5, "+1E-5"},
        // Past 2^52 there is nothing left to round: the value as it is, never "inf".
        {3, false, 1e20, "100000000000000000000.000"},
        {0, false, -4503599627370497, "-4503599627370497"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.decimals, c.isSigned, c.value), QString::fromUtf8(c.want))
            << c.value << " with " << c.decimals;
    // 1e306 prints as the exact digits of its double, 307 of them, then ".000", for 311
    // characters. TextToFloat reads it back to the same value.
    const QString huge = FormatNumber(3, false, 1e306);  // 307 digits, then ".000"
    EXPECT_EQ(huge.size(), 311);
    EXPECT_TRUE(huge.startsWith(QStringLiteral("1000000000000000017")) && huge.endsWith(".000"))
        << huge.toStdString();
    EXPECT_EQ(TextToFloat(huge, 0), 1e306);
}

// The reference rounds v·10^d when that product is below 2^52 and keeps v otherwise, then asks Qt
// for d fixed decimals. FormatFixed fills a buffer of kFixedFormSize and returns the length it
// wrote. The fixed seed makes the 20000 random values the same on every run.
TEST(FormatFixed, WritesWhatFormatNumberWrites) {
    // Qt's own spelling of the rounded value is the reference, at every count of decimals.
    std::mt19937_64 rng(9);
    std::uniform_real_distribution<double> magnitude(-8, 16);
    std::uniform_int_distribution<int> decimals(0, 6);
    std::vector<double> values = {0.0,      -0.0,      0.5,           -0.5,  2.0005,
                                  1e15,     -1e15,     9.99999999e14, 1e306, std::nan(""),
                                  HUGE_VAL, -HUGE_VAL, 0x1p52,        5e-324};
    for (int i = 0; i < 20000; ++i)
        values.push_back((i % 2 ? -1 : 1) * std::pow(10.0, magnitude(rng)));
    char out[kFixedFormSize];
    for (const double v : values) {
        const int d = decimals(rng);
        const double scale = std::pow(10.0, d);
        double rounded = std::fabs(v) * scale < 0x1p52 ? std::round(v * scale) / scale : v;
        // Folding -0 to +0 matches FormatFixed, which prints no minus for a value that rounds to
        // zero.
        if (rounded == 0.0) rounded = 0.0;
        ASSERT_EQ(QString::fromLatin1(out, FormatFixed(d, v, out)),
                  QString::number(rounded, 'f', d))
            << v << " with " << d;
    }
}

// FormatGeneral keeps at most 15 significant digits, so 0.1 + 0.2 gives 0.3 and
// 9.999999999999999e14 gives 1E15. It switches to the exponent form from 1e15 up and below 0.0001:
// 1e-5 gives "1E-5" while 0.0001 stays plain. -0 gives "0".
TEST(FormatGeneral, UsesFifteenDigitsAndExponentAtTheExtremes) {
    const struct {
        double value;
        const char* want;
    } cases[] = {
        {0, "0"},
        {2500, "2500"},
        {2500.5, "2500.5"},
        {-0.25, "-0.25"},
        {1e-5, "1E-5"},
        {0.0001, "0.0001"},
        {1.5e20, "1.5E20"},
        {0.1 + 0.2, "0.3"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {-1e-7, "-1E-7"},
        {652345.123, "652345.123"},
        {-0.0, "0"},
        {9.999999999999999e14, "1E15"},
        {-1.25e-300, "-1.25E-300"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value), QString::fromUtf8(c.want)) << c.want;
}

// Only a whole number in C form is read. Leading blanks pass but trailing ones do not, an empty
// text gives 0, and two blanks alone give the fallback. A comma, an incomplete exponent, inf, nan,
// hexadecimal, a double sign or letters give the fallback too.
TEST(TextToFloat, ReadsOnlyCleanNumbers) {
    const struct {
        const char* text;
        double want;
    } cases[] = {
        {"", 0},          {" 12.5", 12.5}, {"-1e3", -1000}, {"+4", 4},     {"12,5", 9e99},
        {"12.5 ", 9e99},  {"1e", 9e99},    {"abc", 9e99},   {".5", 0.5},   {"  ", 9e99},
        {"inf", 9e99},    {"nan", 9e99},   {"0x10", 9e99},  {"--1", 9e99}, {"1E-5", 1e-5},
        {"12.5\t", 9e99}, {"é", 9e99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToFloat(QString::fromUtf8(c.text), 9e99), c.want) << c.text;
}

// 0, 9999.999, 9e99 and NaN all mean no altitude, while nearby real values such as 9999.99 and
// 10000 do not.
TEST(Sentinels, ZeroAndNinesMeanNoAltitude) {
    EXPECT_TRUE(IsNoAltitude(0));
    EXPECT_TRUE(IsNoAltitude(9999.999));
    EXPECT_FALSE(IsNoAltitude(9999.99));
    EXPECT_FALSE(IsNoAltitude(10000));
    EXPECT_TRUE(IsNoAltitude(9e99));  // what older imports stored
    EXPECT_TRUE(IsNoAltitude(std::numeric_limits<double>::quiet_NaN()));
}

// TypedToFloat takes one decimal comma or point, with blanks around the number. Two commas, or a
// point used as a thousands mark before a comma, give the fallback, and an empty text gives 0.
TEST(TypedNumbers, TakeTheDecimalComma) {
    const struct {
        const char* text;
        double want;
    } cases[] = {{"318,70", 318.7}, {" 318.70 ", 318.7}, {"1,2,3", 9e99}, {"1.000,5", 9e99},
                 {"", 0},           {"abc", 9e99}};
    for (const auto& c : cases)
        EXPECT_EQ(TypedToFloat(QString::fromUtf8(c.text), 9e99), c.want) << c.text;
}
