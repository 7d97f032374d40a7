// Icons of the snap tool bar, drawn as the markers the drawing window shows for each snap.
#pragma once

#include <QIcon>

/// The icon of a snap action (by tag); an empty icon for a tag without one.
QIcon SnapIcon(int tag);
