// The engine state of the application: the engine runs as long as this object lives. The
// tool panel creates the one instance at start-up.
#pragma once

#include <QString>

class cGlobal {
public:
    /// Starts the engine for the program in programFolder (with a trailing separator).
    explicit cGlobal(const QString& programFolder);
    ~cGlobal();
    cGlobal(const cGlobal&) = delete;
    cGlobal& operator=(const cGlobal&) = delete;

    /// False when the engine did not start (the user has been told).
    bool Started() const { return m_started; }

private:
    bool m_started;
};
