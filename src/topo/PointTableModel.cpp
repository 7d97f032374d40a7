// The table of the point window.
#include "PointTableModel.h"

#include "Ctopo.h"
#include "app/Tools.h"

#include <algorithm>

namespace {

// One title per Column value in order; ColExtra has an empty title.
const char* const kTitles[PointTableModel::kColumns] = {
    "No", "X", "Y", "Z", "Code 1", "Code 2", "Code 3", "Commentaires", ""};

QString Coordinate(double value) {
    // For example, 12.3456 becomes "12.346".
    return QString::number(value, 'f', 3);
}

bool IsCoordinateColumn(int column) {
    return column >= PointTableModel::ColX && column <= PointTableModel::ColZ;
}

/// Text field of the point that a column shows (codes, comment, extra).
int FieldOf(int column) {
    // ColCode1 maps to field 2, ColCode2 to 3, ColCode3 to 4, ColComment to 5 and ColExtra to 6,
    // the field CommitNewRow sets for the extra cell.
    return column - PointTableModel::ColCode1 + 2;
}

QString NullCoordinates(int row) {
    // The row is shown from 1, as in the vertical header.
    return QStringLiteral("Coordonnées nulles à la ligne ") + QString::number(row + 1);
}

}  // namespace

PointTableModel::PointTableModel(QObject* parent) : QAbstractTableModel(parent) {
    // One empty string per column from the start, so the new row can be indexed by any column.
    m_newRow.resize(kColumns);
}

void PointTableModel::SetStore(cTopo* store) {
    m_store = store;
    Refill();
}

void PointTableModel::Refill() {
    beginResetModel();
    // m_count is a snapshot; points the store gains appear only after Sync or Refill.
    m_count = m_store ? m_store->Count() : 0;
    m_newRow = QStringList();
    m_newRow.resize(kColumns);
    endResetModel();
}

void PointTableModel::Sync() {
    const int count = m_store ? m_store->Count() : 0;
    // Only growth is handled, so a store that shrank needs Refill. With m_count 10 and count 12,
    // rows 10 and 11 are inserted and the new row moves to 12.
    if (count <= m_count) return;
    beginInsertRows({}, m_count, count - 1);
    m_count = count;
    endInsertRows();
}

int PointTableModel::rowCount(const QModelIndex& parent) const {
    // With no store there are no rows, not even the new row.
    return parent.isValid() || !m_store ? 0 : m_count + 1;
}

int PointTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

gPoint* PointTableModel::PointOf(int row) const {
    // Row m_count (the new row) and any row past it give null.
    return m_store && row < m_count ? m_store->At(row) : nullptr;
}

QString PointTableModel::pointCell(const gPoint& point, int column) const {
    switch (column) {
        case ColNo:
            return point.Name();
        case ColX:
            return Coordinate(point.X());
        case ColY:
            return Coordinate(point.Y());
        case ColZ:
            return Coordinate(point.Z);
        default:
            return point.Field(FieldOf(column));
    }
}

QVariant PointTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    if (IsNewRow(index.row())) return m_newRow.value(index.column());
    const gPoint* point = PointOf(index.row());
    return point ? pointCell(*point, index.column()) : QVariant();
}

QVariant PointTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1.
    if (orientation == Qt::Vertical) return section + 1;
    return section < kColumns ? QString::fromUtf8(kTitles[section]) : QVariant();
}

