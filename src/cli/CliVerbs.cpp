// The table of voltrace-cli verbs.
#include "CliVerbs.h"

int RunWorkspace(const QStringList& args);
int RunDrawing(const QStringList& args);

std::span<const CliVerb> CliVerbs() {
    static const CliVerb verbs[] = {
        {"workspace", "workspace [--json]", RunWorkspace},
        {"drawing", "drawing info FILE.LCD [--json]\ndrawing convert IN OUT", RunDrawing},
    };
    return verbs;
}
