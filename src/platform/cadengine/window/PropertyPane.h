// The property pane: layer, colour, line type and weight of the selected entities of the
// linked drawing window, and the geometry of a single selected entity, editable (each change
// is one undo step).
#pragma once

#include "platform/cadengine/HostObject.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QComboBox;
class QFormLayout;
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
    /// The rows of the single selected entity's geometry (rebuilt when its type changes).
    void showGeometry(lcHandle entity);
    /// Writes a geometry row's edited text to the entity as one undo step.
    void applyGeometry(QLineEdit* edit);

    QPointer<DrawingWindow> m_window;
    QLabel* m_count;
    QComboBox* m_layer;
    QLineEdit* m_colour;
    QComboBox* m_ltype;
    QLineEdit* m_weight;
    QFormLayout* m_form;
    std::vector<QLineEdit*> m_geometry;  ///< the rows of the fields of m_geometryType
    int m_geometryType = 0;
    lcHandle m_entity = nullptr;  ///< the entity the geometry rows show
    bool m_filling = false;
};

}  // namespace lcw
