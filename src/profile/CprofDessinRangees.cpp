// Keeping the texts of a band clear of each other.
#include "CprofDessinRangees.h"

namespace {
/// Room left between two texts of a band, units (0.2 mm of paper).
constexpr double kJeu = 0.5;
/// Boxes looked back at once they end left of the text: the texts placed before the last
/// few lie further left.
constexpr int kRetour = 8;
}  // namespace

QRectF Boite(lcHandle ent) {
    return QRectF(
        QPointF(lcPropGetFloat(ent, LC_PROP_ENT_XMIN), lcPropGetFloat(ent, LC_PROP_ENT_YMIN)),
        QPointF(lcPropGetFloat(ent, LC_PROP_ENT_XMAX), lcPropGetFloat(ent, LC_PROP_ENT_YMAX)));
}

double RangeesTextes::Place(int band, lcHandle text) {
    if (!text) return 0;
    std::vector<QRectF>& boxes = m_boites[band];
    QRectF box = Boite(text);
    const double left = box.left();
    for (bool moved = true; moved;) {
        moved = false;
        int behind = 0;
        for (auto it = boxes.rbegin(); it != boxes.rend() && behind < kRetour; ++it) {
            if (it->right() + kJeu <= box.left()) {
                ++behind;
                continue;
            }
            if (it->top() - kJeu < box.bottom() && box.top() < it->bottom() + kJeu &&
                it->left() < box.right() + kJeu) {
                box.moveLeft(it->right() + kJeu);
                moved = true;
                break;
            }
        }
    }
    const double shift = box.left() - left;
    if (shift > 0) lcEntMove(text, shift, 0);
    boxes.push_back(box);
    return shift;
}
