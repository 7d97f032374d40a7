// Control-point tables and the change of coordinate system over the import table.
#include "ImportCorrections.h"

#include "ImportTable.h"
#include "app/Tools.h"
#include "app/UserInterface.h"
#include "conversion/Conversion.h"

#include <cmath>

namespace {

// NaN as the default of TextToFloat lets number() tell an unreadable cell from a real zero.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// The first import row whose number cell is number (and, when needed, whose cell of
/// column is not empty); 0 when none.
int importRowNumbered(ImportTable& table, const QString& number, int column) {
    // FindColumns runs before ColumnOf so the column positions match the current titles. Without a
    // number column, cn is 0 and the loop ends at once. Numbers are compared as exact text, and
    // the first match wins.
    table.FindColumns();
    const int cn = table.ColumnOf(ImportTable::NatureNo);
    for (int row = 1; cn && row <= table.Rows(); ++row)
        if (table.Cell(row, cn) == number && (!column || !table.Cell(row, column).isEmpty()))
            return row;
    return 0;
}

bool hasCoordinates(const ImportTable& table, int row) {
    // A row counts when X or Y holds any text, so a row with only one of them filled still counts
    // and its callers must handle the unreadable other value.
    return !table.Cell(row, table.ColumnOf(ImportTable::NatureX)).isEmpty() ||
           !table.Cell(row, table.ColumnOf(ImportTable::NatureY)).isEmpty();
}

QString rowName(const ImportTable& table, int row) {
    // Rows read from a source line are named by that line; the others are named by their row
    // index.
    return table.SourceLine(row) ? QStringLiteral("ligne ") + QString::number(table.SourceLine(row))
                                 : QStringLiteral("rangée ") + QString::number(row);
}

}  // namespace

// --- ControlPointTable ---------------------------------------------------------------

ControlPointTable::ControlPointTable(ImportTable& table, QStringList titles, int editable,
                                     QObject* parent)
    : QAbstractTableModel(parent),
      m_table(table),
      m_titles(std::move(titles)),
      m_editable(editable) {
    // The table starts with the single empty row it always keeps last.
    m_rows = {QStringList(m_titles.size(), QString())};
}

int ControlPointTable::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ControlPointTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant ControlPointTable::data(const QModelIndex& index, int role) const {
    // Only display and edit roles give text; Cell turns any missing row or column into an empty
    // string.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return Cell(index.row(), index.column());
}

QVariant ControlPointTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    // Titles exist only for columns; a section past the titles gives an empty string.
    return m_titles.value(section);
}

Qt::ItemFlags ControlPointTable::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Columns below m_editable are editable: 3 for "Décalage Z" (number, Z source, Z dest) and 5
    // for "Translation XY".
    return index.column() < m_editable ? base | Qt::ItemIsEditable : base;
}

bool ControlPointTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        index.column() >= m_editable)
        return false;
    const QString text = value.toString().trimmed();
    // Only a number typed in the last row may bring a row in; any other edit is one cell, so
    // that a view keeps its editors.
    if (index.column() != 0 || index.row() != m_rows.size() - 1 || text.isEmpty()) {
        setCell(index.row(), index.column(), text);
        emit dataChanged(index, index);
        return true;
    }
    // takeRow(0) looks up the number just typed. It may append a row, so views are reset. When no
    // point matches, the number stays in the last row and no row is added.
    beginResetModel();
    setCell(index.row(), index.column(), text);
    takeRow(0);
    endResetModel();
    return true;
}

void ControlPointTable::Reset() {
    beginResetModel();
    // RAZ clears the rows and labels; the validated values are kept.
    m_rows = {QStringList(m_titles.size(), QString())};
    m_labels.clear();
    endResetModel();
}

void ControlPointTable::AddFromImport(int row) {
    // A nonzero FindColumns means the titles are not usable, so nothing changes.
    if (m_table.FindColumns() != 0) return;
    beginResetModel();
    // Row numbers here start at 1, so takeRow treats them as double clicks; the values are
    // recomputed only when a row was taken.
    if (takeRow(row)) recompute();
    endResetModel();
}

