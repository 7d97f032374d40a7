// What the code window ("Gestion des Codes") does, without its widgets: the choice of a
// table or a code file, the grid, row deletion, OK, "Export", and the code lists that the
// point window fills from the standard files.
#pragma once

#include "CodeGrid.h"

#include <QObject>
#include <QString>
#include <QStringList>

class cTopo;

/// The items of a code drop-down and the one selected (an index into items).
struct CodeChoiceList {
    QStringList items;
    int selected = 0;
};

class CodeWindowModel : public QObject {
    Q_OBJECT
public:
    explicit CodeWindowModel(QObject* parent = nullptr);

    /// The items of "Type de Code".
    static QStringList TypeChoices();
    /// File types of the file name field's browse button and of "Export".
    static const QString kBrowseFilter;
    static const QString kExportFilter;

    CodeGrid& Grid() { return m_grid; }
    /// 0 until a table is chosen, then 1 to 3.
    int Type() const { return m_type; }
    /// Grid, "Export" and OK are usable once a table is chosen.
    bool Enabled() const { return m_type != 0; }
    /// The code file being edited, shown in the file name field; empty at first.
    const QString& FileName() const { return m_fileName; }
    /// The store whose tables OK reloads: the current document's, null without document.
    void SetStore(cTopo* store) { m_store = store; }

    /// "Type de Code": edits the standard file of table 1, 2 or 3.
    void ChooseType(int table);
    /// The file name field: an existing code file is loaded and becomes the file edited;
    /// any other name changes nothing.
    void ChooseFile(const QString& path);
    /// The browse button: asks for a code file, then ChooseFile.
    void BrowseFile();
    /// Deletes a row of the grid once the user confirms: true when deleted.
    bool DeleteRow(int row);
    /// Saves the grid to the file edited (exporting first when there is none), then reloads
    /// the store's three tables: true when the window may close.
    bool Ok();
    /// Writes the grid to a file of the user's choice and type; the file edited stays.
    bool Export();

    /// One item per code of the standard file of table (header row included): number,
    /// " - ", comment. list is emptied first.
    static void FillCodeList(int table, QStringList& list);
    /// An empty item, then the items of FillCodeList; the selected item is the last whose
    /// code or number equals the first two characters of current (else the empty one).
    static CodeChoiceList CodeChoices(int table, const QString& current);

signals:
    /// Type, file name or enabled state changed.
    void stateChanged();

private:
    bool loadIntoGrid(const QString& path);

    CodeGrid m_grid;
    int m_type = 0;
    QString m_fileName;
    cTopo* m_store = nullptr;
};
