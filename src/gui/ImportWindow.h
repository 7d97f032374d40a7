// The import window: a survey file read into the import table, its columns given their
// natures, numbered, checked, exported, and the points handed to a store.
#pragma once

#include "topo/ImportSettings.h"
#include "topo/ImportTable.h"
#include "topo/TextImport.h"

#include <QDialog>

#include <optional>

class ImportCorrectionPages;
class QCheckBox;
class QLineEdit;
class QStatusBar;
class QTableView;
class cTopo;

class ImportWindow : public QDialog {
    Q_OBJECT
public:
    /// A window bound to store, with the settings of "Import.ini" and the store's display
    /// settings read again.
    explicit ImportWindow(cTopo& store, QWidget* parent = nullptr);

    ImportTable& Table() { return m_table; }
    QTableView* View() const { return m_view; }
    ImportCorrectionPages* Corrections() const { return m_corrections; }
    QStatusBar* Status() const { return m_status; }
    /// True once "OK" has handed the points to the store.
    bool Integrated() const { return m_integrated; }

    // ---- the buttons ----
    /// "Importer": a file chosen and read into the table, its field codes recoded by the
    /// section "[CODES]" of "Import.ini".
    void Import();
    /// "Numéroter" with the numbering of "1er No ".
    void Number();
    /// The "..." button of "1er No ".
    void AskFirstNumber();
    void DeleteSelection();
    /// "Codes terrain": a table of field codes chosen, the Code1 column recoded by it.
    void AskFieldCodes();
    /// "OK": settings written, the points built, the mode asked, the points integrated and
    /// saved, the window closed.
    void Integrate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildButtons();
    /// The column menu of a column (counted from 0 as the view counts).
    void ShowColumnMenu(int section);
    void ShowNumbering();
    /// Recodes the Code1 column by the field codes of path (see FieldCodes::Read).
    void RecodeFrom(const QString& path, bool wholeFile);

    cTopo& m_store;
    ImportTable m_table;
    ImportSettings m_settings;
    Numbering m_numbering;
    QTableView* m_view;
    ImportCorrectionPages* m_corrections;
    QStatusBar* m_status;
    QLineEdit* m_firstNumber = nullptr;
    QCheckBox* m_sansZ = nullptr;
    QCheckBox* m_sansNo = nullptr;
    bool m_importOnShow = true;
    bool m_integrated = false;
};

/// The grid import dialog "Paramètres": how the lines of a text file are cut; none when
/// cancelled.
std::optional<TextCutting> AskTextCutting(QWidget* parent);
