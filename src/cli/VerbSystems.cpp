// "systems list": the coordinate systems of "france.txt", as the correction page lists them,
// with the transformation PROJ uses from each to Lambert 93.
#include "CliConversion.h"
#include "CliVerbs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

int RunSystems(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const QStringList rest = cli.positional();
    // Only the single word "list" is accepted.
    if (cli.bad() || rest != QStringList{QStringLiteral("list")}) return UsageError();
    CliConversion c;
    if (!c.Load()) return kExitFailure;
    QList<GeoConversion::SystemEntry> entries;
    c.conversion.ListSystems(entries);
    QJsonArray systems;
    for (const GeoConversion::SystemEntry& e : entries) {
        // Text output prints id and text only, with no lookup of an operation.
        if (!json) {
            PrintLine(QString::number(e.id) + u'\t' + e.text);
            continue;
        }
        const QString name = c.conversion.SystemName(e.id);
        // Looked up for every system; Lambert93 itself and systems without an operation get no
        // "versLambert93" key.
        const auto op = c.library.OperationBetween(name, QStringLiteral("Lambert93"));
        QJsonObject o{{"id", e.id}, {"nom", name}, {"texte", e.text}};
        if (op && name != QStringLiteral("Lambert93"))
            o[QStringLiteral("versLambert93")] =
                QJsonObject{{"operation", op->name},
                            {"precision", op->accuracy < 0 ? QJsonValue() : op->accuracy}};
        systems.append(o);
    }
    // The whole array is printed once, after the loop.
    if (json)
        PrintLine(
            QString::fromUtf8(QJsonDocument(systems).toJson(QJsonDocument::Indented)).trimmed());
    return kExitOk;
}
