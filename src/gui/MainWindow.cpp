// The main window.
#include "gui/MainWindow.h"

#include "app/AppContext.h"
#include "app/Cdossier.h"
#include "app/UserInterface.h"
#include "drawing/Flayer.h"
#include "gui/CorrespondenceWindow.h"
#include "gui/DocumentWindow.h"
#include "gui/DossierDialog.h"
#include "gui/LayerPane.h"
#include "gui/ProfileObjects.h"
#include "gui/PrototypeWindow.h"
#include "gui/SymbolObjects.h"
#include "gui/SymbolWindow.h"
#include "gui/ToolPanel.h"
#include "gui/TopoWindows.h"
#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolBox>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Minimum width of the navigation tool box, in pixels.
constexpr int kNavigationWidth = 250;
// The most files RememberFile keeps in the recent list.
constexpr int kRecentCount = 8;
constexpr int kLayerHookOwner = 3;  ///< owner key of the layer page's hooks in a document
const QString kRecentKey = QStringLiteral("Fichiers/recents");
// Label and pattern fields alternate, separated by '|', and are handed to Ui().AskOpenFile. Both
// letter cases are listed for each extension.
const QString kOpenFilter = QStringLiteral(
    "Dessins (*.lcd *.LCD *.dxf *.DXF)|*.lcd *.LCD *.dxf *.DXF|Tous les fichiers (*)|*");

/// The construction entries of the page "Géométrie" with their modes.
const std::pair<const char*, int> kGeometryEntries[] = {
    {"Place un point", 8},
    {"Gisement Distance", 1},
    {"Intersection Droites", 2},
    {"Intersection Droite / Cercle", 3},
    {"Intersection Cercle / droite", 4},
    {"Points alignés", 5},
    {"Perpendiculaire", 6},
};

/// The drawing a dropped file stands for: the drawing itself, or the drawing beside a points
/// file; empty for any other file.
QString DroppedDrawing(const QString& path) {
    // Example: "/work/site.pts" gives "/work/site.LCD" when that exists, else "/work/site.lcd",
    // else empty; "/work/site.dxf" gives itself. The suffix is compared upper-cased, so "Site.Lcd"
    // counts too.
    const QFileInfo file(path);
    const QString suffix = file.suffix().toUpper();
    if (suffix == QLatin1String("LCD") || suffix == QLatin1String("DXF")) return path;
    if (suffix != QLatin1String("PTS")) return {};
    // The upper-case name is tried first. completeBaseName keeps inner dots, so "a.b.pts" looks
    // for "a.b.LCD".
    for (const char* ext : {".LCD", ".lcd"}) {
        const QString drawing = file.path() + u'/' + file.completeBaseName() + QLatin1String(ext);
        if (QFileInfo::exists(drawing)) return drawing;
    }
    return {};
}

}  // namespace

// Document windows live in an MDI area rather than tabs: the window menu cascades and tiles
// them so that two drawings can be compared side by side; each opens maximised, which reads
// like a tabbed view until the user tiles.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      m_global(std::make_unique<TFGlobal>()),
      m_area(new QMdiArea(this)),
      m_editDossier([this](lcHandle drw, bool n) { return EditDossier(drw, n, this); }) {
    setWindowTitle(QStringLiteral("VOLTRACE "));
    // Makes this window's point collection the one App() hands out; the destructor clears it
    // again.
    App().LTopo = &m_topo;
    setAcceptDrops(true);
    m_area->setViewMode(QMdiArea::SubWindowView);
    m_area->setDocumentMode(true);
    setCentralWidget(m_area);
    // Every activation change, including to null when the last document goes, refreshes the panes
    // through DocumentActivated.
    connect(m_area, &QMdiArea::subWindowActivated, this, &MainWindow::DocumentActivated);
    // Menus, tool bars and docks must exist before restoreState below, which matches them by
    // object name.
    BuildMenus();
    m_global->LendPanes(this, true);
    BuildNavigation();
    m_symbols = std::make_unique<SymbolObjects>();
    m_profiles = std::make_unique<ProfileObjects>([this] { return ActiveDocument(); }, this);
    const QSettings settings;
    // restoreGeometry fails when nothing is stored yet, as on a first run, hence the default size.
    if (!restoreGeometry(settings.value(QStringLiteral("Fenetre/geometrie")).toByteArray()))
        resize(1280, 800);
    restoreState(settings.value(QStringLiteral("Fenetre/etat")).toByteArray());
}

