// The description of the prototype entries ("Proto OLV.Txt"): the table and the tree of the
// prototype window, as models.
#pragma once

#include <QAbstractTableModel>
#include <QStandardItemModel>
#include <QStringList>
#include <vector>

/// The kinds of entry, as the description file and the "Type" column name them.
const QStringList& GenresEntree();

/// The table of the prototype window: one row per entry number 0 to 299.
class ProtoTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne { colNo, colLibelle, colComment, colType, colValeur, kColonnes };
    static constexpr int kLignes = 300;

    explicit ProtoTableModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Empties every row.
    void Vide();
    /// The kind number of row n (the text of "Type" before its first blank), 0 when none.
    int Genre(int n) const;

private:
    std::vector<QStringList> m_lignes;
};

/// Description file, table and tree of the prototype window.
class ProtoDescription {
public:
    ProtoTableModel& Table() { return m_table; }
    QStandardItemModel& Arbre() { return m_arbre; }

    /// Reads the description file (empty path: "Proto OLV.Txt" of the general folder) into
    /// the table and the tree. False, after telling the user, when the file is missing.
    bool LitDescription(const QString& path = {});

private:
    void AjouteLigne(const QString& line, QStandardItem*& heading);

    ProtoTableModel m_table;
    QStandardItemModel m_arbre;
};

/// The number a tree node of an entry carries (Qt::UserRole).
inline constexpr int kRoleNumeroEntree = Qt::UserRole;
