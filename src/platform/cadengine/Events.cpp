// Event callbacks: one handler per event, a global switch, and the answer a handler gives
// through lcEventReturnCode.
#include "platform/cadengine/Engine.h"

#include <array>

namespace lc {
namespace {

// One handler slot per event id, slot 0 unused because ids must be positive; depth counts the
// handlers now running and returnCode is the answer the innermost one has given.
struct EventState {
    std::array<lcEventProc, LC_EVENT_COUNT> procs;
    bool enabled = true;
    int depth = 0;
    int returnCode = 0;
};

// A function-local static, built on first use and shared by every registration and raise.
EventState& Events() {
    static EventState s;
    return s;
}

}  // namespace

// Dereferences e->block and its model, so the entity must be in a block. The default answer is 1
// when events are disabled or no handler is set, and 0 when a handler runs without calling
// lcEventReturnCode.
int RaiseEntityEvent(int id, Entity* e, double dx, double dy) {
    lcEvent ev;
    ev.id = id;
    ev.hEntity = e->handle();
    ev.hBlock = e->block->handle();
    ev.hDrw = e->block->model->shell ? e->block->model->shell->handle() : nullptr;
    ev.dx = dx;
    ev.dy = dy;
    return lcRaiseEvent(ev, 1);
}

// The answer is not used here, and the default code is 0.
void RaiseDrawingEvent(int id, Model& m, Object* obj, int mode, int value) {
    lcEvent ev;
    ev.id = id;
    ev.hDrw = m.shell ? m.shell->handle() : nullptr;
    ev.hEntity = obj ? obj->handle() : nullptr;
    ev.mode = mode;
    ev.value = value;
    lcRaiseEvent(ev);
}

}  // namespace lc

using namespace lc;

// Returning the previous state lets a caller restore it: `bool was = lcEventsEnable(false); ...
// lcEventsEnable(was);`.
bool lcEventsEnable(bool enable) {
    const bool previous = Events().enabled;
    Events().enabled = enable;
    return previous;
}

// Only has effect while a handler is running; at depth 0 it returns false and leaves the code
// untouched.
bool lcEventReturnCode(int code) {
    if (Events().depth == 0) return false;
    Events().returnCode = code;
    return true;
}

// Valid ids run from 1 to LC_EVENT_COUNT - 1. Storing an empty proc makes lcRaiseEvent treat the
// event as having no handler.
bool lcOnEvent(int eventId, lcEventProc proc) {
    if (eventId <= 0 || eventId >= LC_EVENT_COUNT) return false;
    Events().procs[size_t(eventId)] = std::move(proc);
    return true;
}

// When events are off, the id is out of range or no handler is set, defaultCode is returned
// unchanged.
int lcRaiseEvent(lcEvent& ev, int defaultCode) {
    EventState& s = Events();
    if (!s.enabled || ev.id <= 0 || ev.id >= LC_EVENT_COUNT || !s.procs[size_t(ev.id)])
        return defaultCode;
    // A handler may raise events itself: keep the outer answer aside.
    const int outer = s.returnCode;
    // Each raise starts from 0, so an answer given by an earlier handler cannot leak into this
    // one.
    s.returnCode = 0;
    ++s.depth;
    // The handler is copied before the call so that it keeps running even if it registers another
    // handler or clears its own slot.
    const lcEventProc proc = s.procs[size_t(ev.id)];
    proc(ev);
    --s.depth;
    // Nested raises give back their own answers. If an outer handler sets 5 and raises an event
    // whose handler sets 2, the inner raise returns 2 and the outer's 5 is restored.
    const int code = s.returnCode;
    s.returnCode = outer;
    return code;
}

