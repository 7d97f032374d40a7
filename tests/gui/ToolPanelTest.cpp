// The global tool panel with real widgets: tool bars lent to the main window and their
// actions run on the current drawing window, the snap buttons over the window's drawing aids,
// the status panels, the colour button and the pop-up keyboard.
#include "AppFixture.h"

#include "gui/ColourButton.h"
#include "gui/SnapBar.h"
#include "gui/StatusPanels.h"
#include "gui/ToolPanel.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QColorDialog>
#include <QDockWidget>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Records one call the tool panel made to its command runner: the drawing window, the command tag
// and the mode. The defaulted equality lets whole vectors of runs be compared in one expectation.
struct EngineRun {
    lcHandle wnd;
    int command;
    int mode;
    bool operator==(const EngineRun&) const = default;
};

class ToolPanelTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The engine runner is replaced by a recorder. Each call is appended to runs, then onRun
        // may change the window as the engine would, and known is returned as the engine's answer
        // on whether it knows the command.
        G().SetRunner([this](lcHandle wnd, int command, int mode) {
            runs.push_back({wnd, command, mode});
            if (onRun) onRun(wnd, command);
            return known;
        });
    }
    TFGlobal& G() const { return window->Global(); }
    // Opening a document may itself go through the runner, so runs is cleared to keep only what
    // the test does afterwards.
    DocumentWindow* Open(const QString& name = QStringLiteral("A.LCD")) {
        DocumentWindow* doc = window->OpenFile(LineDrawing(name));
        EXPECT_TRUE(doc);
        runs.clear();
        return doc;
    }
    /// Clicks the tool button of an action.
    static void Click(QToolBar* bar, QAction* action) {
        ASSERT_TRUE(action);
        // Clicks the button the tool bar made for the action, so the click goes through the widget
        // as a user's would.
        QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
    }
    QAction* Snap(int tag) const { return G().Snaps()->Action(tag); }
    void ClickSnap(int tag) const { Click(G().Snaps(), Snap(tag)); }
    void ClickPanel(int panel, Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mouseClick(G().StatusBar()->Panel(panel), button);
    }
    // Reads the object snap mode bits of the window's view. The tests below show node as 1, end 2,
    // middle 4, centre 8, intersection 32 and quadrant 256.
    static int Mask(lcHandle wnd) { return lcPropGetInt(wnd, LC_PROP_VIEW_OSNAPMASK); }
    // Lists the checked mode buttons in a fixed order, so comparisons do not depend on the bar's
    // layout.
    QList<int> CheckedModes() const {
        QList<int> tags;
        for (const int tag :
             {LC_CMD_SNAP_NODE, LC_CMD_SNAP_END, LC_CMD_SNAP_MIDDLE, LC_CMD_SNAP_CENTER,
              LC_CMD_SNAP_QUADRANT, LC_CMD_SNAP_NEAREST, LC_CMD_SNAP_INTERSECTION,
              LC_CMD_SNAP_PERPENDICULAR, LC_CMD_SNAP_TANGENT, LC_CMD_SNAP_INSERTION})
            if (Snap(tag)->isChecked()) tags << tag;
        return tags;
    }

    // Every runner call since the last clear, in order.
    std::vector<EngineRun> runs;
    // Optional hook run after each recorded call, used to change the window the way the engine
    // command would.
    std::function<void(lcHandle, int)> onRun;
    // The runner's return value; false makes the tool panel treat the command as unknown.
    bool known = true;
};

// Returns the first action with exactly that text, or nullptr, which then makes Click's assertion
// fail.
QAction* ActionOf(QToolBar* bar, const QString& caption) {
    for (QAction* a : bar->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

/// What the status texts said each time the progress bar was shown.
class BarWatch : public QObject {
public:
    // The filter sits on the gauge itself, so each showing is caught at that moment, before the
    // texts are cleared again.
    explicit BarWatch(StatusPanels* status) : m_status(status) {
        status->Jauge()->installEventFilter(this);
    }
    QStringList shown;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // ShowToParent is sent each time the gauge is shown, and the two status texts at that
        // moment are kept as "text1|text2".
        if (event->type() == QEvent::ShowToParent)
            shown << m_status->Panel(StatusPanels::kText1)->text() + u'|' +
                         m_status->Panel(StatusPanels::kText2)->text();
        // Returning false lets every event go on to the gauge.
        return false;
    }

private:
    StatusPanels* m_status;
};

}  // namespace

