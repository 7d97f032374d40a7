// The print list of the point window shown on its page "Visu" and printed.
#pragma once

#include "topo/PointPrintList.h"

class QTableWidget;
class QWidget;

/// Fills the page "Visu": merged rows spanning every column, the titles of number, X, Y, Z
/// and code 1 centred, the code-1 column centred, columns sized to their contents and the
/// first five widened by 5 pixels.
void ShowPrintList(QTableWidget& view, const PointPrintList& list);

/// The platform's print dialog, then the list printed, its fixed rows on every page. False
/// when cancelled.
bool PrintPointList(const PointPrintList& list, QWidget* parent);