// Each of these binds one fixed event id and fails only if that id is out of range.
bool lcOnEventMouseMove(lcEventProc p) {
    return lcOnEvent(LC_EVENT_MOUSEMOVE, std::move(p));
}
bool lcOnEventMouseDown(lcEventProc p) {
    return lcOnEvent(LC_EVENT_MOUSEDOWN, std::move(p));
}
bool lcOnEventMouseUp(lcEventProc p) {
    return lcOnEvent(LC_EVENT_MOUSEUP, std::move(p));
}
bool lcOnEventMouseDblClk(lcEventProc p) {
    return lcOnEvent(LC_EVENT_MOUSEDBLCLK, std::move(p));
}
bool lcOnEventMouseSnap(lcEventProc p) {
    return lcOnEvent(LC_EVENT_MOUSESNAP, std::move(p));
}
bool lcOnEventMouseLeave(lcEventProc p) {
    return lcOnEvent(LC_EVENT_MOUSELEAVE, std::move(p));
}
bool lcOnEventMouseWheel(lcEventProc p) {
    return lcOnEvent(LC_EVENT_MOUSEWHEEL, std::move(p));
}
bool lcOnEventKeyDown(lcEventProc p) {
    return lcOnEvent(LC_EVENT_KEYDOWN, std::move(p));
}
bool lcOnEventPaint(lcEventProc p) {
    return lcOnEvent(LC_EVENT_PAINT, std::move(p));
}
bool lcOnEventZoom(lcEventProc p) {
    return lcOnEvent(LC_EVENT_ZOOM, std::move(p));
}
bool lcOnEventSelectView(lcEventProc p) {
    return lcOnEvent(LC_EVENT_SELECTVIEW, std::move(p));
}
bool lcOnEventGetPoint(lcEventProc p) {
    return lcOnEvent(LC_EVENT_GETPOINT, std::move(p));
}
bool lcOnEventAddCommand(lcEventProc p) {
    return lcOnEvent(LC_EVENT_ADDCOMMAND, std::move(p));
}
bool lcOnEventCmdStart(lcEventProc p) {
    return lcOnEvent(LC_EVENT_CMDSTART, std::move(p));
}
bool lcOnEventCmdFinish(lcEventProc p) {
    return lcOnEvent(LC_EVENT_CMDFINISH, std::move(p));
}
bool lcOnEventCmdMouseDown(lcEventProc p) {
    return lcOnEvent(LC_EVENT_CMDMOUSEDOWN, std::move(p));
}
bool lcOnEventCmdMouseUp(lcEventProc p) {
    return lcOnEvent(LC_EVENT_CMDMOUSEUP, std::move(p));
}
bool lcOnEventCmdMouseMove(lcEventProc p) {
    return lcOnEvent(LC_EVENT_CMDMOUSEMOVE, std::move(p));
}
bool lcOnEventCmdString(lcEventProc p) {
    return lcOnEvent(LC_EVENT_CMDSTRING, std::move(p));
}
bool lcOnEventAddEntity(lcEventProc p) {
    return lcOnEvent(LC_EVENT_ADDENTITY, std::move(p));
}
bool lcOnEventRegen(lcEventProc p) {
    return lcOnEvent(LC_EVENT_REGEN, std::move(p));
}
bool lcOnEventFioProgress(lcEventProc p) {
    return lcOnEvent(LC_EVENT_FIOPROGRESS, std::move(p));
}
bool lcOnEventSelection(lcEventProc p) {
    return lcOnEvent(LC_EVENT_SELECTION, std::move(p));
}
bool lcOnEventPropChanged(lcEventProc p) {
    return lcOnEvent(LC_EVENT_PROPCHANGED, std::move(p));
}
bool lcOnEventGripSelect(lcEventProc p) {
    return lcOnEvent(LC_EVENT_GRIPSELECT, std::move(p));
}
bool lcOnEventGripMove(lcEventProc p) {
    return lcOnEvent(LC_EVENT_GRIPMOVE, std::move(p));
}
bool lcOnEventEntErase(lcEventProc p) {
    return lcOnEvent(LC_EVENT_ENTERASE, std::move(p));
}
bool lcOnEventEntMove(lcEventProc p) {
    return lcOnEvent(LC_EVENT_ENTMOVE, std::move(p));
}
bool lcOnEventEntRotate(lcEventProc p) {
    return lcOnEvent(LC_EVENT_ENTROTATE, std::move(p));
}
bool lcOnEventEntScale(lcEventProc p) {
    return lcOnEvent(LC_EVENT_ENTSCALE, std::move(p));
}
bool lcOnEventEntMirror(lcEventProc p) {
    return lcOnEvent(LC_EVENT_ENTMIRROR, std::move(p));
}
bool lcOnEventEntProp(lcEventProc p) {
    return lcOnEvent(LC_EVENT_ENTPROP, std::move(p));
}
bool lcOnEventHelp(lcEventProc p) {
    return lcOnEvent(LC_EVENT_HELP, std::move(p));
}
bool lcOnEventAddStr(lcEventProc p) {
    return lcOnEvent(LC_EVENT_ADDSTR, std::move(p));
}
bool lcOnEventFontReplace(lcEventProc p) {
    return lcOnEvent(LC_EVENT_FONTREPLACE, std::move(p));
}
