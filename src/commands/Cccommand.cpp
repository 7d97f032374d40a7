// The command list: registration with the engine and routing of its command events.
#include "commands/Cccommand.h"

#include "commands/CcSelect.h"

#include <utility>

void cLCmd::BuildCommands() {
    Add(std::make_unique<ccSelect>());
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
    m_current = nullptr;
    m_commands.clear();
}

void cLCmd::WhenFinished(int id, std::function<void(ccCmd&)> then) {
    m_waitingId = then ? id : 0;
    m_then = std::move(then);
}

void cLCmd::Route(lcEvent& ev) {
    ccCmd* c = FindByHandle(ev.hCmd);
    if (!c) return;
    switch (ev.id) {
        case LC_EVENT_CMDSTART:
            return c->OnStart(ev.mode);
        case LC_EVENT_CMDFINISH:
            c->OnFinish();
            if (c->Id != m_waitingId) return;
            m_waitingId = 0;
            return std::exchange(m_then, {})(*c);
        case LC_EVENT_CMDMOUSEDOWN:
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
