// The correspondence grid: headers, look-ups of codes and the editing rules.
#include "Correspondance.h"

#include "app/AppContext.h"
#include "app/Tools.h"
#include "symbols/SymbolLibrary.h"

namespace {
// The texts of one column's header: the group title appears only on the column that opens a group,
// and the hint becomes the column's tool tip.
struct ColumnHeader {
    const char* group;  ///< header row 0, on the first column of a group
    const char* title;  ///< header row 1
    const char* hint;
};
// Indexed by grid column - 1.
const ColumnHeader kHeaders[CorrespondenceTable::kDataColumns] = {
    {"", "Alpha", "Code Alphanumérique sur 2 caractères"},
    {"", "Libellé", "Libellé du symbole"},
    {"BANDE PLANI", "Symb", "Symbole pour la bande palnimétrique"},
    {"", "N/Z", "Affichage du (N)uméeo de point ou (Z) altitude sinon rien"},
    {"PROFIL", "Symb", "Symbole pour le profil"},
    {"", "N/Z", "Affichage du (N)uméeo de point ou (Z) altitude sinon rien"},
    {"CONTRE PROFIL", "Symb", "Symbole pour le contre profil"},
    {"", "N/Z", "Affichage du (N)uméeo de point ou (Z) altitude sinon rien"},
    {"", "DZ", "Dénivellée à ajouter à l'altitude du point de référence"},
    {"SAG", "Symb", "Symbole desssin SAG"},
    {"", "Classe", "Classe SAG"},
    {"", "Haut", "Hauteur symbole par défaut sur profil SAG"},
    {"", "Ponct", "Symbole ponctuel SAG (Liste 7)"},
    {"", "G/P", "Flag 'G' et 'P' de 0 à 4 SAG"},
    {"", "J/N", "Code Bemassung 'J' ou 'N' SAG"},
    {"", "P", "Code Berechnen ' ' ou 'P' SAG"},
};

/// The grid column that heads the group of a column (the column itself outside groups).
int GroupStart(int column) {
    // Each N/Z column belongs to the symbol column on its left, and every column to the right of
    // ColSag belongs to the SAG group. ColDZ stands alone, so its group text is empty. Example:
    // ColClasse (11) gives ColSag (10), which reads "SAG".
    if (column == CorrespondenceTable::ColPlaniNZ || column == CorrespondenceTable::ColProfilNZ ||
        column == CorrespondenceTable::ColContreProfilNZ)
        return column - 1;
    if (column > CorrespondenceTable::ColSag) return CorrespondenceTable::ColSag;
    return column;
}

// This is the slot of a symbol column in m_symbolLists; -1 marks a column with no list, and
// EditorChoices and SetSymbolList test for it.
int SymbolListIndex(int column) {
    switch (column) {
        case CorrespondenceTable::ColPlani:
            return 0;
        case CorrespondenceTable::ColProfil:
            return 1;
        case CorrespondenceTable::ColContreProfil:
            return 2;
        default:
            return -1;
    }
}

/// Up to two characters as one number: the look-up key of an Alpha.
quint64 AlphaKey(QStringView text) {
    // The length goes above bit 32 and each character takes 16 bits from bit 0. This makes the key
    // exact for up to two characters and keeps strings of different lengths apart. Example: "AR"
    // gives 2 << 32 | 'R' << 16 | 'A'.
    quint64 key = quint64(text.size()) << 32;
    for (qsizetype i = 0; i < text.size(); ++i) key |= quint64(text[i].unicode()) << (16 * i);
    return key;
}

/// A key made of digits with an optional sign: the number of a row.
bool IsInteger(QStringView key, int& n) {
    // Takes one optional sign followed by at least one digit; a lone sign or any other character
    // answers false and leaves n unchanged.
    if (key.isEmpty()) return false;
    const qsizetype start = key[0] == u'-' || key[0] == u'+' ? 1 : 0;
    if (start == key.size()) return false;
    for (qsizetype i = start; i < key.size(); ++i)
        if (key[i] < u'0' || key[i] > u'9') return false;
    n = key.toInt();
    return true;
}
}  // namespace

