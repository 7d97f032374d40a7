// Model of the layer window "Gestion des Layers": its table and its tree over the current
// document, and the refresh that keeps the tool panel's layer box and the tree in step. The
// one instance registers itself in the application context.
#pragma once

#include "drawing/FlayerGrid.h"
#include "drawing/FlayerTree.h"

#include <QObject>

struct AppContext;

class LayerWindowModel : public QObject {
    Q_OBJECT
public:
    explicit LayerWindowModel(QObject* parent = nullptr);
    ~LayerWindowModel() override;

    LayerGrid& Grid() { return m_grid; }
    LayerTree& Tree() { return m_tree; }

    /// Shows the current layer's name in the layer box; rebuilds the tree when asked or when
    /// it no longer holds every layer of the current document; selects the current layer's
    /// node.
    void Refresh(bool rebuildTree);
    /// Closing the table drop-down rebuilds the tree.
    void CloseTable() { Refresh(true); }
    /// The name of the current document's current layer.
    QString CurrentLayerName() const;
    /// The current layer's node in the tree.
    QModelIndex CurrentNode() const;

signals:
    /// The layer box of the tool panel shows this name.
    void layerBoxChanged(const QString& name);
    /// The tree selects this node.
    void currentNodeChanged(const QModelIndex& node);
    void redrawRequested();

private:
    AppContext* m_context;
    LayerGrid m_grid;
    LayerTree m_tree;
};
