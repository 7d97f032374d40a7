// The steps of the profile road.
#include "TacheProfil.h"

#include "AxeMoteur.h"
#include "Cproto.h"
#include "PrototypeOLV.h"
#include "TableCalcul.h"
#include "app/SafetySettings.h"
#include "app/Tools.h"
#include "app/UserInterface.h"

#include <QFileInfo>

namespace {

/// Writes the files asked for; the failure of the first one that fails, empty when all were.
QString Exports(lcHandle drw, lcHandle layout, const SortiesFeuille& s) {
    // A PDF or PNG needs a drawn layout while a DXF saves drw itself, so this is tested before any
    // file is written and a sheet-less request fails without writing anything.
    if ((!s.pdf.isEmpty() || !s.png.isEmpty()) && !layout)
        return QStringLiteral("Pas de feuille dessinée à exporter");
    // error is filled by the render export that fails; the order pdf, png, dxf means that once one
    // file fails, the later ones are not attempted.
    QString error;
    if (!s.pdf.isEmpty() && !render::ExportPdf(layout, s.pdf, s.settings, &error)) return error;
    if (!s.png.isEmpty() && !render::ExportPng(layout, s.png, s.settings, &error)) return error;
    // The DXF failure text is composed here from the file name and the engine's error string.
    if (!s.dxf.isEmpty() && !lcDrwSave(drw, s.dxf, false))
        return QStringLiteral("Sauvegarde ") + s.dxf + QStringLiteral(" Impossible : ") +
               lcGetErrorStr();
    // Empty means every requested file was written, which includes the case where no file was
    // requested at all.
    return {};
}

}  // namespace

TacheProfil::TacheProfil(cProf& prof, lcHandle drw) : m_prof(prof), m_drw(drw) {}

// Without a drawing there is nothing to search; when no polyline has the profile's number as its
// key, the axis already held is kept.
void TacheProfil::RetrouveAxe() {
    if (!m_drw) return;
    if (EngineHandle axis = AxeMoteur(m_drw).PolyligneDeCle(m_prof.Numero)) m_prof.Axe = axis;
}

bool TacheProfil::Prepare(const QString& drawingPath, int n, const QString& libelle) {
    // The drawing path is made absolute before the profile file name is derived; Lit passes its
    // path as given.
    m_prof.Fic = FichierProfil(QFileInfo(drawingPath).absoluteFilePath(), n);
    if (QFileInfo::exists(m_prof.Fic)) {
        // Only the header matters: the rows are computed again.
        const LitResultat result = m_prof.Lit(LitPartie::Entete);
        // An empty file is accepted like a missing one; any other result stops the step before
        // Numero, Nom or Libelle are touched.
        if (result != LitResultat::Lu && result != LitResultat::Vide) {
            ShowInformation(MessageLecture(result, m_prof.Fic));
            return false;
        }
    }
    // Set after the header is read, so these values win over whatever the header held.
    m_prof.Numero = n;
    m_prof.Nom = lcPropGetStr(m_drw, LC_PROP_DRW_DOSNUMBER);
    if (!libelle.isEmpty()) m_prof.Libelle = libelle;
    RetrouveAxe();
    return true;
}

bool TacheProfil::Lit(const QString& drawingPath, int n) {
    m_prof.Fic = FichierProfil(drawingPath, n);
    // Only Lu is accepted here: a missing or empty file fails, unlike in Prepare.
    if (const LitResultat result = m_prof.Lit(); result != LitResultat::Lu) {
        ShowInformation(MessageLecture(result, m_prof.Fic));
        return false;
    }
    m_prof.Numero = n;
    RetrouveAxe();
    return true;
}

bool TacheProfil::PrendAxe(TableCalcul& table, const AxeDonne& axe) const {
    // A positive key selects the polyline; a key of 0 or below falls back to the comma-separated
    // point numbers.
    if (axe.cle > 0) {
        const EngineHandle polyline = AxeMoteur(m_drw).PolyligneDeCle(axe.cle);
        if (!polyline) {
            ShowInformation(
                QStringLiteral("Pas de polyligne de clé %1 dans le dessin").arg(axe.cle));
            return false;
        }
        table.AxeDepuisPolyligne(polyline);
        return true;
    }
    // Each number is typed into the table's entry line in colNo, as a user would; "12, 15" gives
    // "12" then "15" after TrimBlanks, and the first refused number stops the fill.
    for (const QString& number : axe.numeros.split(u','))
        if (!table.setData(table.index(table.LigneSaisie(), TableCalcul::colNo),
                           TrimBlanks(number)))
            return false;
    return true;
}

