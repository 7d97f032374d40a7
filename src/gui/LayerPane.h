// The layer window of the navigation bar: the layer table with its switches, the buttons
// that add, rename, delete and empty layers, and the group tree, over the layer window model.
#pragma once

#include <QWidget>

class LayerWindowModel;
class QTableView;
class QTreeView;

class LayerPane : public QWidget {
    Q_OBJECT
public:
    LayerPane(LayerWindowModel& model, QWidget* parent = nullptr);

    /// Reads the current document's layers again.
    void Refill();
    QTableView* Table() const { return m_table; }
    QTreeView* Tree() const { return m_tree; }

private:
    /// A click in the table: a switch, the colour picker, or the choice of line type.
    void ClickCell(const QModelIndex& index);
    int SelectedRow() const;
    void AddLayer();
    void RenameLayer();
    void DeleteLayer();
    void EmptyLayer();

    LayerWindowModel& m_model;
    QTableView* m_table;
    QTreeView* m_tree;
};
