// The code window "Gestion des Codes": a code table chosen by its position or its file,
// edited in a grid, saved, exported.
#pragma once

#include "topo/CodeWindowModel.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class CodeWindow : public QDialog {
    Q_OBJECT
public:
    /// OK reloads the tables of store (none: nothing reloaded).
    explicit CodeWindow(cTopo* store, QWidget* parent = nullptr);

    CodeWindowModel& Model() { return m_model; }
    QComboBox* TypeChoice() const { return m_type; }
    QLineEdit* FileField() const { return m_file; }
    QTableView* Table() const { return m_table; }
    QLabel* Status() const { return m_status; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowState();

    CodeWindowModel m_model;
    QComboBox* m_type;
    QLineEdit* m_file;
    QTableView* m_table;
    QPushButton* m_export;
    QPushButton* m_ok;
    QLabel* m_status;
};
