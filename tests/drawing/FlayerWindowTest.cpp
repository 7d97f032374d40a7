// The layer tree and the refresh of the layer window's model.
#include "drawing/FlayerWindow.h"

#include "app/AppContext.h"
#include "app/ScriptedUserInterface.h"
#include "drawing/Cvec.h"
#include "drawing/Flayer.h"

#include <gtest/gtest.h>

namespace {
// The window model is built before the constructor body makes the document current, so the tree is
// only filled by the later Refresh calls.
class LayerTreeTest : public ::testing::Test {
protected:
    LayerTreeTest() { doc.Activate(); }

    /// A new layer of that group.
    lcHandle Layer(const QString& name, int group) {
        const lcHandle l = lcDrwAddLayer(drw, name, "7");
        lcPropPutInt(l, LC_PROP_LAYER_GROUP, group);
        return l;
    }
    int Id(lcHandle layer) const { return lcPropGetInt(layer, LC_PROP_LAYER_ID); }
    /// The tree as text: each node, its children in brackets.
    QString Shape(const QModelIndex& parent = {}) {
        const LayerTree& tree = window.Tree();
        QStringList nodes;
        for (int r = 0; r < tree.rowCount(parent); ++r) {
            const QModelIndex node = tree.index(r, 0, parent);
            const QString children = Shape(node);
            nodes << node.data().toString() +
                         (children.isEmpty() ? QString() : "[" + children + "]");
        }
        return nodes.join(u' ');
    }

    ScriptedUserInterface ui;
    ScopedContext context{ui};
    cV doc;
    lcHandle drw = doc.Drawing();
    LayerWindowModel window;
};
}  // namespace

TEST_F(LayerTreeTest, GroupsHangUnderTheirHeadOrSeparator) {
    const lcHandle head = Layer("Lignes", 0);
    Layer("HTA", Id(head));
    Layer("Texte", -2);
    Layer("BT", Id(head));
    Layer("Cotes", -2);
    Layer("Orphelin", 999);
    window.Refresh(true);
    // Children keep their creation order. Group 999 matches no head, so "Orphelin" stays at the
    // top level.
    EXPECT_EQ(Shape(), "0 Lignes[HTA BT] >>-----------[Texte Cotes] Orphelin");
    // Seven layers are counted; the separator is not one of them.
    EXPECT_EQ(window.Tree().LayerNodeCount(), 7);
    EXPECT_EQ(window.Tree().index(2, 0).data(LayerTree::GroupRole).toInt(), -2);

    // Group() puts every layer, flat, under a single separator.
    window.Tree().Group();
    EXPECT_EQ(Shape(), ">>-----------[0 Lignes HTA Texte BT Cotes Orphelin]");
}

TEST_F(LayerTreeTest, ClickingANodeHidesItsGroupUnlessItsKindIsOne) {
    const lcHandle head = Layer("Lignes", 0);
    const lcHandle child = Layer("HTA", Id(head));
    const lcHandle special = Layer("Special", 0);
    const lcHandle specialChild = Layer("Dessous", Id(special));
    lcPropPutInt(special, LC_PROP_LAYER_TABLEKIND, 1);
    window.Refresh(true);
    LayerTree& tree = window.Tree();
    int redraws = 0;
    QObject::connect(&window, &LayerWindowModel::redrawRequested, [&redraws] { ++redraws; });

    // Clicking a head hides the head and its child, and the child's image becomes 0.
    tree.ClickNode(tree.IndexOfLayer(head));
    EXPECT_FALSE(lcPropGetBool(head, LC_PROP_LAYER_VISIBLE));
    EXPECT_FALSE(lcPropGetBool(child, LC_PROP_LAYER_VISIBLE));
    EXPECT_EQ(tree.IndexOfLayer(child).data(LayerTree::ImageRole).toInt(), 0);
    // A layer of table kind 1 hides only itself, not its child.
    tree.ClickNode(tree.IndexOfLayer(special));
    EXPECT_FALSE(lcPropGetBool(special, LC_PROP_LAYER_VISIBLE));
    EXPECT_TRUE(lcPropGetBool(specialChild, LC_PROP_LAYER_VISIBLE));
    EXPECT_EQ(redraws, 2);

    Layer("Texte", -1);
    window.Refresh(true);
    // The top-level rows are "0", "Lignes", "Special" and the separator, so row 3 is the
    // separator. Clicking it asks for no redraw.
    tree.ClickNode(tree.index(3, 0));  // the separator
    EXPECT_EQ(redraws, 2);
}

TEST_F(LayerTreeTest, RefreshShowsTheCurrentLayerAndFollowsNewLayers) {
    QString box;
    QModelIndex node;
    QObject::connect(&window, &LayerWindowModel::layerBoxChanged,
                     [&box](const QString& s) { box = s; });
    QObject::connect(&window, &LayerWindowModel::currentNodeChanged,
                     [&node](const QModelIndex& n) { node = n; });
    // EnsureLayer reaches the window through the application, so the layer box and the current
    // node follow the new layer.
    const lcHandle axe = EnsureLayer(drw, "Axe", "1");  // refreshes the window
    EXPECT_EQ(box, "Axe");
    // The two layers are "0" and "Axe".
    EXPECT_EQ(window.Tree().LayerNodeCount(), 2);
    EXPECT_EQ(window.Tree().LayerAt(node), axe);

    // A double click makes the node's layer current, and the box follows.
    window.Tree().DoubleClickNode(
        window.Tree().IndexOfLayer(lcDrwGetObjectByName(drw, LC_OBJ_LAYER, "0")));
    EXPECT_EQ(window.CurrentLayerName(), "0");
    EXPECT_EQ(box, "0");

    window.Grid().Refill();
    // Row 1 is "Axe". Making it active in the grid also moves the window's box.
    window.Grid().ClickCell(1, LayerGrid::colActive);
    EXPECT_EQ(box, "Axe");
}

TEST_F(LayerTreeTest, TheWindowModelIsTheApplicationsOne) {
    // The window registers itself with the application.
    EXPECT_EQ(App().layerWindow, &window);
    {
        ScriptedUserInterface other;
        // An inner context hides the outer one's window and drawing until it ends, and then they
        // come back.
        ScopedContext inner(other);
        EXPECT_EQ(App().layerWindow, nullptr);
        EXPECT_EQ(CurrentDrawing(), nullptr);
    }
    EXPECT_EQ(CurrentDrawing(), drw);
}