MainWindow::~MainWindow() {
    // Documents go before the panes they are bound to.
    m_profiles.reset();
    // Deleting each subwindow deletes its document widget with it, before any member of the main
    // window is destroyed.
    for (QMdiSubWindow* sub : m_area->subWindowList()) delete sub;
    // Cleared only while it still points here, so another registration is left alone.
    if (App().LTopo == &m_topo) App().LTopo = nullptr;
}

void MainWindow::BuildNavigation() {
    auto* dock = new QDockWidget(QStringLiteral("Navigation"), this);
    dock->setObjectName(QStringLiteral("Navigation"));
    m_navigation = new QToolBox(dock);
    m_navigation->setMinimumWidth(kNavigationWidth);

    auto* drawingPage = new QWidget(m_navigation);
    auto* drawingLayout = new QVBoxLayout(drawingPage);
    m_dossierText = new QLabel(drawingPage);
    m_dossierText->setWordWrap(true);
    auto* dossierButton = new QPushButton(QStringLiteral("Dossier..."), drawingPage);
    dossierButton->setToolTip(QStringLiteral("Numéro, libellé, commentaire et position"));
    connect(dossierButton, &QPushButton::clicked, this, &MainWindow::EditDossierOfDrawing);
    drawingLayout->addWidget(m_dossierText);
    drawingLayout->addWidget(dossierButton);
    drawingLayout->addStretch();
    m_navigation->addItem(drawingPage, QStringLiteral("Dessin"));

    // The pane works over m_layerModel; its redraw requests redraw the active drawing.
    m_layerPane = new LayerPane(m_layerModel, m_navigation);
    m_navigation->addItem(m_layerPane, QStringLiteral("Layers"));
    connect(&m_layerModel, &LayerWindowModel::redrawRequested, this, &MainWindow::Redraw);

    m_geometry = new QListWidget(m_navigation);
    // Rows are added in kGeometryEntries order, so a row number indexes that array in
    // RunGeometryEntry.
    for (const auto& [text, mode] : kGeometryEntries) m_geometry->addItem(QString::fromUtf8(text));
    m_geometry->setToolTip(QStringLiteral("Constructions de points"));
    connect(m_geometry, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { RunGeometryEntry(m_geometry->row(item)); });
    m_navigation->addItem(m_geometry, QStringLiteral("Géométrie"));
    // The geometry page is shown at start, and changeEvent brings it back whenever the window is
    // activated.
    m_navigation->setCurrentWidget(m_geometry);
    // The layers are read again whenever the page is shown, so that changes made through the
    // drawing window show there.
    connect(m_navigation, &QToolBox::currentChanged, this, [this] {
        if (m_navigation->currentWidget() == m_layerPane) m_layerPane->Refill();
    });

    dock->setWidget(m_navigation);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
}

// ---- documents ----

QList<DocumentWindow*> MainWindow::Documents() const {
    QList<DocumentWindow*> documents;
    for (QMdiSubWindow* sub : m_area->subWindowList())
        if (auto* doc = qobject_cast<DocumentWindow*>(sub->widget())) documents << doc;
    return documents;
}

DocumentWindow* MainWindow::ActiveDocument() const {
    QMdiSubWindow* sub = m_area->activeSubWindow();
    return sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr;
}

QMdiSubWindow* MainWindow::SubWindowOf(DocumentWindow* document) const {
    for (QMdiSubWindow* sub : m_area->subWindowList())
        if (sub->widget() == document) return sub;
    return nullptr;
}

void MainWindow::ActivateDocument(DocumentWindow* document) {
    if (QMdiSubWindow* sub = SubWindowOf(document)) m_area->setActiveSubWindow(sub);
}

