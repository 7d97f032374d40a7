// The symbol window "Table des Symboles": the list of base symbols over the library drawing
// with the editing view of the chosen one, and the composite editor with its definition
// table and preview.
#pragma once

#include <QDialog>

class EngineView;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTableView;
class SymbolWindowModel;

class SymbolWindow : public QDialog {
    Q_OBJECT
public:
    SymbolWindow(SymbolWindowModel& model, QWidget* parent = nullptr);

    QListWidget* cbSymb() const { return m_cbSymb; }
    QComboBox* cbSymbCompose() const { return m_cbCompose; }
    QTableView* TableCompose() const { return m_table; }
    QPushButton* Bascule() const { return m_bascule; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* EditeurBase();
    QWidget* EditeurCompose();
    void RemplitComposes();
    void LitEditeur();
    void BasculeEditeurs();

    SymbolWindowModel& m_model;
    QListWidget* m_cbSymb = nullptr;
    EngineView* m_liste = nullptr;
    EngineView* m_edition = nullptr;
    EngineView* m_apercu = nullptr;
    QLineEdit* m_nom = nullptr;
    QPushButton* m_valider = nullptr;
    QComboBox* m_cbCompose = nullptr;
    QLineEdit* m_numero = nullptr;
    QLineEdit* m_libelle = nullptr;
    QTableView* m_table = nullptr;
    QStackedWidget* m_editeurs = nullptr;
    QPushButton* m_bascule = nullptr;
};
