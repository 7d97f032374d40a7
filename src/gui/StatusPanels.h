// The tool panel's status bar: nine panels in a fixed order (cursor coordinates, three texts,
// "PROP", "ACCR", "ORTHO", "CLAVIER", "GRILLE") that report mouse clicks, and the progress
// bar "Jauge". It is where every document shows its file and regeneration progress.
#pragma once

#include "drawing/CvecProgress.h"

#include <QLabel>
#include <QStatusBar>

class QProgressBar;

/// One panel of the status bar: a sunken text of fixed width that reports clicks.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    StatusPanel(const QString& text, int width, QWidget* parent);
    /// A switch panel shows its text dark when on, grey when off.
    void ShowState(bool on);
    bool State() const { return m_on; }

signals:
    void clicked(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_on = false;
};

class StatusPanels : public QStatusBar, public cProgress {
    Q_OBJECT
public:
    enum Panel : int {
        kCursor = 0,
        kText1 = 1,
        kText2 = 2,
        kText3 = 3,
        kProp = 4,
        kAccr = 5,
        kOrtho = 6,
        kClavier = 7,
        kGrille = 8,
        kPanelCount = 9,
    };

    explicit StatusPanels(QWidget* parent = nullptr);
    StatusPanel* Panel(int index) const { return m_panels.at(index); }
    QProgressBar* Jauge() const { return m_jauge; }
    /// Progress of long work: position out of maximum; maximum 0 hides the bar.
    void SetProgress(int position, int maximum);

    // A document's progress: texts in the panels 1 to 3, the bar shown, its range and position.
    void SetStatus(int panel, const QString& text) override;
    void ShowBar(bool shown) override;
    void SetBarMaximum(int maximum) override;
    void SetBarPosition(int position) override;

signals:
    void panelClicked(int index, Qt::MouseButton button);

private:
    QList<StatusPanel*> m_panels;
    QProgressBar* m_jauge;
};
