// The command list: registration with the engine and routing of its command events.
#include "commands/Cccommand.h"

#include "commands/CcLigne.h"
#include "commands/CcMesure.h"
#include "commands/CcRotation.h"
#include "commands/CcSegment.h"
#include "commands/CcSelect.h"

#include "app/AppContext.h"
#include "app/Tools.h"
#include "drawing/Cvec.h"
#include "platform/cadengine/window/lcWindowApi.h"
#include "topo/Ctopo.h"

#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QtNumeric>

#include <cmath>
#include <utility>

// Null when there is no store list or no current view.
cTopo* CurrentDocumentStore() {
    const cLTopo* stores = App().LTopo;
    return stores && App().V ? stores->StoreOf(App().V) : nullptr;
}

namespace {

QString Fixed3(double v) {
    return QString::number(v, 'f', 3);
}

/// Coordinates typed as "x,y" (decimal point "."); false for any other text.
bool TypedCoordinates(const QString& typed, double& x, double& y) {
    // "12.5,7" gives two parts. "1,2,3" (three parts) and ",7" (an empty part) are refused here.
    const QStringList parts = typed.split(QChar(','));
    if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty())
        return false;
    // NaN as the fallback makes unparsable text fail the isfinite test below; infinities fail it
    // too.
    x = TextToFloat(parts[0].trimmed(), qQNaN());
    y = TextToFloat(parts[1].trimmed(), qQNaN());
    return std::isfinite(x) && std::isfinite(y);
}

}  // namespace

QPointF ccCmd::ToWindow(double x, double y) const {
    int xw = 0, yw = 0;
    // The engine answers integer pixels, so the point has no fractional part.
    lcWndCoordFromDrw(Window(), x, y, &xw, &yw);
    return QPointF(xw, yw);
}

void ccCmd::DrawBand(QPainter& dc, const QList<QPointF>& points, QPointF cursor,
                     const QPen& pen) const {
    // With no points nothing is drawn, not even a segment to the cursor.
    if (points.isEmpty()) return;
    QPolygonF band;
    for (const QPointF& p : points) band << ToWindow(p.x(), p.y());
    band << cursor;
    // With Closed set, points A, B and cursor C draw A-B-C-A.
    if (Closed) band << band.front();
    dc.setPen(pen);
    dc.drawPolyline(band);
}

bool ccCmd::EnterTypedPoint(const QString& typed) {
    const cTopo* store = CurrentDocumentStore();
    // A point name in the store is tried before coordinates, so a stored name that reads like
    // "x,y" wins.
    const gPoint* p = store ? store->FindByName(typed) : nullptr;
    if (!p) {
        double x = 0, y = 0;
        if (!TypedCoordinates(typed, x, y)) {
            lcCmdPrompt(Handle, QStringLiteral("Point inconnu !"));
            return false;
        }
        // Typed coordinates become a left button-down with flags 0 and window co-ordinates 0,
        // going through the same path as a click.
        OnMouseDown(1, 0, 0, 0, x, y);
        return true;
    }
    lcCmdPrompt(Handle,
                p->Name() + "   " + Fixed3(p->X()) + "  " + Fixed3(p->Y()) + "  " + Fixed3(p->Z));
    // The point found is shown in the prompt with three decimals, then entered like a click at its
    // x and y.
    OnMouseDown(1, 0, 0, 0, p->X(), p->Y());
    return true;
}

void cLCmd::BuildCommands() {
    // Search order follows this order of adding. ccLigne is added twice, under two identifiers and
    // names.
    Add(std::make_unique<ccSelect>());
    Add(std::make_unique<ccRotation>());
    Add(std::make_unique<ccLigne>(kCmdLigne, QStringLiteral("LIGNE")));
    Add(std::make_unique<ccLigne>(kCmdContour, QStringLiteral("CONTOUR")));
    Add(std::make_unique<ccMesure>());
    Add(std::make_unique<ccSegment>());
}

void cLCmd::Add(std::unique_ptr<ccCmd> cmd) {
    m_commands.push_back(std::move(cmd));
}

int cLCmd::RegisterCommands(lcHandle wnd) {
    for (const auto& c : m_commands)
        if (!c->Handle) c->Handle = lcCreateCommand(wnd, c->Id, c->Name, c->SelectsFirst);
    return int(m_commands.size());
}

ccCmd* cLCmd::FindByHandle(lcHandle handle) {
    for (const auto& c : m_commands)
        if (c->Handle && c->Handle == handle) return m_current = c.get();
    return nullptr;
}

ccCmd* cLCmd::FindById(int id) {
    for (const auto& c : m_commands)
        if (c->Id == id) return m_current = c.get();
    return nullptr;
}

void cLCmd::DeleteAll() {
    // The current pointer is cleared before the commands it points into are destroyed.
    m_current = nullptr;
    m_commands.clear();
}

void cLCmd::WhenFinished(int id, std::function<void(ccCmd&)> then) {
    // An empty callback sets the waiting identifier to 0, so no finish triggers anything.
    m_waitingId = then ? id : 0;
    m_then = std::move(then);
}

void cLCmd::Route(lcEvent& ev) {
    // Events for unknown handles are dropped. The lookup also makes the command current.
    ccCmd* c = FindByHandle(ev.hCmd);
    if (!c) return;
    switch (ev.id) {
        case LC_EVENT_CMDSTART:
            return c->OnStart(ev.mode);
        case LC_EVENT_CMDFINISH:
            // OnFinish always runs before the callback, so the callback sees the finished state.
            c->OnFinish();
            if (c->Id != m_waitingId) return;
            m_waitingId = 0;
            // The callback is moved out and the member emptied before it runs. A WhenFinished call
            // made inside it therefore sets the next wait and is not erased afterwards.
            return std::exchange(m_then, {})(*c);
        case LC_EVENT_CMDMOUSEDOWN:
            // ev.value carries the flags argument.
            return c->OnMouseDown(ev.button, ev.value, ev.xw, ev.yw, ev.x, ev.y);
        case LC_EVENT_CMDMOUSEUP:
            return c->OnMouseUp(ev.button, ev.value, ev.xw, ev.yw, ev.x, ev.y);
        case LC_EVENT_CMDMOUSEMOVE:
            return c->OnMouseMove(ev.painter, ev.value, ev.xw, ev.yw, ev.x, ev.y);
        case LC_EVENT_CMDSTRING:
            return c->OnString(ev.text);
        default:
            return;
    }
}
