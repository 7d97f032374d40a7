// The import table model and the operations of the import window on it.
#include "ImportTable.h"

#include "app/AppContext.h"
#include "app/Tools.h"
#include "app/UserInterface.h"

#include <QColor>
#include <algorithm>

namespace {

// Indexed by Nature; FindColumns matches titles against these texts exactly, case and spacing
// included.
const QString kTitles[ImportTable::NatureCount] = {QStringLiteral("No"), QStringLiteral("X"),
                                                   QStringLiteral("Y"), QStringLiteral("Z"),
                                                   QStringLiteral("Code1")};

// Pads a joined row to at least count cells so that cells[count − 1] exists: the row "a" with
// count 3 gives {"a", "", ""}; longer rows keep all their cells.
QStringList cellsOf(const QString& row, int count) {
    QStringList cells = row.split(ImportData::kCellSeparator);
    if (row.isEmpty()) cells = {QString()};
    while (cells.size() < count) cells.append(QString());
    return cells;
}

QString joined(const QStringList& cells) {
    return cells.join(ImportData::kCellSeparator);
}

// Keeps an edited cell or title on one line and in one cell by turning CR, LF and the separator
// into blanks.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == ImportData::kCellSeparator) c = u' ';
    return text;
}

}  // namespace

// A cancelled dialog or a wrong number of fields keeps current; a No field that toInt cannot read
// becomes 0.
Numbering AskPremierNo(const Numbering& current) {
    const std::optional<QStringList> fields = Ui().AskFields(
        QStringLiteral("Premier No"), QStringLiteral("Donnez le premier No à donner à la liste"),
        {QStringLiteral("Préfixe "), QStringLiteral("No"), QStringLiteral("Suffixe ")},
        {current.prefix, QString::number(current.first), current.suffix});
    if (!fields || fields->size() != 3) return current;
    return {fields->at(0), fields->at(1).trimmed().toInt(), fields->at(2)};
}

QString ImportTable::NatureTitle(Nature nature) {
    return kTitles[nature];
}

ImportTable::ImportTable(QObject* parent) : QAbstractTableModel(parent) {
    m_titles = {kTitles[NatureNo], kTitles[NatureX], kTitles[NatureY], kTitles[NatureZ]};
    m_rows = {QString()};
    m_lines = {0};
}

int ImportTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows();
}

int ImportTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns();
}

// Model indexes count from 0, while Cell and the columns used here count from 1.
QVariant ImportTable::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const int column = index.column() + 1;
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Cell(index.row() + 1, column).toString();
    if (role == Qt::ForegroundRole) {
        // The green colour follows fixed positions 1 and 4, not the columns that FindColumns
        // found.
        const bool green = (column == 1 && m_sansNo) || (column == 4 && m_sansZ);
        return QColor(green ? Qt::darkGreen : Qt::black);
    }
    return {};
}

QVariant ImportTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return Title(section + 1);
}

Qt::ItemFlags ImportTable::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

// Every edit reruns AnalyseColumns, which may show messages to the user.
bool ImportTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    SetCell(index.row() + 1, index.column() + 1, value.toString());
    AnalyseColumns();
    return true;
}

bool ImportTable::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                                int role) {
    if (role != Qt::EditRole || orientation != Qt::Horizontal || section < 0 ||
        section >= Columns())
        return false;
    m_titles[section] = oneLine(value.toString());
    emit headerDataChanged(Qt::Horizontal, section, section);
    AnalyseColumns();
    return true;
}

bool ImportTable::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > Rows() || count < 1) return false;
    beginInsertRows({}, row, row + count - 1);
    m_rows.insert(row, count, QString());
    m_lines.insert(row, count, 0);
    endInsertRows();
    return true;
}

bool ImportTable::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > Rows()) return false;
    beginRemoveRows({}, row, row + count - 1);
    m_rows.remove(row, count);
    m_lines.remove(row, count);
    endRemoveRows();
    return true;
}

// Out-of-range positions, including column 0 for a nature that was not found, give an empty cell.
QStringView ImportTable::Cell(int row, int column) const {
    if (row < 1 || row > Rows() || column < 1 || column > Columns()) return {};
    return RowCell(m_rows[row - 1], column);
}