void ControlPointTable::appendControl(const QStringList& cells) {
    // The last row is always the empty one. Cells fill its first columns, the rest stay empty, and
    // a new empty row keeps that rule.
    QStringList& last = m_rows.last();
    for (qsizetype c = 0; c < cells.size(); ++c) last[c] = cells[c];
    m_rows.append(QStringList(m_titles.size(), QString()));
}

std::optional<double> ControlPointTable::number(int row, int column) const {
    // Empty or unreadable text parses to NaN and becomes nullopt.
    const double v = TextToFloat(Cell(row, column), kNaN);
    return std::isnan(v) ? std::nullopt : std::optional<double>(v);
}

QString ControlPointTable::three(double v) {
    // Values are written with three decimals; a mean of 0.2 shows as "0.200".
    return FormatNumber(3, false, v);
}

// --- ZShiftTable ----------------------------------------------------------------------

ZShiftTable::ZShiftTable(ImportTable& table, QObject* parent)
    : ControlPointTable(
          table,
          {QStringLiteral("Numéro"), QStringLiteral("Z source"), QStringLiteral("Z dest"),
           QStringLiteral("Ecart"), QStringLiteral("Ecart/Moy"), QStringLiteral("Ecart/Validé")},
          3, parent) {}

bool ZShiftTable::takeRow(int row) {
    m_table.FindColumns();
    const int cz = m_table.ColumnOf(ImportTable::NatureZ);
    if (!cz) return false;
    // Row 0 stands for the number typed in the last row; the match must also have a non-empty Z.
    const bool typed = row == 0;
    if (typed) row = importRowNumbered(m_table, Cell(int(m_rows.size()) - 1, 0), cz);
    // A double-clicked row without Z is refused as well.
    if (!row || m_table.Cell(row, cz).isEmpty()) return false;
    QStringList cells = {m_table.Cell(row, m_table.ColumnOf(ImportTable::NatureNo)).toString(),
                         m_table.Cell(row, cz).toString()};
    // Double-clicked rows get Z dest "0.000" for the user to replace; typed rows leave it empty.
    if (!typed) cells << three(0);
    appendControl(cells);
    return true;
}

std::optional<double> ZShiftTable::Mean() const {
    double sum = 0;
    int count = 0;
    // Every row with a Z source counts, and an empty Z dest reads as 0. Sources 10.0 and 20.0 with
    // destinations 10.3 and 20.1 give gaps 0.3 and 0.1, so the mean is 0.2.
    for (int r = 0; r < m_rows.size(); ++r)
        if (!Cell(r, 1).isEmpty())
            sum += number(r, 2).value_or(0) - number(r, 1).value_or(0), ++count;
    return count ? std::optional<double>(sum / count) : std::nullopt;
}

void ZShiftTable::recompute() {
    const std::optional<double> mean = Mean();
    m_labels = {QStringLiteral("Moyenne :") + (mean ? three(*mean) : QString())};
    // Unreadable validated text counts as 0.
    const double v = TextToFloat(m_validated, 0);
    for (int r = 0; r < m_rows.size(); ++r) {
        if (Cell(r, 1).isEmpty()) continue;
        const double gap = number(r, 2).value_or(0) - number(r, 1).value_or(0);
        // With a mean of 0.2, a validated value of 0.2 and a gap of 0.3, the three cells become
        // "0.300", "0.100" and "-0.100".
        setCell(r, 3, three(gap));
        setCell(r, 4, three(gap - mean.value_or(0)));
        setCell(r, 5, three(gap - mean.value_or(0) - v));
    }
}

void ZShiftTable::TakeMean() {
    // Without any Z source row there is no mean, and the validated value stays.
    if (const std::optional<double> mean = Mean()) SetValidated(three(*mean));
}

void ZShiftTable::SetValidated(const QString& text) {
    // A reset is used because the labels and three columns of every row change.
    beginResetModel();
    m_validated = text;
    recompute();
    endResetModel();
}