TEST_F(ToolPanelTest, ToolBarsAreDockedInTheirAreas) {
    const struct {
        int bar;
        const char* name;
        Qt::ToolBarArea area;
    } cases[] = {
        {TFGlobal::kLayer, "DessinLayer", Qt::TopToolBarArea},
        {TFGlobal::kSnaps, "Accrochages", Qt::TopToolBarArea},
        {TFGlobal::kZoom, "Zoom", Qt::TopToolBarArea},
        {TFGlobal::kDrawing, "DessinTrace", Qt::LeftToolBarArea},
        {TFGlobal::kModify, "DessinModif", Qt::RightToolBarArea},
        {TFGlobal::kMeasures, "Mesures", Qt::TopToolBarArea},
        {TFGlobal::kPoints, "PointsTopo", Qt::TopToolBarArea},
    };
    // Each bar is found by its index, has its object name and sits visible in its area.
    for (const auto& c : cases) {
        QToolBar* bar = G().ToolBar(c.bar);
        ASSERT_TRUE(bar) << c.name;
        EXPECT_EQ(bar->objectName(), QString::fromUtf8(c.name));
        EXPECT_EQ(window->toolBarArea(bar), c.area) << c.name;
        EXPECT_TRUE(bar->isVisible()) << c.name;
    }
    // Docking a bar where it already is keeps it; elsewhere moves it.
    EXPECT_TRUE(G().DockToolBar(1, TFGlobal::kZoom));
    EXPECT_EQ(window->toolBarArea(G().ToolBar(TFGlobal::kZoom)), Qt::TopToolBarArea);
    EXPECT_TRUE(G().DockToolBar(3, TFGlobal::kMeasures));
    EXPECT_EQ(window->toolBarArea(G().ToolBar(TFGlobal::kMeasures)), Qt::BottomToolBarArea);
    EXPECT_FALSE(G().DockToolBar(1, TFGlobal::kFile));
    // The panes: commands at the bottom, properties on the right and hidden at first.
    EXPECT_EQ(window->dockWidgetArea(G().CommandPane()), Qt::BottomDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(G().PropertiesPane()), Qt::RightDockWidgetArea);
    EXPECT_FALSE(G().PropertiesPane()->isVisible());
    // The status panels are the main window's status bar.
    EXPECT_EQ(window->statusBar(), G().StatusBar());
}

