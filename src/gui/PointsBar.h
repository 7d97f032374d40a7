// The tool bar "POINTS TOPO": the drop-down panels "Voir" (what is painted: points, labels,
// decimals of the altitudes, the codes shown) and "Options" (label heights in pixels and
// colours) over the display settings of the current document's points. Heights, decimals and
// colours are kept in "Tarvenis.ini" as well.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QToolBar>

class cTopo;
class QCheckBox;
class QComboBox;
class QListWidget;
class QSpinBox;
class QToolButton;

class PointsBar : public QToolBar {
    Q_OBJECT
public:
    explicit PointsBar(QWidget* parent = nullptr);
    QToolButton* ViewButton() const { return m_view; }
    QToolButton* OptionsButton() const { return m_options; }
    /// The panel shown last, while it is open.
    QFrame* Panel() const { return m_panel; }
    /// Closes the open panel: it belongs to the points of the document that was current.
    void ClosePanel() { delete m_panel; }

private:
    /// Opens a panel made for the current document's points under the button; nothing
    /// without points.
    template <typename Panel>
    void Open(QToolButton* button);

    QToolButton* m_view;
    QToolButton* m_options;
    QPointer<QFrame> m_panel;
};

/// The panel "Voir".
class PointsViewPanel : public QFrame {
    Q_OBJECT
public:
    PointsViewPanel(cTopo& store, QWidget* parent);
    /// The check boxes "Points", "Matricules", "Altitudes", "Codes 1" to "Codes 3".
    QCheckBox* Switch(int index) const { return m_switches.at(index); }
    QSpinBox* Decimals() const { return m_decimals; }
    QComboBox* Table() const { return m_table; }
    QListWidget* Codes() const { return m_codes; }
    QCheckBox* AllVisible() const { return m_all; }
    /// Gives every listed code the visibility of its check.
    void ApplyCodes();

private:
    void FillCodes();

    cTopo& m_store;
    QList<QCheckBox*> m_switches;
    QSpinBox* m_decimals;
    QComboBox* m_table;
    QListWidget* m_codes;
    QCheckBox* m_all;
};

/// The panel "Options".
class PointsOptionsPanel : public QFrame {
    Q_OBJECT
public:
    PointsOptionsPanel(cTopo& store, QWidget* parent);
    /// Heights of "Matricules ", "Altitudes ", "Codes 1 " to "Codes 3 ".
    QSpinBox* Height(int label) const { return m_heights.at(label); }
    /// Colour buttons: points, then matricules, altitudes, codes 1 to 3.
    QToolButton* Colour(int index) const { return m_colours.at(index); }

private:
    void ChooseColour(int index);

    cTopo& m_store;
    QList<QSpinBox*> m_heights;
    QList<QToolButton*> m_colours;
};
