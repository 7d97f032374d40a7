// Opening the profiles of the current drawing: choosing one, opening its file, finding its
// axis and showing the profile window.
#include "Cprof.h"

#include "app/UserInterface.h"

#include <QFileInfo>

namespace {

/// The profile number typed in the selection dialog: digits only, 1 to 99; 0 otherwise.
int ProfileNumber(const QString& text) {
    if (text.isEmpty()) return 0;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return 0;
    const int n = text.toInt();  // 0 when too long to be an int
    return n <= 99 ? n : 0;
}

}  // namespace

ProfileDrawing* cProf::DessinCourant() const {
    return m_dessinCourant ? m_dessinCourant() : nullptr;
}

bool cProf::ProposeEnregistrement() {
    if (!m_fenetre || !m_fenetre->TableModifiee() || Fic.isEmpty()) return true;
    const QString question =
        QStringLiteral("Le profil « %1 » a été modifié.\nEnregistrer les modifications ?").arg(Fic);
    return SaveOrDiscard(question, [this] {
        m_fenetre->LitTable();
        return Ecrit();
    });
}

bool cProf::Ouvre(int n, bool show) {
    const ProfileDrawing* drawing = DessinCourant();
    if (!drawing || !ProposeEnregistrement()) return false;
    Fic = FichierProfil(drawing->FileName(), n);
    Numero = n;
    if (m_fenetre) Libelle = m_fenetre->LibelleSelection();
    if (!QFileInfo::exists(Fic)) {
        Vide();
        if (!Ecrit()) return false;
    }
    // A file that is there but is no profile (an empty one excepted) is never written over:
    // the profile is closed instead.
    if (const LitResultat read = Lit(); read != LitResultat::Lu && read != LitResultat::Vide) {
        ShowInformation(MessageLecture(read, Fic));
        Fic.clear();
        return false;
    }
    RetrouveAxe();
    if (m_fenetre) {
        m_fenetre->RemplitTable();
        Libelle = m_fenetre->LibelleSelection();
    }
    // The profile now belongs to the current drawing, and its file says so.
    Nom = drawing->DossierNumber();
    const bool written = Ecrit();
    if (m_fenetre) {
        m_fenetre->ListeProfils();
        if (show) m_fenetre->Montre(ProfileWindow::Tab::Current);
    }
    return written;
}

void cProf::RetrouveAxe() {
    const ProfileDrawing* drawing = DessinCourant();
    if (!drawing) return;
    if (EngineHandle polyline = drawing->PolylineWithKey(Numero)) Axe = polyline;
}

int cProf::Choisit(bool show) {
    if (!m_fenetre) return 0;
    const std::optional<QString> answer = m_fenetre->DialogueSelection();
    const int n = answer ? ProfileNumber(*answer) : 0;
    if (n < 1) return 0;
    return Ouvre(n, show) ? 1 : 0;
}

void cProf::Montre(ModeMontre mode) {
    if (!m_fenetre) return;
    if (const ProfileDrawing* drawing = DessinCourant();
        drawing && Nom != drawing->DossierNumber()) {
        // The profile belongs to another drawing: it must not be written over that drawing's
        // file, so it is closed as well as emptied.
        Vide();
        Fic.clear();
    }
    m_fenetre->ListeProfils();
    m_fenetre->RemplitTable();
    using Tab = ProfileWindow::Tab;
    if (mode == ModeMontre::Calcul) {
        if (ProposeEnregistrement() && Choisit(false)) m_fenetre->Montre(Tab::CalculProfil);
    } else if (mode == ModeMontre::Visualisation) {
        if (Choisit(false)) m_fenetre->Montre(Tab::Visualisation);
    } else if (!Fic.isEmpty() || Choisit(false)) {
        m_fenetre->Montre(Tab::Gestion);
    }
}