DocumentWindow* MainWindow::AddDocument() {
    // The number is the count of open windows plus one: with two open, the new window gets 3.
    auto* document = new DocumentWindow(m_area->subWindowList().size() + 1);
    m_global->WatchDocument(*document);
    FollowLayers(*document);
    QMdiSubWindow* sub = m_area->addSubWindow(document);
    // Closing the subwindow deletes it together with the document widget it holds.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(document, &DocumentWindow::closing, this, &MainWindow::DocumentClosing);
    connect(document, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    // Opens maximised, so a single drawing fills the area until the windows are tiled.
    sub->showMaximized();
    m_area->setActiveSubWindow(sub);
    return document;
}

void MainWindow::FollowLayers(DocumentWindow& document) {
    document.Document().Hooks().Add(
        kLayerHookOwner, LC_EVENT_PROPCHANGED, nullptr, [this, &document](lcEvent& ev) {
            const int kind = lcPropGetInt(ev.hEntity, LC_PROP_ENT_TYPE);
            if (App().V == &document.Document() && (kind == LC_OBJ_LAYER || kind == LC_OBJ_DRAWING))
                RefillLayersSoon();
            return 0;
        });
}

void MainWindow::RefillLayersSoon() {
    // A refill already queued absorbs later requests. Nothing is queued while the page is hidden,
    // because showing the page refills it anyway.
    if (m_layerRefillPending || !m_layerPane->isVisible()) return;
    m_layerRefillPending = true;
    // A zero timer fires once control returns to the event loop, so a burst of property changes in
    // one engine action costs one refill.
    QTimer::singleShot(0, this, [this] {
        m_layerRefillPending = false;
        // Checked again, since the page may have been hidden in the meantime.
        if (m_layerPane->isVisible()) m_layerPane->Refill();
    });
}

void MainWindow::Discard(DocumentWindow* document) {
    // Deleting the subwindow destroys the document. Activation is then replayed for whichever
    // window is now active, or none, to refresh the panes, count and dossier text.
    if (QMdiSubWindow* sub = SubWindowOf(document)) delete sub;
    DocumentActivated(m_area->activeSubWindow());
}

void MainWindow::DocumentActivated(QMdiSubWindow* sub) {
    DocumentWindow* document = sub ? qobject_cast<DocumentWindow*>(sub->widget()) : nullptr;
    // The command and property panes of the global panel are handed to the newly active document.
    if (document) document->Activate(m_global->Cmdwin(), m_global->Propwin());
    m_global->SetDocumentCount(int(Documents().size()));
    m_global->DocumentChanged();
    // Runs with or without a document, so closing the last drawing still refreshes the layer page
    // and clears the dossier text.
    m_layerPane->Refill();
    ShowDossier();
}

void MainWindow::DocumentClosing(DocumentWindow* document) {
    if (App().V == &document->Document()) App().V = nullptr;
    // The closing document is still listed by Documents() at this point, hence the minus one.
    m_global->SetDocumentCount(int(Documents().size()) - 1);
}

void MainWindow::Opened(DocumentWindow* document, bool profilCurrent) {
    document->ShowFileName();
    document->SetDrawingAids();
    AttachTopo(document);
    const lcHandle drw = document->Drawing();
    // The current layer is read before EnsureLayer, which may change it. It is put back only when
    // "PROFIL" already existed and profilCurrent is false; the recent-file and new-drawing paths
    // skip the restore.
    const lcHandle current = lcPropGetHandle(drw, LC_PROP_DRW_LAYER);
    const bool hadProfil = lcDrwGetObjectByName(drw, LC_OBJ_LAYER, QStringLiteral("PROFIL"));
    EnsureLayer(drw, QStringLiteral("PROFIL"), QStringLiteral("6"));
    if (hadProfil && !profilCurrent) lcPropPutHandle(drw, LC_PROP_DRW_LAYER, current);
    // The additions above are not user edits, so the drawing is marked unmodified.
    lcPropPutBool(drw, LC_PROP_DRW_MODIFIED, false);
    lcWndExeCommand(document->Window(), LC_CMD_ZOOM_EXTENTS, 0);
    RememberFile(document->FileName());
    // Replays activation so the panes show the freshly loaded drawing.
    DocumentActivated(m_area->activeSubWindow());
}

DocumentWindow* MainWindow::OpenFile(const QString& path, bool profilCurrent) {
    DocumentWindow* document = AddDocument();
    if (!document->Document().Open(path)) {
        // The empty window made by AddDocument is removed again when the file cannot be read.
        Discard(document);
        return nullptr;
    }
    Opened(document, profilCurrent);
    return document;
}

// ---- operations ----

void MainWindow::NewDrawing() {
    DocumentWindow* document = AddDocument();
    // A cancelled dossier dialog discards the new drawing just like a failed creation.
    if (!document->Document().New(QStringLiteral("SansNom")) ||
        !m_editDossier(document->Drawing(), true)) {
        Discard(document);
        return;
    }
    Opened(document, true);
    document->Save();
}

void MainWindow::OpenDrawing() {
    // Starts in the folder of the newest recent file.
    const QString folder = QFileInfo(RecentFiles().value(0)).absolutePath();
    const QString path = Ui().AskOpenFile(QStringLiteral("Ouvrir un dessin"), folder, kOpenFilter);
    if (path.isEmpty()) return;
    DocumentWindow* document = OpenFile(path);
    // Unlike a dropped file, a file opened here goes through the dossier editor, and cancelling it
    // closes the drawing again.
    if (document && !m_editDossier(document->Drawing(), false)) Discard(document);
}

void MainWindow::OpenRecent() {
    const QStringList recent = RecentFiles();
    if (recent.isEmpty()) {
        ShowInformation(QStringLiteral("Aucun fichier récent"));
        return;
    }
    const int chosen = Ui().AskChoice(QStringLiteral("Fichiers récents"),
                                      QStringLiteral("Dessin à ouvrir"), recent, 0);
    // Any answer outside the list, such as a negative one, opens nothing.
    if (chosen < 0 || chosen >= recent.size()) return;
    // Drawings from the recent list make "PROFIL" the current layer.
    DocumentWindow* document = OpenFile(recent.at(chosen), true);
    if (document && !m_editDossier(document->Drawing(), false)) Discard(document);
}

void MainWindow::CloseDrawing() {
    // Closing triggers the WA_DeleteOnClose set in AddDocument, which deletes the document.
    if (QMdiSubWindow* sub = m_area->activeSubWindow()) sub->close();
}

void MainWindow::SaveDrawing() {
    if (DocumentWindow* document = ActiveDocument()) {
        // The recent list is updated only after a successful save.
        if (document->Save()) RememberFile(document->FileName());
    }
}

void MainWindow::SaveDrawingAs() {
    if (DocumentWindow* document = ActiveDocument(); document && SaveAs(document->Drawing()))
        RememberFile(document->FileName());
}

void MainWindow::EditDossierOfDrawing() {
    if (DocumentWindow* document = ActiveDocument()) {
        if (m_editDossier(document->Drawing(), false)) ShowDossier();
    }
}

void MainWindow::Redraw() {
    if (DocumentWindow* document = ActiveDocument())
        lcWndExeCommand(document->Window(), LC_CMD_REDRAW_ALL, 0);
}

void MainWindow::RedrawAll() {
    Redraw();
    m_layerPane->Refill();
}

void MainWindow::RunCommand(int command) {
    m_global->RunTag(command);
}

void MainWindow::RunGeometryEntry(int row) {
    DocumentWindow* document = ActiveDocument();
    // Without an active drawing, a click does nothing.
    if (!document || row < 0) return;
    // The row picks the mode passed with kCmdCalculs; if the engine refuses the command, the "not
    // yet" box is shown.
    if (!lcWndExeCommand(document->Window(), kCmdCalculs, kGeometryEntries[row].second))
        ShowNotYet();
}

void MainWindow::Cascade() {
    m_area->cascadeSubWindows();
}

void MainWindow::TileHorizontally() {
    const QList<QMdiSubWindow*> subs = m_area->subWindowList();
    // Example: three windows in a 900-pixel-high viewport get 300 pixels each, at y 0, 300 and
    // 600; any remainder from the division stays unused. The empty check avoids dividing by zero.
    const int height = subs.isEmpty() ? 0 : m_area->viewport()->height() / subs.size();
    for (int i = 0; i < subs.size(); ++i) {
        // Each window leaves the maximised or minimised state first, so the new geometry is the
        // one it shows.
        subs[i]->showNormal();
        subs[i]->setGeometry(0, i * height, m_area->viewport()->width(), height);
    }
}

void MainWindow::TileVertically() {
    const QList<QMdiSubWindow*> subs = m_area->subWindowList();
    // The same split across the width: two windows in an 800-pixel viewport get 400 each, at x 0
    // and 400.
    const int width = subs.isEmpty() ? 0 : m_area->viewport()->width() / subs.size();
    for (int i = 0; i < subs.size(); ++i) {
        subs[i]->showNormal();
        subs[i]->setGeometry(i * width, 0, width, m_area->viewport()->height());
    }
}

void MainWindow::ArrangeIcons() {
    const QSize area = m_area->viewport()->size();
    int x = 0;
    int bottom = area.height();
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        if (!sub->isMinimized()) continue;
        const QSize size = sub->size();
        // Starts a new row higher up when the next window would pass the right edge. Example: in a
        // 500-pixel viewport with minimised windows 200 by 30, two go at x 0 and 200 on the bottom
        // row, and the third wraps to x 0 one row higher. The x > 0 test puts a window wider than
        // the viewport alone at the start of the current row, rather than moving it up an extra
        // row.
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            bottom -= size.height();
        }
        sub->move(x, bottom - size.height());
        x += size.width();
    }
}