CalculProfil::Fin TacheProfil::Calcul(TableCalcul& table, gNodes& points, cProtoOLV& prototype,
                                      bool complet) {
    // The prototype wrapper and the calculator live only for this call, so the report and the
    // planes are copied out for Rapport and Plans.
    PrototypeOLV proto(prototype, m_prof, m_drw);
    CalculProfil calc(m_prof, points, table, proto);
    calc.Parametres = parametres;
    // Only a full computation stamps the page format of the parameters onto the profile; a
    // comparison-plane pass leaves it as it was.
    if (complet) m_prof.Format = parametres.Page;
    const CalculProfil::Fin fin = complet ? calc.CalculComplet() : calc.PlanDeComparaison();
    m_rapport = calc.Rapport();
    m_plans = calc.Plans();
    return fin;
}

CalculProfil::Fin TacheProfil::Calcule(TableCalcul& table, gNodes& points, cProtoOLV& prototype) {
    return Calcul(table, points, prototype, true);
}

CalculProfil::Fin TacheProfil::Calcule(const AxeDonne& axe, gNodes& points, cProtoOLV& prototype) {
    AxeMoteur axes(m_drw);
    // The axis helper and the table live on this frame and are used only until Calcule returns.
    TableCalcul table(m_prof, points, &axes);
    if (!PrendAxe(table, axe)) return CalculProfil::Arret;
    return Calcule(table, points, prototype);
}

CalculProfil::Fin TacheProfil::PlanDeComparaison(TableCalcul& table, gNodes& points,
                                                 cProtoOLV& prototype) {
    return Calcul(table, points, prototype, false);
}

bool TacheProfil::LitGardes() {
    // The settings object gathers every refused or doubtful value while reading, and its Report
    // gives the verdict.
    SafetySettings settings(GardesRequises::Section());
    m_gardes = GardesRequises::Lit(settings);
    return settings.Report();
}

std::optional<std::vector<Portee>> TacheProfil::Portees() {
    // The conductor parameters are checked before the clearances are read, and either failure
    // yields nullopt after a message.
    if (const QString error = ErreurParametres(m_prof, conducteur); !error.isEmpty()) {
        ShowInformation(error);
        return std::nullopt;
    }
    if (!LitGardes()) return std::nullopt;
    return CalculePortees(m_prof, conducteur, m_gardes);
}

bool TacheProfil::Dessine() {
    if (const QString error = ErreurParametres(m_prof, conducteur); !error.isEmpty()) {
        ShowInformation(error);
        return false;
    }
    // Clearances are read only when conductors are given or the profile has surveyed ones;
    // otherwise m_gardes keeps what it held.
    if ((conducteur.Donne() || ConducteurReleve(m_prof)) && !LitGardes()) return false;
    if (!m_prof.Axe) RetrouveAxe();
    // Each call replaces the previous sheet, destroying it, so a pointer taken from Feuille before
    // this call no longer refers to a live sheet.
    m_feuille = std::make_unique<cProfDessin>(m_prof, m_drw, CheminProto());
    m_feuille->MetGenres(genres);
    m_feuille->MetConducteurs(conducteur, m_gardes);
    return m_feuille->Dessine();
}

bool TacheProfil::Exporte(const SortiesFeuille& sorties) const {
    // Before any Dessine there is no layout: a PDF or PNG request fails with the no-sheet message,
    // while a DXF alone is still written.
    const QString error = Exports(m_drw, m_feuille ? m_feuille->Layout() : nullptr, sorties);
    if (error.isEmpty()) return true;
    ShowInformation(error);
    return false;
}

QStringList TacheProfil::RapportComplet() const {
    QStringList lines = m_rapport;
    // One tab-separated line per plane, each number with three decimals, for example a distance of
    // 12.5 giving "12.500".
    for (const PlanComparaison& plane : m_plans)
        lines << QStringLiteral("PC\t") + FormatNumber(3, false, plane.Distance) + u'\t' +
                     FormatNumber(3, false, plane.Altitude);
    return lines;
}
