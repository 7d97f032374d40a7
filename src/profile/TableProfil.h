// The table of the profile window: one profile row per line, held as the texts the user
// edits, with the partial distances, the editing rules, the verification and the search.
#pragma once

#include <QAbstractTableModel>
#include <QSet>
#include <array>
#include <functional>
#include <vector>

class cProf;

class TableProfil : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne {
        colLigne,
        colNumero,
        colType,
        colDistPart,
        colDistance,
        colAltitude,
        colEcartAngle,
        colCode2,
        colCode3,
        colCommentaire,
        kColonnes
    };
    /// What "=>" looks for: the number, or the beginning of the type cell or of a code.
    enum Critere { parNumero, parCode1, parCode2, parCode3 };

    explicit TableProfil(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Numbers must read as numbers (an empty cell is 0); a type is one of the labels or
    /// its code. A distance or a partial distance edited rebuilds the other column and
    /// sorts the lines again.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// "Saisie Dit Partielles": partial distances editable, distances not.
    void MetSaisiePartielle(bool partial);
    bool SaisiePartielle() const { return m_partielle; }
    /// How a code is named in the tool tip of the code cells (the correspondence table).
    void MetLibelleCode(std::function<QString(const QString&)> label) {
        m_libelleCode = std::move(label);
    }

    /// RemplitTable: one line per row of prof, partial distances computed.
    void Remplit(const cProf& prof);
    /// LitTable: empties prof and adds a row for every line whose type is known.
    void Lit(cProf& prof) const;
    /// True when a line was edited, added or deleted since the last Remplit or
    /// MetNonModifiee.
    bool Modifiee() const { return m_modifiee; }
    void MetNonModifiee() { m_modifiee = false; }

    /// The type of a line: the integer before the first blank of its type cell, or -1.
    int TypeLigne(int row) const;
    /// Removes the lines rows (any order).
    void Supprime(QList<int> rows);
    /// "Vérif": the anomalies, each "text à la ligne n\n", their cells marked; empty when
    /// there is none.
    QString Verifie();
    /// The first line after from (from -1: the first line) that matches value; -1 if none.
    int Cherche(Critere critere, const QString& value, int from) const;
    /// The text of a cell.
    QString Texte(int row, int column) const;

    /// Status-bar hint of a cell.
    QString Aide(const QModelIndex& index) const;

private:
    using Ligne = std::array<QString, kColonnes>;
    void Partielles();
    void DistancesDesPartielles();
    void Trie();
    void Marque(QString& report, const QString& text, int row, int column);

    std::vector<Ligne> m_lignes;
    QSet<std::pair<int, int>> m_marques;
    std::function<QString(const QString&)> m_libelleCode;
    bool m_partielle = false;
    bool m_modifiee = false;
};
