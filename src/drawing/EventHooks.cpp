// The hook list operations and the two ways its handlers answer the engine.
#include "drawing/EventHooks.h"

#include <algorithm>

bool cHooks::Add(int owner, int code, lcHandle window, HookHandler handler) {
    // Uniqueness is on owner and code only, so one owner cannot hook the same code for two
    // windows; an empty handler is refused as well.
    const bool taken = std::any_of(m_hooks.begin(), m_hooks.end(), [&](const EventHook& h) {
        return h.owner == owner && h.code == code;
    });
    if (taken || !handler) return false;
    m_hooks.push_back({owner, code, std::move(handler), window});
    return true;
}

void cHooks::Remove(int owner, int code, lcHandle window) {
    std::erase_if(m_hooks, [&](const EventHook& h) {
        // A null window removes the owner's hooks of that code whatever their window filter.
        return h.owner == owner && h.code == code && (!window || h.window == window);
    });
}

void cHooks::RemoveForWindow(lcHandle window) {
    std::erase_if(m_hooks, [&](const EventHook& h) { return h.window == window; });
}

std::vector<HookHandler> cHooks::Collect(int code, lcHandle window) const {
    // The handlers are copied out, so the runs below loop over this copy and a handler that adds
    // or removes hooks does not disturb the current run.
    std::vector<HookHandler> out;
    for (const EventHook& h : m_hooks)
        if (h.code == code && (!h.window || !window || h.window == window))
            out.push_back(h.handler);
    return out;
}

int cHooks::RunSum(int code, lcHandle window, lcEvent& ev) const {
    int sum = 0;
    for (const HookHandler& handler : Collect(code, window)) sum += handler(ev);
    return sum;
}

int cHooks::RunLast(int code, lcEvent& ev) const {
    int last = 1;
    // The window filter is ignored here; e.g. handlers answering 0 then 2 give 2, and no handler
    // gives 1.
    for (const HookHandler& handler : Collect(code, nullptr)) last = handler(ev);
    return last;
}