TEST_F(ToolPanelTest, EachToolBarActionRunsItsTagOnTheCurrentWindow) {
    const struct {
        int bar;
        const char* caption;
        int tag;
    } cases[] = {
        {TFGlobal::kLayer, "Layer", LC_CMD_LAYERS},
        {TFGlobal::kLayer, "Type de ligne", LC_CMD_LINETYPES},
        {TFGlobal::kLayer, "Style de textes", LC_CMD_TEXTSTYLES},
        {TFGlobal::kZoom, "Zoom Etendu", LC_CMD_ZOOM_EXTENTS},
        {TFGlobal::kZoom, "Zoom Fenetre", LC_CMD_ZOOM_WINDOW},
        {TFGlobal::kZoom, "Zoom -", LC_CMD_ZOOM_OUT},
        {TFGlobal::kZoom, "Zoom +", LC_CMD_ZOOM_IN},
        {TFGlobal::kZoom, "Zoom précédent", LC_CMD_ZOOM_PREVIOUS},
        {TFGlobal::kZoom, "Zoom temps réel", LC_CMD_ZOOM_REALTIME},
        {TFGlobal::kZoom, "Zoom sur Sélection", LC_CMD_ZOOM_SELECTION},
        {TFGlobal::kMeasures, "Surfaces", LC_CMD_AREA},
        {TFGlobal::kMeasures, "Distance", LC_CMD_DISTANCE},
        {TFGlobal::kDrawing, "Polyligne", LC_CMD_POLYLINE},
        {TFGlobal::kDrawing, "Multiligne", LC_CMD_MLINE},
        {TFGlobal::kDrawing, "Cercle", LC_CMD_CIRCLE},
        {TFGlobal::kDrawing, "Arc", LC_CMD_ARC},
        {TFGlobal::kDrawing, "Hachure", LC_CMD_HATCH},
        {TFGlobal::kDrawing, "Rectangle", LC_CMD_RECT},
        {TFGlobal::kDrawing, "Leader", LC_CMD_LEADER},
        {TFGlobal::kDrawing, "Insérer un bloc", LC_CMD_BLOCK_INSERT},
        {TFGlobal::kDrawing, "Texte normal", LC_CMD_TEXT},
        {TFGlobal::kDrawing, "Text Windows", LC_CMD_TEXT_WIN},
        {TFGlobal::kDrawing, "dImage", LC_CMD_IMAGE},
        {TFGlobal::kDrawing, "&Point", LC_CMD_POINT},
        {TFGlobal::kDrawing, "Contour fermé", LC_CMD_CONTOUR},
        {TFGlobal::kModify, "Copier", LC_CMD_COPY},
        {TFGlobal::kModify, "Effacer", LC_CMD_ERASE},
        {TFGlobal::kModify, "Décompose", LC_CMD_EXPLODE},
        {TFGlobal::kModify, "Etend", LC_CMD_EXTEND},
        {TFGlobal::kModify, "Joindre", LC_CMD_JOIN},
        {TFGlobal::kModify, "Mirroir", LC_CMD_MIRROR},
        {TFGlobal::kModify, "Déplacer", LC_CMD_MOVE},
        {TFGlobal::kModify, "Décalage", LC_CMD_OFFSET},
        {TFGlobal::kModify, "Arret", LC_CMD_BREAK},
        {TFGlobal::kModify, "Tourner", LC_CMD_ROTATE},
        {TFGlobal::kModify, "Echelle", LC_CMD_SCALE},
        {TFGlobal::kModify, "Découpe", LC_CMD_TRIM},
    };
    // Without a document nothing runs.
    Click(G().ToolBar(TFGlobal::kZoom), ActionOf(G().ToolBar(TFGlobal::kZoom), "Zoom +"));
    // No document is open, so the click must not reach the runner.
    EXPECT_TRUE(runs.empty());

    Open(QStringLiteral("A.LCD"));
    // Two documents are opened, so every run must go to the current one, B, and not to the first.
    DocumentWindow* current = Open(QStringLiteral("B.LCD"));
    for (const auto& c : cases) {
        runs.clear();
        QToolBar* bar = G().ToolBar(c.bar);
        Click(bar, ActionOf(bar, QString::fromUtf8(c.caption)));
        // Each click gives exactly one run, on the current window, with mode 0.
        EXPECT_EQ(runs, (std::vector<EngineRun>{{current->Window(), c.tag, 0}})) << c.caption;
    }
    size_t actions = 0;
    for (const int bar : {TFGlobal::kLayer, TFGlobal::kZoom, TFGlobal::kMeasures,
                          TFGlobal::kDrawing, TFGlobal::kModify})
        actions += G().ToolBar(bar)->actions().size();
    // The bars hold one action more than the cases, the colour button, so every other action is
    // covered above.
    EXPECT_EQ(actions, std::size(cases) + 1);  // and the colour button

    // A command the engine does not know says so.
    known = false;
    // The runner now answers that it does not know the command, and the tool panel then shows this
    // message.
    Click(G().ToolBar(TFGlobal::kLayer), ActionOf(G().ToolBar(TFGlobal::kLayer), "Layer"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Cette fonction n'est pas encore disponible.")});
}

TEST_F(ToolPanelTest, ZoomOutRunsOnTheRealWindow) {
    // The real engine command replaces the recorder, so the zoom acts on the view.
    G().SetRunner(&lcWndExeCommand);
    DocumentWindow* doc = Open();
    const lcHandle view = lcPropGetHandle(doc->Window(), LC_PROP_WND_VIEW);
    const double width = lcPropGetFloat(view, LC_PROP_VIEW_WIDTH);
    Click(G().ToolBar(TFGlobal::kZoom), ActionOf(G().ToolBar(TFGlobal::kZoom), "Zoom -"));
    // Zooming out must make the visible width grow by more than a fifth.
    EXPECT_GT(lcPropGetFloat(view, LC_PROP_VIEW_WIDTH), width * 1.2);
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ToolPanelTest, NodeAndMiddleGiveTheMaskFive) {
    const lcHandle wnd = Open()->Window();
    // A new window snaps to nodes.
    EXPECT_EQ(CheckedModes(), QList<int>{LC_CMD_SNAP_NODE});
    // Node alone gives mask 1.
    EXPECT_EQ(Mask(wnd), 1);
    ClickSnap(LC_CMD_SNAP_NODE);
    EXPECT_EQ(Mask(wnd), 0);
    ClickSnap(LC_CMD_SNAP_NODE);
    ClickSnap(LC_CMD_SNAP_MIDDLE);
    // Node 1 plus middle 4 gives 5, which the snap bar also keeps as its saved mask.
    EXPECT_EQ(Mask(wnd), 5);
    EXPECT_EQ(G().Snaps()->SavedMask(), 5);
    EXPECT_TRUE(lcPropGetBool(wnd, LC_PROP_VIEW_OSNAP));
    // While snapping is on, the mode buttons write the mask themselves and no engine command runs.
    EXPECT_TRUE(runs.empty());
}

TEST_F(ToolPanelTest, SnappingOffUnchecksTheModesAndTheSavedMaskComesBack) {
    const lcHandle wnd = Open()->Window();
    ClickSnap(LC_CMD_SNAP_MIDDLE);
    ClickSnap(LC_CMD_SNAP_INTERSECTION);
    // Node 1, middle 4 and intersection 32 give 37.
    ASSERT_EQ(Mask(wnd), 1 + 4 + 32);

    // Turning snapping off clears the window's flag, marks the bar suppressed, unchecks every mode
    // and switches the ACCR panel off; the saved mask survives, as the re-enabling below shows.
    ClickSnap(LC_CMD_SNAP_ENABLED);
    EXPECT_FALSE(lcPropGetBool(wnd, LC_PROP_VIEW_OSNAP));
    EXPECT_TRUE(G().Snaps()->Suppressed());
    EXPECT_TRUE(CheckedModes().isEmpty());
    EXPECT_FALSE(G().StatusBar()->Panel(StatusPanels::kAccr)->State());

    // A mode clicked while snapping is off runs its engine command with its state.
    ClickSnap(LC_CMD_SNAP_CENTER);
    EXPECT_EQ(runs, (std::vector<EngineRun>{{wnd, LC_CMD_SNAP_CENTER, 1}}));
    // The mask stays 0 while suppressed, and the centre click does not enter the saved mask, since
    // re-enabling gives 37 again.
    EXPECT_EQ(Mask(wnd), 0);

    ClickSnap(LC_CMD_SNAP_ENABLED);
    EXPECT_EQ(Mask(wnd), 1 + 4 + 32);
    EXPECT_EQ(CheckedModes(),
              (QList<int>{LC_CMD_SNAP_NODE, LC_CMD_SNAP_MIDDLE, LC_CMD_SNAP_INTERSECTION}));
    EXPECT_TRUE(G().StatusBar()->Panel(StatusPanels::kAccr)->State());
}

TEST_F(ToolPanelTest, SwitchButtonsSetTheWindowsDrawingAidsAndFollowTheCurrentWindow) {
    // Each case pairs a switch button's tag with the view property it sets.
    const struct {
        int tag;
        int value;
    } cases[] = {{LC_CMD_GRID, LC_PROP_VIEW_GRID},
                 {LC_CMD_GRID_SNAP, LC_PROP_VIEW_GRIDSNAP},
                 {LC_CMD_POLAR, LC_PROP_VIEW_POLAR},
                 {LC_CMD_ORTHO, LC_PROP_VIEW_ORTHO}};
    DocumentWindow* first = Open(QStringLiteral("A.LCD"));
    DocumentWindow* second = Open(QStringLiteral("B.LCD"));
    for (const auto& c : cases) {
        ClickSnap(c.tag);
        // Only the current window, the second, takes the change.
        EXPECT_TRUE(lcPropGetBool(second->Window(), c.value)) << c.tag;
        EXPECT_FALSE(lcPropGetBool(first->Window(), c.value)) << c.tag;
    }
    EXPECT_TRUE(G().StatusBar()->Panel(StatusPanels::kGrille)->State());
    EXPECT_TRUE(G().StatusBar()->Panel(StatusPanels::kOrtho)->State());
    // Activating a document makes the buttons and panels show that window's own aids.
    window->ActivateDocument(first);
    for (const auto& c : cases) EXPECT_FALSE(Snap(c.tag)->isChecked()) << c.tag;
    EXPECT_FALSE(G().StatusBar()->Panel(StatusPanels::kGrille)->State());
    window->ActivateDocument(second);
    for (const auto& c : cases) EXPECT_TRUE(Snap(c.tag)->isChecked()) << c.tag;
}

TEST_F(ToolPanelTest, SnapSettingsKeepTheMaskTheEngineLeaves) {
    const lcHandle wnd = Open()->Window();
    // onRun writes the mask the settings command leaves, centre 8 plus quadrant 256, and the bar
    // must reread it.
    onRun = [](lcHandle w, int command) {
        if (command == LC_CMD_SNAP_SETTINGS) lcPropPutInt(w, LC_PROP_VIEW_OSNAPMASK, 8 + 256);
    };
    ClickSnap(LC_CMD_SNAP_SETTINGS);
    EXPECT_EQ(G().Snaps()->SavedMask(), 8 + 256);
    EXPECT_EQ(CheckedModes(), (QList<int>{LC_CMD_SNAP_CENTER, LC_CMD_SNAP_QUADRANT}));
    // The right click on "ACCR" does the same.
    lcPropPutInt(wnd, LC_PROP_VIEW_OSNAPMASK, 2);
    // The mask is end, 2, both before and after the settings run, so the checked buttons must show
    // end alone.
    onRun = [](lcHandle w, int) { lcPropPutInt(w, LC_PROP_VIEW_OSNAPMASK, 2); };
    // A right click on the ACCR panel runs the same settings command.
    ClickPanel(StatusPanels::kAccr, Qt::RightButton);
    EXPECT_EQ(CheckedModes(), QList<int>{LC_CMD_SNAP_END});
    EXPECT_EQ(runs.back().command, LC_CMD_SNAP_SETTINGS);
}

TEST_F(ToolPanelTest, StatusPanelsToggleThePaneGridAndSnappingOnlyWithADocument) {
    StatusPanels* status = G().StatusBar();
    // With no document, these panel clicks change nothing: the pane stays hidden and snapping
    // stays on.
    for (const int panel : {StatusPanels::kProp, StatusPanels::kGrille, StatusPanels::kAccr})
        ClickPanel(panel);
    EXPECT_FALSE(G().PropertiesPane()->isVisible());
    EXPECT_TRUE(Snap(LC_CMD_SNAP_ENABLED)->isChecked());
    EXPECT_FALSE(status->Panel(StatusPanels::kProp)->State());
    EXPECT_TRUE(status->Panel(StatusPanels::kAccr)->State());

    const lcHandle wnd = Open()->Window();
    // With a document, the properties panel shows and hides the pane, and its state follows.
    ClickPanel(StatusPanels::kProp);
    EXPECT_TRUE(G().PropertiesPane()->isVisible());
    EXPECT_TRUE(status->Panel(StatusPanels::kProp)->State());
    ClickPanel(StatusPanels::kProp);
    EXPECT_FALSE(G().PropertiesPane()->isVisible());
    EXPECT_FALSE(status->Panel(StatusPanels::kProp)->State());

    // The grid panel sets the view's grid flag and checks the matching snap bar button.
    ClickPanel(StatusPanels::kGrille);
    EXPECT_TRUE(lcPropGetBool(wnd, LC_PROP_VIEW_GRID));
    EXPECT_TRUE(status->Panel(StatusPanels::kGrille)->State());
    EXPECT_TRUE(Snap(LC_CMD_GRID)->isChecked());
    ClickPanel(StatusPanels::kGrille);
    EXPECT_FALSE(lcPropGetBool(wnd, LC_PROP_VIEW_GRID));

    ClickPanel(StatusPanels::kAccr);
    EXPECT_FALSE(Snap(LC_CMD_SNAP_ENABLED)->isChecked());
    EXPECT_FALSE(lcPropGetBool(wnd, LC_PROP_VIEW_OSNAP));
    // Ortho is switched without any engine command.
    ClickPanel(StatusPanels::kOrtho);
    EXPECT_TRUE(runs.empty());

    // Once the last drawing is closed the panels do nothing again.
    window->CloseDrawing();
    // Closing finishes through the event loop, so pending events are processed before the list is
    // checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->Documents().isEmpty());
    // After the last close, the ACCR panel does nothing again and snapping stays off.
    ClickPanel(StatusPanels::kAccr);
    EXPECT_FALSE(Snap(LC_CMD_SNAP_ENABLED)->isChecked());
}

TEST_F(ToolPanelTest, LoadsSavesAndRegenerationsOfADocumentShowInTheStatusBar) {
    StatusPanels* status = G().StatusBar();
    // The watch is installed before opening, so the load is recorded too.
    BarWatch watch(status);
    const DocumentWindow* doc = Open();
    // Loading and saving write the first text and regeneration writes the second, each caught when
    // the gauge appears.
    lcDrwSave(doc->Drawing(), QStringLiteral("<Origin>"), true, nullptr);
    lcDrwRegenViews(doc->Drawing(), nullptr);
    EXPECT_EQ(watch.shown,
              (QStringList{QStringLiteral("Chargement ...|"), QStringLiteral("Sauvegarde ...|"),
                           QStringLiteral("|Regénération ...")}));
    // Each ends with its text cleared and the bar hidden.
    EXPECT_TRUE(status->Panel(StatusPanels::kText1)->text().isEmpty());
    EXPECT_TRUE(status->Panel(StatusPanels::kText2)->text().isEmpty());
    EXPECT_FALSE(status->Jauge()->isVisibleTo(status));
}

TEST_F(ToolPanelTest, TheKeyboardPanelSwitchesThePopupKeyboard) {
    ui.answerYesNo(kYes);
    // A right click asks the question; yes switches the keyboard on and no switches it off.
    ClickPanel(StatusPanels::kClavier, Qt::RightButton);
    EXPECT_TRUE(G().PopupKeyboardOn());
    ui.answerYesNo(kNo);
    ClickPanel(StatusPanels::kClavier, Qt::RightButton);
    EXPECT_FALSE(G().PopupKeyboardOn());
    EXPECT_EQ(ui.questions(),
              QStringList(2, QStringLiteral("On active le clavier surgissant O/N")));

    // A left click switches the keyboard on without asking and shows it.
    ClickPanel(StatusPanels::kClavier);
    EXPECT_TRUE(G().PopupKeyboardOn());
    ASSERT_TRUE(G().Keyboard());
    EXPECT_TRUE(G().Keyboard()->isVisible());
}

TEST_F(ToolPanelTest, TheColourButtonShowsTheCurrentColourAndRunsTheColourDialog) {
    ColourButton* button = G().Colour();
    // Before any document, the button shows no colour.
    EXPECT_FALSE(button->Shown().isValid());
    DocumentWindow* doc = Open();
    const lcHandle drw = doc->Drawing();
    const lcHandle layer = lcPropGetHandle(drw, LC_PROP_DRW_LAYER);
    // Each case sets the drawing's colour and its layer's colour. An index or an r,g,b text is
    // shown as given, ByLayer takes the layer's colour, and ByBlock shows black.
    const struct {
        const char* colour;
        const char* layerColour;
        QColor shown;
    } cases[] = {
        {"1", "3", QColor(255, 0, 0)},       {"0,128,255", "3", QColor(0, 128, 255)},
        {"ByLayer", "3", QColor(0, 255, 0)}, {"ByLayer", "255,255,0", QColor(255, 255, 0)},
        {"ByBlock", "3", QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        lcPropPutStr(drw, LC_PROP_DRW_COLOR, QString::fromUtf8(c.colour));
        lcPropPutStr(layer, LC_PROP_LAYER_COLOR, QString::fromUtf8(c.layerColour));
        // The click runs the colour dialog, then the button shows what the drawing has.
        runs.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        // The click runs the engine's colour dialog command once, on the current window.
        EXPECT_EQ(runs, (std::vector<EngineRun>{{doc->Window(), LC_CMD_COLOR_DIALOG, 0}}));
        EXPECT_EQ(button->Shown(), c.shown) << c.colour;
        // The caption is four spaces and the drawing's colour text, and the icon's centre pixel
        // carries the shown colour.
        EXPECT_EQ(button->text(), QStringLiteral("    ") + QString::fromUtf8(c.colour));
        EXPECT_EQ(button->icon().pixmap(15, 15).toImage().pixelColor(7, 7), c.shown) << c.colour;
    }
    // A colour set through the engine shows at once.
    lcPropPutStr(drw, LC_PROP_DRW_COLOR, QStringLiteral("5"));
    EXPECT_EQ(button->Shown(), QColor(0, 0, 255));
    EXPECT_EQ(button->text(), QStringLiteral("    5"));
}

TEST_F(ToolPanelTest, PickColourTakesTheColourChosenInTheEngineDialog) {
    // The real engine command is used, so the colour dialog opens modally.
    G().SetRunner(&lcWndExeCommand);
    DocumentWindow* doc = Open();
    QLabel panel;
    QPalette palette = panel.palette();
    // The panel's background, 0,128,255, seeds the dialog, which is why its start colour reads
    // "#0080ff".
    palette.setColor(panel.backgroundRole(), QColor(0, 128, 255));
    panel.setPalette(palette);
    QString startColour;
    // Runs once the modal dialog's loop starts, picks red and accepts.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        startColour = dialog->currentColor().name();
        dialog->setCurrentColor(QColor(255, 0, 0));
        dialog->accept();
    });
    PickColour(&panel);
    EXPECT_EQ(startColour, QStringLiteral("#0080ff"));
    // The choice is written into the drawing as "r,g,b" and shown on the panel, both as text and
    // as background.
    EXPECT_EQ(lcPropGetStr(doc->Drawing(), LC_PROP_DRW_COLOR), QStringLiteral("255,0,0"));
    EXPECT_EQ(panel.text(), QStringLiteral("255,0,0"));
    EXPECT_EQ(panel.palette().color(panel.backgroundRole()), QColor(255, 0, 0));
}

TEST_F(ToolPanelTest, ACommandToolBarGoesIntoTheDocumentWindowAndBack) {
    DocumentWindow* doc = Open();
    // Both bars start as children of the holder.
    auto* bar = new QToolBar(QStringLiteral("tbConvert"), G().Holder());
    auto* other = new QToolBar(QStringLiteral("tbMetre"), G().Holder());
    G().ShowCommandToolBar(bar);
    EXPECT_TRUE(doc->isAncestorOf(bar));
    EXPECT_TRUE(bar->isVisible());
    // Only one command tool bar is shown at a time, and showing another takes the first out of the
    // document window.
    G().ShowCommandToolBar(other);
    EXPECT_FALSE(doc->isAncestorOf(bar));
    EXPECT_EQ(G().CommandToolBar(), other);
    // Removing gives the shown bar back to the holder and leaves no command tool bar.
    G().RemoveCommandToolBar();
    EXPECT_EQ(other->parentWidget(), G().Holder());
    EXPECT_EQ(G().CommandToolBar(), nullptr);

    // Closing the document gives its command tool bar back.
    const QPointer<QToolBar> kept = bar;
    G().ShowCommandToolBar(bar);
    window->CloseDrawing();
    QCoreApplication::processEvents();
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(bar->parentWidget(), G().Holder());
}