void MainWindow::ShowHelp() {
    const QString file = App().workspace.helpFile;
    const QUrl url = QUrl::fromLocalFile(file);
    // m_openUrl replaces the desktop viewer when set. A missing file and a failed open end in the
    // same box naming the path.
    if (!QFileInfo::exists(file) || !(m_openUrl ? m_openUrl(url) : QDesktopServices::openUrl(url)))
        ShowInformation(QStringLiteral("Aide introuvable : ") + file);
}

void MainWindow::About() {
    ShowInformation(ProductName() + QStringLiteral("\nVersion : ") + VersionText());
}

bool MainWindow::HasPoints() {
    DocumentWindow* document = ActiveDocument();
    // Without an active drawing this returns false and shows no message.
    if (!document) return false;
    if (document->Points() && document->Points()->Count() > 0) return true;
    ShowInformation(QStringLiteral("Pas de points Topo"));
    return false;
}

void MainWindow::AxisEntry() {
    m_profiles->SaisieAxe();
}

void MainWindow::OpenProfile() {
    m_profiles->Ouvrir();
}

void MainWindow::ComputeProfile() {
    if (HasPoints()) m_profiles->Calcul();
}

void MainWindow::ManageProfile() {
    if (HasPoints()) m_profiles->Gestion();
}