// Padding to column widens a short row up to that cell, while its cells beyond are kept.
void ImportTable::SetCell(int row, int column, const QString& text) {
    if (row < 1 || row > Rows() || column < 1 || column > Columns()) return;
    QStringList cells = cellsOf(m_rows[row - 1], column);
    cells[column - 1] = oneLine(text);
    m_rows[row - 1] = joined(cells);
    const QModelIndex ix = index(row - 1, column - 1);
    emit dataChanged(ix, ix);
}

// Titles are padded to the widest row so that every cell has a header.
void ImportTable::SetTable(ImportData data) {
    beginResetModel();
    m_titles = data.titles;
    const int columns = data.ColumnCount();
    while (m_titles.size() < columns) m_titles.append(QString());
    m_rows = std::move(data.rows);
    m_lines = std::move(data.lines);
    m_decimalComma = data.decimalComma;
    endResetModel();
}

void ImportTable::setTitles(QStringList titles) {
    beginResetModel();
    m_titles = std::move(titles);
    endResetModel();
}

void ImportTable::Reset() {
    beginResetModel();
    m_titles = {kTitles[0], kTitles[1], kTitles[2], kTitles[3], kTitles[4]};
    m_rows = {QString()};
    m_lines = {0};
    m_decimalComma = false;
    endResetModel();
}

bool ImportTable::Raz() {
    if (AskYesNo(QStringLiteral("On vide la tableau de Points ?")) != kYes) return false;
    Reset();
    return true;
}

// The first five titles are overwritten whatever they held, and later columns keep theirs.
void ImportTable::TitleFirstColumns() {
    QStringList titles = m_titles;
    while (titles.size() < NatureCount) titles.append(QString());
    for (int n = 0; n < NatureCount; ++n) titles[n] = kTitles[n];
    setTitles(titles);
}

// The table grows to hold every given title, and columns past them are left untitled.
void ImportTable::SetColumnTitles(const QStringList& titles) {
    while (Columns() < titles.size()) InsertColumn(Columns() + 1);
    QStringList all(Columns(), QString());
    for (qsizetype c = 0; c < titles.size(); ++c) all[c] = oneLine(titles[c].trimmed());
    setTitles(all);
    FindColumns();
}

// The last column bearing a title wins in m_columnOf, and m_duplicate is the last other column
// with a matching title: titles No, X, Y, X give X at 4 and a duplicate at 2. The result is −2
// without Y (checked first), −1 without X, and otherwise the duplicate column or 0.
int ImportTable::FindColumns() {
    for (int& c : m_columnOf) c = 0;
    for (int c = 1; c <= Columns(); ++c)
        for (int n = 0; n < NatureCount; ++n)
            if (m_titles[c - 1] == kTitles[n]) m_columnOf[n] = c;
    m_duplicate = 0;
    for (int c = 1; c <= Columns(); ++c)
        for (int n = 0; n < NatureCount; ++n)
            if (m_titles[c - 1] == kTitles[n] && m_columnOf[n] != c) m_duplicate = c;
    if (!m_columnOf[NatureY]) return -2;
    if (!m_columnOf[NatureX]) return -1;
    return m_duplicate;
}

// Gives the same result as FindColumns, but tells the user of a duplicate and of a missing X or Y.
int ImportTable::AnalyseColumns() {
    const int result = FindColumns();
    if (m_duplicate)
        ShowInformation(QStringLiteral("Corrigez, doublon sur titre colonne ") +
                        QString::number(m_duplicate) + QStringLiteral(" / ") + Title(m_duplicate));
    if (!m_columnOf[NatureX]) ShowInformation(QStringLiteral("La colonne des X est indispensable"));
    if (!m_columnOf[NatureY]) ShowInformation(QStringLiteral("La colonne des Y est indispensable"));
    return result;
}

