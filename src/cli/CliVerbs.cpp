// The table of voltrace-cli verbs.
#include "CliVerbs.h"

int RunWorkspace(const QStringList& args);
int RunPoints(const QStringList& args);
int RunProfile(const QStringList& args);

std::span<const CliVerb> CliVerbs() {
    static const CliVerb verbs[] = {
        {"workspace", "workspace [--json]", RunWorkspace},
        {"points", "points info FILE.PTS [--json]\npoints check FILE.PTS [--to OUT.PTS]", RunPoints},
        {"profile", "profile show FILE [--json]\nprofile tarvenis SRC --to FILE.Pnn", RunProfile},
    };
    return verbs;
}
