// The event hook list of a document: handlers that other parts register for an engine event,
// optionally for one drawing window only, called in list order when the event comes.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <functional>
#include <vector>

/// A hook's handler: the engine's event as the callback received it; answers an integer.
using HookHandler = std::function<int(lcEvent&)>;

struct EventHook {
    int owner = 0;  ///< key chosen by the registrant, e.g. a command
    int code = 0;   ///< LC_EVENT_*
    HookHandler handler;
    lcHandle window = nullptr;  ///< only events of that window; null for any
};

class cHooks {
public:
    /// Appends a hook; false (nothing added) when one of that owner and code exists.
    bool Add(int owner, int code, lcHandle window, HookHandler handler);
    /// Removes the hooks of that owner and code (and of that window, when one is given).
    void Remove(int owner, int code, lcHandle window = nullptr);
    /// Removes the hooks filtered on that window (its document is reset or closed).
    void RemoveForWindow(lcHandle window);
    void Clear() { m_hooks.clear(); }
    int Count() const { return int(m_hooks.size()); }
    /// The handlers of the code whose filter is none or the window (a null window matches
    /// every hook), in list order.
    std::vector<HookHandler> Collect(int code, lcHandle window) const;
    /// A window event: every collected handler in order; answers the sum of their answers
    /// (0 when there is none), for lcEventReturnCode.
    int RunSum(int code, lcHandle window, lcEvent& ev) const;
    /// An entity event: every handler of the code in order; answers the last one's answer,
    /// 1 when there is none.
    int RunLast(int code, lcEvent& ev) const;

private:
    std::vector<EventHook> m_hooks;
};
