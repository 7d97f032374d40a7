// Reading the prototype description file into the table and the tree of the prototype window.
#include "CprotoDescription.h"

#include "app/AppContext.h"
#include "app/TextFile.h"
#include "app/Tools.h"

#include <QFileInfo>

// Each kind starts with its number, which Genre reads back from a type cell.
const QStringList& GenresEntree() {
    static const QStringList kinds = {QStringLiteral("1 Valeur"), QStringLiteral("2 Numérique"),
                                      QStringLiteral("3 Bloc"), QStringLiteral("4 Ligne"),
                                      QStringLiteral("5 Texte")};
    return kinds;
}

// The table has a fixed size: kLignes rows of kColonnes empty strings, so rows always exist for
// Genre and setData.
ProtoTableModel::ProtoTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_lignes(kLignes, QStringList(kColonnes)) {}

// Flat table: no child rows under any index.
int ProtoTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kLignes;
}

int ProtoTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColonnes;
}

QVariant ProtoTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return m_lignes[size_t(index.row())][index.column()];
}

// titles.value gives an empty string for a section beyond the five titles.
QVariant ProtoTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList titles = {QStringLiteral("No"), QStringLiteral("Libellé"),
                                       QStringLiteral("Comment"), QStringLiteral("Type"),
                                       QStringLiteral("Valeur")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return titles.value(section);
}

// Only EditRole writes. The change is signalled for that single cell.
bool ProtoTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    m_lignes[size_t(index.row())][index.column()] = value.toString();
    emit dataChanged(index, index);
    return true;
}

// The No column is read-only, since AjouteLigne sets it from the line's number.
Qt::ItemFlags ProtoTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return index.column() == colNo ? base : base | Qt::ItemIsEditable;
}

// Empties every cell but keeps all kLignes rows.
void ProtoTableModel::Vide() {
    beginResetModel();
    for (QStringList& row : m_lignes) row = QStringList(kColonnes);
    endResetModel();
}

// Takes the type cell's text before the first space as a number: "3 Bloc" gives 3. An empty cell
// or an out-of-range n gives 0.
int ProtoTableModel::Genre(int n) const {
    if (n < 0 || n >= kLignes) return 0;
    return GetField(m_lignes[size_t(n)][colType], 1, u' ').toInt();
}

// The table and tree are cleared only once the file has been read, so a missing file leaves them
// as they were. heading carries the current tree heading from line to line.
bool ProtoDescription::LitDescription(const QString& path) {
    const QString file = path.isEmpty() ? GeneralFolder() + QStringLiteral("/Proto OLV.Txt") : path;
    QStringList lines;
    if (!QFileInfo::exists(file) || !ReadTextLines(file, lines)) {
        ShowInformation(QStringLiteral("Fichier Proto '") + file +
                        QStringLiteral("' inconnu ABANDON"));
        return false;
    }
    m_table.Vide();
    m_arbre.clear();
    QStandardItem* heading = nullptr;
    for (const QString& raw : lines) AjouteLigne(TrimBlanks(raw), heading);
    return true;
}

// Lines read "n|label|type", for example "12|Hauteur|1 Valeur". That line fills row 12 and adds a
// tree node holding 12 under the current heading.
void ProtoDescription::AjouteLigne(const QString& line, QStandardItem*& heading) {
    if (line.isEmpty() || line.startsWith(u'*')) return;
    // An "xx" line opens a new heading titled by its text from the second space-separated field
    // on.
    if (line.startsWith(QStringLiteral("xx"))) {
        heading = new QStandardItem(GetFieldsFrom(line, 2, u' '));
        m_arbre.appendRow(heading);
        return;
    }
    // A first field that is not a number fills row 0.
    const int n = TrimBlanks(GetField(line, 1, u'|')).toInt();  // not a number: 0
    if (n >= ProtoTableModel::kLignes) {
        ShowInformation(QStringLiteral("Valeur ") + line + QStringLiteral(" erronnée, corrigez"));
        return;
    }
    const QString label = GetField(line, 2, u'|');
    auto* node = new QStandardItem(label);
    node->setData(n, kRoleNumeroEntree);
    // Entries before any heading go at the tree's root.
    if (heading)
        heading->appendRow(node);
    else
        m_arbre.appendRow(node);
    // Cells go through setData, so each write signals its change to attached views.
    const auto cell = [&](int column, const QString& text) {
        m_table.setData(m_table.index(n, column), text, Qt::EditRole);
    };
    cell(ProtoTableModel::colNo, QString::number(n));
    cell(ProtoTableModel::colLibelle, label);
    cell(ProtoTableModel::colType, GetField(line, 3, u'|'));
}
