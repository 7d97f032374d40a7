// The CAD engine for the length of one verb, started as the application starts it.
#pragma once

class CliEngine {
public:
    /// Starts the engine with the support files beside the program; started() tells whether
    /// it runs (the French message was printed otherwise).
    CliEngine();
    ~CliEngine();
    CliEngine(const CliEngine&) = delete;
    CliEngine& operator=(const CliEngine&) = delete;
    bool started() const { return m_started; }

private:
    bool m_started;
};
