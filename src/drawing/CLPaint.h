// The paint list of a document (cLPaint): temporary marks drawn over its drawing window
// after every paint, in window pixels (line steps, circles, filled circles, texts) or as the
// preview of an entity.
#pragma once

#include "drawing/Cent.h"

#include <QString>

#include <vector>

class QPainter;

/// Kinds of paint items.
enum PaintKind : int { kPaintLine = 0, kPaintCircle = 1, kPaintDisc = 2, kPaintText = 3 };

struct PaintItem {
    double x = 0, y = 0;        ///< drawing co-ordinates
    bool drawTo = false;        ///< kPaintLine: a line from the previous point, else a move
    lcHandle entity = nullptr;  ///< drawn by its wrapper's preview instead of the kind
    int color = 255;            ///< RGB integer (blue * 65536 + green * 256 + red)
    double width = 3;           ///< pen width, or font height of a text, pixels
    double radius = 0;          ///< circles, pixels
    int kind = kPaintLine;
    QString text;
};

class cLPaint {
public:
    void Add(const PaintItem& item) { m_items.push_back(item); }
    void Clear() { m_items.clear(); }
    /// Removes the last item; nothing when the list is empty.
    void RemoveLast() {
        if (!m_items.empty()) m_items.pop_back();
    }
    int Count() const { return int(m_items.size()); }
    const PaintItem* Item(int index) const;
    /// Colour and width of an item; 255 and 3 for a missing one.
    int Color(int index) const;
    double Width(int index) const;
    /// Draws the items in order with a solid pen; toWindow gives the window pixel of a
    /// drawing point.
    void Draw(QPainter& painter, const ToWindow& toWindow) const;

private:
    std::vector<PaintItem> m_items;
};
