// The profile table: texts, editing rules, partial distances, verification and search.
#include "TableProfil.h"

#include "Cprof.h"

#include "app/Tools.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace {

// Indexed by column number in headerData. The first entry is the row-number column, which has no
// title.
const char* const kEntetes[] = {"",         "Numero",      "Type",   "Dist Part.", "Distance",
                                "Altitude", "Ecart/Angle", "Code 2", "Code 3",     "Commentaires"};

/// A colour given as a Windows colour value (0x00BBGGRR).
QColor Couleur(unsigned bgr) {
    // Red is the low byte, green the next and blue the third; the top byte is ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

/// The brush of a line of that type; invalid for the default.
QColor Fond(int type) {
    // Background per line type. An invalid colour means data returns no brush, so the view's
    // default is used.
    switch (type) {
        case tpPC:
            return Couleur(0xF7FFC6);
        case tpAngle:
            return QColor(Qt::yellow);
        case tpPylone:
            return Couleur(0xA6F2FD);
        case tpBandePlani:
            return Couleur(0xC6EBFF);
        case tpAccrBas:
            return Couleur(0xC7FFD1);
        case tpAccrPylone:
        case tpSommetPyl:
            return Couleur(0x95FDA7);
        default:
            return {};
    }
}

/// Value of a number cell: an empty cell is 0; NaN when the text is not a number.
double Nombre(const QString& text) {
    // The NaN default turns any unreadable text into NaN, which EstNombre and the checks in
    // Verifie test.
    return TextToFloat(TrimBlanks(text), std::nan(""));
}

bool EstNombre(const QString& text) {
    return !std::isnan(Nombre(text));
}

bool ColonneNombre(int column) {
    // The columns from DistPart to EcartAngle, taken in the enumeration's order, hold numbers:
    // they are right-aligned, and their text is converted and checked on edit.
    return column >= TableProfil::colDistPart && column <= TableProfil::colEcartAngle;
}

/// The type label for a typed text: a label of the list, or the label of a code.
QString LibelleSaisi(const QString& text) {
    // Accepts an exact label from the list, or a text whose first space-separated field is a known
    // code; either way the full label is returned. Empty means refused.
    const QString t = TrimBlanks(text);
    if (LibellesTypes().contains(t)) return t;
    bool ok = false;
    const int code = GetField(t, 1, u' ').toInt(&ok);
    // LibelleType(-1) serves as the label of an unknown code, so a code that yields that same
    // label is refused.
    return ok && LibelleType(code) != LibelleType(-1) ? LibelleType(code) : QString();
}

}  // namespace

TableProfil::TableProfil(QObject* parent) : QAbstractTableModel(parent) {}

int TableProfil::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lignes.size());
}

int TableProfil::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColonnes;
}

QString TableProfil::Texte(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= kColonnes) return {};
    // The row-number column is computed, 1-based; any text stored at that index is never shown.
    return column == colLigne ? QString::number(row + 1) : m_lignes[row][column];
}

int TableProfil::TypeLigne(int row) const {
    bool ok = false;
    // The type is the first space-separated field of the Type cell read as an integer; -1 when it
    // is not one. This also covers rows whose Type is empty.
    const int type = GetField(Texte(row, colType), 1, u' ').toInt(&ok);
    return ok ? type : -1;
}

QVariant TableProfil::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row(), column = index.column();
    const int type = TypeLigne(row);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Texte(row, column);
        case Qt::BackgroundRole:
            // An error mark from Verifie overrides the type's background, cell by cell.
            if (m_marques.contains({row, column})) return QColor(Qt::red);
            return Fond(type).isValid() ? QVariant(Fond(type)) : QVariant();
        case Qt::ForegroundRole:
            // Plane lines hide what does not apply to them; plan-band lines their altitude.
            if ((type == tpPC && column >= colEcartAngle) ||
                (type == tpBandePlani && column == colAltitude))
                return Fond(type);
            // Pylon lines get dark green text in every column not already hidden above.
            if (type == tpPylone) return QColor(Qt::darkGreen);
            return {};
        case Qt::TextAlignmentRole:
            return ColonneNombre(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::ToolTipRole:
            // A tooltip is given only for a non-empty code cell and only when a label callback is
            // set.
            if ((column == colCode2 || column == colCode3) && m_libelleCode &&
                !Texte(row, column).isEmpty())
                return m_libelleCode(Texte(row, column));
            return {};
        case Qt::StatusTipRole:
            return Aide(index);
        default:
            return {};
    }
}

