// The table of the point window: one row per point of the store in list order and one
// empty row at the end in which a new point is typed. Edits of a point's row change the
// store at once through its indexes; the new row is kept aside until it is committed.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class cTopo;
class gPoint;

class PointTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColNo, ColX, ColY, ColZ, ColCode1, ColCode2, ColCode3, ColComment, ColExtra };
    static constexpr int kColumns = 9;

    explicit PointTableModel(QObject* parent = nullptr);

    /// Binds the table to a store (null: no rows) and refills it.
    void SetStore(cTopo* store);
    cTopo* Store() const { return m_store; }
    /// Rows for every point of the store again, and an empty new row.
    void Refill();
    /// Rows for the points added to the store since the table last saw it.
    void Sync();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// A point's cell: refused, with a status text, for a number that is empty or another
    /// point's ("Numero existant") and for a null X or Y; numbers are read with "." as
    /// decimal point. A cell of the new row is kept aside (numbers rewritten with three
    /// decimals).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// The point of a row; null for the new row.
    gPoint* PointOf(int row) const;
    bool IsNewRow(int row) const { return row == m_count; }
    /// Adds the point typed in the new row: the column to go back to and the status text
    /// when it is refused (column -1 and no text when it is added or the row is empty).
    struct Refusal {
        int column = -1;
        QString text;
    };
    Refusal CommitNewRow();
    /// Removes the point of a row from the store.
    bool RemovePointRow(int row);

signals:
    /// The status text of the last check (empty when it passed).
    void status(const QString& text);
    /// A point changed, was added or removed: the drawing needs repainting.
    void pointsChanged();

private:
    QString pointCell(const gPoint& point, int column) const;
    bool setPointCell(gPoint& point, int row, int column, const QString& text);

    cTopo* m_store = nullptr;
    int m_count = 0;  ///< points shown; the new row follows them
    QStringList m_newRow;
};
