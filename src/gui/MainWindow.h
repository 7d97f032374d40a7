// The main window: a multiple-document frame with the menus, the tool bars, the navigation
// bar (pages "Dessin", "Layers", "Géométrie"), the command line and property panes lent to
// the active drawing, and one document window per open drawing.
#pragma once

#include "drawing/FlayerWindow.h"
#include "platform/cadengine/lcApi.h"
#include "topo/Ctopo.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class DocumentWindow;
class LayerPane;
class ProfileObjects;
class SymbolObjects;
class QLabel;
class QListWidget;
class QMdiArea;
class QMdiSubWindow;
class QToolBox;
class QUrl;
class TFGlobal;
class TopoWindows;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    /// How a dossier is edited for a drawing (a new dossier when isNew): false when cancelled.
    using DossierEditor = std::function<bool(lcHandle drw, bool isNew)>;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    /// Opens a drawing file in a new document window; null when it cannot be read. The layer
    /// "PROFIL" is added when missing; profilCurrent makes it current even when it was there.
    DocumentWindow* OpenFile(const QString& path, bool profilCurrent = false);
    QList<DocumentWindow*> Documents() const;
    DocumentWindow* ActiveDocument() const;
    void ActivateDocument(DocumentWindow* document);
    /// Every entry of the menus, in menu order (submenus excluded).
    QList<QAction*> MenuActions() const;
    LayerPane* Layers() const { return m_layerPane; }
    QToolBox* Navigation() const { return m_navigation; }
    QListWidget* GeometryList() const { return m_geometry; }
    /// The global tool panel, created with the main window.
    TFGlobal& Global() const { return *m_global; }
    void SetDossierEditor(DossierEditor editor) { m_editDossier = std::move(editor); }
    /// What opens a page instead of the desktop's viewer (tests); false when it could not.
    using UrlOpener = std::function<bool(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    /// The drawings opened lately, newest first.
    static QStringList RecentFiles();

    // ---- operations of the menus and tool bars ----
    void NewDrawing();
    void OpenDrawing();
    void OpenRecent();
    void CloseDrawing();
    void SaveDrawing();
    void SaveDrawingAs();
    void EditDossierOfDrawing();
    void Quit() { close(); }
    void Redraw();
    /// Redraws and reads the layers of the drawing again.
    void RedrawAll();
    void TileHorizontally();
    void TileVertically();
    void Cascade();
    /// Lines the minimised document windows up along the bottom of the area, left to right.
    void ArrangeIcons();
    /// Opens the user help page (the workspace's help file) in the desktop's viewer.
    void ShowHelp();
    void About();
    /// The profile objects: the current profile and its window.
    ProfileObjects& Profiles() { return *m_profiles; }
    void AxisEntry();
    void OpenProfile();
    /// "Calcul" and "Gestion" need the points of the drawing: "Pas de points Topo" without.
    void ComputeProfile();
    void ManageProfile();
    void ImportTarvenis();
    /// The windows of the menu "Outils", each modal over the main window.
    void ShowPrototype();
    void ShowCorrespondence();
    void ShowSymbols();
    /// The "not yet" box of an entry that works on the current drawing (nothing without one).
    void DocumentNotYet();
    /// "TOPO": the import window, the point window and the code window of the drawing's points.
    void ImportPoints();
    void ManagePoints();
    void ManageCodes();
    /// The windows of the points of document; null when it has none.
    TopoWindows* TopoOf(const DocumentWindow* document) const;
    /// Runs an engine command on the active drawing window; the "not yet" box when the
    /// engine has no such command.
    void RunCommand(int command);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildNavigation();
    DocumentWindow* AddDocument();
    QMdiSubWindow* SubWindowOf(DocumentWindow* document) const;
    void Discard(DocumentWindow* document);
    void DocumentActivated(QMdiSubWindow* sub);
    void DocumentClosing(DocumentWindow* document);
    /// After a document is opened: its caption, the layer "PROFIL" and the recent files.
    void Opened(DocumentWindow* document, bool profilCurrent);
    /// Gives a document its point store, with the store's windows and event handlers.
    void AttachTopo(DocumentWindow* document);
    /// The layer page follows the document's layers: a layer added or changed, or the
    /// drawing's current layer switched, refills it while it shows.
    void FollowLayers(DocumentWindow& document);
    /// Refills the layer page once the engine's current work is over (one refill for a
    /// burst of changes).
    void RefillLayersSoon();
    void RunGeometryEntry(int row);
    void ShowDossier();
    void RememberFile(const QString& path);
    /// True when the active drawing has points; else says "Pas de points Topo".
    bool HasPoints();

    cLTopo m_topo;
    std::vector<std::unique_ptr<TopoWindows>> m_topoWindows;  ///< one per store of m_topo
    std::unique_ptr<TFGlobal> m_global;
    QMdiArea* m_area;
    LayerWindowModel m_layerModel;
    LayerPane* m_layerPane = nullptr;
    QToolBox* m_navigation = nullptr;
    QListWidget* m_geometry = nullptr;
    bool m_layerRefillPending = false;
    QLabel* m_dossierText = nullptr;
    QList<QAction*> m_menuActions;
    DossierEditor m_editDossier;
    UrlOpener m_openUrl;
    std::unique_ptr<SymbolObjects> m_symbols;
    std::unique_ptr<ProfileObjects> m_profiles;
};

/// The box shown by entries whose window is not built yet.
void ShowNotYet();
