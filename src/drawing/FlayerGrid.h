// Model of the layer table of the layer window: one row per layer of the current document
// with its switches, colour, data-table mark, name and line type, and the handlers of the
// table's cells and buttons.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QAbstractTableModel>

#include <functional>

class LayerGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column : int {
        colActive,
        colVisible,
        colLocked,
        colColour,
        colTable,
        colName,
        colLineType,
        colPrintable,
        kColumnCount
    };
    /// Filters of the table: every layer, or the layers with a data table.
    enum Filter : int { kAllLayers = 0, kGisLayers = 1 };
    /// Index of a cell's image in the window's image list; -1 for none.
    static constexpr int ImageRole = Qt::UserRole + 1;

    explicit LayerGrid(QObject* parent = nullptr);

    /// How the tool panel shows the data table of a layer: whether it is shown, and the
    /// switch.
    void SetTableDisplay(std::function<bool(lcHandle)> isShown,
                         std::function<void(lcHandle)> toggle);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Renames a layer (column "Nom"); a name a row already shows, a name the engine holds for
    /// another layer (lcNameKey) or one it refuses is refused with "Ce nom existe déjà".
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    /// Fills the rows from the layers of the current document, in engine order.
    void Refill();
    void SetFilter(int filter);
    lcHandle Layer(int row) const { return m_layers.value(row); }

    /// A click in a cell: makes the layer current (column "A"), toggles visibility, lock or
    /// printing, or the data-table display.
    void ClickCell(int row, int column);
    /// "Ajouter": a new layer "Nouveau 1", "Nouveau_2", ... made current and appended;
    /// answers its row, or -1 after the box "Impossible de créer le Layer : <name>".
    int Add();
    /// "Supprimer": deletes the layer of the row and refills.
    bool Delete(int row);
    /// "Vider": erases the entities of the layer of the row and refills.
    bool Empty(int row);
    /// The colour selector's choice for the layer of the row.
    void SetColour(int row, const QColor& colour);
    /// The line types a layer may take (every line type but "ByLayer" and "ByBlock").
    QStringList LineTypeChoices() const;
    bool SetLineType(int row, const QString& name);

signals:
    /// The view must be drawn again.
    void redrawRequested();
    /// The drawing's current layer changed.
    void currentLayerChanged();

private:
    QVariant Image(lcHandle layer, int column) const;
    QString Hint(lcHandle layer, int column) const;
    bool ShowsName(const QString& name) const;
    QString FreeLayerName() const;
    void RowChanged(int row);
    /// Applies change to the layer of the row; on success redraws and refills, else tells
    /// failure followed by the layer's name.
    bool ChangeLayer(int row, bool (*change)(lcHandle), const QString& failure);

    lcHandle m_drw = nullptr;
    QList<lcHandle> m_layers;
    int m_filter = kAllLayers;
    std::function<bool(lcHandle)> m_tableShown;
    std::function<void(lcHandle)> m_toggleTable;
};
