// The grid of the code window: columns "No", "Code" and "Commentaires" beside a fixed column,
// a header row that files carry as their first line, and the red marks of duplicate values.
#pragma once

#include "CodeFile.h"

#include <QAbstractTableModel>
#include <QList>

class CodeGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColNo = 0, ColCode = 1, ColComment = 2 };

    explicit CodeGrid(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Horizontal: the header row; vertical: the fixed column of the row.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Keeps the new value (line breaks become blanks; "No" takes whole numbers only),
    /// clears its mark and, for "No" and "Code", marks the other cells of the column that
    /// hold the same value with a warning in the status.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    /// The default header row and no data row.
    void Clear();
    /// Replaces the grid by a code file, its first line being the header row: false when
    /// the file cannot be read (the grid is then left as it was).
    bool Load(const QString& path);
    bool Save(const QString& path, QString* error) const;

    /// The header row, then the data rows, as a file holds them.
    QList<CodeRow> Rows() const;
    bool IsMarked(int row, int column) const;
    const QString& Status() const { return m_status; }

signals:
    void statusChanged(const QString& text);

private:
    struct Row {
        CodeRow cells;
        bool marked[4] = {false, false, false, false};
    };
    void setStatus(const QString& text);

    CodeRow m_header;
    QList<Row> m_rows;
    QString m_status;
};
