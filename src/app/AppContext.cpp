// The application context.
#include "AppContext.h"

namespace {
BatchUserInterface g_batchUi;
AppContext g_defaultContext{&g_batchUi, QLocale::c(), {}};
// App() reads through this pointer; each ScopedContext swaps it in and restores the saved one, so
// scopes must end in reverse order.
AppContext* g_current = &g_defaultContext;
}  // namespace

AppContext& App() {
    return *g_current;
}

ScopedContext::ScopedContext(UserInterface& ui) : m_previous(g_current) {
    m_context.ui = &ui;
    g_current = &m_context;
}

ScopedContext::~ScopedContext() {
    g_current = m_previous;
}
