// The engine state of the application.
#include "drawing/Cglobal.h"

#include "drawing/Cvideo.h"

cGlobal::cGlobal(const QString& programFolder) : m_started(StartEngine(programFolder)) {}

cGlobal::~cGlobal() {
    if (m_started) StopEngine();
}