Qt::ItemFlags PointTableModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool PointTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !m_store) return false;
    QString text = value.toString();
    const int row = index.row(), column = index.column();
    if (IsCoordinateColumn(column)) {
        // Text that does not parse gives kNoValue and is refused; otherwise it is rewritten with
        // three decimals before being stored.
        const double v = TypedToFloat(text, kNoValue);
        if (v == kNoValue) {
            emit status(QStringLiteral("Entrez une valeur numérique !"));
            return false;
        }
        text = Coordinate(v);
    }
    // A name held by another point is refused; for the new row PointOf is null, so any holder
    // refuses it. An empty name passes here and is refused later by setPointCell or CommitNewRow.
    if (column == ColNo && !TrimBlanks(text).isEmpty()) {
        const gPoint* holder = m_store->FindByName(TrimBlanks(text));
        if (holder && holder != PointOf(row)) {
            emit status(QStringLiteral("Numero existant"));
            return false;
        }
    }
    // Clearing the status removes the text of an earlier refusal.
    emit status({});
    if (IsNewRow(row)) {
        m_newRow[column] = text;
        emit dataChanged(index, index);
        return true;
    }
    gPoint* point = PointOf(row);
    // When setPointCell refuses, the store is not marked modified and no signal is sent.
    if (!point || !setPointCell(*point, row, column, text)) return false;
    m_store->MarkModified();
    emit dataChanged(index, index);
    emit pointsChanged();
    return true;
}

bool PointTableModel::setPointCell(gPoint& point, int row, int column, const QString& text) {
    switch (column) {
        case ColNo:
            if (TrimBlanks(text).isEmpty()) {
                emit status(QStringLiteral("Pas de Numero !"));
                return false;
            }
            return m_store->Rename(&point, TrimBlanks(text));
        case ColX:
        case ColY: {
            // A zero X or Y is refused, as is text that does not parse (fallback 0); Move keeps
            // the other coordinate.
            const double v = TextToFloat(text, 0);
            if (v == 0) {
                emit status(NullCoordinates(row));
                return false;
            }
            m_store->Move(&point, column == ColX ? v : point.X(), column == ColY ? v : point.Y());
            return true;
        }
        case ColZ:
            // Unlike X and Y, Z accepts zero.
            point.Z = TextToFloat(text, 0);
            return true;
        default:
            point.SetField(FieldOf(column), text);
            return true;
    }
}

PointTableModel::Refusal PointTableModel::CommitNewRow() {
    const QStringList& cells = m_newRow;
    // An all-empty new row commits nothing and leaves the status unchanged.
    if (std::all_of(cells.begin(), cells.end(), [](const QString& c) { return c.isEmpty(); }))
        return {};
    const double x = TextToFloat(cells[ColX], 0), y = TextToFloat(cells[ColY], 0);
    const QString number = TrimBlanks(cells[ColNo]);
    Refusal refusal;
    // Checks run in order (X, then Y, then an empty number, then a known number), and only the
    // first failure is reported; the message names row m_count + 1.
    if (x == 0 || y == 0)
        refusal = {x == 0 ? int(ColX) : int(ColY), NullCoordinates(m_count)};
    else if (number.isEmpty())
        refusal = {ColNo, QStringLiteral("Pas de Numero !")};
    else if (m_store->FindByName(number))
        refusal = {ColNo, QStringLiteral("Point connu sous ce même No")};
    // The text is empty when every check passed, which clears the status.
    emit status(refusal.text);
    if (refusal.column >= 0) return refusal;
    gPoint* added =
        m_store->AddPointFromFields(number, cells[ColCode1], cells[ColCode2], cells[ColCode3],
                                    cells[ColComment], x, y, TextToFloat(cells[ColZ], 0));
    // AddPointFromFields takes no extra cell, so it is set afterwards as field 6.
    if (added && !cells[ColExtra].isEmpty()) added->SetField(6, cells[ColExtra]);
    m_newRow = QStringList();
    m_newRow.resize(kColumns);
    // Sync inserts a row for each point the store gained; row m_count is then the new row again,
    // emptied, and dataChanged refreshes it.
    Sync();
    emit dataChanged(index(m_count, 0), index(m_count, kColumns - 1));
    emit pointsChanged();
    return {};
}

bool PointTableModel::RemovePointRow(int row) {
    gPoint* point = PointOf(row);
    if (!point) return false;
    // The removal sits between begin and end so views drop the row; the lower m_count moves the
    // new row up by one.
    beginRemoveRows({}, row, row);
    m_store->Remove(point);
    m_store->MarkModified();
    --m_count;
    endRemoveRows();
    emit pointsChanged();
    return true;
}
