// The import table: column titles over rows of texts, the natures that the titles give, and
// the operations of the import window on them (analysis of the titles, column menu, row
// deletion, numbering, "Min Max" and the list of points to integrate). Columns and rows
// count from 1 as the user sees them; the model's indexes are one less.
#pragma once

#include "ImportData.h"
#include "PointsFile.h"

#include <QAbstractTableModel>
#include <optional>

/// The numbering of "1er No ": prefix, first number and suffix.
struct Numbering {
    QString prefix;
    int first = 1;
    QString suffix;
};

/// The "..." button of "1er No ": the task dialog "Premier No" with "Préfixe ", "No" and
/// "Suffixe "; the numbering it gives ("No" read as an integer, 0 when it is not one), or
/// current when cancelled.
Numbering AskPremierNo(const Numbering& current);

class ImportTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Nature { NatureNo, NatureX, NatureY, NatureZ, NatureCode1, NatureCount };
    /// "No", "X", "Y", "Z", "Code1".
    static QString NatureTitle(Nature nature);

    /// Titles "No", "X", "Y", "Z" and one empty row.
    explicit ImportTable(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    /// Texts; the number column drawn green while "Sans No" is ticked, column 4 while
    /// "Sans Z" is, black otherwise.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Keeps the text (line breaks become blanks) and runs the analysis of the titles.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    /// A new title, then the analysis.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    int Columns() const { return int(m_titles.size()); }
    int Rows() const { return int(m_rows.size()); }
    QString Title(int column) const { return m_titles.value(column - 1); }
    QStringView Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    /// The file line that row came from, 0 for a row made in the table.
    int SourceLine(int row) const { return m_lines.value(row - 1); }

    /// Replaces the table by what a reader made of a file.
    void SetTable(ImportData data);
    /// "RAZ": one empty row, columns 1 to 5 titled "No", "X", "Y", "Z", "Code1".
    void Reset();
    /// "RAZ" as the button does it, after "On vide la tableau de Points ?": true when emptied.
    bool Raz();
    /// After a file is read: columns 1 to 5 titled "No", "X", "Y", "Z", "Code1".
    void TitleFirstColumns();
    /// Titles given by the user for columns 1 on (columns added as needed); the titles of
    /// the further columns emptied, so that the user's titles alone name the natures. No
    /// message: the analysis before the build tells of what is left wrong.
    void SetColumnTitles(const QStringList& titles);
    /// Whether number cells may carry a comma as decimal separator (files whose columns
    /// are not cut at commas).
    bool DecimalComma() const { return m_decimalComma; }

    /// Records the column of each nature, the last matching title winning; tells the user
    /// of a duplicated title and of a missing X or Y column. 0 when usable, else the
    /// index of a duplicated title, -1 without X, -2 without Y.
    int AnalyseColumns();
    /// The same without messages (the GSI export and the checks before a change).
    int FindColumns();
    /// The column of nature as last analysed, 0 when there is none.
    int ColumnOf(Nature nature) const { return m_columnOf[nature]; }

    /// Column menu: titles the column after the nature.
    void SetNature(int column, Nature nature);
    /// "Insérer une colonne": an empty column before column (before 1 when column is 0).
    void InsertColumn(int column);
    /// "Supprimer la colonne", refused for the X and Y columns, after a confirmation;
    /// then number, X, Y, Z and Code1 move to the first columns. True when removed.
    bool DeleteColumn(int column);
    /// "Supprimer la sélection", after a confirmation. True when removed.
    bool DeleteRows(QList<int> rows);
    /// "Numéroter": every number cell becomes prefix, n and suffix, n counting from first;
    /// a number column is inserted at 1 when there is none.
    void Numeroter(const QString& prefix, int first, const QString& suffix);

    bool SansZ() const { return m_sansZ; }
    bool SansNo() const { return m_sansNo; }
    void SetSansZ(bool on);
    void SetSansNo(bool on);

    /// The value of a number cell: empty gives 0; a clean number ("." as decimal point,
    /// or "," in tables read with decimal commas); none for anything else.
    std::optional<double> CellNumber(int row, int column) const;
    /// The altitude of a Z cell: a clean number, or kNoAltitude for an empty cell, a cell
    /// that is not a number and the "no altitude" values themselves.
    double CellAltitude(int row, int column) const;

    /// "ligne N" of the file line of row, "rangée N" for a row made in the table.
    QString RowName(int row) const;
    /// Why row cannot become a point (an X or Y cell empty or not a number, naming its file
    /// line), with the columns as last analysed; empty when it can.
    QString RowProblem(int row) const;
    /// Why the altitude of row is left out (a Z cell that is not a number); empty otherwise.
    QString AltitudeProblem(int row) const;
    /// The points of the table in row order, text "number|code 1", no altitude written as
    /// kNoAltitude. A row whose X or Y cell is empty or not a number gives no point: its
    /// problem goes to skipped. False (pending empty) without X or Y column.
    bool BuildImportList(PointList& pending, QStringList* skipped = nullptr);
    /// "Min Max": the count and the extents of the table's points.
    QString MinMax();

private:
    void setTitles(QStringList titles);
    void moveColumn(int from, int to);
    void reorderAfterDeletion();

    QStringList m_titles;
    QList<QString> m_rows;
    QList<int> m_lines;
    bool m_decimalComma = false;
    bool m_sansZ = false, m_sansNo = false;
    int m_columnOf[NatureCount] = {0, 0, 0, 0, 0};
    int m_duplicate = 0;  ///< the last column whose title duplicates a nature
};
