// The profile window "Gestion du profil en long": the profile table (tab "Gestion"), the
// axis table with the computation (tab "Calcul profil"), the profile list and label, the
// sheet drawing, the saving of the profile.
#pragma once

#include "geometry/Geometrie.h"
#include "profile/ParametresProfil.h"
#include "profile/Portees.h"
#include "profile/ProfileSurroundings.h"
#include "profile/TableProfil.h"

#include <QWidget>
#include <functional>
#include <memory>

class AxeMoteur;
class cProf;
class cProtoOLV;
class DocumentWindow;
class FormulaireConducteur;
class TableCalcul;
class TacheProfil;
class GenresSupport;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QStandardItemModel;

class TGProf : public QWidget, public ProfileWindow {
    Q_OBJECT
public:
    /// The window of prof; document gives the active document window (null without one),
    /// prototype the loaded prototype (null when it cannot be loaded).
    TGProf(cProf& prof, std::function<DocumentWindow*()> document,
           std::function<cProtoOLV*()> prototype, QWidget* parent = nullptr);
    ~TGProf() override;

    // ProfileWindow
    bool TableModifiee() const override { return m_table.Modifiee(); }
    void LitTable() override;
    void RemplitTable() override;
    void ListeProfils() override;
    QString LibelleSelection() const override { return m_libelleSelection; }
    std::optional<QString> DialogueSelection() override;
    void Montre(Tab tab) override;

    /// Opens profile n of the drawing with the label of its file, and shows it.
    bool OuvreProfil(int n);

    /// The axis table of the drawing shown, made for it on demand.
    TableCalcul& Axe();
    TableProfil& Table() { return m_table; }
    QTableView* VueTable() const { return m_vueTable; }
    QTableView* VueAxe() const { return m_vueAxe; }
    QTabWidget* Pages() const { return m_pages; }
    QPlainTextEdit* RapportTexte() const { return m_rapport; }

    // Handlers of the buttons.
    void CalculComplet();
    void PlanDeComparaison();
    void SelectAxe();
    void EffaceDefinition();
    void CalculDessin();
    /// "Voir le dessin": the layout of the profile becomes the drawing window's view.
    void VoirDessin();
    void Ok();
    void Quitter();
    void Liste();
    void Sauve();
    void Verif();
    void Recherche();
    void SupprimeSelection();
    /// "Imprimer le tableau du profil": the layout in a print preview.
    void Imprime();
    /// "<<" / ">>": the window reduced to its top bar, or shown whole again.
    void Reduit();
    /// The layout table of the tab "Visualisation", built from the rows.
    QStandardItemModel& MiseEnPage() { return *m_miseEnPage; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* PageGestion();
    QWidget* PageCalcul();
    QWidget* Parametres();
    QWidget* PageVisualisation();
    void Visualise();
    void SauveTable();
    /// The file of profile n of the drawing, full path; empty without drawing.
    QString FichierDe(int n) const;
    /// The label kept in the file of profile n of the drawing; empty when there is none.
    QString LibelleFichier(int n) const;
    void ChoisitProfil(int index);
    void EcritParametres();
    /// The profile was read or computed: the table and the page field show it.
    void ProfilRemplace();
    /// The conductor's parameters typed; false, after telling the user, when they do not read.
    bool LitConducteur();
    /// The profile road of the open profile in doc, with the window's settings.
    TacheProfil Tache(DocumentWindow& doc);
    /// The document the axis table was made for changed: the table is made again.
    void SuitDocument();
    void Legende();
    /// A drawing window went: the axis table made for it goes, and the profile closes when
    /// it belonged to that drawing.
    void DocumentDetruit(QObject* document);

    cProf& m_prof;
    std::function<DocumentWindow*()> m_document;
    std::function<cProtoOLV*()> m_prototype;
    TableProfil m_table;
    gNodes m_sansPoints;
    DocumentWindow* m_docAxe = nullptr;     ///< the drawing the axis table was made for
    QString m_ficAxe;                       ///< the profile file it was made for
    DocumentWindow* m_docProfil = nullptr;  ///< the drawing the open profile belongs to
    std::unique_ptr<AxeMoteur> m_axes;
    std::unique_ptr<TableCalcul> m_axe;
    ParametresProfil m_parametres;
    ParametresConducteur m_conducteur;
    std::unique_ptr<GenresSupport> m_genres;
    int m_ecoute = 0;
    QString m_libelleSelection;

    QComboBox* m_cbProfil = nullptr;
    QLineEdit* m_aeLib = nullptr;
    QTabWidget* m_pages = nullptr;
    QTableView* m_vueTable = nullptr;
    QTableView* m_vueAxe = nullptr;
    QCheckBox* m_ckPart = nullptr;
    QComboBox* m_cbCherche = nullptr;
    QLineEdit* m_aeValeur = nullptr;
    QPlainTextEdit* m_rapport = nullptr;
    QLineEdit* m_aePage = nullptr;
    QLineEdit* m_aeConducteur = nullptr;
    FormulaireConducteur* m_formConducteur = nullptr;
    QStandardItemModel* m_miseEnPage = nullptr;
    QTableView* m_vueMiseEnPage = nullptr;
    QPushButton* m_reduit = nullptr;
    int m_hauteur = 0;  ///< full height while reduced
};
