// The global tool panel.
#include "gui/ToolPanel.h"

#include "app/AppContext.h"
#include "app/UserInterface.h"
#include "drawing/Cvec.h"
#include "gui/ColourButton.h"
#include "gui/CoordinateMenu.h"
#include "gui/DocumentWindow.h"
#include "gui/MainWindow.h"
#include "gui/PointsBar.h"
#include "gui/PopupKeyboard.h"
#include "gui/SnapBar.h"
#include "gui/StatusPanels.h"
#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "platform/geoproj/GeoProj.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QDialog>
#include <QDockWidget>
#include <QEventLoop>
#include <QMainWindow>
#include <QToolBar>

namespace {

// Used both when the command pane is created and when LendPanes resizes its dock.
constexpr int kCommandPaneHeight = 100;
// The coordinate menu opens this many pixels above the mouse, since the cursor panel lies in the
// status bar at the bottom of the main window.
constexpr int kMenuAbove = 300;
constexpr int kHookOwner = 1;  ///< owner key of the tool panel's hooks in a document

// One action of a bar. The caption also becomes the tooltip with any '&' removed, and the tag is
// what RunTag receives.
struct ToolAction {
    const char* caption;
    int tag;
    const char* buttonText = nullptr;  ///< shorter text on the button, when the caption is long
};

// The layer bar is split into two lists so the colour button can sit between them.
const ToolAction kLayerBar[] = {{"Layer", LC_CMD_LAYERS}, {"Type de ligne", LC_CMD_LINETYPES}};
const ToolAction kLayerBarEnd[] = {{"Style de textes", LC_CMD_TEXTSTYLES}};
const ToolAction kZoomBar[] = {
    {"Zoom Etendu", LC_CMD_ZOOM_EXTENTS, "Etendu"},
    {"Zoom Fenetre", LC_CMD_ZOOM_WINDOW, "Fenêtre"},
    {"Zoom -", LC_CMD_ZOOM_OUT, "−"},
    {"Zoom +", LC_CMD_ZOOM_IN, "+"},
    {"Zoom précédent", LC_CMD_ZOOM_PREVIOUS, "Précédent"},
    {"Zoom temps réel", LC_CMD_ZOOM_REALTIME, "Temps réel"},
    {"Zoom sur Sélection", LC_CMD_ZOOM_SELECTION, "Sélection"},
};
const ToolAction kMeasuresBar[] = {{"Surfaces", LC_CMD_AREA}, {"Distance", LC_CMD_DISTANCE}};
const ToolAction kDrawingBar[] = {
    {"Polyligne", LC_CMD_POLYLINE},    {"Multiligne", LC_CMD_MLINE},
    {"Cercle", LC_CMD_CIRCLE},         {"Arc", LC_CMD_ARC},
    {"Hachure", LC_CMD_HATCH},         {"Rectangle", LC_CMD_RECT},
    {"Leader", LC_CMD_LEADER},         {"Insérer un bloc", LC_CMD_BLOCK_INSERT},
    {"Texte normal", LC_CMD_TEXT},     {"Text Windows", LC_CMD_TEXT_WIN},
    {"dImage", LC_CMD_IMAGE},          {"&Point", LC_CMD_POINT},
    {"Contour fermé", LC_CMD_CONTOUR},
};
const ToolAction kModifyBar[] = {
    {"Copier", LC_CMD_COPY},    {"Effacer", LC_CMD_ERASE},   {"Décompose", LC_CMD_EXPLODE},
    {"Etend", LC_CMD_EXTEND},   {"Joindre", LC_CMD_JOIN},    {"Mirroir", LC_CMD_MIRROR},
    {"Déplacer", LC_CMD_MOVE},  {"Décalage", LC_CMD_OFFSET}, {"Arret", LC_CMD_BREAK},
    {"Tourner", LC_CMD_ROTATE}, {"Echelle", LC_CMD_SCALE},   {"Découpe", LC_CMD_TRIM},
};

// For example, LendPanes passes 2 for kDrawing, which docks it on the left, and 4 for kModify,
// which docks it on the right.
Qt::ToolBarArea AreaOf(int panel) {
    switch (panel) {
        case 2:
            return Qt::LeftToolBarArea;
        case 3:
            return Qt::BottomToolBarArea;
        case 4:
            return Qt::RightToolBarArea;
        default:
            return Qt::TopToolBarArea;
    }
}

// Null both without a current document and when its owner is not a DocumentWindow.
DocumentWindow* CurrentDocumentWindow() {
    return App().V ? qobject_cast<DocumentWindow*>(App().V->Owner()) : nullptr;
}

}  // namespace

