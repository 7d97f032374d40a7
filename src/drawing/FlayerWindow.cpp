// Model of the layer window.
#include "drawing/FlayerWindow.h"

#include "app/AppContext.h"
#include "drawing/Flayer.h"

// Redraw requests pass straight through; a current-layer change refreshes without forcing a
// rebuild, so the tree is rebuilt only when Refresh finds it stale.
LayerWindowModel::LayerWindowModel(QObject* parent) : QObject(parent), m_context(&App()) {
    m_context->layerWindow = this;
    connect(&m_grid, &LayerGrid::redrawRequested, this, &LayerWindowModel::redrawRequested);
    connect(&m_tree, &LayerTree::redrawRequested, this, &LayerWindowModel::redrawRequested);
    const auto current = [this] { Refresh(false); };
    connect(&m_grid, &LayerGrid::currentLayerChanged, this, current);
    connect(&m_tree, &LayerTree::currentLayerChanged, this, current);
}

LayerWindowModel::~LayerWindowModel() {
    // The registration is cleared only while it still names this instance.
    if (m_context->layerWindow == this) m_context->layerWindow = nullptr;
}

QString LayerWindowModel::CurrentLayerName() const {
    return lcPropGetStr(lcPropGetHandle(CurrentDrawing(), LC_PROP_DRW_LAYER), LC_PROP_LAYER_NAME);
}

QModelIndex LayerWindowModel::CurrentNode() const {
    return m_tree.IndexOfLayer(lcPropGetHandle(CurrentDrawing(), LC_PROP_DRW_LAYER));
}

void LayerWindowModel::Refresh(bool rebuildTree) {
    const lcHandle drw = CurrentDrawing();
    emit layerBoxChanged(CurrentLayerName());
    // A stale tree shows as another drawing or a layer count differing from the layer nodes, as
    // after a layer is added; the node is emitted after any rebuild so it indexes the current
    // tree.
    if (rebuildTree || m_tree.Drawing() != drw ||
        m_tree.LayerNodeCount() != lcDrwCountObjects(drw, LC_OBJ_LAYER))
        m_tree.Rebuild(drw);
    emit currentNodeChanged(CurrentNode());
}
