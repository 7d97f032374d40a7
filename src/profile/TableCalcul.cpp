// The axis table: editing, upkeep of distances and angles, and the link with the axis
// polyline of the drawing.
#include "TableCalcul.h"

#include "Cprof.h"
#include "app/Tools.h"
#include "app/UserInterface.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// Used for the single row of a new or cleared table and for end vertices whose angle was not
// typed.
constexpr double kDroit = 200;  ///< angle of a straight axis, grads
const char* const kEntetes[] = {"No", "Distance", "Angle", "X", "Y"};

/// The full text of a number, as short as reads back exactly.
QString TexteExact(double value) {
    // Used for the edit role, so opening a cell for editing shows every digit and an unchanged
    // edit writes the same value back.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

/// A cell's number: none for an empty text, false when the text is not a finite number.
bool LitNombre(const QString& text, std::optional<double>& value) {
    // Blank text empties the cell and counts as accepted. On false the cell is left untouched and
    // setData refuses the edit.
    const QString t = TrimBlanks(text);
    if (t.isEmpty()) {
        value.reset();
        return true;
    }
    // The NaN default makes unreadable text fail the finiteness test below.
    const double v = TextToFloat(t, std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

/// The number cell of a column; null for "No".
template <typename Row>
auto Cellule(Row& row, int column) -> decltype(&row.Distance) {
    // The return type follows the constness of row: data gets a const pointer and setData a
    // mutable one. colNo and unknown columns give null.
    switch (column) {
        case TableCalcul::colDistance:
            return &row.Distance;
        case TableCalcul::colAngle:
            return &row.Angle;
        case TableCalcul::colX:
            return &row.X;
        case TableCalcul::colY:
            return &row.Y;
        default:
            return nullptr;
    }
}

double Gisement(const SommetAxe& from, const SommetAxe& to) {
    const gXY a = from.Position(), b = to.Position();
    // Mesure subtracts two of these and wraps the result modulo 400, so the angles come out in
    // grads.
    return Bearing(b.X - a.X, b.Y - a.Y);
}

}  // namespace

TableCalcul::TableCalcul(cProf& prof, const gNodes& points, AxeDessin* drawing, QObject* parent)
    : QAbstractTableModel(parent), m_prof(prof), m_points(points), m_dessin(drawing) {
    // The table starts with only its entry row, the same state EffaceDefinition restores.
    m_lignes.push_back({.Distance = 0, .Angle = kDroit});
}

int TableCalcul::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lignes.size());
}

int TableCalcul::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(std::size(kEntetes));
}

QVariant TableCalcul::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const SommetAxe& row = m_lignes[size_t(index.row())];
    const std::optional<double>* cell = Cellule(row, index.column());
    // A null cell means the No column, shown as the point name.
    if (!cell) return row.No;
    if (!cell->has_value()) return QString();
    if (role == Qt::EditRole) return TexteExact(**cell);
    // Display rounds to 3 decimals, or 4 for angles; the edit role above gives the full value.
    return FormatNumber(index.column() == colAngle ? 4 : 3, false, **cell);
}

QVariant TableCalcul::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(kEntetes[section]);
}

Qt::ItemFlags TableCalcul::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Mesure recomputes the distance of every kept row on each MajAxe, so distances are never
    // taken from the table beyond the first two rows.
    if (index.column() == colDistance && index.row() > 1) return base;
    return base | Qt::ItemIsEditable;
}

bool TableCalcul::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The check goes through flags, so a read-only cell is refused even when setData is called
    // directly.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    SommetAxe& row = m_lignes[size_t(index.row())];
    const QString text = value.toString();
    if (index.column() == colNo) {
        if (!EditeNumero(row, text)) return false;
    } else {
        std::optional<double>& cell = *Cellule(row, index.column());
        if (!LitNombre(text, cell)) return false;
        // A typed angle is marked as not computed, so Mesure keeps it if the row is an end vertex.
        if (index.column() == colAngle) row.AngleCalcule = false;
    }
    MajAxe();
    return true;
}

bool TableCalcul::EditeNumero(SommetAxe& row, const QString& text) {
    const gPoint* point = m_points.FindByName(TrimBlanks(text));
    if (!point) {
        ShowInformation(QStringLiteral("Point inconnu") + text);
        return false;
    }
    row.No = point->Name();
    row.X = point->X();
    row.Y = point->Y();
    return true;
}

