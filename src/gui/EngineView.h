// An engine drawing window inside a Qt layout, showing the current view of a drawing.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QWidget>

class EngineView : public QWidget {
public:
    explicit EngineView(QWidget* parent = nullptr);
    ~EngineView() override;
    /// Shows the current view of drawing (nothing for a null drawing), the whole of it.
    void Montre(lcHandle drawing);
    lcHandle Window() const { return m_wnd; }

private:
    lcHandle m_wnd;
};
