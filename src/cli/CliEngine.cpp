// The CAD engine for the length of one verb.
#include "CliEngine.h"

#include "app/AppContext.h"
#include "drawing/Cvideo.h"

CliEngine::CliEngine() : m_started(StartEngine(App().workspace.programFolder)) {}

CliEngine::~CliEngine() {
    if (m_started) StopEngine();
}