void TableCalcul::MajAxe() {
    beginResetModel();
    // Rows without X are dropped, the old entry row included. A row where only Y, Distance or
    // Angle was typed therefore disappears on the edit's own MajAxe.
    std::erase_if(m_lignes, [](const SommetAxe& row) { return !row.X.has_value(); });
    for (SommetAxe& row : m_lignes) {
        const gXY at = row.Position();
        // A vertex lying on a surveyed point takes that point's name; a vertex on no point keeps
        // the No it had.
        if (const gPoint* point = m_points.AtPosition(at.X, at.Y)) row.No = point->Name();
    }
    // Mesure runs before the entry row is appended, so the last real vertex is treated as an end
    // and the entry row is not measured.
    Mesure(m_lignes);
    m_lignes.emplace_back();
    endResetModel();
    // Runs after the model reset, from the rows just measured.
    Reconstruit();
}

void TableCalcul::Mesure(std::vector<SommetAxe>& vertices) {
    for (size_t p = 0; p < vertices.size(); ++p) {
        SommetAxe& v = vertices[p];
        if (p == 0) {
            v.Distance = 0;
        } else {
            const gXY a = vertices[p - 1].Position(), b = v.Position();
            // Cumulative length along the axis: vertices (0,0), (30,40), (30,100) give 0, 50 and
            // 110.
            v.Distance = vertices[p - 1].Distance.value_or(0) + std::hypot(b.X - a.X, b.Y - a.Y);
        }
        const bool inner = p > 0 && p + 1 < vertices.size();
        if (inner) {
            // The bearing to the next vertex minus the bearing to the previous one, wrapped into
            // 0–400. On a straight run the two bearings differ by ±200, so the angle comes out as
            // 200.
            const double g = Gisement(v, vertices[p + 1]) - Gisement(v, vertices[p - 1]);
            v.Angle = std::fmod(g + 400, 400);
        } else if (!v.Angle || v.AngleCalcule) {
            // An end vertex goes straight on, unless the user typed its angle.
            v.Angle = kDroit;
        }
        // The flag records that the angle was computed. A vertex that later becomes an end, after
        // a deletion, has its angle reset to 200 instead of keeping that computed value.
        v.AngleCalcule = inner;
    }
}

void TableCalcul::Reconstruit() {
    if (!m_dessin || m_lignes.size() < 2) return;
    std::vector<gXY> vertices;
    for (const SommetAxe& row : m_lignes)
        if (row.X) vertices.push_back(row.Position());
    // RemplaceSommets returns the handle of the axis polyline, which becomes the profile's axis.
    m_prof.Axe = m_dessin->RemplaceSommets(m_prof.Axe, m_prof.Numero, vertices);
}

void TableCalcul::AxeDepuisPolyligne(EngineHandle polyline) {
    if (!polyline) return;
    // The polyline becomes the axis even without a drawing; the table is then only brought up to
    // date by MajAxe.
    m_prof.Axe = polyline;
    if (m_dessin) {
        m_dessin->MarqueAxe(polyline, m_prof.Numero);
        const std::vector<gXY> vertices = m_dessin->Sommets(polyline);
        // With fewer than two vertices the rows are left as they were, but MajAxe still runs on
        // them.
        if (vertices.size() >= 2) {
            beginResetModel();
            m_lignes.clear();
            for (const gXY& v : vertices) m_lignes.push_back({.X = v.X, .Y = v.Y});
            // Only the first row gets an angle here; MajAxe's Mesure computes the inner angles and
            // sets the last one to 200.
            m_lignes.front().Angle = kDroit;
            endResetModel();
        }
    }
    MajAxe();
}

void TableCalcul::EffaceDefinition() {
    beginResetModel();
    m_lignes.assign(1, {.Distance = 0, .Angle = kDroit});
    endResetModel();
}

std::vector<SommetAxe> TableCalcul::Sommets() const {
    std::vector<SommetAxe> vertices;
    // The entry row and any other row without X are skipped.
    for (const SommetAxe& row : m_lignes)
        if (row.X) vertices.push_back(row);
    return vertices;
}
