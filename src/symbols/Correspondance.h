// The correspondence table: for each survey code its label, the symbols that stand for it on
// the planimetric band, the profile and the side profile, what is written beside them, the
// height to add and the sag-calculation data. The grid of the correspondence window.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class SymbolLibrary;

class CorrespondenceTable : public QAbstractTableModel {
    Q_OBJECT
public:
    /// Grid geometry: two header rows, a fixed column, 300 data rows and 16 data columns.
    static constexpr int kHeaderRows = 2;
    static constexpr int kDataRows = 300;
    static constexpr int kGridRows = kHeaderRows + kDataRows;
    static constexpr int kDataColumns = 16;
    static constexpr int kGridColumns = kDataColumns + 1;
    static constexpr int kFirstDataRow = kHeaderRows;
    static constexpr int kLastDataRow = kGridRows - 1;

    /// Grid columns (the fixed column is 0).
    enum Column {
        ColAlpha = 1,
        ColLibelle,
        ColPlani,
        ColPlaniNZ,
        ColProfil,
        ColProfilNZ,
        ColContreProfil,
        ColContreProfilNZ,
        ColDZ,
        ColSag,
        ColClasse,
        ColHaut,
        ColPonct,
        ColGP,
        ColJN,
        ColP,
    };
    /// Header row 0 of a column (the group title over it), for the window's two header rows.
    static constexpr int GroupHeaderRole = Qt::UserRole + 1;

    explicit CorrespondenceTable(QObject* parent = nullptr);

    /// The model shows the data rows (model row r is grid row r + 2) and the data columns
    /// (model column c is grid column c + 1).
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Horizontal: header row 1 (GroupHeaderRole: row 0), the column hint as tool tip;
    /// vertical: the fixed column.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// The editing rules: an Alpha that FindRowOfCode finds in another row is refused, so is a
    /// label equal (trimmed) to another row's; the other columns take what their editor offers.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// A cell of the grid, fixed cells included; empty outside the grid.
    QString Cell(int gridRow, int column) const;
    /// Writes a cell without the editing rules (files and generators).
    void SetCell(int gridRow, int column, const QString& text);
    /// The items of a column's editor: the symbol list of a symbol column, the fixed choices
    /// of the N/Z, J/N and P columns; empty for free columns.
    QStringList EditorChoices(int column) const;
    /// The symbol list of column ColPlani, ColProfil or ColContreProfil: an empty item, then
    /// one item per symbol (its number, a blank and its label).
    void SetSymbolList(int column, const QStringList& items);
    /// The three symbol lists of the library's number ranges.
    void SetSymbolLists(const SymbolLibrary& library);

    /// "ElvanCorrespondance.Txt" of the general folder.
    static QString FileName();
    /// Loads the file when it exists, then clears every symbol cell holding "0" with its N/Z
    /// cell. A missing file leaves the grid as it is; a file that cannot be read, lines that
    /// are not of the table and a table without any code are told, and answer false.
    bool LoadCorrespondence();
    /// Saves the grid, then the code files 2 and 3; false (told to the user) when a write
    /// failed, the files on disk being left as they were.
    bool SaveCorrespondence();
    /// Replaces "Standard.CD2" and "Standard.CD3" by the rows that have a planimetric symbol.
    bool WriteCodeFiles() const;

    /// The grid row whose Alpha equals the first two characters of the trimmed code (skipping
    /// skipRow); else, for an integer n, the row numbered n (grid row n + 1); else 0.
    int FindRowOfCode(QStringView code, int skipRow = 0) const;
    /// "AR - Arbre isolé" for a known code, " - " for a number outside the data rows, the code's
    /// first two characters and " - Non défini ***" otherwise.
    QString CodeLabel(QStringView code) const;
    /// The items of the profile window's code lists: always empty.
    QStringList CodeList() const { return {}; }
    /// Checks the rows that are not empty; returns the number of rows in error and, with
    /// show, tells their errors. Known symbols are rewritten with their full item text.
    int CheckTable(bool show);
    /// What CheckTable finds: the number of rows in error and their errors, row after row.
    struct CheckResult {
        int count = 0;
        QString text;
    };
    CheckResult CheckRows();

    /// "Vérifier".
    void Verifier() { CheckTable(true); }
    /// "Imprimer": warns about errors, then answers the grid rows to print (Alpha not empty).
    QList<int> Imprimer();
    /// "Fermer": saves when the user says so.
    void Fermer();

private:
    QString checkRow(int gridRow, const QList<QHash<QString, QString>>& known);
    void rebuildIndex();
    /// Whether a data row has an Alpha code.
    bool hasCodes() const;
    void setDefaults();
    bool acceptsValue(int column, int gridRow, const QString& text) const;

    QList<QStringList> m_cells;        ///< kGridRows rows of kGridColumns cells
    QHash<quint64, int> m_rowOfAlpha;  ///< first data row of each Alpha (AlphaKey)
    QStringList m_labels;              ///< CodeLabel of each data row
    QStringList m_symbolLists[3];      ///< plani, profil, contre profil
};
