// The composite editor's table model.
#include "CompositeTable.h"

#include "app/AppContext.h"
#include "app/Tools.h"

namespace {
// The order follows the Column enum, and columnCount answers the number of entries, so the six
// headers set how many columns the table has.
const char* const kHeaders[] = {"Symb base", "Largeur", "Hauteur", "L % ", "H % ", "Répétitif"};

// Returns the text field behind a column, or nullptr for ColRepetitif, so every caller deals with
// the check-box column before it dereferences the pointer.
QString* TextCell(CompositeRow& row, int column) {
    switch (column) {
        case CompositeTable::ColBase:
            return &row.base;
        case CompositeTable::ColLargeur:
            return &row.largeur;
        case CompositeTable::ColHauteur:
            return &row.hauteur;
        case CompositeTable::ColLPercent:
            return &row.lPercent;
        case CompositeTable::ColHPercent:
            return &row.hPercent;
        default:
            return nullptr;
    }
}
}  // namespace

// The table starts with one empty row, so an element can be typed in at once and the trailing
// empty row is there from the start.
CompositeTable::CompositeTable(QObject* parent) : QAbstractTableModel(parent) {
    m_rows << CompositeRow{};
}

int CompositeTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CompositeTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(std::size(kHeaders));
}

QVariant CompositeTable::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    CompositeRow row = m_rows[index.row()];
    // "Répétitif" answers only CheckStateRole and has no text, so it must be handled before
    // TextCell, which has no field for it.
    if (index.column() == ColRepetitif)
        return role == Qt::CheckStateRole ? QVariant(row.repetitif ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return *TextCell(row, index.column());
}

QVariant CompositeTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return QString::fromUtf8(kHeaders[section]);
}

Qt::ItemFlags CompositeTable::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The check-box column can be ticked but not edited as text; the other columns are edited as
    // text.
    return base | (index.column() == ColRepetitif ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool CompositeTable::acceptsValue(int column, const QString& text) const {
    // An empty text is always accepted, so any cell can be cleared whatever its column.
    if (text.isEmpty()) return true;
    switch (column) {
        case ColBase:
            return m_choices.contains(text);
        case ColLargeur:
        case ColHauteur:
            return TextToFloat(text, kNoValue) != kNoValue;
        default: {
            bool ok = false;
            // L % and H % take whole numbers only: "50" passes, "12.5" is refused.
            text.toInt(&ok);
            return ok;
        }
    }
}

bool CompositeTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    CompositeRow& row = m_rows[index.row()];
    if (index.column() == ColRepetitif) {
        if (role != Qt::CheckStateRole) return false;
        row.repetitif = value.toInt() == Qt::Checked;
    } else {
        const QString text = TrimBlanks(value.toString());
        // The text is trimmed before it is checked and stored, so " 5 " is kept as "5"; a text the
        // column refuses leaves the cell unchanged and answers false.
        if (role != Qt::EditRole || !acceptsValue(index.column(), text)) return false;
        *TextCell(row, index.column()) = text;
    }
    emit dataChanged(index, index);
    // A new empty row is added only once the last row gets a base symbol, so typing a width into
    // the empty row adds none, and clearing a base in an earlier row removes no row.
    if (!m_rows.last().base.isEmpty()) {
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
        m_rows << CompositeRow{};
        endInsertRows();
    }
    emit rowsEdited();
    return true;
}

void CompositeTable::SetRows(const QList<CompositeRow>& rows) {
    beginResetModel();
    m_rows = rows;
    // The rows given are kept, and one empty row is added after them so the trailing-row rule
    // holds.
    m_rows << CompositeRow{};
    endResetModel();
}

bool CompositeTable::DeleteRow(int row) {
    if (row < 0 || row >= m_rows.size() - 1) return false;  // the empty last row stays
    // Any answer other than yes leaves the rows untouched and answers false.
    if (AskYesNo(QStringLiteral("On supprime cette ligne de définition ?")) != kYes) return false;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit rowsEdited();
    return true;
}