lcHandle CurrentWindow() {
    return App().V ? App().V->Window() : nullptr;
}

// Compares the active modal widget before and after the command, so only a dialog the command
// itself opened is waited for. The local loop also quits on destroyed, so a dialog deleted without
// finishing still ends the wait. False, with no wait, when the runner rejects the command.
bool TFGlobal::RunAndWait(lcHandle wnd, int command, int mode) const {
    QWidget* before = QApplication::activeModalWidget();
    if (!m_run(wnd, command, mode)) return false;
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog != before) {
        QEventLoop loop;
        QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// The member order matters: m_projections is built before m_conversion takes its pointer, and
// m_holder before m_status, which it parents. ShowSwitchPanels runs last because it reads m_snaps,
// which exists only after BuildBars.
TFGlobal::TFGlobal()
    : m_run(&lcWndExeCommand),
      m_holder(std::make_unique<QWidget>()),
      m_projections(std::make_unique<geoproj::Library>()),
      m_conversion(m_projections.get()),
      m_status(new StatusPanels(m_holder.get())) {
    m_holder->setObjectName(QStringLiteral("TFGlobal"));
    App().G = this;
    lcPropPutBool(nullptr, LC_PROP_G_CMDECHO, false);
    BuildPanes();
    BuildBars();
    connect(m_status, &StatusPanels::panelClicked, this, &TFGlobal::PanelClicked);
    connect(m_snaps, &SnapBar::refreshed, this, &TFGlobal::ShowSwitchPanels);
    ShowSwitchPanels();
}

TFGlobal::~TFGlobal() {
    // Docks and bars are reparented to the holder, so they are destroyed with this object rather
    // than left to the main window. App().G is cleared only if it still points here.
    TakeBackPanes();
    for (const auto& [number, bar] : m_bars) {
        if (m_main) m_main->removeToolBar(bar);
        bar->setParent(m_holder.get());
    }
    if (App().G == this) App().G = nullptr;
}

// ---- tool bars and panes ----

QToolBar* TFGlobal::NewBar(int number, const QString& title, const QString& name) {
    // Each bar is created on the hidden holder and recorded with its number, the key ToolBar and
    // DockToolBar search for.
    auto* bar = new QToolBar(title, m_holder.get());
    bar->setObjectName(name);
    m_bars.append({number, bar});
    return bar;
}

void TFGlobal::BuildBars() {
    // Each action keeps its tag in its data and runs the tag captured by value. For example, the
    // caption "&Point" gives the tooltip "Point".
    const auto fill = [this](QToolBar* bar, auto& actions) {
        for (const ToolAction& a : actions) {
            QAction* action = bar->addAction(QString::fromUtf8(a.caption));
            action->setData(a.tag);
            action->setToolTip(action->text().remove(u'&'));
            if (a.buttonText) action->setIconText(QString::fromUtf8(a.buttonText));
            connect(action, &QAction::triggered, this, [this, tag = a.tag] { RunTag(tag); });
        }
    };
    QToolBar* layer = NewBar(kLayer, QStringLiteral("Dessin"), QStringLiteral("DessinLayer"));
    fill(layer, kLayerBar);
    m_colour = new ColourButton(layer);
    layer->addWidget(m_colour);
    fill(layer, kLayerBarEnd);
    m_snaps = new SnapBar(m_holder.get());
    // Built by their own classes, the snap and points bars are still recorded in m_bars so
    // DockToolBar finds them.
    m_bars.append({kSnaps, m_snaps});
    fill(NewBar(kZoom, QStringLiteral("Zoom"), QStringLiteral("Zoom")), kZoomBar);
    fill(NewBar(kDrawing, QStringLiteral("Dessin"), QStringLiteral("DessinTrace")), kDrawingBar);
    fill(NewBar(kModify, QStringLiteral("Dessin"), QStringLiteral("DessinModif")), kModifyBar);
    fill(NewBar(kMeasures, QStringLiteral("Mesures"), QStringLiteral("Mesures")), kMeasuresBar);
    m_points = new PointsBar(m_holder.get());
    m_bars.append({kPoints, m_points});
    connect(m_snaps, &SnapBar::snappingChanged, this,
            [this](bool on) { m_status->Panel(StatusPanels::kAccr)->ShowState(on); });
}

void TFGlobal::BuildPanes() {
    // Each pane is a dock holding the engine pane's widget. create fills the handle member passed
    // by reference, for example m_cmdwin for "Commandes".
    const auto pane = [this](const QString& title, auto create, lcHandle& handle) {
        auto* dock = new QDockWidget(title, m_holder.get());
        dock->setObjectName(title);
        handle = create(dock, 0, 0, 300, kCommandPaneHeight);
        dock->setWidget(lcPaneGetWidget(handle));
        return dock;
    };
    m_cmdDock = pane(QStringLiteral("Commandes"), &lcCreateCmdwin, m_cmdwin);
    m_propDock = pane(QStringLiteral("Propriétés"), &lcCreatePropwin, m_propwin);
    // The dock's visibility is measured against the main window, so PROP stays right while the
    // window itself is hidden.
    connect(m_propDock, &QDockWidget::visibilityChanged, this, [this] {
        m_status->Panel(StatusPanels::kProp)->ShowState(m_propDock->isVisibleTo(m_main));
    });
}

// A linear search where the first recorded bar with that number wins; null when none matches.
QToolBar* TFGlobal::ToolBar(int bar) const {
    for (const auto& [number, b] : m_bars)
        if (number == bar) return b;
    return nullptr;
}

void TFGlobal::LendPanes(QMainWindow* main, bool propertiesRight) {
    // DockToolBar returns false until m_main is set here. The properties dock starts hidden, on
    // the chosen side, and the command pane sits at the bottom with its fixed height.
    m_main = main;
    main->addDockWidget(propertiesRight ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea,
                        m_propDock);
    m_propDock->hide();
    main->addDockWidget(Qt::BottomDockWidgetArea, m_cmdDock);
    main->resizeDocks({m_cmdDock}, {kCommandPaneHeight}, Qt::Vertical);
    main->setStatusBar(m_status);
    // Two rows of top bars so that they fit a 1280-pixel screen: the snap and zoom bars
    // start the second.
    for (const int bar : {kLayer, kMeasures, kPoints}) DockToolBar(1, bar);
    main->addToolBarBreak(Qt::TopToolBarArea);
    for (const int bar : {kSnaps, kZoom}) DockToolBar(1, bar);
    DockToolBar(2, kDrawing);
    DockToolBar(4, kModify);
}

void TFGlobal::TakeBackPanes() {
    // Nothing to do when the panes were never lent. Otherwise the docks go back under the holder,
    // so they outlive the main window.
    if (!m_main) return;
    for (QDockWidget* dock : {m_cmdDock, m_propDock}) {
        m_main->removeDockWidget(dock);
        dock->setParent(m_holder.get());
    }
}

bool TFGlobal::DockToolBar(int panel, int bar) {
    QToolBar* toolBar = ToolBar(bar);
    if (!toolBar || !m_main) return false;
    const Qt::ToolBarArea area = AreaOf(panel);
    // A bar already docked in that area stays where it is, so repeated calls do not move it.
    if (toolBar->parent() == m_main && m_main->toolBarArea(toolBar) == area) return true;
    m_main->addToolBar(area, toolBar);
    toolBar->show();
    return true;
}

// ---- documents and actions ----

// Every document reads the same description file into the same library: it is read once and
// the documents get copies of the loaded conversion.
GeoConversion::CConversion TFGlobal::NewConversion() {
    // The file is read for the first caller only; each later document receives a copy of the same
    // loaded conversion.
    if (!m_conversionLoaded) {
        m_conversion.LoadSystemFile(App().workspace.programFolder + QStringLiteral("france.txt"));
        m_conversionLoaded = true;
    }
    return m_conversion;
}

void TFGlobal::DocumentChanged() {
    // After the current document changes, the snap buttons and colour button are refreshed and the
    // points panel closes.
    m_snaps->RefreshSnapButtons(nullptr);
    m_colour->Refresh();
    m_points->ClosePanel();
}

void TFGlobal::WatchDocument(DocumentWindow& document) {
    // Both hooks are registered under kHookOwner and capture the document by reference. Mouse
    // moves are converted through that document's own conversion. A property change refreshes the
    // colour only while that document is the current one.
    cHooks& hooks = document.Document().Hooks();
    hooks.Add(kHookOwner, LC_EVENT_MOUSEMOVE, nullptr, [this, &document](lcEvent& ev) {
        ShowCursor(CursorText(&document.Conversion(), ev.x, ev.y));
        return 0;
    });
    hooks.Add(kHookOwner, LC_EVENT_PROPCHANGED, nullptr, [this, &document](lcEvent&) {
        if (App().V == &document.Document()) m_colour->Refresh();
        return 0;
    });
    // A command tool bar belongs to the tool panel: it leaves a closing document window.
    connect(&document, &DocumentWindow::closing, this, [this, &document] {
        if (m_commandBar && document.isAncestorOf(m_commandBar)) RemoveCommandToolBar();
    });
}

void TFGlobal::RunTag(int tag) {
    if (!App().V) return;
    // For example, LC_TAG_DOCUMENT_OPERATION + 3 calls FileOperation(3); a tag equal to the base
    // goes to the engine.
    if (tag > LC_TAG_DOCUMENT_OPERATION) {
        App().V->FileOperation(tag - LC_TAG_DOCUMENT_OPERATION);
        return;
    }
    if (!m_run(App().V->Window(), tag, 0)) ShowNotYet();
}

void TFGlobal::ShowCursor(const QString& text) {
    m_status->Panel(StatusPanels::kCursor)->setText(text);
    // repaint paints at once instead of waiting for the event loop, so the text shows even during
    // long work.
    m_status->Panel(StatusPanels::kCursor)->repaint();
}

void TFGlobal::SetStatus(const QString& text) {
    m_status->Panel(StatusPanels::kText1)->setText(text);
    m_status->Panel(StatusPanels::kText1)->repaint();
}

// ---- status panels ----

void TFGlobal::PanelClicked(int index, Qt::MouseButton button) {
    // PROP, ACCR and GRILLE ignore clicks while no document is open. ORTHO and the three text
    // panels fall to the default and do nothing.
    const bool left = button == Qt::LeftButton;
    switch (index) {
        case StatusPanels::kCursor:
            if (DocumentWindow* document = CurrentDocumentWindow(); document && left) {
                auto* menu = new CoordinateMenu(document->Conversion(), m_status);
                // The menu deletes itself on close, so each click makes a fresh one.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(QCursor::pos() - QPoint(0, kMenuAbove));
            }
            break;
        case StatusPanels::kProp:
            if (left && m_documentCount > 0) ToggleProperties();
            break;
        case StatusPanels::kAccr:
            if (m_documentCount == 0) break;
            // A left click sets snapping to the opposite of the snap-enabled action's check state.
            // A right click opens the snap settings.
            if (left)
                m_snaps->SetSnapping(!m_snaps->Action(LC_CMD_SNAP_ENABLED)->isChecked());
            else if (button == Qt::RightButton)
                m_snaps->RunSettings();
            break;
        case StatusPanels::kClavier:
            if (left) {
                SetPopupKeyboard(true);
                ShowKeyboard();
            } else if (button == Qt::RightButton) {
                AskKeyboardSwitch();
            }
            break;
        case StatusPanels::kGrille:
            if (left && m_documentCount > 0) ToggleGrid();
            break;
        default:
            break;
    }
}

void TFGlobal::ToggleProperties() {
    // The new state is read back from the dock, so PROP shows what actually happened.
    m_propDock->setVisible(!m_propDock->isVisibleTo(m_main));
    m_status->Panel(StatusPanels::kProp)->ShowState(m_propDock->isVisibleTo(m_main));
}

void TFGlobal::ToggleGrid() {
    // Flips the grid of the current engine window, redraws it and refreshes the snap buttons;
    // nothing without a window.
    const lcHandle wnd = CurrentWindow();
    if (!wnd) return;
    lcPropPutBool(wnd, LC_PROP_VIEW_GRID, !lcPropGetBool(wnd, LC_PROP_VIEW_GRID));
    lcWndRedraw(wnd);
    m_snaps->RefreshSnapButtons(nullptr);
}

void TFGlobal::ShowSwitchPanels() {
    // Without a current window, GRILLE and ORTHO show off. ACCR follows the snap bar's
    // suppression, and CLAVIER follows the keyboard switch.
    const lcHandle wnd = CurrentWindow();
    m_status->Panel(StatusPanels::kAccr)->ShowState(!m_snaps->Suppressed());
    m_status->Panel(StatusPanels::kGrille)->ShowState(wnd && lcPropGetBool(wnd, LC_PROP_VIEW_GRID));
    m_status->Panel(StatusPanels::kOrtho)->ShowState(wnd && lcPropGetBool(wnd, LC_PROP_VIEW_ORTHO));
    m_status->Panel(StatusPanels::kClavier)->ShowState(m_keyboardOn);
}

// ---- pop-up keyboard ----

void TFGlobal::SetPopupKeyboard(bool on) {
    m_keyboardOn = on;
    m_status->Panel(StatusPanels::kClavier)->ShowState(on);
}

void TFGlobal::AskKeyboardSwitch() {
    // Any answer other than kYes turns the pop-up keyboard off.
    SetPopupKeyboard(AskYesNo(QStringLiteral("On active le clavier surgissant O/N")) == kYes);
}

// The keyboard belongs to the window in front (a modal dialog blocks input to any other),
// and a new one is made for each showing.
void TFGlobal::ShowKeyboard() {
    // A keyboard that closed itself is already deleted and the QPointer is null, so only a
    // still-open one is deleted here.
    delete m_keyboard;
    QWidget* owner = QApplication::activeModalWidget();
    // The keyboard's parent is the active modal dialog, or the main window when there is none.
    m_keyboard = new PopupKeyboard(owner ? owner : m_main.data());
    m_keyboard->setAttribute(Qt::WA_DeleteOnClose);
    m_keyboard->show();
}

// ---- command tool bar ----

void TFGlobal::ShowCommandToolBar(QToolBar* bar) {
    // Only one command bar is shown at a time, at the top of the document window's box layout.
    // Without a document, or with a layout that is not a box layout, the previous bar is still
    // removed and the new one is not placed.
    RemoveCommandToolBar();
    DocumentWindow* document = CurrentDocumentWindow();
    auto* layout = document ? qobject_cast<QBoxLayout*>(document->layout()) : nullptr;
    if (!layout) return;
    layout->insertWidget(0, bar);
    bar->show();
    m_commandBar = bar;
}

void TFGlobal::RemoveCommandToolBar() {
    // The bar is hidden and reparented to the holder, not deleted, so a command can show it again.
    if (!m_commandBar) return;
    m_commandBar->hide();
    m_commandBar->setParent(m_holder.get());
    m_commandBar = nullptr;
}