CorrespondenceTable::CorrespondenceTable(QObject* parent) : QAbstractTableModel(parent) {
    setDefaults();
    // Each list starts with only its empty first item until SetSymbolList fills it; the check's
    // look-ups skip that item.
    for (QStringList& list : m_symbolLists) list = QStringList{QString()};
}

void CorrespondenceTable::setDefaults() {
    m_cells = QList<QStringList>(kGridRows, QStringList(kGridColumns));
    for (int c = 1; c <= kDataColumns; ++c) {
        m_cells[0][c] = QString::fromUtf8(kHeaders[c - 1].group);
        m_cells[1][c] = QString::fromUtf8(kHeaders[c - 1].title);
    }
    // The fixed column numbers the data rows 1 to 299; the last data row has no number.
    for (int r = kFirstDataRow; r < kLastDataRow; ++r)
        m_cells[r][0] = QString::number(r - kHeaderRows + 1);
    rebuildIndex();
}

int CorrespondenceTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kDataRows;
}

int CorrespondenceTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kDataColumns;
}

QVariant CorrespondenceTable::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    // Model cell (r, c) is grid cell (r + 2, c + 1), which keeps the header rows and the fixed
    // column out of the model.
    return m_cells[index.row() + kHeaderRows][index.column() + 1];
}

QVariant CorrespondenceTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole || section < 0 || section >= kDataRows) return {};
        return m_cells[section + kHeaderRows][0];
    }
    if (section < 0 || section >= kDataColumns) return {};
    const int column = section + 1;
    if (role == Qt::DisplayRole) return m_cells[1][column];
    // Every column of a group reports the title of the column that opens the group, so all SAG
    // columns give "SAG".
    if (role == GroupHeaderRole) return m_cells[0][GroupStart(column)];
    if (role == Qt::ToolTipRole) return QString::fromUtf8(kHeaders[section].hint);
    return {};
}

Qt::ItemFlags CorrespondenceTable::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QString CorrespondenceTable::Cell(int gridRow, int column) const {
    if (gridRow < 0 || gridRow >= kGridRows || column < 0 || column >= kGridColumns) return {};
    return m_cells[gridRow][column];
}

void CorrespondenceTable::SetCell(int gridRow, int column, const QString& text) {
    if (gridRow < 0 || gridRow >= kGridRows || column < 0 || column >= kGridColumns) return;
    m_cells[gridRow][column] = text;
    // The look-up and the labels come only from these two columns, so writing to any other column
    // leaves them as they are.
    if (column == ColAlpha || column == ColLibelle) rebuildIndex();
    // Only data cells have a model index: writing to a header row or to the fixed column changes
    // the grid but sends no dataChanged.
    if (gridRow >= kFirstDataRow && column >= 1) {
        const QModelIndex ix = index(gridRow - kHeaderRows, column - 1);
        emit dataChanged(ix, ix);
    }
}

void CorrespondenceTable::rebuildIndex() {
    m_rowOfAlpha.clear();
    m_labels.resize(kGridRows);
    for (int r = kFirstDataRow; r <= kLastDataRow; ++r) {
        const QString& alpha = m_cells[r][ColAlpha];
        // A label is the upper-cased Alpha, then " - ", then the Libellé. When two rows share an
        // Alpha, the first row keeps the key, so FindRowOfCode answers the topmost of them.
        m_labels[r] = alpha.toUpper() + QStringLiteral(" - ") + m_cells[r][ColLibelle];
        // Only an Alpha of at most two characters can equal a key.
        if (alpha.size() <= 2 && !m_rowOfAlpha.contains(AlphaKey(alpha)))
            m_rowOfAlpha.insert(AlphaKey(alpha), r);
    }
}

bool CorrespondenceTable::hasCodes() const {
    for (int r = kFirstDataRow; r <= kLastDataRow; ++r)
        if (!TrimBlanks(m_cells[r][ColAlpha]).isEmpty()) return true;
    return false;
}

QStringList CorrespondenceTable::EditorChoices(int column) const {
    if (const int list = SymbolListIndex(column); list >= 0) return m_symbolLists[list];
    switch (column) {
        case ColPlaniNZ:
        case ColProfilNZ:
        case ColContreProfilNZ:
            return {QStringLiteral(" "), QStringLiteral("N"), QStringLiteral("Z")};
        case ColJN:
            return {QStringLiteral("N"), QStringLiteral("J")};
        case ColP:
            return {QStringLiteral(" "), QStringLiteral("P")};
        default:
            return {};
    }
}