bool ZShiftTable::Apply() {
    m_table.FindColumns();
    const int cz = m_table.ColumnOf(ImportTable::NatureZ);
    if (!cz) {
        ShowInformation(QStringLiteral("Il n'y a pas de colonne Z\nCorrigez"));
        return false;
    }
    // Unreadable validated text adds 0.
    const double v = TextToFloat(m_validated, 0);
    for (int row = 1; row <= m_table.Rows(); ++row) {
        if (m_table.Cell(row, cz).isEmpty()) continue;  // no altitude stays without one
        // A Z cell that cannot be read as a number is left as it is.
        if (const std::optional<double> z = m_table.CellNumber(row, cz))
            m_table.SetCell(row, cz, FormatGeneral(*z + v));
    }
    return true;
}

// --- TranslationTable -----------------------------------------------------------------

TranslationTable::TranslationTable(ImportTable& table, QObject* parent)
    : ControlPointTable(
          table,
          {QStringLiteral("Numéro"), QStringLiteral("X origine"), QStringLiteral("Y origine"),
           QStringLiteral("X Dest"), QStringLiteral("Y Dest"), QStringLiteral("Ecart X"),
           QStringLiteral("Ecart Y"), QStringLiteral("Moy X"), QStringLiteral("Moy Y")},
          5, parent) {}

bool TranslationTable::takeRow(int row) {
    m_table.FindColumns();
    const int cx = m_table.ColumnOf(ImportTable::NatureX),
              cy = m_table.ColumnOf(ImportTable::NatureY);
    if (!cx || !cy) return false;
    const bool typed = row == 0;
    // Column 0 means any row with that number matches, even one without coordinates.
    if (typed) row = importRowNumbered(m_table, Cell(int(m_rows.size()) - 1, 0), 0);
    if (!row) return false;
    QStringList cells = {m_table.Cell(row, m_table.ColumnOf(ImportTable::NatureNo)).toString(),
                         m_table.Cell(row, cx).toString(), m_table.Cell(row, cy).toString()};
    // Double-clicked rows get "0.000" in X Dest and Y Dest.
    if (!typed) cells << three(0) << three(0);
    appendControl(cells);
    return true;
}

std::optional<double> TranslationTable::mean(int origin, int destination) const {
    double sum = 0;
    int count = 0;
    // r + 1 < size skips the final empty row. Rows with an empty destination do not count, and an
    // empty origin reads as 0. Origins 100 and 200 moved to 100.5 and 200.3 give a mean of 0.4.
    for (int r = 0; r + 1 < m_rows.size(); ++r)
        if (!Cell(r, destination).isEmpty())
            sum += number(r, destination).value_or(0) - number(r, origin).value_or(0), ++count;
    return count ? std::optional<double>(sum / count) : std::nullopt;
}

std::optional<double> TranslationTable::MeanX() const {
    return mean(1, 3);
}

std::optional<double> TranslationTable::MeanY() const {
    return mean(2, 4);
}

void TranslationTable::recompute() {
    // Ecart X and Y (columns 5 and 6) are the destination (3, 4) minus the origin (1, 2), left
    // blank while the destination is empty.
    for (int r = 0; r + 1 < m_rows.size(); ++r)
        for (const int c : {3, 4})
            setCell(r, c + 2,
                    Cell(r, c).isEmpty()
                        ? QString()
                        : three(number(r, c).value_or(0) - number(r, c - 2).value_or(0)));
    const std::optional<double> mx = MeanX(), my = MeanY();
    m_labels = {QStringLiteral("Moyenne X : ") + (mx ? three(*mx) : QString()),
                QStringLiteral("Moyenne Y : ") + (my ? three(*my) : QString())};
}

void TranslationTable::TakeMeanX() {
    // Each button replaces one validated value and keeps the other.
    if (const std::optional<double> m = MeanX()) SetValidated(three(*m), m_dy);
}

