// The print preview of a table.
#include "gui/PrintPreview.h"

#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

// Shows a portrait or landscape preview of an HTML page: the escaped title as a heading over a
// bordered table whose rows are inserted as they are. The printer lives exactly as long as the
// dialog, which deletes itself when closed. The document is rebuilt from the stored HTML on each
// paint request, and open() returns without waiting for the dialog.
void OpenPrintPreview(QWidget* parent, const QString& caption, const QString& title,
                      const QString& rowsHtml, bool landscape) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    auto* preview = new QPrintPreviewDialog(printer, parent);
    preview->setWindowTitle(caption);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(preview, &QObject::destroyed, [printer] { delete printer; });
    const QString html = QStringLiteral("<h2>") + title.toHtmlEscaped() +
                         QStringLiteral("</h2><table border=1 cellspacing=0>") + rowsHtml +
                         QStringLiteral("</table>");
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview, [html](QPrinter* p) {
        QTextDocument document;
        document.setHtml(html);
        document.print(p);
    });
    preview->open();
}
