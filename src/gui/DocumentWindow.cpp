// A document window: one drawing document shown in the engine's drawing window.
#include "gui/DocumentWindow.h"

#include "app/AppContext.h"
#include "app/Tools.h"
#include "app/UserInterface.h"
#include "commands/Cccommand.h"
#include "gui/StatusPanels.h"
#include "gui/ToolPanel.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "topo/Ctopo.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace {
constexpr int kWindowStyle = 263;
}

DocumentWindow::DocumentWindow(int number, QWidget* parent)
    : QWidget(parent),
      m_doc(std::make_unique<cV>(this)),
      m_conversion(App().G ? App().G->NewConversion() : GeoConversion::CConversion()) {
    // An accepted close deletes the widget, which runs the destructor below.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The engine's drawing window is created as a child of this widget. Its widget then fills the
    // margin-free layout.
    m_wnd = lcCreateWindow(this, kWindowStyle, 0, 0, 800, 600);
    layout->addWidget(lcWndGetWidget(m_wnd));
    m_doc->AttachWindow(m_wnd);
    // The commands are built and registered with the window before the document takes ownership.
    // m_commands stays valid as long as the document.
    auto commands = std::make_unique<cLCmd>();
    commands->BuildCommands();
    commands->RegisterCommands(m_wnd);
    m_commands = commands.get();
    m_doc->SetCommands(std::move(commands));
    if (App().G) m_doc->SetProgress(App().G->StatusBar());
    m_doc->Activate();
    setWindowTitle(QStringLiteral("SansNom%1").arg(number));
}

DocumentWindow::~DocumentWindow() {
    // The store's back-pointer is cleared because the store is owned elsewhere and would otherwise
    // point at a freed document.
    if (m_points) m_points->Document = nullptr;
    // The window, and any command running in it, goes before the drawing it shows.
    lcDeleteWindow(m_wnd);
    m_doc.reset();
}

// The document is made current first. Then the panes are bound, the property pane is refreshed and
// the focus moves to the drawing.
void DocumentWindow::Activate(lcHandle cmdwin, lcHandle propwin) {
    m_doc->Activate();
    lcWndSetCmdwin(m_wnd, cmdwin);
    lcWndSetPropwin(m_wnd, propwin);
    lcPropwinUpdate(propwin);
    lcWndSetFocus(m_wnd);
}

void DocumentWindow::ShowFileName() {
    setWindowTitle(FileName());
}

void DocumentWindow::SetDrawingAids() {
    // The OR sets bit 1 of the snap mask and keeps any other snap modes already on.
    lcPropPutInt(m_wnd, LC_PROP_VIEW_OSNAPMASK, lcPropGetInt(m_wnd, LC_PROP_VIEW_OSNAPMASK) | 1);
    lcPropPutBool(m_wnd, LC_PROP_VIEW_GRID, false);
    lcPropPutBool(m_wnd, LC_PROP_VIEW_GRIDSNAP, false);
}

// store must be non-null. It receives the document and a .PTS file name derived from the drawing's
// name, then reads its points.
void DocumentWindow::AttachPoints(cTopo* store) {
    m_points = store;
    store->Document = m_doc.get();
    store->PointsFile = WithExtension(FileName(), QStringLiteral(".PTS"));
    store->LoadPoints();
}

bool DocumentWindow::Save() {
    bool saved = false;
    // Any file name containing "SansNom" counts as never saved and goes through SaveAs.
    if (FileName().contains(QStringLiteral("SansNom"))) {
        saved = SaveAs(Drawing());  // tells its own failure
    } else {
        saved = lcDrwSave(Drawing(), QStringLiteral("<Origin>"), true, nullptr);
        if (!saved) ShowInformation(lcGetErrorStr());  // names the file and the reason
    }
    // The caption changes only after a successful save.
    if (saved) ShowFileName();
    return saved;
}

bool DocumentWindow::ConfirmClose() {
    // The && stops at a failed or cancelled drawing save, so the points are then not asked about.
    return ConfirmDrawingClose() && ConfirmPointsClose();
}

bool DocumentWindow::ConfirmDrawingClose() {
    if (!m_doc->IsModified()) return true;
    const QString question = QStringLiteral(
                                 "Le dessin « %1 » a été modifié.\n"
                                 "Enregistrer les modifications ?")
                                 .arg(FileName());
    return SaveOrDiscard(question, [this] { return Save(); });
}

bool DocumentWindow::ConfirmPointsClose() {
    // Without a store, or with unmodified points, there is nothing to ask.
    if (!m_points || !m_points->IsModified()) return true;
    const QString question = QStringLiteral(
                                 "Les points de « %1 » ont été modifiés.\n"
                                 "Enregistrer les modifications ?")
                                 .arg(m_points->PointsFile);
    // Only the result Ecrit counts as saved. Any other result keeps the window open.
    return SaveOrDiscard(question,
                         [this] { return m_points->SavePoints() == EcriturePoints::Ecrit; });
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open. closing is emitted before accept, while the window
    // still exists.
    if (!ConfirmClose()) {
        event->ignore();
        return;
    }
    emit closing(this);
    event->accept();
}
