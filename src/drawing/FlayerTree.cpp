// Model of the layer tree.
#include "drawing/FlayerTree.h"

#include "drawing/CvecTable.h"

#include <QHash>

namespace {
int GroupOf(lcHandle layer) {
    return lcPropGetInt(layer, LC_PROP_LAYER_GROUP);
}
}  // namespace

LayerTree::LayerTree(QObject* parent) : QStandardItemModel(parent) {}

QStandardItem* LayerTree::LayerItem(lcHandle layer) const {
    auto* item = new QStandardItem(lcPropGetStr(layer, LC_PROP_LAYER_NAME));
    item->setData(lcHandleToInt(layer), LayerRole);
    item->setData(lcPropGetBool(layer, LC_PROP_LAYER_VISIBLE) ? 1 : 0, ImageRole);
    item->setEditable(false);
    return item;
}

// Two passes: the first appends each group-0 layer and one separator per distinct negative group,
// the second hangs the grouped layers, so a head listed after its members is still found.
// m_layerNodes counts layer nodes only, for Refresh to compare with the drawing's layer count.
void LayerTree::Rebuild(lcHandle drw) {
    clear();
    m_drw = drw;
    m_layerNodes = 0;
    QHash<int, QStandardItem*> heads;       // layer ID -> top node
    QHash<int, QStandardItem*> separators;  // negative group -> separator node
    QList<lcHandle> grouped;
    for (lcHandle l = lcDrwGetFirstObject(drw, LC_OBJ_LAYER); l; l = lcDrwGetNextObject(drw, l)) {
        const int group = GroupOf(l);
        if (group == 0) {
            QStandardItem* item = LayerItem(l);
            appendRow(item);
            heads.insert(lcPropGetInt(l, LC_PROP_LAYER_ID), item);
            ++m_layerNodes;
            continue;
        }
        grouped << l;
        if (group < 0 && !separators.contains(group)) {
            auto* sep = new QStandardItem(kSeparator);
            sep->setData(group, GroupRole);
            sep->setEditable(false);
            appendRow(sep);
            separators.insert(group, sep);
        }
    }
    for (lcHandle l : grouped) {
        const int group = GroupOf(l);
        // Only group-0 layers are heads: group 7 finds a parent only when the layer with ID 7 has
        // group 0, otherwise the layer lands at top level.
        QStandardItem* parent = group < 0 ? separators.value(group) : heads.value(group);
        if (parent)
            parent->appendRow(LayerItem(l));
        else
            appendRow(LayerItem(l));  // head missing: the layer stays reachable at top level
        ++m_layerNodes;
    }
}

lcHandle LayerTree::LayerAt(const QModelIndex& index) const {
    return index.isValid() ? lcHandleFromInt(index.data(LayerRole).toInt()) : nullptr;
}

QModelIndex LayerTree::IndexOfLayer(lcHandle layer) const {
    const QModelIndexList found = match(index(0, 0), LayerRole, lcHandleToInt(layer), 1,
                                        Qt::MatchExactly | Qt::MatchRecursive);
    // A null layer gives an invalid index whatever match found; the recursive search from the
    // first row also covers nested nodes.
    return layer && !found.isEmpty() ? found.first() : QModelIndex();
}

void LayerTree::ShowVisibility(QStandardItem* item, bool visible) {
    lcPropPutBool(LayerAt(item->index()), LC_PROP_LAYER_VISIBLE, visible);
    item->setData(visible ? 1 : 0, ImageRole);
}

void LayerTree::ClickNode(const QModelIndex& index) {
    const lcHandle layer = LayerAt(index);
    if (!layer) return;
    // The new state comes from the layer's property, not the node's image, and the children take
    // that same value rather than each toggling its own.
    const bool visible = !lcPropGetBool(layer, LC_PROP_LAYER_VISIBLE);
    QStandardItem* item = itemFromIndex(index);
    ShowVisibility(item, visible);
    // Only direct children follow; a kind-1 head changes alone.
    if (lcPropGetInt(layer, LC_PROP_LAYER_TABLEKIND) != 1)
        for (int i = 0; i < item->rowCount(); ++i) ShowVisibility(item->child(i), visible);
    emit redrawRequested();
}

void LayerTree::DoubleClickNode(const QModelIndex& index) {
    if (SetCurrent(LayerAt(index))) emit currentLayerChanged();
}

void LayerTree::Group() {
    // Every layer ends under one separator for group -1, with no layer left at top level.
    for (lcHandle l = lcDrwGetFirstObject(m_drw, LC_OBJ_LAYER); l; l = lcDrwGetNextObject(m_drw, l))
        lcPropPutInt(l, LC_PROP_LAYER_GROUP, -1);
    Rebuild(m_drw);
}