QVariant TableProfil::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Vertical headers number the rows from 1, the same as the row-number column.
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < kColonnes ? QString::fromUtf8(kEntetes[section]) : QString();
}

Qt::ItemFlags TableProfil::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const int column = index.column(), type = TypeLigne(index.row());
    // The row-number column is never editable. In partial mode only DistPart is editable and
    // outside it only Distance. Plan-band lines lock their altitude, and plane lines lock every
    // column after Altitude.
    const bool editable = column != colLigne && !(column == colDistPart && !m_partielle) &&
                          !(column == colDistance && m_partielle) &&
                          !(column == colAltitude && type == tpBandePlani) &&
                          !(type == tpPC && column > colAltitude);
    return editable ? f | Qt::ItemIsEditable : f;
}

bool TableProfil::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = index.row(), column = index.column();
    QString text = value.toString();
    // The typed text is converted first, so a number with a comma passes the check that follows.
    if (ColonneNombre(column)) text = TypedNumberText(text);  // "318,70" as typed in French
    if (ColonneNombre(column) && !EstNombre(text)) return false;
    // The assignment inside the condition stores the full label in place of what was typed, and
    // refuses text that names no type.
    if (column == colType && (text = LibelleSaisi(text)).isEmpty()) return false;
    m_lignes[row][column] = text;
    // Editing a cell clears that cell's error mark only.
    m_marques.remove({row, column});
    m_modifiee = true;
    // A distance edit can move rows, so the partial or cumulative distances are redone and the
    // rows sorted again under a model reset.
    if (column == colDistance || column == colDistPart) {
        beginResetModel();
        if (column == colDistPart)
            DistancesDesPartielles();
        else
            Partielles();
        Trie();
        endResetModel();
    } else {
        // Any other edit changes at most its own row, whose background and flags may depend on the
        // new type.
        emit dataChanged(this->index(row, 0), this->index(row, kColonnes - 1));
    }
    return true;
}

void TableProfil::MetSaisiePartielle(bool partial) {
    m_partielle = partial;
    // Only the editability of DistPart and Distance changes with the mode, so only those columns
    // are refreshed.
    if (rowCount() > 0) emit dataChanged(index(0, colDistPart), index(rowCount() - 1, colDistance));
}

void TableProfil::Remplit(const cProf& prof) {
    beginResetModel();
    m_lignes.clear();
    m_marques.clear();
    // The DistPart column is left empty here and filled by Partielles below.
    for (int i = 0; i < prof.Count(); ++i) {
        const cLProf& r = prof.Ligne(i);
        Ligne l;
        l[colNumero] = r.Nom;
        l[colType] = LibelleType(r.Type);
        l[colDistance] = FormatNumber(3, false, r.Distance);
        l[colAltitude] = FormatNumber(3, false, r.Altitude);
        l[colEcartAngle] = FormatNumber(4, false, r.EcartAngle);
        l[colCode2] = r.Code2;
        l[colCode3] = r.Code3;
        l[colCommentaire] = r.Commentaire;
        m_lignes.push_back(l);
    }
    Partielles();
    endResetModel();
    // Filling from the profile counts as unmodified, so TableModifiee is false until the next
    // edit.
    m_modifiee = false;
}

