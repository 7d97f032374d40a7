// The print preview of a table given as HTML rows.
#pragma once

#include <QString>

class QWidget;

/// Opens the preview (caption, landscape or not) of title over the table whose rows are
/// rowsHtml ("<tr>...</tr>"); the dialog deletes itself when closed.
void OpenPrintPreview(QWidget* parent, const QString& caption, const QString& title,
                      const QString& rowsHtml, bool landscape);
