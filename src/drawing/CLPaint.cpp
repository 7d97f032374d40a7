// Drawing of the paint list over a window.
#include "drawing/CLPaint.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

// A default item, whose colour and width answer queries about missing indices.
const PaintItem kMissing;

}  // namespace

const PaintItem* cLPaint::Item(int index) const {
    // Negative indices and indices from Count() up give null.
    return index >= 0 && index < Count() ? &m_items[std::size_t(index)] : nullptr;
}

int cLPaint::Color(int index) const {
    const PaintItem* item = Item(index);
    return item ? item->color : kMissing.color;
}

double cLPaint::Width(int index) const {
    const PaintItem* item = Item(index);
    return item ? item->width : kMissing.width;
}

void cLPaint::Draw(QPainter& painter, const ToWindow& toWindow) const {
    // Saved and restored around the loop, so pen, brush and font changes do not reach the caller.
    painter.save();
    // The pen starts at pixel (0, 0), so a first line step with drawTo set draws from the window's
    // corner. Only line steps move it.
    QPointF pen;  // the pen's position for line steps
    for (const PaintItem& item : m_items) {
        const QColor colour = lcColorToQColor(item.color);
        // Entity items do not move the pen. An entity of a type without a wrapper is skipped
        // silently.
        if (item.entity) {
            if (const auto ent = CreateEntity(item.entity))
                ent->DrawPreview(painter, toWindow, item.width, colour);
            continue;
        }
        painter.setPen(QPen(colour, item.width, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        const QPointF at = toWindow(item.x, item.y);
        switch (item.kind) {
            case kPaintLine:
                if (item.drawTo) painter.drawLine(pen, at);
                pen = at;
                break;
            case kPaintCircle:
                painter.drawEllipse(at, item.radius, item.radius);
                break;
            case kPaintDisc:
                // The brush set here is reset to none for the next item.
                painter.setBrush(colour);
                painter.drawEllipse(at, item.radius, item.radius);
                break;
            case kPaintText: {
                QFont font = painter.font();
                // Text height comes from width, at least one pixel: 0.4 gives 1.
                font.setPixelSize(std::max(1, int(item.width)));
                painter.setFont(font);
                painter.drawText(at, item.text);
                break;
            }
            default:
                break;
        }
    }
    painter.restore();
}
