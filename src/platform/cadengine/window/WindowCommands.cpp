// The commands of a drawing window: the view commands it runs at once, the built-in drawing
// and editing commands, the caller's system commands, and the prompts of the command line.
#include "platform/cadengine/window/DrawingWindow.h"

#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/Builtins.h"
#include "platform/cadengine/window/CommandLine.h"
#include "platform/cadengine/window/PropertyPane.h"
#include "platform/cadengine/window/SnapChoice.h"
#include "platform/cadengine/window/SystemCommand.h"

#include <QColorDialog>

namespace lcw {

namespace {

/// Scale factor of the zoom in and out commands.
constexpr double kZoomStep = 2;

/// Commands that act at once, without a run; false for any other number.
bool ViewCommand(DrawingWindow& w, int command) {
    const QPointF centre(w.width() / 2.0, w.height() / 2.0);
    switch (command) {
        case LC_CMD_ZOOM_EXTENTS:
            w.zoomExtents();
            return true;
        case LC_CMD_ZOOM_PREVIOUS:
            w.zoomPrevious();
            return true;
        case LC_CMD_ZOOM_SELECTION:
            w.zoomSelection();
            return true;
        case LC_CMD_ZOOM_IN:
            w.zoomAbout(centre, kZoomStep);
            return true;
        case LC_CMD_ZOOM_OUT:
            w.zoomAbout(centre, 1 / kZoomStep);
            return true;
        case LC_CMD_REGEN:
            w.regenerate();
            return true;
        case LC_CMD_REDRAW:
        case LC_CMD_REDRAW_ALL:
            w.update();
            return true;
        case LC_CMD_COLOR_DIALOG:
            w.chooseColour();
            return true;
        default:
            return false;
    }
}

/// The drawing aids: grid, grid snap, polar and ortho modes take the argument as their state,
/// a snap mode applies to the next point, the snap settings open their dialog.
bool AidCommand(DrawingWindow& w, int command, int mode) {
    const std::pair<int, int> kAids[] = {{LC_CMD_GRID, LC_PROP_VIEW_GRID},
                                         {LC_CMD_GRID_SNAP, LC_PROP_VIEW_GRIDSNAP},
                                         {LC_CMD_POLAR, LC_PROP_VIEW_POLAR},
                                         {LC_CMD_ORTHO, LC_PROP_VIEW_ORTHO}};
    for (const auto& [id, prop] : kAids)
        if (id == command) return w.putProp(prop, mode != 0);
    if (const int bit = SnapBitOf(command)) {
        w.snapOnce(bit, mode != 0);
        return true;
    }
    if (command != LC_CMD_SNAP_SETTINGS || !w.view()) return false;
    if (EditSnapSettings(&w, w.view())) w.update();
    return true;
}

}  // namespace

bool DrawingWindow::execute(int command, int mode) {
    m_ended.reset();
    if (ViewCommand(*this, command) || AidCommand(*this, command, mode) ||
        ClipboardCommand(*this, command))
        return true;
    if (command == LC_CMD_UNDO || command == LC_CMD_REDO) {
        if (m_run) endCommand(false);
        // Nothing to undo is said in the command line; the command itself ran.
        const bool ok = command == LC_CMD_UNDO ? lcDrwUndo(drawing()) : lcDrwRedo(drawing());
        echo(ok ? QString()
                : QStringLiteral("Rien à %1").arg(command == LC_CMD_UNDO ? "annuler" : "rétablir"));
        selectionChanged();
        return true;
    }
    std::unique_ptr<CommandRun> run;
    for (const auto& c : m_commands)
        if (c->id() == command) run = std::make_unique<SystemRun>(*this, *c);
    if (!run) run = MakeBuiltin(*this, command);
    if (!run || !view()) return false;
    if (m_run) endCommand(false);
    m_run = std::move(run);
    m_lastPoint = m_cursorWorld;
    m_anchored = false;
    m_run->start(mode);
    update();
    return true;
}

void DrawingWindow::chooseColour() {
    const lcHandle drw = drawing();
    if (!drw) return;
    auto* dialog =
        new QColorDialog(lcColorToQColor(lcColorToVal(lcPropGetStr(drw, LC_PROP_DRW_COLOR))), this);
    dialog->setWindowTitle(QStringLiteral("Couleurs"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QColorDialog::colorSelected, this, [this, drw](const QColor& c) {
        lcPropPutStr(drw, LC_PROP_DRW_COLOR,
                     QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()));
        echo(QStringLiteral("Couleur courante : %1").arg(lcPropGetStr(drw, LC_PROP_DRW_COLOR)));
    });
    dialog->open();
}

void DrawingWindow::endCommand(bool cancelled) {
    if (!m_run) return;
    // The run may be ending from inside one of its own handlers: keep it alive until the
    // next input.
    m_ended = std::move(m_run);
    m_anchored = false;
    if (cancelled) m_snapOnce = 0;
    m_ended->finish(cancelled);
    m_pickbox.reset();
    prompt(QStringLiteral("Commande :"));
    update();
}

void DrawingWindow::addSystemCommand(std::unique_ptr<SystemCommand> cmd) {
    m_commands.push_back(std::move(cmd));
}

void DrawingWindow::typed(const QString& line) {
    m_ended.reset();
    if (m_run)
        m_run->text(line);
    else if (!line.isEmpty() && !execute(commandNumber(line), 0))
        echo(QStringLiteral("Commande inconnue : %1").arg(line));
    update();
}

/// The number of a command typed at the idle prompt: its number, the name of a caller's
/// command or of a built-in one; 0 when none.
int DrawingWindow::commandNumber(const QString& typed) const {
    bool isNumber = false;
    const int number = typed.toInt(&isNumber);
    if (isNumber) return number;
    const QString key = typed.toUpper();
    for (const auto& c : m_commands)
        if (c->name().toUpper() == key) return c->id();
    return BuiltinNumber(key);
}

void DrawingWindow::prompt(const QString& text) {
    if (m_cmdline) m_cmdline->setPrompt(text);
}

void DrawingWindow::echo(const QString& text) {
    if (m_cmdline && !text.isEmpty()) m_cmdline->addHistory(text);
}

void DrawingWindow::setCommandLine(CommandLine* line) {
    m_cmdline = line;
    if (line) line->setWindow(this);
}

void DrawingWindow::setPropertyPane(PropertyPane* pane) {
    m_propPane = pane;
    if (pane) pane->setWindow(this);
}

}  // namespace lcw
