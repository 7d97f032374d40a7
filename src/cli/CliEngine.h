// The CAD engine for the length of one verb, started as the application starts it.
#pragma once

#include <QStringList>

/// False after telling the user when one of the paths is a name the engine reserves for
/// itself ("<Origin>", "<Dialog>", "<Recent>"): a user means a file, which "./<Origin>" names.
bool CheckDrawingPaths(const QStringList& paths);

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
