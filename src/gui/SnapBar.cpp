// The tool bar "Accrochages".
#include "gui/SnapBar.h"

#include "app/AppContext.h"
#include "gui/MainWindow.h"
#include "gui/ToolIcons.h"
#include "gui/ToolPanel.h"
#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <span>

namespace {

// Each bit is a distinct power of two, so checked modes combine with OR: Milieu and Centre give
// 12.
struct SnapMode {
    const char* caption;
    int tag;
    int bit;
};

const SnapMode kModes[] = {
    {"Noeud", LC_CMD_SNAP_NODE, 1},
    {"Extrémité", LC_CMD_SNAP_END, 2},
    {"Milieu", LC_CMD_SNAP_MIDDLE, 4},
    {"Centre", LC_CMD_SNAP_CENTER, 8},
    {"Proche", LC_CMD_SNAP_NEAREST, 16},
    {"Intersection", LC_CMD_SNAP_INTERSECTION, 32},
    {"Perpendiculaire", LC_CMD_SNAP_PERPENDICULAR, 64},
    {"Tangent", LC_CMD_SNAP_TANGENT, 128},
    {"Quadrant", LC_CMD_SNAP_QUADRANT, 256},
    {"Insertion", LC_CMD_SNAP_INSERTION, 512},
};

struct Aid {
    const char* caption;
    int tag;
    int value;  ///< the window value the switch sets
};

const Aid kAids[] = {
    {"Accrochage sur la grille", LC_CMD_GRID_SNAP, LC_PROP_VIEW_GRIDSNAP},
    {"Mode Polaire", LC_CMD_POLAR, LC_PROP_VIEW_POLAR},
    {"Mode Orthogonal", LC_CMD_ORTHO, LC_PROP_VIEW_ORTHO},
    {"Grille active", LC_CMD_GRID, LC_PROP_VIEW_GRID},
};

QAction* Checkable(QToolBar& bar, const char* caption, int tag) {
    const QString text = QString::fromUtf8(caption);
    QAction* action = bar.addAction(SnapIcon(tag), text);
    // The tag stored as data is what Action searches for and what SnapClicked hands to the engine.
    action->setData(tag);
    action->setCheckable(true);
    action->setToolTip(text);
    return action;
}

}  // namespace

SnapBar::SnapBar(QWidget* parent) : QToolBar(QStringLiteral("Accrochages"), parent) {
    setObjectName(QStringLiteral("Accrochages"));
    for (const SnapMode& mode : kModes) {
        QAction* action = Checkable(*this, mode.caption, mode.tag);
        // SnapClicked and RefreshSnapButtons read the mode's bit back through this "bit" property.
        action->setProperty("bit", mode.bit);
        m_modes << action;
    }
    addSeparator();
    // The grid snap switch is placed before "Active les accrochages" and the other three after it.
    // m_aids still keeps the order of kAids.
    m_aids << std::pair{Checkable(*this, kAids[0].caption, kAids[0].tag), kAids[0].value};
    m_active = Checkable(*this, "Active les accrochages", LC_CMD_SNAP_ENABLED);
    // Snapping starts enabled, so the first refresh does not suppress the mask.
    m_active->setChecked(true);
    for (const Aid& aid : std::span(kAids).subspan(1))
        m_aids << std::pair{Checkable(*this, aid.caption, aid.tag), aid.value};
    QAction* settings = addAction(SnapIcon(LC_CMD_SNAP_SETTINGS), QStringLiteral("Accrochages"));
    // The settings action carries its tag too, so Action can find it. It is not checkable.
    settings->setData(LC_CMD_SNAP_SETTINGS);

    for (QAction* mode : m_modes)
        connect(mode, &QAction::triggered, this, [this, mode] { SnapClicked(mode); });
    for (const auto& [action, value] : m_aids)
        connect(action, &QAction::triggered, this, [this, a = action] { SnapClicked(a); });
    connect(m_active, &QAction::triggered, this, &SnapBar::ActiveClicked);
    connect(settings, &QAction::triggered, this, &SnapBar::RunSettings);
    // With no window yet, the switches keep their state and only Noeud (saved mask 1) is checked.
    RefreshSnapButtons(nullptr);
}

