// The point dialog: one point of a store edited (with "Supprimer") or created.
#pragma once

#include <QString>

class cTopo;
class gPoint;
class QWidget;

/// Modes of PointDialog.
enum PointDialogMode : int { kEditPoint = 0, kCreatePoint = 1 };

/// Shows the dialog titled title for point (its values fill the fields; in create mode the
/// point only proposes them) until its input is accepted or it is cancelled. True when the
/// store changed.
bool PointDialog(cTopo& store, gPoint* point, const QString& title, int mode,
                 QWidget* parent = nullptr);
