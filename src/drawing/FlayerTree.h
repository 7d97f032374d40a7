// Model of the layer tree of the layer window: the layers arranged in groups, headed by a
// layer (positive group: the ID of the head) or by a separator node (negative group).
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QStandardItemModel>

class LayerTree : public QStandardItemModel {
    Q_OBJECT
public:
    /// The layer of a node (lcHandleToInt), 0 for a separator node.
    static constexpr int LayerRole = Qt::UserRole + 1;
    /// The group value of a separator node.
    static constexpr int GroupRole = Qt::UserRole + 2;
    /// The node's image: the layer's visible flag.
    static constexpr int ImageRole = Qt::UserRole + 3;
    /// Text of the separator nodes.
    static inline const QString kSeparator = QStringLiteral(">>-----------");

    explicit LayerTree(QObject* parent = nullptr);

    /// Builds the tree from the layers of the drawing.
    void Rebuild(lcHandle drw);
    lcHandle Drawing() const { return m_drw; }
    int LayerNodeCount() const { return m_layerNodes; }
    lcHandle LayerAt(const QModelIndex& index) const;
    QModelIndex IndexOfLayer(lcHandle layer) const;

    /// Toggles the visibility of the node's layer and gives it to the layers of its group
    /// (not for a layer of kind 1); separator nodes ignore clicks.
    void ClickNode(const QModelIndex& index);
    /// Makes the node's layer current.
    void DoubleClickNode(const QModelIndex& index);
    /// "Grouper": every layer goes to group -1, under one separator node.
    void Group();

signals:
    void redrawRequested();
    void currentLayerChanged();

private:
    QStandardItem* LayerItem(lcHandle layer) const;
    void ShowVisibility(QStandardItem* item, bool visible);

    lcHandle m_drw = nullptr;
    int m_layerNodes = 0;
};
