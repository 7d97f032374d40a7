// The window "Correspondance Codes => Symboles": the correspondence table with its symbol
// and choice lists, and the buttons "Vérifier", "Imprimer", "Enregistrer", "Fermer" and "Annuler".
#pragma once

#include <QDialog>

class CorrespondenceTable;
class QTableView;

class CorrespondenceWindow : public QDialog {
    Q_OBJECT
public:
    CorrespondenceWindow(CorrespondenceTable& table, QWidget* parent = nullptr);
    QTableView* Vue() const { return m_vue; }
    /// "Imprimer": warns about errors, then previews the rows that have an Alpha.
    void Imprime();

private:
    CorrespondenceTable& m_table;
    QTableView* m_vue;
};
