// The global tool panel TFGlobal: one hidden object shared by every document. It owns the tool
// bars and their actions, the command line and property panes, the status bar with its
// progress bar and the small dialogs the commands use; it lends the panes and bars to the main
// window and runs the actions' engine commands on the current drawing window.
#pragma once

#include "conversion/Conversion.h"
#include "gui/PopupKeyboard.h"
#include "gui/StatusPanels.h"
#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QObject>
#include <QPointer>
#include <QToolBar>

#include <functional>
#include <memory>

class ColourButton;
class DocumentWindow;
class PointsBar;
class QDockWidget;
class QLabel;
class QMainWindow;
class QWidget;
class SnapBar;

namespace geoproj {
class Library;
}

/// The engine window of the current document; null without one.
lcHandle CurrentWindow();

class TFGlobal : public QObject {
    Q_OBJECT
public:
    /// How an engine command runs on a window (lcWndExeCommand unless replaced).
    using Runner = std::function<bool(lcHandle wnd, int command, int mode)>;

    /// Tool bar numbers of DockToolBar.
    enum Bar : int {
        kZoom = 1,
        kSnaps = 2,
        kDrawing = 3,
        kModify = 4,
        kMeasures = 5,
        kFile = 6,
        kLayer = 7,
        kPoints = 8,
    };

    TFGlobal();
    ~TFGlobal() override;

    /// Moves the panes, the status bar and the tool bars into the main window and docks the
    /// bars in their places.
    void LendPanes(QMainWindow* main, bool propertiesRight);
    /// Takes the command line and property panes back from the main window.
    void TakeBackPanes();
    /// Puts a tool bar into a dock area of the main window: 2 left, 3 bottom, 4 right, any
    /// other number top. A bar already there stays. False for an unknown bar.
    bool DockToolBar(int panel, int bar);
    QToolBar* ToolBar(int bar) const;

    lcHandle Cmdwin() const { return m_cmdwin; }
    lcHandle Propwin() const { return m_propwin; }
    StatusPanels* StatusBar() const { return m_status; }
    SnapBar* Snaps() const { return m_snaps; }
    ColourButton* Colour() const { return m_colour; }
    QDockWidget* PropertiesPane() const { return m_propDock; }
    QDockWidget* CommandPane() const { return m_cmdDock; }
    /// A conversion for a new document: over the one coordinate-system library, with the
    /// systems of "france.txt" of the program folder (read once, for the first document).
    GeoConversion::CConversion NewConversion();

    /// The count of document windows, kept by the main window.
    void SetDocumentCount(int count) { m_documentCount = count; }
    int DocumentCount() const { return m_documentCount; }
    /// The buttons, the colour and the switch panels follow the current document.
    void DocumentChanged();
    /// Follows a new document window: the cursor read-out of its drawing window, and the
    /// colour button while it is the current document.
    void WatchDocument(DocumentWindow& document);

    /// Runs an action's tag on the current drawing window: a tag above
    /// LC_TAG_DOCUMENT_OPERATION is the document operation of that offset; an engine command the
    /// engine does not know shows the "not yet" box. Nothing without a current document.
    void RunTag(int tag);
    void SetRunner(Runner runner) { m_run = std::move(runner); }
    bool Run(lcHandle wnd, int command, int mode) const { return m_run(wnd, command, mode); }
    /// Runs an engine command and, when it opens a modal dialog, waits until that dialog
    /// closes.
    bool RunAndWait(lcHandle wnd, int command, int mode) const;

    /// Status panel 0: the cursor coordinates.
    void ShowCursor(const QString& text);
    /// A status text in panel 1.
    void SetStatus(const QString& text);

    /// The pop-up keyboard switch and the AZERTY keyboard itself.
    bool PopupKeyboardOn() const { return m_keyboardOn; }
    void SetPopupKeyboard(bool on);
    void ShowKeyboard();
    PopupKeyboard* Keyboard() const { return m_keyboard.data(); }

    /// Docks a command's own tool bar into the current document window, replacing any other.
    void ShowCommandToolBar(QToolBar* bar);
    /// Takes the command tool bar back from the document window.
    void RemoveCommandToolBar();
    QToolBar* CommandToolBar() const { return m_commandBar; }

    /// The widget that holds whatever is not lent (never shown).
    QWidget* Holder() const { return m_holder.get(); }

private:
    void BuildBars();
    void BuildPanes();
    void PanelClicked(int index, Qt::MouseButton button);
    void ToggleProperties();
    void ToggleGrid();
    void AskKeyboardSwitch();
    void ShowSwitchPanels();
    QToolBar* NewBar(int number, const QString& title, const QString& name);

    Runner m_run;
    std::unique_ptr<QWidget> m_holder;
    std::unique_ptr<geoproj::Library> m_projections;
    GeoConversion::CConversion m_conversion;
    bool m_conversionLoaded = false;
    QPointer<QMainWindow> m_main;
    QList<std::pair<int, QToolBar*>> m_bars;
    SnapBar* m_snaps = nullptr;
    PointsBar* m_points = nullptr;
    ColourButton* m_colour = nullptr;
    QDockWidget* m_cmdDock = nullptr;
    QDockWidget* m_propDock = nullptr;
    lcHandle m_cmdwin = nullptr;
    lcHandle m_propwin = nullptr;
    QPointer<StatusPanels> m_status;
    QPointer<PopupKeyboard> m_keyboard;
    QPointer<QToolBar> m_commandBar;
    int m_documentCount = 0;
    bool m_keyboardOn = false;
};
