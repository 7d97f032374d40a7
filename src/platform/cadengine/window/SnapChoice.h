// The object snap modes as the user chooses them: their captions and command numbers, the
// pop-up menu that picks one for the next point, and the snap settings dialog.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QPoint>

#include <span>

class QWidget;

namespace lcw {

struct SnapMode {
    const char* caption;
    int command;  ///< 1101 to 1110
    int bit;      ///< SnapBit
};
/// The modes in the order the user sees them.
std::span<const SnapMode> SnapModes();
/// The bit of a snap mode command; 0 for another number.
int SnapBitOf(int command);
/// The pop-up menu of the snap modes at a screen point: the bit chosen, 0 when none.
int ChooseSnap(QWidget* parent, QPoint global);
/// The snap settings of a view in a dialog ("Accrochages"): snapping on or off (1383) and
/// the modes of the mask (1384), written on OK. False when cancelled.
bool EditSnapSettings(QWidget* parent, lcHandle view);

}  // namespace lcw
