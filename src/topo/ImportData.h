// What a reader of survey files hands to the import table: titles, rows of cells with the
// file line each came from, and notes on the lines it skipped or refused.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

/// The fate of a line of a survey file that did not simply become a row.
struct ImportNote {
    enum class Kind {
        Skipped,  ///< holds no point (empty line, station set-up, not a point word)
        Refused,  ///< should hold a point but cannot be read: the import stops
        Remark,   ///< read, with something left out
        Layout,   ///< part of the file's layout: an empty line, the titles, a skipped header
    };
    int line = 0;  ///< from 1
    Kind kind = Kind::Skipped;
    QString text;  ///< French
};

/// A table as read from a file. A row keeps its cells in one text, joined by
/// kCellSeparator, so that a million rows cost one string each.
struct ImportData {
    static constexpr QChar kCellSeparator = QChar(0x1F);

    QStringList titles;  ///< empty when the file had none
    QList<QString> rows;
    QList<int> lines;           ///< the file line of each row, from 1
    bool decimalComma = false;  ///< number cells may carry a comma as decimal separator
    QList<ImportNote> notes;
    int refused = 0;
    int skipped = 0;  ///< Skipped and Layout lines

    /// Appends a row; a separator character inside a cell becomes a blank.
    void AddRow(const QStringList& cells, int line);
    void Note(int line, ImportNote::Kind kind, const QString& text);
    /// Leaves out, each with a Skipped note, the rows for which why gives a reason.
    void DropRows(const std::function<QString(const QString& row)>& why);
    /// Leaves out the rows with a non-empty cell past column count (the named columns).
    void DropRowsWiderThan(int count);
    /// The widest row, or the titles when wider.
    int ColumnCount() const;
    /// "ligne N : text" of the first refused line, empty when none was refused.
    QString FirstRefusal() const;
};

/// Cell column (from 1) of a joined row; empty past its last cell.
QStringView RowCell(const QString& row, int column);
/// Number of cells of a joined row.
int RowCellCount(const QString& row);

/// A clean number of a cell: "." as decimal point or, when decimalComma is set, "," instead;
/// none for anything else (an empty cell included).
std::optional<double> ImportNumber(QStringView text, bool decimalComma);

/// A cell's text for a message, between « »: cut to 60 characters with "…", control
/// characters shown as "\xNN".
QString QuotedCell(QStringView text);
