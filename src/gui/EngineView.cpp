// An engine drawing window in a widget.
#include "gui/EngineView.h"

#include "platform/cadengine/lcCommands.h"
#include "platform/cadengine/window/lcWindowApi.h"

#include <QVBoxLayout>

namespace {
constexpr int kWindowStyle = 263;
}  // namespace

// The engine window is created in the initializer list at 300 by 200. The layout then sizes its
// widget to the view, and the destructor deletes the window.
EngineView::EngineView(QWidget* parent)
    : QWidget(parent), m_wnd(lcCreateWindow(this, kWindowStyle, 0, 0, 300, 200)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lcWndGetWidget(m_wnd));
}

EngineView::~EngineView() {
    lcDeleteWindow(m_wnd);
}

void EngineView::Montre(lcHandle drawing) {
    if (!drawing) return;
    // Selects the drawing's current view into the window, then zooms to extents so that the whole
    // drawing is shown.
    lcWndSelectView(m_wnd, lcPropGetHandle(drawing, LC_PROP_DRW_VIEW));
    lcWndExeCommand(m_wnd, LC_CMD_ZOOM_EXTENTS, 0);
}