// m_columnOf is not updated here, so callers run FindColumns afterward.
void ImportTable::SetNature(int column, Nature nature) {
    if (column < 1 || column > Columns()) return;
    m_titles[column - 1] = kTitles[nature];
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

void ImportTable::InsertColumn(int column) {
    // at is clamped to 1 … Columns() + 1; each row is padded to at − 1 cells so the new empty cell
    // lands at that place even in short rows, "a" becoming "a␟␟" when inserting at 3.
    const int at = std::clamp(column, 1, Columns() + 1);
    beginInsertColumns({}, at - 1, at - 1);
    m_titles.insert(at - 1, QString());
    for (QString& row : m_rows) {
        QStringList cells = cellsOf(row, at - 1);
        cells.insert(at - 1, QString());
        row = joined(cells);
    }
    endInsertColumns();
}

// FindColumns runs first so the X and Y columns are known and protected; the reorder afterward
// happens only when AnalyseColumns returns 0, that is X and Y present and no duplicate.
bool ImportTable::DeleteColumn(int column) {
    if (column < 1 || column > Columns()) return false;
    FindColumns();
    if (column == m_columnOf[NatureX]) {
        ShowInformation(QStringLiteral("Suppression colonnes des X impossible"));
        return false;
    }
    if (column == m_columnOf[NatureY]) {
        ShowInformation(QStringLiteral("Suppression colonnes des Y impossible"));
        return false;
    }
    if (AskYesNo(QStringLiteral("On supprime la colonne '") + Title(column) +
                 QStringLiteral("' ?")) != kYes)
        return false;
    beginRemoveColumns({}, column - 1, column - 1);
    m_titles.removeAt(column - 1);
    for (QString& row : m_rows) {
        // Padding to column makes removeAt valid on rows shorter than the deleted column.
        QStringList cells = cellsOf(row, column);
        cells.removeAt(column - 1);
        row = joined(cells);
    }
    endRemoveColumns();
    if (AnalyseColumns() == 0) reorderAfterDeletion();
    return true;
}

// to is capped at the last column; each row is padded to full width so the move index exists,
// which leaves every row full width.
void ImportTable::moveColumn(int from, int to) {
    to = std::min(to, Columns());
    if (from == to || from < 1) return;
    beginResetModel();
    m_titles.move(from - 1, to - 1);
    for (QString& row : m_rows) {
        QStringList cells = cellsOf(row, Columns());
        cells.move(from - 1, to - 1);
        row = joined(cells);
    }
    endResetModel();
}

// A missing No column is added first and marked "Sans No"; the natures are then moved to positions
// 1 to 5 in order, with FindColumns rerun before each move because every move shifts the others.
void ImportTable::reorderAfterDeletion() {
    if (!m_columnOf[NatureNo]) {
        InsertColumn(1);
        SetNature(1, NatureNo);
        SetSansNo(true);
    }
    const Nature order[] = {NatureNo, NatureX, NatureY, NatureZ, NatureCode1};
    for (int position = 1; const Nature nature : order) {
        FindColumns();
        if (m_columnOf[nature]) moveColumn(m_columnOf[nature], position);
        // position advances even for a missing nature, so a Code1 column aims at column 5, capped
        // at the last column.
        ++position;
    }
    FindColumns();
    if (!m_columnOf[NatureZ]) SetSansZ(true);
}

bool ImportTable::DeleteRows(QList<int> rows) {
    if (rows.isEmpty() || AskYesNo(QStringLiteral("On supprime la sélection ?")) != kYes)
        return false;
    // Rows count from 1; removing them from the highest down, with duplicates dropped, keeps the
    // indexes still waiting valid, and out-of-range rows are ignored.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows)
        if (row >= 1 && row <= Rows()) removeRows(row - 1, 1);
    return true;
}

// Row r gets prefix + (first + r − 1) + suffix, overwriting existing numbers: "P", 10 and "" give
// P10, P11 and so on; a No column is inserted at 1 when none exists.
void ImportTable::Numeroter(const QString& prefix, int first, const QString& suffix) {
    AnalyseColumns();
    if (!m_columnOf[NatureNo]) {
        InsertColumn(1);
        SetNature(1, NatureNo);
        FindColumns();
    }
    const int column = m_columnOf[NatureNo];
    beginResetModel();
    for (int row = 1; row <= Rows(); ++row) {
        QStringList cells = cellsOf(m_rows[row - 1], column);
        cells[column - 1] = prefix + QString::number(first + row - 1) + suffix;
        m_rows[row - 1] = joined(cells);
    }
    endResetModel();
}

// Repaints column 4 so its colour follows the new flag.
void ImportTable::SetSansZ(bool on) {
    m_sansZ = on;
    if (Rows() && Columns() >= 4) emit dataChanged(index(0, 3), index(Rows() - 1, 3));
}

void ImportTable::SetSansNo(bool on) {
    m_sansNo = on;
    if (Rows() && Columns() >= 1) emit dataChanged(index(0, 0), index(Rows() - 1, 0));
}

// An empty cell reads as 0, not as none, and an unreadable one gives none.
std::optional<double> ImportTable::CellNumber(int row, int column) const {
    const QStringView text = Cell(row, column);
    if (text.isEmpty()) return 0.0;
    return ImportNumber(text, m_decimalComma);
}

double ImportTable::CellAltitude(int row, int column) const {
    const std::optional<double> z = ImportNumber(Cell(row, column), m_decimalComma);
    // Empty, unreadable and no-altitude values all become kNoAltitude.
    return z && !IsNoAltitude(*z) ? *z : kNoAltitude;
}

// Rows from a file are named by their file line, the others by their table row.
QString ImportTable::RowName(int row) const {
    return SourceLine(row) ? QStringLiteral("ligne ") + QString::number(SourceLine(row))
                           : QStringLiteral("rangée ") + QString::number(row);
}

// X is checked before Y, and only the first problem found is reported.
QString ImportTable::RowProblem(int row) const {
    for (const Nature n : {NatureX, NatureY}) {
        const QStringView cell = Cell(row, m_columnOf[n]);
        const QString what = n == NatureX ? QStringLiteral("X") : QStringLiteral("Y");
        if (cell.isEmpty())
            return RowName(row) + QStringLiteral(" : ") + what + QStringLiteral(" vide");
        if (!ImportNumber(cell, m_decimalComma))
            return RowName(row) + QStringLiteral(" : ") + what + u' ' + QuotedCell(cell) +
                   QStringLiteral(" n'est pas un nombre");
    }
    return {};
}

// An empty Z cell, or a missing Z column, whose cell reads empty, is not a problem.
QString ImportTable::AltitudeProblem(int row) const {
    const QStringView cell = Cell(row, m_columnOf[NatureZ]);
    if (cell.isEmpty() || ImportNumber(cell, m_decimalComma)) return {};
    return QStringLiteral("Z ") + QuotedCell(cell) +
           QStringLiteral(" n'est pas un nombre : point sans altitude");
}

// Returns false only when X or Y has no column; rows with an unreadable or empty X or Y are left
// out, with a reason when skipped is given.
bool ImportTable::BuildImportList(PointList& pending, QStringList* skipped) {
    pending.clear();
    AnalyseColumns();
    const int cx = m_columnOf[NatureX], cy = m_columnOf[NatureY], cz = m_columnOf[NatureZ];
    const int cn = m_columnOf[NatureNo], cc = m_columnOf[NatureCode1];
    if (!cx || !cy) return false;
    pending.reserve(std::size_t(Rows()));
    for (int row = 1; row <= Rows(); ++row) {
        const QString& cells = m_rows[row - 1];
        const std::optional<double> x = ImportNumber(RowCell(cells, cx), m_decimalComma);
        const std::optional<double> y = ImportNumber(RowCell(cells, cy), m_decimalComma);
        if (!x || !y) {
            if (skipped) skipped->append(RowProblem(row));
            continue;
        }
        const double z = cz ? CellAltitude(row, cz) : kNoAltitude;
        QString text = cn ? RowCell(cells, cn).toString() : QString();
        // The point text is "No|Code1", such as "12|BORNE", or just "|" when both columns are
        // missing.
        text += u'|';
        if (cc) text += RowCell(cells, cc);
        pending.push_back(std::make_unique<gPoint>(*x, *y, z, std::move(text)));
    }
    return true;
}

// The extent covers only rows that BuildImportList accepts, and points without an altitude are
// left out of the Z range.
QString ImportTable::MinMax() {
    PointList points;
    BuildImportList(points);
    gExtent e;
    for (const auto& p : points) {
        e.XMin = std::min(e.XMin, p->X()), e.XMax = std::max(e.XMax, p->X());
        e.YMin = std::min(e.YMin, p->Y()), e.YMax = std::max(e.YMax, p->Y());
        if (IsNoAltitude(p->Z)) continue;
        e.ZMin = std::min(e.ZMin, p->Z), e.ZMax = std::max(e.ZMax, p->Z);
    }
    const auto f = [](double v) { return FormatNumber(3, false, v); };
    return QStringLiteral("MINI MAXINbre de points :") + QString::number(points.size()) +
           QStringLiteral("\nX min :") + f(e.XMin) + QStringLiteral("  Xmax:") + f(e.XMax) +
           QStringLiteral("\nY min :") + f(e.YMin) + QStringLiteral("  Ymax:") + f(e.YMax) +
           QStringLiteral("\nZ min :") + f(e.ZMin) + QStringLiteral("  Zmax:") + f(e.ZMax) + u'\n';
}
