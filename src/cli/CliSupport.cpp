// Printing and argument reading shared by the verbs.
#include "CliVerbs.h"

#include "app/FileAccess.h"
#include "app/SafetySettings.h"
#include "app/UserInterface.h"

#include "app/Tools.h"

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {
/// The first fault the argument readers met, naming the option.
QString& PendingFault() {
    // One slot for the whole process, shared by every CliArgs, so UsageError can print a fault
    // without the reader at hand; nothing here clears it, so only the first fault of the run is
    // kept.
    static QString fault;
    return fault;
}
}  // namespace

void PrintLine(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // fwrite copies the UTF-8 bytes as they are, so text holding '%' is not read as a printf
    // format.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

int FailWith(const QString& message) {
    ShowInformation(message);
    return kExitFailure;
}

bool ReportSafetySettings(const SafetySettings& settings) {
    // Refusals are shown before warnings; the result depends on refusals alone, so warnings by
    // themselves leave it true.
    for (const QString& line : settings.Refusals() + settings.Warnings()) ShowInformation(line);
    return settings.Refusals().isEmpty();
}

int CheckOutputAtExit(int code) {
    // errno is cleared first so the message names the failure of this flush and not an earlier
    // one.
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return code;
    const QString message =
        QStringLiteral("Écriture sur la sortie standard impossible : ") + SystemErrorText(errno);
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    // A failure code already chosen is kept; only a success turns into kExitFailure.
    return code == kExitOk ? kExitFailure : code;
}

int UsageError(const QString& message) {
    // An empty message falls back on the first fault CliArgs recorded; when both are empty, only
    // the usage is printed.
    const QString text = message.isEmpty() ? PendingFault() : message;
    if (!text.isEmpty()) std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    std::fprintf(stderr, "Usage:\n");
    std::fprintf(stderr, "  voltrace-cli --version\n");
    // A verb's usage holds one form per '\n'-separated line, and each form is printed on its own
    // line after the program name.
    for (const CliVerb& verb : CliVerbs())
        for (const QString& line : QString::fromUtf8(verb.usage).split(u'\n'))
            std::fprintf(stderr, "  voltrace-cli %s\n", line.toUtf8().constData());
    std::fprintf(stderr, "voltrace-cli COMMANDE --help : les options expliquées\n");
    return kExitUsage;
}

bool CliArgs::flag(const QString& name) {
    // removeAll drops every copy, so a flag given twice still reads as true and leaves nothing for
    // positional() to report.
    return m_args.removeAll(name) > 0;
}

QString CliArgs::option(const QString& name) {
    const qsizetype i = m_args.indexOf(name);
    if (i < 0) return {};
    // A name in last place has no value; it is still removed so that positional() does not also
    // call it unknown.
    if (i + 1 >= m_args.size()) {
        fault(QStringLiteral("L'option %1 attend une valeur").arg(name));
        m_args.removeAt(i);
        return {};
    }
    const QString value = m_args.at(i + 1);
    // Name and value go together; the value is taken even when it begins with "--".
    m_args.remove(i, 2);
    return value;
}

QString CliArgs::required(const QString& name) {
    // Presence is tested before option() removes the name, so a name without a value records only
    // the "expects a value" fault.
    const bool given = m_args.contains(name);
    const QString value = option(name);
    if (!given) fault(QStringLiteral("Il manque l'option %1").arg(name));
    return value;
}

int CliArgs::integer(const QString& name, int min, int max, int def) {
    const QString text = option(name);
    // Absent and empty both give def without a fault; integer("--n", 1, 99, 0) on "150" records a
    // fault and returns 0.
    if (text.isEmpty()) return def;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (ok && value >= min && value <= max) return value;
    fault(QStringLiteral("Valeur incorrecte pour %1 : %2 (nombre entier de %3 à %4 attendu)")
              .arg(name, text)
              .arg(min)
              .arg(max));
    return def;
}

double CliArgs::real(const QString& name, double def) {
    const QString text = option(name);
    if (text.isEmpty()) return def;
    // The NaN default marks unreadable text; isfinite also refuses infinities.
    const double value = TextToFloat(text, std::nan(""));
    if (std::isfinite(value)) return value;
    fault(QStringLiteral("Valeur incorrecte pour %1 : %2 (nombre attendu)").arg(name, text));
    return def;
}

QStringList CliArgs::positional() {
    // Only leftovers beginning with "--" are faults; items such as "-h" stay positional.
    for (const QString& a : m_args)
        if (a.startsWith(QStringLiteral("--"))) fault(QStringLiteral("Option inconnue : ") + a);
    return m_args;
}

void CliArgs::fault(const QString& message) {
    if (!m_bad && PendingFault().isEmpty()) PendingFault() = message;
    m_bad = true;
}
