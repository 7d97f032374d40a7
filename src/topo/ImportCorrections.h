// Corrections of the import table before integration: the control-point tables of the
// altitude shift ("Décalage Z") and of the translation ("Translation XY") with their means
// and validated values, and the change of coordinate system ("Sys. Coord.").
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>

class ImportTable;
namespace GeoConversion {
class CConversion;
}

/// A grid of control points: numbers with three decimals, editable columns first, always
/// ending with one empty row.
class ControlPointTable : public QAbstractTableModel {
    Q_OBJECT
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// An edited cell; a number typed in "Numéro" fetches that point from the import table.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// "RAZ": one empty row.
    void Reset();
    /// A double click on import row (from 1): that point as a control point, then the
    /// table recomputed; nothing while the import table's titles are not usable.
    void AddFromImport(int row);
    /// The text of cell (row, column), both from 0.
    QString Cell(int row, int column) const { return m_rows.value(row).value(column); }
    /// The label under the table ("Moyenne :0.200"...).
    const QStringList& MeanLabels() const { return m_labels; }

protected:
    ControlPointTable(ImportTable& table, QStringList titles, int editable, QObject* parent);
    /// Fills the last row with the control point of import row (from 1) and appends an
    /// empty row; false when the import table lacks what the page needs.
    virtual bool takeRow(int row) = 0;
    virtual void recompute() = 0;
    /// Fills the last row with cells and appends an empty row.
    void appendControl(const QStringList& cells);
    void setCell(int row, int column, const QString& text) { m_rows[row][column] = text; }
    std::optional<double> number(int row, int column) const;
    static QString three(double v);

    ImportTable& m_table;
    QStringList m_labels;
    QList<QStringList> m_rows;

private:
    QStringList m_titles;
    int m_editable;
};

/// "Décalage Z": "Numéro", "Z source", "Z dest", "Ecart", "Ecart/Moy", "Ecart/Validé".
class ZShiftTable : public ControlPointTable {
    Q_OBJECT
public:
    explicit ZShiftTable(ImportTable& table, QObject* parent = nullptr);
    /// The mean of "Ecart" over the rows with a "Z source"; none without such row.
    std::optional<double> Mean() const;
    /// "==>": the mean with three decimals into the validated value.
    void TakeMean();
    void SetValidated(const QString& text);
    const QString& Validated() const { return m_validated; }
    /// "OK": adds the validated value to every altitude of the import table (an empty Z
    /// cell stays empty); false after "Il n'y a pas de colonne Z\nCorrigez".
    bool Apply();

protected:
    bool takeRow(int row) override;
    void recompute() override;

private:
    QString m_validated;
};

/// "Translation XY": "Numéro", "X origine", "Y origine", "X Dest", "Y Dest", "Ecart X",
/// "Ecart Y", "Moy X", "Moy Y".
class TranslationTable : public ControlPointTable {
    Q_OBJECT
public:
    explicit TranslationTable(ImportTable& table, QObject* parent = nullptr);
    /// The means of "Ecart X" over the rows with an "X Dest", of "Ecart Y" over those with
    /// a "Y Dest"; none when no row counts.
    std::optional<double> MeanX() const;
    std::optional<double> MeanY() const;
    /// The two "==>" buttons.
    void TakeMeanX();
    void TakeMeanY();
    void SetValidated(const QString& dx, const QString& dy);
    const QString& ValidatedX() const { return m_dx; }
    const QString& ValidatedY() const { return m_dy; }
    /// "OK": adds the validated values to X and Y of every row of the import table that has
    /// coordinates; false, silently, without X or Y column.
    bool Apply();

protected:
    bool takeRow(int row) override;
    void recompute() override;

private:
    std::optional<double> mean(int column, int destination) const;
    QString m_dx, m_dy;
};

/// "Sys. Coord." "OK": every row of the import table that has coordinates converted from
/// the source entry to the destination entry (texts of ListSystems). All or nothing: when
/// a row cannot be converted the table is left as it was and the user is told which row.
/// X and Y are written to a tenth of a millimetre, degrees of "WGS84" in the general form
/// (15 significant digits). True when converted.
bool ConvertImportTable(ImportTable& table, GeoConversion::CConversion& conversion,
                        const QString& source, const QString& destination);
