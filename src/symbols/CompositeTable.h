// The table of the composite editor: one row per element of the definition, and always one
// empty row at the end for the next element.
#pragma once

#include "CompositeDefinition.h"

#include <QAbstractTableModel>
#include <QStringList>

class CompositeTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColBase, ColLargeur, ColHauteur, ColLPercent, ColHPercent, ColRepetitif };

    explicit CompositeTable(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    /// Texts by Display/Edit role; "Répétitif" by CheckStateRole.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Takes what the column's editor offers (a base symbol of BaseChoices, a decimal, an
    /// integer, the check box), keeps an empty row at the end and tells rowsEdited.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// The items of the "Symb base" drop-down: the base symbols' names.
    void SetBaseChoices(const QStringList& names) { m_choices = names; }
    const QStringList& BaseChoices() const { return m_choices; }

    /// The rows, the trailing empty one included.
    const QList<CompositeRow>& Rows() const { return m_rows; }
    /// Replaces the rows (a trailing empty row is added).
    void SetRows(const QList<CompositeRow>& rows);
    /// One empty row.
    void Clear() { SetRows({}); }
    /// Deletes a row once the user confirms: true when deleted.
    bool DeleteRow(int row);

signals:
    /// A cell was validated or a row deleted: the definition is to be rebuilt.
    void rowsEdited();

private:
    bool acceptsValue(int column, const QString& text) const;

    QList<CompositeRow> m_rows;
    QStringList m_choices;
};
