// "drawing info": lists the layers, blocks, views and the entity count by type of a drawing.
#include "CliEngine.h"
#include "CliVerbs.h"

#include "platform/cadengine/OwnedDrawing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace {

// A type absent from the table is printed as its number, so every entity is still counted under
// some name.
QString TypeName(int type) {
    // The table is built once, on the first call, and then shared by every later call.
    static const std::map<int, const char*> names = {
        {LC_ENT_LINE, "line"},         {LC_ENT_POLYLINE, "polyline"},
        {LC_ENT_CIRCLE, "circle"},     {LC_ENT_ARC, "arc"},
        {LC_ENT_BLOCKREF, "blockref"}, {LC_ENT_POINT, "point"},
        {LC_ENT_XLINE, "xline"},       {LC_ENT_ELLIPSE, "ellipse"},
        {LC_ENT_TEXT, "text"},         {LC_ENT_TEXTWIN, "textwin"},
        {LC_ENT_IMAGEREF, "imageref"}, {LC_ENT_RECT, "rect"},
        {LC_ENT_ATTDEF, "attdef"},     {LC_ENT_MTEXT, "mtext"},
        {LC_ENT_HATCH, "hatch"},       {LC_ENT_FACE, "face"},
        {LC_ENT_MLINE, "mline"},       {LC_ENT_DIMANG, "dimang"},
        {LC_ENT_LEADER, "leader"},     {LC_ENT_TIN, "tin"}};
    const auto it = names.find(type);
    return it == names.end() ? QString::number(type) : QString::fromLatin1(it->second);
}

// The order of tests matters: the model space is found by handle, then the layout flag wins over
// the block's kind, and any kind other than composite or base reads as "standard".
QString BlockKind(lcHandle block, lcHandle modelSpace) {
    if (block == modelSpace) return QStringLiteral("model");
    if (lcPropGetBool(block, LC_PROP_BLOCK_LAYOUT)) return QStringLiteral("paper");
    switch (lcPropGetInt(block, LC_PROP_BLOCK_KIND)) {
        case LC_BLOCK_COMPOSITE:
            return QStringLiteral("composite");
        case LC_BLOCK_BASE:
            return QStringLiteral("base");
        default:
            return QStringLiteral("standard");
    }
}

// One JSON object serves both outputs: it is printed as it is with --json, and PrintText reads it
// back for the text form.
QJsonObject Describe(lcHandle drw) {
    QJsonArray layers, blocks, views;
    for (lcHandle l = lcDrwGetFirstObject(drw, LC_OBJ_LAYER); l; l = lcDrwGetNextObject(drw, l)) {
        // A layer with no line type handle is reported as "Continuous".
        const lcHandle lt = lcPropGetHandle(l, LC_PROP_LAYER_LINETYPE);
        layers.append(QJsonObject{
            {"name", lcPropGetStr(l, LC_PROP_LAYER_NAME)},
            {"color", lcPropGetStr(l, LC_PROP_LAYER_COLOR)},
            {"lineType", lt ? lcPropGetStr(lt, LC_PROP_OBJ_NAME) : QStringLiteral("Continuous")},
            {"visible", lcPropGetBool(l, LC_PROP_LAYER_VISIBLE)},
            {"locked", lcPropGetBool(l, LC_PROP_LAYER_LOCKED)}});
    }
    std::map<QString, int> byType;
    // The first block of the list is taken as the model space and handed to BlockKind for every
    // block.
    const lcHandle ms = lcDrwGetFirstObject(drw, LC_OBJ_BLOCK);
    for (lcHandle b = ms; b; b = lcDrwGetNextObject(drw, b)) {
        // "entities" is the count the block itself reports, while byType is filled by walking the
        // entities, so the two come from separate sources.
        blocks.append(QJsonObject{{"name", lcPropGetStr(b, LC_PROP_OBJ_NAME)},
                                  {"kind", BlockKind(b, ms)},
                                  {"entities", lcPropGetInt(b, LC_PROP_BLOCK_NENT)}});
        // The counts by type add up the entities of every block, paper layouts included, under the
        // names given by TypeName.
        for (lcHandle e = lcBlockGetFirstEnt(b); e; e = lcBlockGetNextEnt(b, e))
            ++byType[TypeName(lcPropGetInt(e, LC_PROP_ENT_TYPE))];
    }
    for (lcHandle v = lcDrwGetFirstObject(drw, LC_OBJ_VIEW); v; v = lcDrwGetNextObject(drw, v)) {
        QJsonObject o{{"name", lcPropGetStr(v, LC_PROP_OBJ_NAME)},
                      {"model", lcPropGetBool(v, LC_PROP_VIEW_MODEL)}};
        // Only paper views carry a paper size; model views get just their name and flag.
        if (!lcPropGetBool(v, LC_PROP_VIEW_MODEL)) {
            o["paperWidth"] = lcPropGetFloat(v, LC_PROP_VIEW_PAPERW);
            o["paperHeight"] = lcPropGetFloat(v, LC_PROP_VIEW_PAPERH);
        }
        views.append(o);
    }
    QJsonObject entities;
    // std::map keeps the type names sorted, and QJsonObject sorts its keys as well, so the list
    // comes out in alphabetical order.
    for (const auto& [name, count] : byType) entities[name] = count;
    return {{"layers", layers}, {"blocks", blocks}, {"views", views}, {"entities", entities}};
}

