// The point window of a store: the table of its points, editable, with the import, the
// extent, the search by number, emptying and saving the store.
#pragma once

#include "topo/PointExtent.h"
#include "topo/PointPrintList.h"
#include "topo/PointTableModel.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLineEdit;
class QTableWidget;
class QTabWidget;
class QStatusBar;
class QTableView;
class cTopo;

class PointWindow : public QWidget {
    Q_OBJECT
public:
    /// redraw repaints the store's drawing after a change of its points; import opens the
    /// import window of the store.
    PointWindow(cTopo& store, std::function<void()> redraw, std::function<void()> import,
                QWidget* parent = nullptr);

    /// Binds the window to its store, refills the table and shows the window.
    void ShowPoints();
    PointTableModel& Model() { return m_model; }
    QTableView* Table() const { return m_table; }
    QLineEdit* FindField() const { return m_find; }
    QStatusBar* Status() const { return m_status; }
    QTabWidget* Pages() const { return m_pages; }
    QTableWidget* PrintView() const { return m_printView; }
    const PointExtent& Extent() const { return m_extent; }

    // ---- the buttons ----
    void Import();
    void ClearAll();
    void FindNumber(const QString& number);
    void ShowLimits();
    /// The extent rectangle drawn or updated: false when there is no point.
    bool DrawExtent() { return m_extent.Draw(m_store); }
    void Save();
    /// The print list of the table as it stands.
    PointPrintList PrintList() const;
    /// "Visu": the print list shown.
    void ShowPrintView();
    void Print();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* ButtonBar();
    /// The page "Points" with the table and the page "Visu" with the print list.
    void BuildPages();
    void RowLeft(const QModelIndex& current, const QModelIndex& previous);
    void AskRemoveRow(int row);

    cTopo& m_store;
    std::function<void()> m_redraw;
    std::function<void()> m_import;
    PointTableModel m_model;
    PointExtent m_extent;
    QTabWidget* m_pages;
    QTableView* m_table;
    QTableWidget* m_printView;
    QLineEdit* m_find;
    QStatusBar* m_status;
    bool m_placed = false;
};
