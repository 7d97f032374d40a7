// The tool panel's status bar.
#include "gui/StatusPanels.h"

#include <QMouseEvent>
#include <QProgressBar>

namespace {

struct PanelLook {
    const char* text;
    int width;
};

// Nine entries, sized by kPanelCount. The four with empty text are the text areas, and the named
// ones are state indicators.
const PanelLook kPanels[StatusPanels::kPanelCount] = {
    {"", 200},    {"", 300},     {"", 200},       {"", 200},      {"PROP", 50},
    {"ACCR", 50}, {"ORTHO", 50}, {"CLAVIER", 50}, {"GRILLE", 50},
};

}  // namespace

StatusPanel::StatusPanel(const QString& text, int width, QWidget* parent) : QLabel(text, parent) {
    setFixedWidth(width);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    // Each panel starts in the gray "off" look.
    ShowState(false);
}

void StatusPanel::ShowState(bool on) {
    m_on = on;
    // The whole style sheet is replaced at each call, so on and off never mix.
    setStyleSheet(on ? QStringLiteral("color: black; font-weight: bold")
                     : QStringLiteral("color: gray"));
}

void StatusPanel::mousePressEvent(QMouseEvent* event) {
    // Any mouse button is reported, and the event is accepted so it goes no further.
    emit clicked(event->button());
    event->accept();
}

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent), m_jauge(new QProgressBar(this)) {
    setObjectName(QStringLiteral("stBar"));
    for (int i = 0; i < kPanelCount; ++i) {
        auto* panel = new StatusPanel(QString::fromUtf8(kPanels[i].text), kPanels[i].width, this);
        // Panels before kProp are text areas: they are aligned left, and their style is cleared so
        // they do not keep the gray "off" look.
        if (i < kProp) {
            panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            panel->setStyleSheet({});
        }
        connect(panel, &StatusPanel::clicked, this,
                [this, i](Qt::MouseButton button) { emit panelClicked(i, button); });
        addPermanentWidget(panel);
        m_panels << panel;
    }
    m_jauge->setObjectName(QStringLiteral("Jauge"));
    m_jauge->setMaximumWidth(200);
    // The bar stays hidden until a progress call with a positive maximum.
    m_jauge->hide();
    addPermanentWidget(m_jauge);
}

void StatusPanels::SetProgress(int position, int maximum) {
    // SetProgress(3, 10) shows 3 of 10. A maximum of 0 or less hides the bar and keeps the old
    // range.
    m_jauge->setVisible(maximum > 0);
    if (maximum <= 0) return;
    m_jauge->setRange(0, maximum);
    m_jauge->setValue(position);
}

void StatusPanels::SetStatus(int panel, const QString& text) {
    // Only the panels kText1 to kText3 take text; any other index is ignored.
    if (panel < kText1 || panel > kText3) return;
    m_panels.at(panel)->setText(text);
    // repaint draws at once, so the text appears even while long work keeps the event loop from
    // running.
    m_panels.at(panel)->repaint();
}

void StatusPanels::ShowBar(bool shown) {
    // These three change the bar directly, with no check on the values.
    m_jauge->setVisible(shown);
}

void StatusPanels::SetBarMaximum(int maximum) {
    m_jauge->setRange(0, maximum);
}

void StatusPanels::SetBarPosition(int position) {
    m_jauge->setValue(position);
}
