// The profile road: one profile of one drawing taken from its axis to its exported sheet.
// The window's buttons and the command line's verbs gather their inputs and call these
// steps; neither runs a sequence of its own, so both give the same profile and sheet.
#pragma once

#include "CprofCalcul.h"
#include "CprofDessin.h"
#include "ParametresProfil.h"
#include "Portees.h"
#include "platform/cadengine/render/Export.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class cProtoOLV;
class gNodes;
class TableCalcul;

/// The axis of a computation: point numbers of the store, or the key of a polyline of the
/// drawing's model space.
struct AxeDonne {
    QString numeros;  ///< separated by commas
    int cle = 0;      ///< 0 when the axis is given by numbers
};

/// The files written from a drawn sheet.
struct SortiesFeuille {
    QString pdf, png, dxf;
    render::ExportSettings settings;
};

/// One profile of a drawing and what its steps need. Every step reports its progress and
/// its French messages through the user-interface service.
class TacheProfil {
public:
    /// Profile prof of the drawing drw.
    TacheProfil(cProf& prof, lcHandle drw);

    ParametresProfil parametres = ParametresProfil::Lit({});  ///< section "PROFIL"
    ParametresConducteur conducteur;        ///< none given: conductors only where surveyed
    const GenresSupport* genres = nullptr;  ///< support kinds; without them every one is "A"

    /// Opens profile n of the drawing file drawingPath: its file read when there is one (a
    /// file that is no profile is never overwritten: false, the user told), its number,
    /// dossier and label set (label kept when empty), its axis polyline found by key.
    bool Prepare(const QString& drawingPath, int n, const QString& libelle);
    /// Reads profile n of drawingPath, which must exist, and finds its axis; false after
    /// telling the user.
    bool Lit(const QString& drawingPath, int n);

    /// "Calcul complet": the surveyed points projected onto the axis of table, the planes
    /// placed and the profile file written.
    CalculProfil::Fin Calcule(TableCalcul& table, gNodes& points, cProtoOLV& prototype);
    /// The same over an axis table filled from axe (its polyline kept in the drawing).
    CalculProfil::Fin Calcule(const AxeDonne& axe, gNodes& points, cProtoOLV& prototype);
    /// "Plan de comparaison": the planes placed again under the current rows.
    CalculProfil::Fin PlanDeComparaison(TableCalcul& table, gNodes& points, cProtoOLV& prototype);
    /// The report and the planes of the last computation.
    const QStringList& Rapport() const { return m_rapport; }
    const std::vector<PlanComparaison>& Plans() const { return m_plans; }
    /// The report followed by one line a plane, "PC<tab>distance<tab>altitude".
    QStringList RapportComplet() const;

    /// The spans with their conductors and clearances, without drawing; none, after telling
    /// the user, when the conductor's parameters do not suit the profile or a required
    /// clearance is refused.
    std::optional<std::vector<Portee>> Portees();
    /// Draws the sheet with its conductors and clearances (the required clearances read, and
    /// checked, only when conductors are drawn); false after telling the user.
    bool Dessine();
    /// The sheet of the last Dessine, null before.
    const cProfDessin* Feuille() const { return m_feuille.get(); }
    /// Writes the sheet's layout to the files asked for; false after telling the user.
    bool Exporte(const SortiesFeuille& sorties) const;

private:
    CalculProfil::Fin Calcul(TableCalcul& table, gNodes& points, cProtoOLV& prototype,
                             bool complet);
    /// Fills table with the vertices of axe; false after telling the user.
    bool PrendAxe(TableCalcul& table, const AxeDonne& axe) const;
    void RetrouveAxe();
    /// The required clearances of section "GARDE", every refused or doubtful value told;
    /// false when one is refused: no verdict may then be given.
    bool LitGardes();

    cProf& m_prof;
    lcHandle m_drw;
    GardesRequises m_gardes;
    QStringList m_rapport;
    std::vector<PlanComparaison> m_plans;
    std::unique_ptr<cProfDessin> m_feuille;
};