void CorrespondenceTable::SetSymbolList(int column, const QStringList& items) {
    if (const int list = SymbolListIndex(column); list >= 0) m_symbolLists[list] = items;
}

void CorrespondenceTable::SetSymbolLists(const SymbolLibrary& library) {
    SetSymbolList(ColPlani, library.RangeList(SymbolRange::Plani));
    SetSymbolList(ColProfil, library.RangeList(SymbolRange::Profil));
    SetSymbolList(ColContreProfil, library.RangeList(SymbolRange::ContreProfil));
}

int CorrespondenceTable::FindRowOfCode(QStringView code, int skipRow) const {
    // Only the first two characters of the trimmed code count: " ARBRE" looks for Alpha "AR".
    const QStringView key = TrimBlanks(code).left(2);
    // With no row to skip, the hash answers at once. With a row to skip, the data rows are scanned
    // in order and each raw Alpha cell is compared with the key.
    if (skipRow == 0) {
        const auto it = m_rowOfAlpha.constFind(AlphaKey(key));
        if (it != m_rowOfAlpha.cend()) return it.value();
    } else {
        for (int r = kFirstDataRow; r <= kLastDataRow; ++r)
            if (r != skipRow && m_cells[r][ColAlpha] == key) return r;
    }
    int n = 0;
    // A key that matches no Alpha falls back on the row numbers: "12" gives grid row 13, whose
    // fixed cell reads 12, and "-1" gives 0.
    return IsInteger(key, n) ? n + 1 : 0;
}

QString CorrespondenceTable::CodeLabel(QStringView code) const {
    const int row = FindRowOfCode(code);
    if (row == 0) return code.left(2).toString() + QStringLiteral(" - Non défini ***");
    // A number may designate a row outside the data rows (the header rows included).
    if (row < kFirstDataRow || row > kLastDataRow) return QStringLiteral(" - ");
    return m_labels[row];
}

bool CorrespondenceTable::acceptsValue(int column, int gridRow, const QString& text) const {
    // The Alpha is refused if it resolves to any other row. This includes an Alpha that reads as
    // an integer other than -1, because such a text resolves to a numbered row.
    if (column == ColAlpha) return FindRowOfCode(text, gridRow) == 0;
    if (column == ColLibelle) {
        // Labels are compared trimmed, so " Arbre" clashes with "Arbre " in another row.
        const QString label = TrimBlanks(text);
        for (int r = kFirstDataRow; r <= kLastDataRow; ++r)
            if (r != gridRow && TrimBlanks(m_cells[r][ColLibelle]) == label) return false;
        return true;
    }
    if (column == ColDZ || column == ColHaut) return TextToFloat(text, kNoValue) != kNoValue;
    const QStringList choices = EditorChoices(column);
    // Columns without choices take any text. The other columns take an empty text or one of their
    // items exactly: an N/Z cell takes "N" but not "n".
    return choices.isEmpty() || text.isEmpty() || choices.contains(text);
}

bool CorrespondenceTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    QString text = value.toString();
    // Line breaks would split a grid row across lines of the file, which stores one line per row.
    text.replace(u'\r', u' ').replace(u'\n', u' ');  // a cell is one field of one line
    const int gridRow = index.row() + kHeaderRows, column = index.column() + 1;
    if (!acceptsValue(column, gridRow, text)) return false;
    SetCell(gridRow, column, text);
    return true;
}

QList<int> CorrespondenceTable::Imprimer() {
    // CheckTable may rewrite symbol cells with their full item texts before the rows are gathered;
    // errors give a warning but do not stop the rows from being answered.
    if (CheckTable(false) != 0)
        ShowInformation(QStringLiteral("ATTENTION il y a des erreurs ou anomalies ! "));
    QList<int> rows;
    for (int r = kFirstDataRow; r <= kLastDataRow; ++r)
        if (!TrimBlanks(m_cells[r][ColAlpha]).isEmpty()) rows << r;
    return rows;
}

void CorrespondenceTable::Fermer() {
    if (AskYesNo(QStringLiteral("On sauvegarde la table ?")) == kYes) SaveCorrespondence();
}