// Tab-separated text in four sections; a layer shows "caché" only when it is hidden and
// "verrouillé" only when it is locked.
void PrintText(const QJsonObject& info) {
    PrintLine(QStringLiteral("Layers"));
    for (const QJsonValue& v : info["layers"].toArray()) {
        const QJsonObject l = v.toObject();
        PrintLine(QStringLiteral("  %1\tcouleur %2\t%3%4%5")
                      .arg(l["name"].toString(), l["color"].toString(), l["lineType"].toString(),
                           l["visible"].toBool() ? QString() : QStringLiteral("\tcaché"),
                           l["locked"].toBool() ? QStringLiteral("\tverrouillé") : QString()));
    }
    PrintLine(QStringLiteral("Blocks"));
    for (const QJsonValue& v : info["blocks"].toArray()) {
        const QJsonObject b = v.toObject();
        PrintLine(QStringLiteral("  %1\t%2\t%3")
                      .arg(b["name"].toString(), b["kind"].toString())
                      .arg(b["entities"].toInt()));
    }
    PrintLine(QStringLiteral("Views"));
    for (const QJsonValue& v : info["views"].toArray()) {
        const QJsonObject o = v.toObject();
        PrintLine(o["model"].toBool() ? QStringLiteral("  %1\tmodel").arg(o["name"].toString())
                                      : QStringLiteral("  %1\tpaper %2 x %3")
                                            .arg(o["name"].toString())
                                            .arg(o["paperWidth"].toDouble())
                                            .arg(o["paperHeight"].toDouble()));
    }
    PrintLine(QStringLiteral("Entities"));
    const QJsonObject entities = info["entities"].toObject();
    for (auto it = entities.begin(); it != entities.end(); ++it)
        PrintLine(QStringLiteral("  %1\t%2").arg(it.key()).arg(it.value().toInt()));
}

}  // namespace

// These are defined in VerbDrawingRender.cpp and VerbDrawingConvert.cpp.
int RunDrawingRender(const QStringList& args);
int RunDrawingConvert(const QStringList& args);

int RunDrawing(const QStringList& args) {
    // The sub-verbs are matched before any parsing and get the arguments without their own word,
    // so their options never reach this parser.
    if (!args.isEmpty() && args.first() == u"render") return RunDrawingRender(args.mid(1));
    if (!args.isEmpty() && args.first() == u"convert") return RunDrawingConvert(args.mid(1));
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const QStringList pos = cli.positional();
    // Exactly "info FILE" is accepted.
    if (cli.bad() || pos.size() != 2 || pos[0] != u"info") return UsageError();
    // Paths are checked before the engine starts, so a bad path fails without starting it.
    if (!CheckDrawingPaths(pos.mid(1))) return kExitFailure;
    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    const OwnedDrawing drw;
    // FailWith's result serves as the exit code.
    if (!lcDrwLoad(drw, pos[1])) return FailWith(lcGetErrorStr());
    const QJsonObject info = Describe(drw);
    if (json)
        PrintLine(QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Indented)).trimmed());
    else
        PrintText(info);
    return kExitOk;
}