void MainWindow::ImportTarvenis() {
    m_profiles->ImporteTarvenis();
}

namespace {
void OpenModal(QDialog* dialog) {
    // The dialog deletes itself when closed. open() shows it window-modal and returns at once, so
    // the caller does not wait.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
}  // namespace

void MainWindow::ShowPrototype() {
    // When no prototype is returned, nothing opens.
    if (cProtoOLV* proto = m_profiles->OuvrePrototype())
        OpenModal(new PrototypeWindow(*proto, this));
}

void MainWindow::ShowCorrespondence() {
    OpenModal(new CorrespondenceWindow(m_symbols->Correspondance(), this));
}

void MainWindow::ShowSymbols() {
    // When the symbols cannot be loaded, no window opens.
    if (m_symbols->ChargeSymboles()) OpenModal(new SymbolWindow(m_symbols->Symboles(), this));
}

void MainWindow::DocumentNotYet() {
    if (ActiveDocument()) ShowNotYet();
}

void MainWindow::ShowDossier() {
    DocumentWindow* document = ActiveDocument();
    if (!document) {
        m_dossierText->clear();
        return;
    }
    const Dossier dossier = ReadDossier(document->Drawing());
    // Three lines: the dossier number, the dossier label and the drawing's file name.
    m_dossierText->setText(QStringLiteral("Dossier : %1\n%2\n%3")
                               .arg(dossier.number, dossier.label, document->FileName()));
}

// ---- files and the window ----

QStringList MainWindow::RecentFiles() {
    return QSettings().value(kRecentKey).toStringList();
}

void MainWindow::RememberFile(const QString& path) {
    // Empty paths and paths containing "SansNom" are not recorded.
    if (path.isEmpty() || path.contains(QStringLiteral("SansNom"))) return;
    QStringList recent = RecentFiles();
    // Stored as absolute paths, so a file reached by a relative path moves to the front instead of
    // appearing twice. Example: with [A, B, C] stored, remembering B gives [B, A, C]; a ninth
    // distinct file pushes the oldest out.
    const QString full = QFileInfo(path).absoluteFilePath();
    recent.removeAll(full);
    recent.prepend(full);
    QSettings().setValue(kRecentKey, recent.mid(0, kRecentCount));
}

void MainWindow::changeEvent(QEvent* event) {
    // Each activation of the main window brings the geometry page to the front. m_navigation is
    // null until BuildNavigation has run in the constructor.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_navigation)
        m_navigation->setCurrentWidget(m_geometry);
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The open profile's save prompt comes first; declining it cancels the whole close.
    if (!m_profiles->Profil().ProposeEnregistrement()) {
        event->ignore();
        return;
    }
    for (DocumentWindow* document : Documents()) {
        // Each document is brought to the front before its own confirmation. A refusal stops the
        // close, but documents confirmed before it are already closed.
        ActivateDocument(document);
        if (!document->ConfirmClose()) {
            event->ignore();
            return;
        }
        Discard(document);
    }
    // Window geometry and dock and tool bar state are stored only when the close goes through.
    QSettings settings;
    settings.setValue(QStringLiteral("Fenetre/geometrie"), saveGeometry());
    settings.setValue(QStringLiteral("Fenetre/etat"), saveState());
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted as soon as one URL maps to a drawing, including a points file with a
    // drawing beside it.
    for (const QUrl& url : event->mimeData()->urls())
        if (!DroppedDrawing(url.toLocalFile()).isEmpty()) return event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString drawing = DroppedDrawing(url.toLocalFile());
        // Files are opened at once with the defaults: no dossier editor, and "PROFIL" is not
        // forced to be current. Other files in the same drop are skipped.
        if (!drawing.isEmpty()) OpenFile(drawing);
    }
    event->acceptProposedAction();
}
