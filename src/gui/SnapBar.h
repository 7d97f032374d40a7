// The tool bar "Accrochages": the object snap modes with their bits of the snap mask, the
// grid, polar and orthogonal switches, "Active les accrochages" and the snap settings. The
// drawing aids live in each drawing window (1381 to 1386); the buttons mirror those of the
// current window and the tool panel remembers the last mask the user chose.
#pragma once

#include <QToolBar>

class SnapBar : public QToolBar {
    Q_OBJECT
public:
    explicit SnapBar(QWidget* parent = nullptr);

    /// The action of a tag, null when the bar has none.
    QAction* Action(int tag) const;
    /// True while "Active les accrochages" is unchecked.
    bool Suppressed() const { return m_suppressed; }
    /// The last object snap mask the user chose.
    int SavedMask() const { return m_savedMask; }

    /// Sets the buttons from the current drawing window, all but except; while snapping is
    /// enabled the window's mask becomes the saved one.
    void RefreshSnapButtons(QAction* except);
    /// Checks or unchecks "Active les accrochages" and applies it.
    void SetSnapping(bool on);
    /// Runs the engine's snap settings, then keeps the window's mask as the saved one.
    void RunSettings();

signals:
    /// Object snapping was switched on or off.
    void snappingChanged(bool on);
    /// The buttons were set again from the window.
    void refreshed();

private:
    void SnapClicked(QAction* clicked);
    void ActiveClicked();

    QList<QAction*> m_modes;                 ///< the ten snap modes, each with its bit as data
    QList<std::pair<QAction*, int>> m_aids;  ///< switches with the window value they set
    QAction* m_active = nullptr;
    bool m_suppressed = false;
    int m_savedMask = 1;
};
