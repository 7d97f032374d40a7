// The code window's grid model.
#include "CodeGrid.h"

#include <QColor>
#include <QRegularExpression>

namespace {
// The fixed column has an empty title; the other three are the titles of the visible columns.
const CodeRow kDefaultHeader = {QString(), QStringLiteral("No"), QStringLiteral("Code"),
                                QStringLiteral("Commentaires")};

bool isWholeNumber(const QString& text) {
    // Accepts an empty text or an optional sign followed by digits only. "+12" passes; "1.5" and "
    // 12" do not.
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    return text.isEmpty() || number.match(text).hasMatch();
}
}  // namespace

CodeGrid::CodeGrid(QObject* parent) : QAbstractTableModel(parent), m_header(kDefaultHeader) {}

int CodeGrid::rowCount(const QModelIndex& parent) const {
    // The model is a flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CodeGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant CodeGrid::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Row& row = m_rows[index.row()];
    // View columns 0–2 map to cells 1–3. Cell 0 is the fixed column, shown as the vertical header.
    const int cell = index.column() + 1;
    if (role == Qt::DisplayRole || role == Qt::EditRole) return row.cells[cell];
    if (role == Qt::ForegroundRole) return QColor(row.marked[cell] ? Qt::red : Qt::black);
    return {};
}

QVariant CodeGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < 3 ? QVariant(m_header[section + 1]) : QVariant();
    return section >= 0 && section < m_rows.size() ? QVariant(m_rows[section].cells[0])
                                                   : QVariant();
}

Qt::ItemFlags CodeGrid::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool CodeGrid::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    QString text = value.toString();
    // Line breaks are turned into blanks before the "No" check, so a value split over two lines
    // fails as a whole number.
    text.replace(u'\r', u' ').replace(u'\n', u' ');  // a cell is one line of the file
    if (index.column() == ColNo && !isWholeNumber(text)) return false;
    const int cell = index.column() + 1;
    Row& edited = m_rows[index.row()];
    edited.cells[cell] = text;
    edited.marked[cell] = false;
    emit dataChanged(index, index);
    // Comments are never checked for duplicates, and the status is left as it was.
    if (index.column() == ColComment) return true;

    QString status;
    if (!text.isEmpty()) {  // an empty cell duplicates nothing
        // Marks every other row holding the same text in the edited column and repaints it. These
        // marks stay until that cell is itself edited, or the grid is cleared or loaded. Setting
        // "No" to "12" while row 3 holds "12" turns row 3's "No" red.
        for (int r = 0; r < m_rows.size(); ++r) {
            if (r == index.row() || m_rows[r].cells[cell] != text) continue;
            m_rows[r].marked[cell] = true;
            const QModelIndex other = this->index(r, index.column());
            emit dataChanged(other, other, {Qt::ForegroundRole});
            status = index.column() == ColNo ? QStringLiteral("ATTENTION : ce No est déjà donné")
                                             : QStringLiteral("ATTENTION : ce Code est déjà donné");
        }
    }
    // An empty status clears an earlier warning when the new value duplicates nothing.
    setStatus(status);
    return true;
}

bool CodeGrid::insertRows(int row, int count, const QModelIndex& parent) {
    // row may equal the row count, which appends. New rows are all empty and unmarked.
    if (parent.isValid() || row < 0 || row > m_rows.size() || count < 1) return false;
    beginInsertRows(parent, row, row + count - 1);
    m_rows.insert(row, count, Row{});
    endInsertRows();
    return true;
}

bool CodeGrid::removeRows(int row, int count, const QModelIndex& parent) {
    // The whole range from row to row + count must lie within the rows.
    if (parent.isValid() || row < 0 || count < 1 || row + count > m_rows.size()) return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

void CodeGrid::Clear() {
    beginResetModel();
    m_header = kDefaultHeader;
    m_rows.clear();
    endResetModel();
    // The header titles may have changed, so the views are told. The status is also cleared.
    emit headerDataChanged(Qt::Horizontal, 0, 2);
    setStatus({});
}

bool CodeGrid::Load(const QString& path) {
    QList<CodeRow> rows;
    // The file is read before the reset, so a failure leaves the grid as it was.
    if (!ReadCodeFile(path, rows)) return false;
    beginResetModel();
    // An empty file gets the default header. Otherwise the first line becomes the header and is
    // not a data row.
    m_header = rows.isEmpty() ? kDefaultHeader : rows.takeFirst();
    m_rows.clear();
    for (const CodeRow& cells : rows) m_rows << Row{cells};
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, 2);
    setStatus({});
    return true;
}

bool CodeGrid::Save(const QString& path, QString* error) const {
    return WriteCodeFile(path, Rows(), error);
}

QList<CodeRow> CodeGrid::Rows() const {
    // The header comes first, so a saved file loads back with the same header.
    QList<CodeRow> rows{m_header};
    for (const Row& row : m_rows) rows << row.cells;
    return rows;
}

bool CodeGrid::IsMarked(int row, int column) const {
    // column is a view column, shifted by one like in data; any position outside the grid is
    // unmarked.
    return row >= 0 && row < m_rows.size() && column >= 0 && column < 3 &&
           m_rows[row].marked[column + 1];
}

void CodeGrid::setStatus(const QString& text) {
    // The signal is emitted only when the text actually changes.
    if (text == m_status) return;
    m_status = text;
    emit statusChanged(m_status);
}
