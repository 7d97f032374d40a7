// The print list shown and printed.
#include "gui/PointPrinting.h"

#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// Index of the code-1 column; ShowPrintList and PrintPointList both use it through CellAlignment.
constexpr int kCode1Column = 4;

/// How a cell of the list is aligned.
Qt::Alignment CellAlignment(const PointPrintList& list, int row, int column) {
    // Examples: title row, column 2 gives centred; a data row, column 2 gives left; any row,
    // column 4 gives centred.
    const bool centred =
        column == kCode1Column || (row == list.TitleRow() && column <= kCode1Column);
    return (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

void ShowPrintList(QTableWidget& view, const PointPrintList& list) {
    // clearSpans is called as well, so spans from a previously shown list do not stay on rows that
    // are no longer merged.
    view.clear();
    view.setColumnCount(list.columns);
    view.setRowCount(int(list.rows.size()));
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.clearSpans();
    for (int r = 0; r < list.rows.size(); ++r) {
        // A merged row becomes one cell across every column, which shows the text of its column 0.
        if (list.IsMerged(r)) view.setSpan(r, 0, 1, list.columns);
        for (int c = 0; c < list.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(list.rows[r][c]);
            item->setTextAlignment(CellAlignment(list, r, c));
            view.setItem(r, c, item);
        }
    }
    view.resizeColumnsToContents();
    // Only the first five columns are widened, and never past the list's own column count.
    for (int c = 0; c < 5 && c < list.columns; ++c) view.setColumnWidth(c, view.columnWidth(c) + 5);
}

bool PrintPointList(const PointPrintList& list, QWidget* parent) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    // On cancel nothing is built and false is returned.
    if (dialog.exec() != QDialog::Accepted) return false;
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextTableFormat format;
    // The header row count makes QTextTable repeat the first fixedRows rows at the top of each
    // printed page.
    format.setHeaderRowCount(list.fixedRows);
    format.setCellPadding(2);
    QTextTable* table = cursor.insertTable(int(list.rows.size()), list.columns, format);
    for (int r = 0; r < list.rows.size(); ++r) {
        if (list.IsMerged(r)) table->mergeCells(r, 0, 1, list.columns);
        for (int c = 0; c < list.rows[r].size(); ++c) {
            QTextCursor cell = table->cellAt(r, c).firstCursorPosition();
            QTextBlockFormat block;
            // Alignment is set on the cell's block before the text goes in, so the inserted text
            // takes it.
            block.setAlignment(CellAlignment(list, r, c));
            cell.setBlockFormat(block);
            cell.insertText(list.rows[r][c]);
        }
    }
    // QTextDocument::print splits the table over pages with the printer's settings.
    document.print(&printer);
    return true;
}
