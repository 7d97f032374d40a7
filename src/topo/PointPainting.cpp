// Painting the points of a store.
#include "PointPainting.h"

#include "Ctopo.h"
#include "app/Tools.h"
#include "platform/cadengine/lcApi.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// The arms reach 5 pixels each side, so a cross spans 11 pixels across and 11 down.
constexpr int kCrossHalf = 5;

/// A label text with its colour and font, the painter's font face at the label's pixel height.
class LabelWriter {
public:
    LabelWriter(QPainter& painter, const PointLabelStyle& style)
        : m_painter(painter), m_colour(lcColorToQColor(style.colour)), m_font(painter.font()) {
        // setPixelSize needs a positive size, so a height of 0 or less becomes 1; the ascent is
        // measured once per label style.
        m_font.setPixelSize(std::max(style.pixelHeight, 1));
        m_ascent = QFontMetrics(m_font).ascent();
    }
    /// The text with its top-left corner at x, y.
    void At(int x, int y, const QString& text) const {
        m_painter.setPen(m_colour);
        m_painter.setFont(m_font);
        // drawText puts the baseline at y, so the ascent is added to bring the text's top to y.
        m_painter.drawText(QPoint(x, y + m_ascent), text);
    }
    /// The text ending gap pixels left of x, its top at y.
    void EndingLeftOf(int x, int gap, int y, const QString& text) const {
        // For example, text 40 pixels wide, x = 100 and gap 2 make the text start at 58 and end at
        // 98.
        At(x - QFontMetrics(m_font).horizontalAdvance(text) - gap, y, text);
    }

private:
    QPainter& m_painter;
    QColor m_colour;
    QFont m_font;
    int m_ascent = 0;
};

/// The pixels of the repaint rectangle that a point already took.
class TakenPixels {
public:
    explicit TakenPixels(const QRect& rect)
        : m_rect(rect), m_bits(std::size_t(rect.width() + 1) * std::size_t(rect.height() + 1)) {}
    /// False when the pixel was taken before; takes it.
    bool Take(QPoint p) {
        // Row-major index; p must lie within that inclusive range, as PaintPoints checks before
        // calling.
        const std::size_t i = std::size_t(p.y() - m_rect.top()) * std::size_t(m_rect.width() + 1) +
                              std::size_t(p.x() - m_rect.left());
        if (m_bits[i]) return false;
        m_bits[i] = true;
        return true;
    }

private:
    QRect m_rect;
    std::vector<bool> m_bits;
};

bool HasAltitude(double z) {
    // An altitude label is shown only for a nonzero value below 9999.999.
    return z != 0 && z < 9999.999;
}

}  // namespace

PointDisplay Contrasted(PointDisplay display, int background, int foreground) {
    // The colour is changed through a reference on the copy taken by value; with background 7 and
    // foreground 0, every colour 7 becomes 0.
    const auto contrast = [&](int& colour) {
        if (colour == background) colour = foreground;
    };
    contrast(display.pointColour);
    for (PointLabelStyle& style : display.labels) contrast(style.colour);
    return display;
}

int PaintPoints(const cTopo& store, const PointDisplay& display, QPainter& painter,
                const QRect& rect, const QTransform& toWindow) {
    bool invertible = false;
    // The repaint rectangle is mapped back to drawing units to find the X range to visit; a
    // transform with no inverse paints nothing.
    const QTransform toDrawing = toWindow.inverted(&invertible);
    if (!invertible || rect.isEmpty()) return 0;
    // Widened by one pixel on each side, so points that round onto the edge pixels are still
    // inside the strip.
    const QRectF strip = toDrawing.mapRect(QRectF(rect).adjusted(-1, -1, 1, 1));

    painter.setBrush(Qt::NoBrush);
    const QPen cross(lcColorToQColor(display.pointColour), 1);
    const LabelWriter number(painter, display.labels[kLabelNumber]);
    const LabelWriter altitude(painter, display.labels[kLabelAltitude]);
    const LabelWriter code1(painter, display.labels[kLabelCode1]);
    const LabelWriter code2(painter, display.labels[kLabelCode2]);
    const LabelWriter code3(painter, display.labels[kLabelCode3]);
    const auto on = [&display](PointLabel label) { return display.showLabel[label]; };

    TakenPixels taken(rect);
    int painted = 0;
    // Only X is bounded by the index; Y is filtered per point by the pixel test below.
    store.ForEachInXRange(strip.left(), strip.right(), [&](const gPoint& p) {
        const QPoint px = toWindow.map(QPointF(p.X(), p.Y())).toPoint();
        if (px.x() < rect.left() || px.x() > rect.left() + rect.width() || px.y() < rect.top() ||
            px.y() > rect.top() + rect.height())
            return;
        // A point on the pixel of one painted before would only paint over it.
        if (!store.IsPointVisible(p) || !taken.Take(px)) return;
        // A point is counted even when crosses and every label are switched off.
        ++painted;
        const int x = px.x(), y = px.y();
        if (display.showPoints) {
            painter.setPen(cross);
            painter.drawLine(x - kCrossHalf, y, x + kCrossHalf, y);
            painter.drawLine(x, y - kCrossHalf, x, y + kCrossHalf);
        }
        // The number goes right of the cross and the altitude above it; codes 1 to 3 (fields 2 to
        // 4) end 2 pixels left of it at heights y − 7, y − 23 and y + 9.
        if (on(kLabelNumber) && !p.NameView().isEmpty()) number.At(x + 3, y + 1, p.Name());
        if (on(kLabelAltitude) && HasAltitude(p.Z))
            altitude.At(x + 3, y - 15, FormatNumber(display.altitudeDecimals, false, p.Z));
        if (on(kLabelCode1) && !p.FieldView(2).isEmpty())
            code1.EndingLeftOf(x, 2, y - 7, p.Field(2));
        if (on(kLabelCode2) && !p.FieldView(3).isEmpty())
            code2.EndingLeftOf(x, 2, y - 23, p.Field(3));
        if (on(kLabelCode3) && !p.FieldView(4).isEmpty())
            code3.EndingLeftOf(x, 2, y + 9, p.Field(4));
    });
    return painted;
}
