// The tool bar "POINTS TOPO" and its two panels.
#include "gui/PointsBar.h"

#include "app/AppContext.h"
#include "drawing/Cvec.h"
#include "gui/DocumentWindow.h"
#include "platform/cadengine/lcApi.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "topo/Ctopo.h"
#include "topo/PointDisplaySettings.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Six switches: index 0 is the points themselves, and index i from 1 to 5 is showLabel[i - 1].
const char* const kSwitches[] = {"Points",  "Matricules", "Altitudes",
                                 "Codes 1", "Codes 2",    "Codes 3"};
// One height label for each of the kLabelCount labels, in the order of Display.labels.
const char* const kHeights[kLabelCount] = {"Matricules ", "Altitudes ", "Codes 1 ", "Codes 2 ",
                                           "Codes 3 "};
// Colour rows follow ColourOf's indexing: points first, then the labels.
const char* const kColours[] = {"Points ",  "Matricules ", "Altitudes ",
                                "Codes 1 ", "Codes 2 ",    "Codes 3 "};
// Range of the height spin boxes, in pixels.
constexpr int kMinHeight = 8;
constexpr int kMaxHeight = 50;
constexpr int kMaxDecimals = 10;

// Nothing is repainted when the store has no document.
void Redraw(const cTopo& store) {
    if (store.Document) lcWndRedraw(store.Document->Window());
}

// Returns a reference so the caller can write the colour back: 0 gives pointColour, and i gives
// labels[i - 1], so 3 gives labels[2].
int& ColourOf(PointDisplay& display, int index) {
    return index == 0 ? display.pointColour : display.labels[index - 1].colour;
}

// A 15 by 15 pixel square filled with the colour converted from the engine's value.
QIcon Swatch(int rgb) {
    QPixmap pixmap(15, 15);
    pixmap.fill(lcColorToQColor(rgb));
    return QIcon(pixmap);
}

// Null when there is no view, or when the view's owner is not a DocumentWindow.
cTopo* CurrentPoints() {
    auto* document = App().V ? qobject_cast<DocumentWindow*>(App().V->Owner()) : nullptr;
    return document ? document->Points() : nullptr;
}

/// A panel window of the bar with a closing button at the foot.
QVBoxLayout* PanelLayout(QFrame& panel, const QString& title) {
    panel.setWindowTitle(title);
    panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
    return new QVBoxLayout(&panel);
}

QPushButton* FooterButton(QFrame& panel, QHBoxLayout* footer, const QString& text) {
    auto* button = new QPushButton(text, &panel);
    footer->addWidget(button);
    return button;
}

}  // namespace

PointsBar::PointsBar(QWidget* parent)
    : QToolBar(QStringLiteral("POINTS TOPO"), parent),
      m_view(new QToolButton(this)),
      m_options(new QToolButton(this)) {
    setObjectName(QStringLiteral("PointsTopo"));
    m_view->setText(QStringLiteral("Voir"));
    m_view->setToolTip(QStringLiteral("Ce qui est dessiné des points"));
    m_options->setText(QStringLiteral("Options"));
    m_options->setToolTip(QStringLiteral("Hauteurs et couleurs des textes des points"));
    for (QToolButton* button : {m_view, m_options}) addWidget(button);
    connect(m_view, &QToolButton::clicked, this, [this] { Open<PointsViewPanel>(m_view); });
    connect(m_options, &QToolButton::clicked, this,
            [this] { Open<PointsOptionsPanel>(m_options); });
}

template <typename Panel>
void PointsBar::Open(QToolButton* button) {
    // Any open panel is closed first, so at most one panel exists at a time; m_panel becomes null
    // by itself once a closed panel is deleted.
    ClosePanel();
    cTopo* store = CurrentPoints();
    if (!store) return;
    // A new panel is built each time, bound to the current document's points, and deleted when
    // closed because of WA_DeleteOnClose.
    auto* panel = new Panel(*store, window());
    panel->setWindowFlags(Qt::Tool);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    // Placed just below the button, in screen coordinates.
    panel->move(button->mapToGlobal(QPoint(0, button->height())));
    panel->show();
    m_panel = panel;
}

// ---- "Voir" ----

