// "drawing": the verbs that work on a drawing file, by sub-verb.
#include "CliVerbs.h"

int RunDrawingRender(const QStringList& args);

int RunDrawing(const QStringList& args) {
    if (args.isEmpty()) return UsageError();
    const QString sub = args.first();
    if (sub == QStringLiteral("render")) return RunDrawingRender(args.mid(1));
    return UsageError(QStringLiteral("Commande inconnue : drawing ") + sub);
}
