// The axis table of the profile computation: one vertex of the line's axis per row (point
// number, cumulative distance, angle, X, Y) and an empty row kept at the end for entry.
#pragma once

#include "AxeDessin.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

class cProf;
class gNodes;

/// One row of the axis table; an empty cell is none.
struct SommetAxe {
    QString No;                             ///< number of the surveyed point at the vertex
    std::optional<double> Distance, Angle;  ///< m along the axis; grads, 200 straight on
    std::optional<double> X, Y;
    bool AngleCalcule = false;  ///< the angle was computed as an inner vertex's, not typed

    gXY Position() const { return {X.value_or(0), Y.value_or(0)}; }
};

class TableCalcul : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne { colNo, colDistance, colAngle, colX, colY };

    /// A table for the profile prof over the surveyed points; drawing, when given, keeps the
    /// axis polyline in step with the table.
    TableCalcul(cProf& prof, const gNodes& points, AxeDessin* drawing = nullptr,
                QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    /// Numbers shown with 3 decimals (angles 4); the edit role gives them in full.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    /// Distance is editable in the first two rows only.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// A number in "No" takes that point's X and Y, or is refused with "Point inconnu"; the
    /// other columns take a number or nothing. Every accepted edit runs MajAxe.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// Brings the table up to date: rows without X removed, an empty entry row appended,
    /// numbers of the points lying exactly at the vertices, distances, angles; then the axis
    /// polyline is rebuilt from the vertices.
    void MajAxe();
    /// Takes polyline as the profile's axis and fills the table with its vertices.
    void AxeDepuisPolyligne(EngineHandle polyline);
    /// "Effacer la définition": one row left, with Distance 0 and Angle 200.
    void EffaceDefinition();

    /// Every row, the entry row included.
    const std::vector<SommetAxe>& Lignes() const { return m_lignes; }
    /// The rows that hold a vertex (an X), in order.
    std::vector<SommetAxe> Sommets() const;
    /// The row where the next vertex is typed: the last one.
    int LigneSaisie() const { return int(m_lignes.size()) - 1; }

private:
    /// Distances from the first vertex on, then the inner angles.
    static void Mesure(std::vector<SommetAxe>& vertices);
    bool EditeNumero(SommetAxe& row, const QString& text);
    void Reconstruit();

    cProf& m_prof;
    const gNodes& m_points;
    AxeDessin* m_dessin;
    std::vector<SommetAxe> m_lignes;
};
