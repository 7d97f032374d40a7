// A global engine setting (a text such as the hatch pattern file) changed for one test and
// put back when the scope ends, however the test ends.
#pragma once

#include "platform/cadengine/lcApi.h"

class ScopedEngineSetting {
public:
    ScopedEngineSetting(int prop, const QString& value)
        : m_prop(prop), m_saved(lcPropGetStr(nullptr, prop)) {
        lcPropPutStr(nullptr, prop, value);
    }
    ~ScopedEngineSetting() { lcPropPutStr(nullptr, m_prop, m_saved); }
    ScopedEngineSetting(const ScopedEngineSetting&) = delete;
    ScopedEngineSetting& operator=(const ScopedEngineSetting&) = delete;

private:
    int m_prop;
    QString m_saved;
};
