// Text placement: the alignment table against boxes measured with the real font, rotation,
// metric-compatible fonts, multiline texts.
#include "platform/cadengine/render/TextLayout.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

using namespace render;

namespace {

constexpr double kPi = 3.14159265358979323846;

/// The width QFontMetricsF gives for the text when the font's capitals are `height` high.
double MeasuredWidth(const QString& text, double height) {
    const QFontMetricsF fm(FontFor(QStringLiteral("Arial")));
    return fm.horizontalAdvance(text) * height / fm.capHeight();
}

}  // namespace

TEST(TextLayout, ArialIsMetByLiberationSans) {
    EXPECT_EQ(QFontInfo(FontFor(QStringLiteral("Arial"))).family(),
              QStringLiteral("Liberation Sans"));
    EXPECT_GT(TextWidth(QStringLiteral("WWW"), QStringLiteral("Arial"), 1),
              TextWidth(QStringLiteral("iii"), QStringLiteral("Arial"), 1));
}

TEST(TextLayout, AlignmentCodesPlaceTheBoxAroundTheInsertionPoint) {
    const QString text = QStringLiteral("1234.56");
    const double h = 10, w = MeasuredWidth(text, h);
    // Lower left corner of the box relative to the insertion point (100, 50).
    const struct {
        int align;
        double dx, dy;
    } cases[] = {
        {0, 0, 0},           {1, -w / 2, 0},  {2, -w, 0},        {3, 0, -h / 2},
        {4, -w / 2, -h / 2}, {5, -w, -h / 2}, {6, 0, -h},        {7, -w / 2, -h},
        {8, -w, -h},         {9, 0, 0.3 * h}, {11, -w, 0.3 * h}, {12, -w / 2, -0.35 * h},
        {13, 0, 0},          {-1, 0, 0},
    };
    for (const auto& c : cases) {
        TextSpec s;
        s.text = text;
        s.x = 100;
        s.y = 50;
        s.height = h;
        s.align = c.align;
        const TextPlacement p = PlaceText(s);
        EXPECT_NEAR(p.width, w, 1e-9) << c.align;
        EXPECT_NEAR(p.box[0].x(), 100 + c.dx, 1e-9) << c.align;
        EXPECT_NEAR(p.box[0].y(), 50 + c.dy, 1e-9) << c.align;
        EXPECT_NEAR(p.box[2].x(), 100 + c.dx + w, 1e-9) << c.align;
        EXPECT_NEAR(p.box[2].y(), 50 + c.dy + h, 1e-9) << c.align;
    }
}

TEST(TextLayout, FontPixelsMapOntoTheBox) {
    const TextSpec s{.text = QStringLiteral("PC 123.45"),
                     .x = 10,
                     .y = 20,
                     .height = 4,
                     .widthScale = 0.8,
                     .align = 2};
    const TextPlacement p = PlaceText(s);
    const QFontMetricsF fm(p.font);
    // Base line start, base line end and the font's capitals land on the box corners.
    const QPointF start = p.fontToWorld.map(QPointF(0, 0));
    const QPointF end = p.fontToWorld.map(QPointF(fm.horizontalAdvance(s.text), 0));
    const QPointF top = p.fontToWorld.map(QPointF(0, -fm.capHeight()));
    EXPECT_NEAR(start.x(), p.box[0].x(), 1e-9);
    EXPECT_NEAR(end.x(), 10, 1e-9);  // right-aligned on the insertion point
    EXPECT_NEAR(top.y(), 24, 1e-9);
    EXPECT_NEAR(p.width, MeasuredWidth(s.text, 4) * 0.8, 1e-9);
}

TEST(TextLayout, VerticalTextRunsUpFromItsInsertionPoint) {
    // Right-aligned: the text ends on the point, so it lies below it.
    const TextSpec s{.text = QStringLiteral("245.30"), .height = 2, .angle = kPi / 2, .align = 2};
    const TextPlacement p = PlaceText(s);
    EXPECT_NEAR(p.box[1].x(), 0, 1e-9);
    EXPECT_NEAR(p.box[1].y(), 0, 1e-9);
    EXPECT_NEAR(p.box[0].y(), -p.width, 1e-9);
    EXPECT_NEAR(p.box[3].x(), -2, 1e-9);  // the cap line lies to the left
}

TEST(TextLayout, MultilineTextStacksItsLinesOnTheAttachmentRow) {
    TextSpec s{.text = QStringLiteral("one\ntwo\nthree"), .x = 5, .y = 100, .height = 2};
    // The block, 8 high from the first cap line to the last base line, has its top, bottom or
    // middle on the point; base lines 1.5 heights apart.
    const struct {
        int align, lineAlign;
        double firstBase;
    } cases[] = {{6, 0, 98}, {1, 1, 106}, {5, 2, 102}};
    for (const auto& c : cases) {
        s.align = c.align;
        const auto lines = MultilineText(s, 0);
        ASSERT_EQ(lines.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(lines[i].y, c.firstBase - 3 * i, 1e-9) << c.align;
        EXPECT_EQ(lines[2].text, QStringLiteral("three"));
        EXPECT_EQ(lines[2].align, c.lineAlign);
    }
}

TEST(TextLayout, MultilineTextWrapsAtTheBoxWidth) {
    TextSpec s;
    s.text = QStringLiteral("aaa bbb ccc");
    s.height = 1;
    const double two = MeasuredWidth(QStringLiteral("aaa bbb"), 1);
    const auto lines = MultilineText(s, two * 1.01);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("aaa bbb"));
    EXPECT_EQ(lines[1].text, QStringLiteral("ccc"));
    EXPECT_EQ(MultilineText(s, 0.01).size(), 3u);  // a word wider than the box stays whole
}