void TableProfil::Lit(cProf& prof) const {
    // The profile is emptied first; rows whose type is not a number are not written to it.
    prof.Vide();
    // Empty or unreadable numbers are written as 0.
    const auto reel = [](const QString& text) { return TextToFloat(TrimBlanks(text), 0); };
    for (int row = 0; row < rowCount(); ++row) {
        if (TypeLigne(row) == -1) continue;
        const Ligne& l = m_lignes[row];
        auto r = std::make_unique<cLProf>();
        r->Nom = l[colNumero];
        r->Type = TypeLigne(row);
        r->Distance = reel(l[colDistance]);
        r->Altitude = reel(l[colAltitude]);
        r->EcartAngle = reel(l[colEcartAngle]);
        r->Code2 = l[colCode2];
        r->Code3 = l[colCode3];
        r->Commentaire = l[colCommentaire];
        prof.Ajoute(std::move(r));
    }
}

// Each typed row's partial distance is its distance minus that of the previous typed row.
// Distances 0, 120.5 and 300 give an empty first cell, then 120.5 and 179.5. Rows of unknown type
// are skipped and keep their cell.
void TableProfil::Partielles() {
    const Ligne* previous = nullptr;
    for (int row = 0; row < rowCount(); ++row) {
        if (TypeLigne(row) == -1) continue;
        Ligne& l = m_lignes[row];
        l[colDistPart] =
            previous
                ? FormatNumber(3, false, Nombre(l[colDistance]) - Nombre((*previous)[colDistance]))
                : QString();
        previous = &l;
    }
}

void TableProfil::DistancesDesPartielles() {
    const Ligne* previous = nullptr;
    for (int row = 0; row < rowCount(); ++row) {
        if (TypeLigne(row) == -1) continue;
        // The first line has no partial distance: it keeps its own distance.
        Ligne& l = m_lignes[row];
        // Each distance is built from the previous row's distance, already updated in this loop,
        // so a change propagates down the table. First row at 10 with partials 20 and 5 gives 30
        // and 35; an empty partial adds 0.
        if (previous)
            l[colDistance] = FormatNumber(
                3, false,
                Nombre((*previous)[colDistance]) + TextToFloat(TrimBlanks(l[colDistPart]), 0));
        previous = &l;
    }
}

// Rows are sorted by distance, then by type number. The sort is stable, so rows equal on both keep
// their order; rows of unknown type (-1) come first at their distance.
void TableProfil::Trie() {
    const auto type = [](const Ligne& l) {
        bool ok = false;
        const int t = GetField(l[colType], 1, u' ').toInt(&ok);
        return ok ? t : -1;
    };
    std::stable_sort(m_lignes.begin(), m_lignes.end(), [&](const Ligne& a, const Ligne& b) {
        const double da = TextToFloat(a[colDistance], 0), db = TextToFloat(b[colDistance], 0);
        return da != db ? da < db : type(a) < type(b);
    });
    // Marks are stored by row and column position, so they no longer match once rows move.
    m_marques.clear();
    Partielles();
}

void TableProfil::Supprime(QList<int> rows) {
    // Rows are deleted in descending order, so each erase leaves the lower indices still to
    // process unchanged. Duplicates are removed so no row is erased twice.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    beginResetModel();
    for (const int row : rows)
        if (row >= 0 && row < rowCount()) m_lignes.erase(m_lignes.begin() + row);
    m_marques.clear();
    Partielles();
    endResetModel();
    m_modifiee = true;
}

void TableProfil::Marque(QString& report, const QString& text, int row, int column) {
    // The report gives the row number from 1, as shown in the table, and the cell is marked so it
    // is drawn in red.
    report += text + QStringLiteral(" à la ligne ") + QString::number(row + 1) + u'\n';
    m_marques.insert({row, column});
}

