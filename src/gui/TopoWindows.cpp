// The windows of one point store.
#include "gui/TopoWindows.h"

#include "gui/CodeWindow.h"
#include "gui/ImportWindow.h"
#include "gui/PointDialog.h"
#include "gui/PointWindow.h"

// The store's listener resyncs the point table only while the point window exists and is visible.
// A hidden window, or one not yet made, is left untouched.
TopoWindows::TopoWindows(cTopo& store, QWidget* parent, std::function<void()> redraw,
                         std::function<void()> zoomExtents)
    : m_store(store),
      m_parent(parent),
      m_redraw(std::move(redraw)),
      m_zoomExtents(std::move(zoomExtents)),
      m_ecoute(store.Ecoute([this](int, int) {
          if (PointWindowShowing()) Points().Model().Sync();
      })) {
    // The store hands its point proposals to this object through this hook. The destructor clears
    // the hook before the object goes, so the store never calls a lambda whose captured this is
    // gone.
    store.OfferPoint = [this](double x, double y, const QString& title) {
        return OfferPoint(x, y, title);
    };
}

TopoWindows::~TopoWindows() {
    m_store.OfferPoint = nullptr;
    // Unregistering the listener, like clearing the hook above, keeps the store from calling back
    // into a destroyed object.
    m_store.Oublie(m_ecoute);
    // m_points is a QPointer, so data() is null once the window has been destroyed elsewhere, and
    // deleting null does nothing.
    delete m_points.data();
}

PointWindow& TopoWindows::Points() {
    if (!m_points)
        m_points = new PointWindow(
            m_store, m_redraw, [this] { OpenImport(); }, m_parent);
    return *m_points;
}

bool TopoWindows::PointWindowShowing() const {
    return m_points && m_points->isVisible();
}

void TopoWindows::ShowPointWindow() {
    Points().ShowPoints();
}

void TopoWindows::OpenImport() {
    ImportWindow window(m_store, m_parent);
    window.exec();
    // A cancelled or unintegrated import leaves the point window, the zoom and the drawing as they
    // were.
    if (!window.Integrated()) return;
    Points().DrawExtent();
    ShowPointWindow();
    m_zoomExtents();
    m_redraw();
}

void TopoWindows::ShowCodeWindow() {
    CodeWindow window(&m_store, m_parent);
    window.exec();
    m_redraw();
}

void TopoWindows::EditPoint(gPoint* point) {
    if (!PointDialog(m_store, point, QStringLiteral("MODIFICATION DU POINT"), kEditPoint, m_parent))
        return;
    // The table is refilled only when the point window already exists. Editing never creates it.
    if (m_points) m_points->Model().Refill();
    m_redraw();
}

bool TopoWindows::OfferPoint(double x, double y, const QString& title) {
    // The proposal lives on the stack with z 0 and an empty name. The dialog decides whether a
    // point is added to the store.
    gPoint proposal(x, y, 0, QString());
    return PointDialog(m_store, &proposal, title, kCreatePoint, m_parent);
}

void TopoWindows::HidePointWindow() {
    if (m_points) m_points->hide();
}