void TranslationTable::TakeMeanY() {
    if (const std::optional<double> m = MeanY()) SetValidated(m_dx, three(*m));
}

void TranslationTable::SetValidated(const QString& dx, const QString& dy) {
    beginResetModel();
    m_dx = dx;
    m_dy = dy;
    recompute();
    endResetModel();
}

bool TranslationTable::Apply() {
    m_table.FindColumns();
    const int cx = m_table.ColumnOf(ImportTable::NatureX),
              cy = m_table.ColumnOf(ImportTable::NatureY);
    if (!cx || !cy) return false;
    // An unreadable validated value shifts by 0.
    const double dx = TextToFloat(m_dx, 0), dy = TextToFloat(m_dy, 0);
    for (int row = 1; row <= m_table.Rows(); ++row) {
        const std::optional<double> x = m_table.CellNumber(row, cx),
                                    y = m_table.CellNumber(row, cy);
        // Rows without coordinates, or with an unreadable X or Y, are skipped silently and never
        // stop the translation.
        if (!hasCoordinates(m_table, row) || !x || !y) continue;
        m_table.SetCell(row, cx, FormatGeneral(*x + dx));
        m_table.SetCell(row, cy, FormatGeneral(*y + dy));
    }
    return true;
}

// --- Change of coordinate system ------------------------------------------------------

bool ConvertImportTable(ImportTable& table, GeoConversion::CConversion& conversion,
                        const QString& source, const QString& destination) {
    // A nonzero AnalyseColumns means the titles or cells have anomalies to fix first.
    if (table.AnalyseColumns() != 0) {
        ShowInformation(QStringLiteral("Calcul Impossible\nCorrigez les anomalies"));
        return false;
    }
    if (source.isEmpty()) {
        ShowInformation(QStringLiteral("Sélectionnez un système Source"));
        return false;
    }
    if (destination.isEmpty()) {
        ShowInformation(QStringLiteral("Sélectionnez un système Destination"));
        return false;
    }
    // Both systems are selected before the equality test, so they stay selected even when the test
    // refuses.
    conversion.SelectSource(source);
    conversion.SelectDestination(destination);
    if (source == destination) {
        ShowInformation(QStringLiteral("Les systèmes source et destination doivent différents"));
        return false;
    }
    const int cx = table.ColumnOf(ImportTable::NatureX), cy = table.ColumnOf(ImportTable::NatureY);
    // Degrees as the conversion writes them; metres to a tenth of a millimetre.
    const bool degrees = conversion.DestinationId == GeoConversion::kWgs84;
    // Metres are rounded to four decimals: 1234.56789 becomes 1234.5679.
    const auto text = [degrees](double v) {
        return degrees ? FormatNumber(-1, false, v) : FormatGeneral(std::round(v * 1e4) / 1e4);
    };
    // Results are gathered first and written only once every row has converted, so one failure
    // leaves the table untouched.
    QList<std::pair<int, std::pair<double, double>>> converted;
    for (int row = 1; row <= table.Rows(); ++row) {
        if (!hasCoordinates(table, row)) continue;
        const std::optional<double> x = table.CellNumber(row, cx), y = table.CellNumber(row, cy);
        double a = 0, b = 0;
        // Unreadable X or Y is reported as "coordonnées illisibles"; a refused conversion is
        // reported with the conversion's own message.
        if (!x || !y || conversion.ConvertPoint(*x, *y, a, b) != GeoConversion::kConverted) {
            ShowInformation(
                QStringLiteral("Conversion impossible, ") + rowName(table, row) +
                QStringLiteral(" : ") +
                (x && y ? conversion.LastMessage() : QStringLiteral("coordonnées illisibles")) +
                QStringLiteral("\nAucun point n'est converti"));
            return false;
        }
        converted.append({row, {a, b}});
    }
    for (const auto& [row, ab] : converted) {
        table.SetCell(row, cx, text(ab.first));
        table.SetCell(row, cy, text(ab.second));
    }
    return true;
}