QString TableProfil::Verifie() {
    // A full reset because marks can appear or vanish anywhere in the table.
    beginResetModel();
    m_marques.clear();
    QString report;
    for (int row = 0; row < rowCount(); ++row) {
        const Ligne& l = m_lignes[row];
        const bool sansAltitude = !EstNombre(l[colAltitude]);
        const bool sansEcart = !EstNombre(l[colEcartAngle]);
        // NaN when the cell is not a number; the range checks below test sansEcart first, so NaN
        // never decides them.
        const double ecart = std::abs(Nombre(l[colEcartAngle]));
        const bool sansNumero = TrimBlanks(l[colNumero]).isEmpty();
        const auto altitude = [&](const char* text) {
            if (sansAltitude) Marque(report, QString::fromUtf8(text), row, colAltitude);
        };
        switch (const int type = TypeLigne(row)) {
            case tpPC:
                altitude("Altitude PC");
                break;
            case tpAxe:
                altitude("Altitude Point ligne");
                // A line point more than 10 m from the axis, on either side, is reported.
                if (!sansEcart && ecart > 10)
                    Marque(report, QStringLiteral("Ecart supérieur à 10m, point"), row,
                           colEcartAngle);
                break;
            case tpAngle: {
                altitude("Altitude Angle");
                const double angle = Nombre(l[colEcartAngle]);
                if (sansEcart)
                    Marque(report, QStringLiteral("Valeur Angle erronée, Angle"), row,
                           colEcartAngle);
                else if (angle < 0 || angle > 400)
                    Marque(report, QStringLiteral("L'angle doit être entre 0 et 400 gr"), row,
                           colEcartAngle);
                if (sansNumero)
                    Marque(report, QStringLiteral("Numero du point, Angle"), row, colNumero);
                break;
            }
            case tpPylone:
                if (sansNumero)
                    Marque(report, QStringLiteral("Numero du point, Pylone"), row, colNumero);
                altitude("Altitude pylone");
                break;
            case tpAuDessus:
            case tpAccrBas:
            case tpSommetPyl:
                altitude("Altitude du point");
                if (sansEcart) Marque(report, QStringLiteral("Ecart"), row, colEcartAngle);
                break;
            case tpBandePlani:
                if (!sansEcart && ecart > 100)
                    Marque(report, QStringLiteral("Ecart"), row, colEcartAngle);
                break;
            // A row of unknown type is reported only when it has a point number, so blank rows
            // pass.
            case -1:
                if (!sansNumero) Marque(report, QStringLiteral("TypeInconnu"), row, colType);
                break;
            default:
                // The range relies on the type enumeration's order from tpBordRoute to tpLimite.
                if (type == tpContreProfil || type == tpAccrPylone ||
                    (type >= tpBordRoute && type <= tpLimite))
                    altitude("Altitude du point");
        }
    }
    endResetModel();
    return report;
}

int TableProfil::Cherche(Critere critere, const QString& value, int from) const {
    const int column = critere == parNumero  ? colNumero
                       : critere == parCode1 ? colType
                       : critere == parCode2 ? colCode2
                                             : colCode3;
    // The search starts after from, so from = -1 starts at the first row and repeated calls step
    // through the matches.
    for (int row = std::max(from + 1, 0); row < rowCount(); ++row) {
        const QString& cell = m_lignes[row][column];
        // Point numbers must match exactly; codes and type labels match by prefix. parCode1
        // searches the Type column.
        if (critere == parNumero ? cell == value : cell.startsWith(value)) return row;
    }
    return -1;
}

QString TableProfil::Aide(const QModelIndex& index) const {
    const int type = TypeLigne(index.row());
    switch (index.column()) {
        case colNumero:
            return QStringLiteral("No du point");
        case colType:
            return QStringLiteral("Choisissez dans la liste le type de point");
        case colDistPart:
        case colDistance:
            return QStringLiteral("Distance cumulée du point");
        case colAltitude:
            // The help text for Altitude and Ecart/Angle depends on the row's type, matching what
            // the editing rules allow for that type.
            return type == tpPC ? QStringLiteral("Altitude du plan de comparaison")
                                : QStringLiteral("Altitude du point");
        case colEcartAngle:
            return type == tpPC      ? QStringLiteral("Sans Objet")
                   : type == tpAngle ? QStringLiteral("Angle de gauche de la ligne")
                                     : QStringLiteral("Ecart à l'axe, - à gauche + à droite");
        case colCode2:
            return QStringLiteral("Choisissez le Code 1 pour ce point");
        case colCode3:
            return QStringLiteral("Choisissez le Code 2 pour ce point");
        case colCommentaire:
            return QStringLiteral("Commentaires à afficher");
        default:
            return {};
    }
}
