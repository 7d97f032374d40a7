// The window "Correspondance Codes => Symboles": the correspondence table with its symbol
// and choice lists, and the buttons "Vérifier", "Enregistrer", "Fermer" and "Annuler".
#pragma once

#include <QDialog>

class CorrespondenceTable;
class QTableView;

class CorrespondenceWindow : public QDialog {
    Q_OBJECT
public:
    CorrespondenceWindow(CorrespondenceTable& table, QWidget* parent = nullptr);
    QTableView* Vue() const { return m_vue; }

private:
    CorrespondenceTable& m_table;
    QTableView* m_vue;
};
