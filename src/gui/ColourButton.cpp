// The colour button and the colour picker.
#include "gui/ColourButton.h"

#include "app/AppContext.h"
#include "drawing/Flayer.h"
#include "gui/ToolPanel.h"
#include "platform/cadengine/lcCommands.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kSquare = 15;

// The pixmap is filled and then given a one-pixel black outline. drawRect spans size plus one
// pixel, hence kSquare - 1.
QIcon Square(const QColor& colour) {
    QPixmap pixmap(kSquare, kSquare);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kSquare - 1, kSquare - 1);
    return QIcon(pixmap);
}

// Both names are matched case-insensitively, so "bylayer" counts too.
bool NamesNoColour(const QString& text) {
    return text.compare(QLatin1String("ByLayer"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("ByBlock"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QColor ColourOf(lcHandle drw, const QString& text) {
    // For "ByLayer" the colour of the drawing's current layer is used, or black when that layer
    // gives no valid colour.
    if (text.compare(QLatin1String("ByLayer"), Qt::CaseInsensitive) == 0) {
        const QColor colour = LayerColour(lcPropGetHandle(drw, LC_PROP_DRW_LAYER));
        return colour.isValid() ? colour : QColor(Qt::black);
    }
    // Any other text goes through lcColorToVal. A negative result means the text is no colour and
    // gives black.
    const int rgb = lcColorToVal(text);
    return rgb < 0 ? QColor(Qt::black) : lcColorToQColor(rgb);
}

ColourButton::ColourButton(QWidget* parent) : QToolButton(parent) {
    setObjectName(QStringLiteral("bColor"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(kSquare, kSquare));
    setToolTip(QStringLiteral("Couleurs"));
    connect(this, &QToolButton::clicked, this, &ColourButton::Choose);
    Refresh();
}

void ColourButton::Refresh() {
    const lcHandle drw = CurrentDrawing();
    // Without a drawing the square takes the button's own palette colour, the text is blanks and
    // m_shown becomes invalid.
    if (!drw) {
        m_shown = QColor();
        setIcon(Square(palette().color(QPalette::Button)));
        setText(QStringLiteral("    "));
        return;
    }
    const QString name = lcPropGetStr(drw, LC_PROP_DRW_COLOR);
    m_shown = ColourOf(drw, name);
    setIcon(Square(m_shown));
    setText(QStringLiteral("    ") + name);
}

void ColourButton::Choose() {
    // RunAndWait blocks until the dialog command ends, so the following Refresh reads the chosen
    // colour. Without a window the button still refreshes.
    if (const lcHandle wnd = CurrentWindow()) App().G->RunAndWait(wnd, LC_CMD_COLOR_DIALOG, 0);
    Refresh();
    update();
}

void PickColour(QLabel* panel) {
    const lcHandle wnd = CurrentWindow();
    const lcHandle drw = CurrentDrawing();
    if (!wnd || !drw || !App().G) return;
    const QColor colour = panel->palette().color(panel->backgroundRole());
    // The panel's background is written as "r,g,b", for example "255,0,0", so the dialog opens on
    // that colour.
    lcPropPutStr(
        drw, LC_PROP_DRW_COLOR,
        QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
    App().G->RunAndWait(wnd, LC_CMD_COLOR_DIALOG, 0);
    const QString name = lcPropGetStr(drw, LC_PROP_DRW_COLOR);
    // "ByLayer" and "ByBlock" are mapped to the value 0 instead of being parsed.
    const int rgb = NamesNoColour(name) ? 0 : lcColorToVal(name);
    panel->setText(name);
    // Auto fill is needed for the palette's background colour to be painted behind the text.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(panel->backgroundRole(), rgb < 0 ? QColor(Qt::black) : lcColorToQColor(rgb));
    panel->setPalette(palette);
}
