// The property pane: layer, colour, line type and weight of the selected entities of the
// linked drawing window, editable (each change is one undo step).
#pragma once

#include "platform/cadengine/HostObject.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace lcw {

class DrawingWindow;

class PropertyPane : public QWidget, public lc::HostObject {
    Q_OBJECT
public:
    explicit PropertyPane(QWidget* parent = nullptr);
    static PropertyPane* of(lcHandle hPropwin);

    void setWindow(DrawingWindow* window);
    /// Reads the selection of the window again.
    void refresh();

private:
    /// Writes a property to every selected entity as one undo step.
    void apply(int prop, const QString& text);
    std::vector<lcHandle> selection() const;

    QPointer<DrawingWindow> m_window;
    QLabel* m_count;
    QComboBox* m_layer;
    QLineEdit* m_colour;
    QComboBox* m_ltype;
    QLineEdit* m_weight;
    bool m_filling = false;
};

}  // namespace lcw
