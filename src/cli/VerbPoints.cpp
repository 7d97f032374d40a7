// "points": reads a points file and reports its count and extent ("info"), or writes it
// back in the file's own layout ("check", to normalise a file from a script).
#include "CliVerbs.h"

#include "app/Tools.h"
#include "app/UserInterface.h"
#include "topo/Ctopo.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <utility>

namespace {

// Loads path into store; false after telling why.
bool loadStore(cTopo& store, const QString& path) {
    if (!QFileInfo::exists(path)) {
        ShowInformation(QStringLiteral("Fichier des points introuvable :\n") + path);
        return false;
    }
    store.PointsFile = path;
    return store.LoadPoints() == LecturePoints::Lu;
}

/// Whether a bound of the extent is a value: an empty store keeps the extent's sentinels, and
/// coordinates at or beyond them stand for no value.
bool IsValue(double bound) {
    return std::fabs(bound) < kNoValue;
}

int runInfo(cTopo& store, bool json) {
    const gExtent e = store.GetExtent();
    // A range is known once a point widened it: no points, or no altitudes, leave it empty.
    const bool xy = e.Count > 0, z = e.ZMin <= e.ZMax;
    const struct {
        const char* key;
        double value;
        bool known;
    } bounds[] = {{"xmin", e.XMin, xy}, {"xmax", e.XMax, xy}, {"ymin", e.YMin, xy},
                  {"ymax", e.YMax, xy}, {"zmin", e.ZMin, z},  {"zmax", e.ZMax, z}};
    if (json) {
        QJsonObject o{{"count", e.Count}};
        for (const auto& b : bounds)
            o[QLatin1String(b.key)] =
                b.known && IsValue(b.value) ? QJsonValue(b.value) : QJsonValue();
        PrintLine(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
        return kExitOk;
    }
    PrintLine(QStringLiteral("count\t") + QString::number(e.Count));
    for (const auto& b : bounds)
        if (b.known && IsValue(b.value))
            PrintLine(QLatin1String(b.key) + u'\t' + FormatGeneral(b.value));
    return kExitOk;
}

int runCheck(cTopo& store, const QString& output) {
    if (!output.isEmpty()) {
        store.PointsFile = output;
        if (store.SavePoints() != EcriturePoints::Ecrit) return kExitFailure;
    }
    PrintLine(QString::number(store.Count()) + QStringLiteral(" points"));
    return kExitOk;
}

}  // namespace

namespace {

/// The store of the run. The process ends with the verb and leaves the store to the system,
/// which takes its memory back at once rather than point by point; held here, it stays
/// reachable, so leak checkers do not count it.
cTopo* g_store = nullptr;

}  // namespace

int RunPoints(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const QString output = cli.option(QStringLiteral("--to"));
    const QStringList rest = cli.positional();
    if (cli.bad() || rest.size() != 2) return UsageError();
    const QString& action = rest[0];
    const bool info = action == QStringLiteral("info");
    if ((!info && action != QStringLiteral("check")) || (info && !output.isEmpty()) ||
        (!info && json))
        return UsageError();
    delete std::exchange(g_store, new cTopo);
    cTopo& store = *g_store;
    if (!loadStore(store, rest[1])) return kExitFailure;
    return info ? runInfo(store, json) : runCheck(store, output);
}