PointsViewPanel::PointsViewPanel(cTopo& store, QWidget* parent)
    : QFrame(parent),
      m_store(store),
      m_decimals(new QSpinBox(this)),
      m_table(new QComboBox(this)),
      m_codes(new QListWidget(this)),
      m_all(new QCheckBox(QStringLiteral("Tout visible / invisible"), this)) {
    QVBoxLayout* layout = PanelLayout(*this, QStringLiteral("Voir"));
    PointDisplay& display = store.Display;
    for (int i = 0; i < int(std::size(kSwitches)); ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kSwitches[i]), this);
        // The lambda keeps a reference into store.Display, so it stays valid only as long as the
        // store does.
        bool& shown = i == 0 ? display.showPoints : display.showLabel[i - 1];
        box->setChecked(shown);
        connect(box, &QCheckBox::toggled, this, [this, &shown](bool on) {
            // Switches change only the in-memory display settings; unlike heights, decimals and
            // colours, they are not written out.
            shown = on;
            Redraw(m_store);
        });
        layout->addWidget(box);
        m_switches << box;
    }
    auto* form = new QFormLayout;
    m_decimals->setRange(0, kMaxDecimals);
    m_decimals->setValue(display.altitudeDecimals);
    connect(m_decimals, &QSpinBox::valueChanged, this, [this](int decimals) {
        m_store.Display.altitudeDecimals = decimals;
        // The decimals are saved with the heights group.
        WritePointDisplay(m_store.Display, PointSettingsGroup::kHeights);
        Redraw(m_store);
    });
    form->addRow(QStringLiteral("Nb dec. "), m_decimals);
    // Combo index 0 to 2 stands for code table 1 to 3.
    m_table->addItems(
        {QStringLiteral("Codes 1"), QStringLiteral("Codes 2"), QStringLiteral("Codes 3")});
    form->addRow(m_table);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Filtre Codes "), this));
    layout->addWidget(m_codes);
    layout->addWidget(m_all);
    auto* footer = new QHBoxLayout;
    connect(FooterButton(*this, footer, QStringLiteral("Fermer")), &QPushButton::clicked, this,
            &QWidget::close);
    connect(FooterButton(*this, footer, QStringLiteral("Appliquer")), &QPushButton::clicked, this,
            &PointsViewPanel::ApplyCodes);
    layout->addLayout(footer);
    // This is connected after addItems, so filling the combo does not call FillCodes; the
    // constructor calls it once at the end.
    connect(m_table, &QComboBox::currentIndexChanged, this, &PointsViewPanel::FillCodes);
    connect(m_all, &QCheckBox::toggled, this, [this](bool on) {
        // The box only sets the checks; nothing changes until "Appliquer" is pressed.
        for (int row = 0; row < m_codes->count(); ++row)
            m_codes->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    FillCodes();
}

void PointsViewPanel::FillCodes() {
    m_codes->clear();
    const cCode& codes = m_store.Codes(m_table->currentIndex() + 1);
    for (int i = 0; i < codes.Count(); ++i) {
        const cUnCode* code = codes.Entry(i);
        // Each entry reads "number  code  comment", checked when the code is visible.
        auto* item = new QListWidgetItem(code->Number() + QStringLiteral("  ") + code->Code() +
                                             QStringLiteral("  ") + code->Comment(),
                                         m_codes);
        item->setCheckState(code->Visible() ? Qt::Checked : Qt::Unchecked);
    }
}

void PointsViewPanel::ApplyCodes() {
    const cCode& codes = m_store.Codes(m_table->currentIndex() + 1);
    // Rows are matched to entries by position, and the loop stops at the shorter of the list and
    // the table.
    for (int row = 0; row < m_codes->count() && row < codes.Count(); ++row)
        codes.Entry(row)->SetVisible(m_codes->item(row)->checkState() == Qt::Checked);
    Redraw(m_store);
}

// ---- "Options" ----

PointsOptionsPanel::PointsOptionsPanel(cTopo& store, QWidget* parent)
    : QFrame(parent), m_store(store) {
    QVBoxLayout* layout = PanelLayout(*this, QStringLiteral("Options"));
    auto* form = new QFormLayout;
    for (int i = 0; i < kLabelCount; ++i) {
        auto* height = new QSpinBox(this);
        height->setRange(kMinHeight, kMaxHeight);
        height->setValue(store.Display.labels[i].pixelHeight);
        // Each height is stored, written to the heights group and redrawn as soon as it changes,
        // within 8 to 50 pixels.
        connect(height, &QSpinBox::valueChanged, this, [this, i](int pixels) {
            m_store.Display.labels[i].pixelHeight = pixels;
            WritePointDisplay(m_store.Display, PointSettingsGroup::kHeights);
            Redraw(m_store);
        });
        form->addRow(QString::fromUtf8(kHeights[i]), height);
        m_heights << height;
    }
    for (int i = 0; i < int(std::size(kColours)); ++i) {
        auto* colour = new QToolButton(this);
        colour->setIcon(Swatch(ColourOf(store.Display, i)));
        connect(colour, &QToolButton::clicked, this, [this, i] { ChooseColour(i); });
        form->addRow(QStringLiteral("Couleur ") + QString::fromUtf8(kColours[i]), colour);
        m_colours << colour;
    }
    layout->addLayout(form);
    auto* footer = new QHBoxLayout;
    connect(FooterButton(*this, footer, QStringLiteral("Fermer")), &QPushButton::clicked, this,
            &QWidget::close);
    layout->addLayout(footer);
}

void PointsOptionsPanel::ChooseColour(int index) {
    int& rgb = ColourOf(m_store.Display, index);
    // getColor starts from the current colour and returns an invalid colour on cancel, which
    // leaves everything unchanged.
    const QColor chosen =
        QColorDialog::getColor(lcColorToQColor(rgb), this, QStringLiteral("Couleurs"));
    if (!chosen.isValid()) return;
    // The colour is written through the reference into the store's display, then the swatch, the
    // saved colours and the drawing are updated.
    rgb = lcColorFromQColor(chosen);
    m_colours.at(index)->setIcon(Swatch(rgb));
    WritePointDisplay(m_store.Display, PointSettingsGroup::kColours);
    Redraw(m_store);
}
