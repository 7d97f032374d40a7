// The profile objects of the application.
#include "gui/ProfileObjects.h"

#include "app/AppContext.h"
#include "gui/DocumentWindow.h"
#include "gui/ProfileManagerWindow.h"
#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "profile/AxeMoteur.h"
#include "profile/Cproto.h"

#include <QFileInfo>

/// The active drawing as the profile sees it.
class ProfileObjects::Dessin : public ProfileDrawing {
public:
    explicit Dessin(std::function<DocumentWindow*()> active) : m_active(std::move(active)) {}
    QString FileName() const override {
        // absoluteFilePath resolves a relative name against the current working directory, so the
        // profile always receives a full path.
        return QFileInfo(m_active()->FileName()).absoluteFilePath();
    }
    QString DossierNumber() const override {
        return lcPropGetStr(m_active()->Drawing(), LC_PROP_DRW_DOSNUMBER);
    }
    EngineHandle PolylineWithKey(int key) const override {
        // A fresh AxeMoteur is built on the current drawing at each call, so the lookup by key
        // always reads whichever drawing is active at that moment.
        return AxeMoteur(m_active()->Drawing()).PolyligneDeCle(key);
    }

private:
    std::function<DocumentWindow*()> m_active;
};

// The initializers run in declaration order (m_active, then m_dessin), so m_dessin copies m_active
// after the getter has been moved into it, not the moved-from parameter.
ProfileObjects::ProfileObjects(std::function<DocumentWindow*()> active, QWidget* parent)
    : m_active(std::move(active)), m_dessin(std::make_unique<Dessin>(m_active)) {
    // The profile gets a callback rather than a pointer, so it follows the active drawing as it
    // changes. The callback returns null whenever no window is active, which keeps Dessin's
    // unchecked m_active() calls from being reached through it.
    m_prof.SetDessinCourant(
        [this]() -> ProfileDrawing* { return m_active() ? m_dessin.get() : nullptr; });
    // The window is given a lambda instead of the prototype itself, so the prototype file is only
    // loaded when the window first asks for it.
    m_fenetre = std::make_unique<TGProf>(
        m_prof, m_active, [this] { return Prototype(); }, parent);
}

ProfileObjects::~ProfileObjects() {
    // The window was handed m_prof and lambdas that capture this, so it is destroyed before any
    // other member.
    m_fenetre.reset();
}

cProtoOLV* ProfileObjects::Prototype() {
    // The prototype is loaded once and cached. After a failed load, m_proto stays null, so the
    // next call tries again.
    if (!m_proto) {
        auto proto = std::make_unique<cProtoOLV>();
        if (!proto->Charge(CheminProto())) return nullptr;
        m_proto = std::move(proto);
    }
    return m_proto.get();
}

cProtoOLV* ProfileObjects::OuvrePrototype() {
    cProtoOLV* proto = Prototype();
    // Charge runs even when Prototype has just loaded the file, so the prototype is reread from
    // CheminProto each time this menu item is used.
    if (!proto || !proto->Charge(CheminProto())) return nullptr;
    proto->Description().LitDescription();
    // The path is recorded only after both the load and the description read have gone through.
    m_prof.Proto = CheminProto();
    return proto;
}

void ProfileObjects::SaisieAxe() {
    DocumentWindow* doc = m_active();
    if (!doc) return;
    // The axis is drawn in the model view.
    const lcHandle drw = doc->Drawing();
    // Each view whose model flag is set is selected in turn before the line command runs.
    for (lcHandle v = lcDrwGetFirstObject(drw, LC_OBJ_VIEW); v; v = lcDrwGetNextObject(drw, v))
        if (lcPropGetBool(v, LC_PROP_VIEW_MODEL)) lcWndSelectView(doc->Window(), v);
    // When the engine accepts the line command, the axis is entered there and the table is not
    // shown.
    if (lcWndExeCommand(doc->Window(), kCmdLigne, 0)) return;
    // Without the document's commands the axis is entered in the profile's table.
    if (m_prof.Fic.isEmpty() && !m_prof.Choisit(false)) return;
    m_fenetre->Montre(ProfileWindow::Tab::CalculProfil);
}

void ProfileObjects::Ouvrir() {
    if (m_active()) m_prof.Choisit(true);
}

void ProfileObjects::Calcul() {
    m_prof.Montre(ModeMontre::Calcul);
}

void ProfileObjects::Gestion() {
    m_prof.Montre(ModeMontre::Gestion);
}

void ProfileObjects::ImporteTarvenis() {
    DocumentWindow* doc = m_active();
    // A profile must be chosen before the file is asked for. The dialog then starts in the folder
    // of the active document.
    if (!doc || !m_prof.Choisit(false)) return;
    const QString path = Ui().AskOpenFile(QStringLiteral("Recup profils TARVENIS"),
                                          QFileInfo(doc->FileName()).path(),
                                          QStringLiteral("Profils TARVENIS (*.0*)|*.0*"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;
    m_prof.ImporteTarvenis(path);
    // The rows are not written until the user saves them from the window.
    m_prof.Montre(ModeMontre::Gestion);
}
