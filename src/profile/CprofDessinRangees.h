// Texts of a band kept clear of each other on the sheet.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QRectF>
#include <map>
#include <vector>

/// The texts of each band, placed from left to right in node order. A text whose box would
/// meet the box of a text already placed in its band is pushed right, just clear of it: the
/// texts keep the order of their nodes and never overlap, and stay on their node wherever
/// the band has room.
class RangeesTextes {
public:
    void Vide() { m_boites.clear(); }
    /// Places text in band, moving it right when needed; answers the shift.
    double Place(int band, lcHandle text);

private:
    std::map<int, std::vector<QRectF>> m_boites;
};

/// The box of an entity on the sheet (its extents).
QRectF Boite(lcHandle ent);
