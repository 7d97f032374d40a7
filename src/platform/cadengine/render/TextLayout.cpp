// Text placement with real fonts.
#include "platform/cadengine/render/TextLayout.h"

#include "platform/cadengine/lcConstants.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>

namespace render {

namespace {

constexpr int kReferencePixels = 100;
/// Distance between the base lines of a multiline text, in text heights.
constexpr double kLinePitch = 1.5;

struct FontEntry {
    QFont font;
    QFontMetricsF metrics;
    double height;  ///< height of the capitals at the reference size: a text's height
};

void SubstituteMetricFonts() {
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)done;
}

const FontEntry& Entry(const QString& family, bool bold, bool italic) {
    static QHash<QString, std::shared_ptr<FontEntry>> cache;
    const QString key =
        family + QChar(u'|') + QChar(bold ? u'b' : u'-') + QChar(italic ? u'i' : u'-');
    if (auto it = cache.constFind(key); it != cache.constEnd()) return **it;
    SubstituteMetricFonts();
    QFont font(family.isEmpty() ? QStringLiteral("Arial") : family);
    font.setPixelSize(kReferencePixels);
    font.setBold(bold);
    font.setItalic(italic);
    QFontMetricsF metrics(font);
    auto entry = std::make_shared<FontEntry>(FontEntry{font, metrics, metrics.capHeight()});
    cache.insert(key, entry);
    return *entry;
}

}  // namespace

TextAlign AlignOf(int code) {
    const lcTextAnchor at = lcTextAnchorOf(code);
    return {at.fx, at.fy};
}

QFont FontFor(const QString& family, bool bold, bool italic) {
    return Entry(family, bold, italic).font;
}

double TextWidth(const QString& text, const QString& family, double height, bool bold,
                 bool italic) {
    const FontEntry& e = Entry(family, bold, italic);
    return e.metrics.horizontalAdvance(text) * height / e.height;
}

TextPlacement PlaceText(const TextSpec& textSpec) {
    const FontEntry& e = Entry(textSpec.font, textSpec.bold, textSpec.italic);
    const double k = textSpec.height / e.height;
    const double ws = textSpec.widthScale > 0 ? textSpec.widthScale : 1;
    const double width = e.metrics.horizontalAdvance(textSpec.text) * k * ws;
    const TextAlign al = AlignOf(textSpec.align);
    // Font pixels to the text's own frame (a along the base line, b up, insertion at 0, 0).
    const QTransform toFrame(k * ws, 0, -k * std::tan(textSpec.oblique), -k, -al.fx * width,
                             -al.fy * textSpec.height);
    const double co = std::cos(textSpec.angle), si = std::sin(textSpec.angle);
    const QTransform toWorld(co, si, -si, co, textSpec.x, textSpec.y);
    TextPlacement p{e.font, toFrame * toWorld, width, {}};
    const double a0 = -al.fx * width, b0 = -al.fy * textSpec.height;
    for (const QPointF& c :
         {QPointF(a0, b0), QPointF(a0 + width, b0), QPointF(a0 + width, b0 + textSpec.height),
          QPointF(a0, b0 + textSpec.height)})
        p.box << toWorld.map(c);
    return p;
}

namespace {

/// Cuts a line into pieces no wider than boxWidth, breaking at blanks (a single word wider
/// than the box stays whole).
QStringList Wrap(const QString& line, const TextSpec& textSpec, double boxWidth) {
    const double ws = textSpec.widthScale > 0 ? textSpec.widthScale : 1;
    auto fits = [&](const QString& s) {
        return TextWidth(s, textSpec.font, textSpec.height, textSpec.bold, textSpec.italic) * ws <=
               boxWidth;
    };
    QStringList out;
    QString current;
    for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
        const QString candidate = current.isEmpty() ? word : current + u' ' + word;
        if (current.isEmpty() || fits(candidate)) {
            current = candidate;
        } else {
            out << current;
            current = word;
        }
    }
    out << current;
    return out;
}

}  // namespace

std::vector<TextSpec> MultilineText(const TextSpec& textSpec, double boxWidth) {
    QStringList lines;
    for (const QString& line : textSpec.text.split(u'\n')) {
        if (boxWidth > 0)
            lines << Wrap(line, textSpec, boxWidth);
        else
            lines << line;
    }
    const double co = std::cos(textSpec.angle), si = std::sin(textSpec.angle);
    // The block runs from the first line's cap line to the last line's base line; the code's
    // row puts its bottom, middle or top on the insertion point.
    const int align = std::clamp(textSpec.align, 0, 8);
    const double block = textSpec.height * (1 + kLinePitch * double(lines.size() - 1));
    const double top = block * (1 - 0.5 * (align / 3));
    std::vector<TextSpec> out;
    for (int i = 0; i < lines.size(); ++i) {
        // Up offset of this line's base line from the insertion point.
        const double up = top - textSpec.height * (1 + kLinePitch * i);
        TextSpec s = textSpec;
        s.text = lines[i];
        s.align = align % 3;
        s.x = textSpec.x - si * up;
        s.y = textSpec.y + co * up;
        out.push_back(s);
    }
    return out;
}

}  // namespace render
