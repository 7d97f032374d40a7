// The layer window of the navigation bar.
#include "gui/LayerPane.h"

#include "app/AppContext.h"
#include "app/UserInterface.h"
#include "drawing/FlayerWindow.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

/// Shows the switches of the layer table as short symbols, from the model's image index.
class SwitchSymbols : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        // Name and line type keep the model's text. Every other column shows the symbol for its
        // ImageRole value, and roles other than display pass through unchanged.
        if (role != Qt::DisplayRole || index.column() == LayerGrid::colName ||
            index.column() == LayerGrid::colLineType)
            return QIdentityProxyModel::data(index, role);
        return Symbol(QIdentityProxyModel::data(index, LayerGrid::ImageRole).toInt());
    }

private:
    // An image index not listed gives an empty value, so that cell shows no text.
    static QVariant Symbol(int image) {
        switch (image) {
            case 1:
                return QStringLiteral("●");  // visible
            case 0:
                return QStringLiteral("○");  // hidden
            case 8:
                return QStringLiteral("■");  // locked
            case 7:
                return QStringLiteral("□");  // unlocked
            case 5:
                return QStringLiteral("P");  // printed
            case 4:
                return QStringLiteral("-");  // not printed
            case 14:
                return QStringLiteral("►");  // current
            case 9:
                return QStringLiteral("T");  // data table shown
            case 15:
                return QStringLiteral("t");  // data table hidden
            default:
                return {};
        }
    }
};

QPushButton* Button(const QString& text, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    return b;
}

}  // namespace

LayerPane::LayerPane(LayerWindowModel& model, QWidget* parent)
    : QWidget(parent), m_model(model), m_table(new QTableView(this)), m_tree(new QTreeView(this)) {
    // The pane owns the proxy. Clicks and edits give proxy indices, which, for an identity proxy,
    // have the same row and column as the grid's, so ClickCell passes them straight to the grid.
    auto* symbols = new SwitchSymbols(this);
    symbols->setSourceModel(&model.Grid());
    m_table->setModel(symbols);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the edit key or an explicit edit() call opens an editor, so a plain click stays a
    // switch click.
    m_table->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setMinimumSectionSize(18);
    // The switch columns from colActive to colTable are 20 px wide, and colPrintable is given the
    // same width by its own call.
    for (int c = LayerGrid::colActive; c <= LayerGrid::colTable; ++c)
        m_table->setColumnWidth(c, 20);
    m_table->setColumnWidth(LayerGrid::colPrintable, 20);
    m_tree->setModel(&model.Tree());
    m_tree->setHeaderHidden(true);

    auto* buttons = new QHBoxLayout;
    // Each button is a child of the pane, connected to a member slot with no arguments, and added
    // to the row in call order.
    const auto add = [&](const QString& text, const QString& tip, void (LayerPane::*slot)()) {
        QPushButton* b = Button(text, tip, this);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    add(QStringLiteral("Ajouter"), QStringLiteral("Nouveau layer, rendu courant"),
        &LayerPane::AddLayer);
    add(QStringLiteral("Renommer"), QStringLiteral("Renomme le layer choisi"),
        &LayerPane::RenameLayer);
    add(QStringLiteral("Supprimer"), QStringLiteral("Supprime le layer choisi et ses objets"),
        &LayerPane::DeleteLayer);
    add(QStringLiteral("Vider"), QStringLiteral("Efface les objets du layer choisi"),
        &LayerPane::EmptyLayer);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    // The table takes three parts of the spare height and the tree two.
    layout->addWidget(m_table, 3);
    layout->addWidget(m_tree, 2);

    // Table clicks go through ClickCell, while tree clicks and double clicks go straight to the
    // tree model.
    connect(m_table, &QTableView::clicked, this, &LayerPane::ClickCell);
    connect(m_tree, &QTreeView::clicked, &model.Tree(), &LayerTree::ClickNode);
    connect(m_tree, &QTreeView::doubleClicked, &model.Tree(), &LayerTree::DoubleClickNode);
    connect(&model, &LayerWindowModel::currentNodeChanged, this, [this](const QModelIndex& node) {
        // An invalid node leaves the tree's current item as it is.
        if (node.isValid()) m_tree->setCurrentIndex(node);
    });
}

void LayerPane::Refill() {
    // The grid is refilled first, then the model refreshed, then every tree node expanded.
    m_model.Grid().Refill();
    m_model.Refresh(true);
    m_tree->expandAll();
}

void LayerPane::ClickCell(const QModelIndex& index) {
    LayerGrid& grid = m_model.Grid();
    switch (index.column()) {
        // A click on the name does nothing, which leaves renaming to the editor.
        case LayerGrid::colName:
            return;
        case LayerGrid::colColour: {
            const QColor colour =
                QColorDialog::getColor(index.data(Qt::DecorationRole).value<QColor>(), this,
                                       QStringLiteral("Couleur du layer"));
            if (colour.isValid()) grid.SetColour(index.row(), colour);
            return;
        }
        case LayerGrid::colLineType: {
            const QStringList types = grid.LineTypeChoices();
            const int chosen = Ui().AskChoice(QStringLiteral("Type de ligne"),
                                              QStringLiteral("Type de trait du layer"), types,
                                              int(types.indexOf(index.data().toString())));
            if (chosen >= 0 && chosen < types.size()) grid.SetLineType(index.row(), types[chosen]);
            return;
        }
        default:
            // Every other column is a switch that the grid toggles from its row and column.
            grid.ClickCell(index.row(), index.column());
    }
}

int LayerPane::SelectedRow() const {
    const QModelIndex index = m_table->currentIndex();
    // Returns -1 when no row is current. The buttons below treat -1 as no layer chosen.
    return index.isValid() ? index.row() : -1;
}

void LayerPane::AddLayer() {
    // The new row is selected only when Add returns a row of 0 or more. The model is refreshed
    // either way.
    const int row = m_model.Grid().Add();
    if (row >= 0) m_table->selectRow(row);
    m_model.Refresh(true);
}

void LayerPane::RenameLayer() {
    const int row = SelectedRow();
    // Opens the editor on the name cell of the chosen row. The index comes from the proxy model
    // that the table shows.
    if (row >= 0) m_table->edit(m_table->model()->index(row, LayerGrid::colName));
}

void LayerPane::DeleteLayer() {
    const int row = SelectedRow();
    if (row < 0) return;
    // The name is read from the grid itself, at the same row as in the proxy.
    const QString name = m_model.Grid().index(row, LayerGrid::colName).data().toString();
    if (AskYesNo(QStringLiteral("On supprime le layer ") + name + QStringLiteral(" ?")) != kYes)
        return;
    // The layer is deleted only after a yes, and the model is refreshed afterwards.
    m_model.Grid().Delete(row);
    m_model.Refresh(true);
}

void LayerPane::EmptyLayer() {
    const int row = SelectedRow();
    if (row < 0) return;
    const QString name = m_model.Grid().index(row, LayerGrid::colName).data().toString();
    // Unlike adding and deleting, emptying a layer does not refresh the model.
    if (AskYesNo(QStringLiteral("On vide le layer ") + name + QStringLiteral(" ?")) == kYes)
        m_model.Grid().Empty(row);
}