QAction* SnapBar::Action(int tag) const {
    for (QAction* action : actions())
        if (action->data().toInt() == tag) return action;
    return nullptr;
}

void SnapBar::SnapClicked(QAction* clicked) {
    const lcHandle wnd = CurrentWindow();
    if (!wnd) return;
    // The mask is cleared before the switches and the enable flag are written again from the
    // buttons.
    lcPropPutInt(wnd, LC_PROP_VIEW_OSNAPMASK, 0);
    m_suppressed = false;
    // Every switch is written from its button, not only the one that was clicked.
    for (const auto& [action, value] : m_aids) lcPropPutBool(wnd, value, action->isChecked());
    lcPropPutBool(wnd, LC_PROP_VIEW_OSNAP, m_active->isChecked());
    // The window's own flag is read back, rather than the button's state.
    if (lcPropGetBool(wnd, LC_PROP_VIEW_OSNAP)) {
        // The mask is rebuilt from every checked mode: Noeud and Milieu give 1 | 4 = 5, which
        // becomes the saved mask.
        int mask = 0;
        for (QAction* mode : m_modes)
            if (mode->isChecked()) mask |= mode->property("bit").toInt();
        lcPropPutInt(wnd, LC_PROP_VIEW_OSNAPMASK, mask);
        m_savedMask = mask;
    } else {
        // With snapping off, the clicked tag is run in the engine with 1 or 0 according to its
        // check state, and the saved mask does not change.
        App().G->Run(wnd, clicked->data().toInt(), clicked->isChecked() ? 1 : 0);
        m_suppressed = true;
    }
    lcWndRedraw(wnd);
    // The clicked action is excluded, so the refresh does not overwrite the state the user just
    // set.
    RefreshSnapButtons(clicked);
}

void SnapBar::ActiveClicked() {
    // Without a window only the window flag is skipped; the signal and the refresh still happen.
    if (const lcHandle wnd = CurrentWindow())
        lcPropPutBool(wnd, LC_PROP_VIEW_OSNAP, m_active->isChecked());
    emit snappingChanged(m_active->isChecked());
    RefreshSnapButtons(nullptr);
}

void SnapBar::SetSnapping(bool on) {
    m_active->setChecked(on);
    // Going through ActiveClicked gives a change made in code the same window update and signal as
    // a click.
    ActiveClicked();
}

void SnapBar::RunSettings() {
    const lcHandle wnd = CurrentWindow();
    if (!wnd) return;
    // When the engine does not run the settings, the saved mask is kept and the user is told.
    if (!App().G->RunAndWait(wnd, LC_CMD_SNAP_SETTINGS, 0)) {
        ShowNotYet();
        return;
    }
    // Whatever the user set in the engine's settings becomes the saved mask.
    m_savedMask = lcPropGetInt(wnd, LC_PROP_VIEW_OSNAPMASK);
    RefreshSnapButtons(nullptr);
}

// The window's own "snapping enabled" follows the button as well, so that a window opened
// while snapping is off does not snap.
void SnapBar::RefreshSnapButtons(QAction* except) {
    // m_suppressed is recomputed from the button at each refresh, so the value set in
    // SnapClicked's else branch does not last past this line.
    m_suppressed = !m_active->isChecked();
    const lcHandle wnd = CurrentWindow();
    if (wnd) {
        lcPropPutBool(wnd, LC_PROP_VIEW_OSNAP, !m_suppressed);
        // The saved mask is written to the window only while snapping is enabled. When it is off,
        // the window's mask is left as it is.
        if (!m_suppressed) lcPropPutInt(wnd, LC_PROP_VIEW_OSNAPMASK, m_savedMask);
        for (const auto& [action, value] : m_aids)
            if (action != except) action->setChecked(lcPropGetBool(wnd, value));
    }
    // The modes are set even without a window: all are unchecked while suppressed, otherwise mask
    // 5 checks Noeud and Milieu.
    for (QAction* mode : m_modes)
        if (mode != except)
            mode->setChecked(!m_suppressed && (m_savedMask & mode->property("bit").toInt()));
    emit refreshed();
}
