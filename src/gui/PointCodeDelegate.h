// The editor of the code columns of the point table: a drop-down of the code table's entries
// ("12 - Arbre"), the entry of the cell's code chosen; the code kept is the entry's number.
#pragma once

#include <QStyledItemDelegate>

class PointCodeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    /// The drop-down of code table 1, 2 or 3; sorted lists its entries in order.
    PointCodeDelegate(int table, bool sorted, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    int m_table;
    bool m_sorted;
};
