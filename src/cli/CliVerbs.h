// The verbs of voltrace-cli. Each verb lives in its own file and is listed in CliVerbs.cpp.
#pragma once

#include <QStringList>
#include <span>

class SafetySettings;

/// Exit codes of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  ///< the work failed; the system's message was printed
inline constexpr int kExitUsage = 2;    ///< unknown verb or bad arguments

struct CliVerb {
    const char* name;
    const char* usage;                    ///< one line per form, without the program name
    int (*run)(const QStringList& args);  ///< args: what follows the verb
};

/// Every verb, in the order the usage text lists them.
std::span<const CliVerb> CliVerbs();

/// Prints text followed by a new line on standard output (UTF-8).
void PrintLine(const QString& text);
/// Tells the user message (standard error in batch) and returns kExitFailure.
int FailWith(const QString& message);
/// Tells the user each refusal and warning of settings read for a safety figure; false when
/// a value was refused (the figure is not to be given).
bool ReportSafetySettings(const SafetySettings& settings);
/// Flushes standard output: code when all of it was written, else kExitFailure after saying
/// why on standard error (a full disk, for one).
int CheckOutputAtExit(int code);
/// Prints the usage text on standard error and returns kExitUsage.
int UsageError(const QString& message = {});

/// Prints the help of the verb forms that args name ("profile draw": that form; "profile":
/// every form of the verb) with their options explained, on standard output.
void PrintHelp(const QStringList& args);
/// True when args ask for help ("--help" or "-h" anywhere).
bool AsksHelp(const QStringList& args);

/// Small argument reader: options "--name value" and "--flag", the rest positional. The
/// first fault it meets names the option; UsageError() prints it when given no message.
class CliArgs {
public:
    explicit CliArgs(const QStringList& args) : m_args(args) {}
    /// Removes "--name" and returns whether it was there.
    bool flag(const QString& name);
    /// Removes "--name value" and returns value; empty when absent. Sets bad() when the
    /// option has no value.
    QString option(const QString& name);
    /// option(name), which must be given: sets bad() when it is absent.
    QString required(const QString& name);
    /// option(name) read as a whole number of [min, max]; def when absent. Sets bad() when
    /// it does not read or lies outside.
    int integer(const QString& name, int min, int max, int def);
    /// option(name) read as a finite number; def when absent. Sets bad() when it does not read.
    double real(const QString& name, double def);
    /// What remains once the options are taken; sets bad() on an unknown "--" option.
    QStringList positional();
    bool bad() const { return m_bad; }
    /// Records a fault of the caller's own checks (the first one is kept).
    void fault(const QString& message);

private:
    QStringList m_args;
    bool m_bad = false;
};
