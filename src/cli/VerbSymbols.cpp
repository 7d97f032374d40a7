// "symbols": the lists of the symbol library, and a symbol drawn to PNG as the symbol window
// shows it (a base symbol in its unit frame, a composite stretched as the profile would).
#include "CliEngine.h"
#include "CliVerbs.h"

#include "app/TextFile.h"
#include "platform/cadengine/render/Renderer.h"
#include "symbols/SymbolWindowModel.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
/// Pixels along the longer side of a rendered symbol.
constexpr int kRenderPixels = 800;

// Only the names are kept, in library order.
QStringList Names(const QList<cNamedObject>& list) {
    QStringList names;
    for (const cNamedObject& o : list) names << o.name;
    return names;
}

/// A range list without its empty first choice.
QStringList Choices(const SymbolLibrary& library, SymbolRange range) {
    // mid(1) drops the first choice, which is empty.
    return library.RangeList(range).mid(1);
}

void PrintList(const QString& title, const QStringList& items) {
    // Title with its item count, then one indented line per item.
    PrintLine(QStringLiteral("%1 (%2)").arg(title).arg(items.size()));
    for (const QString& item : items) PrintLine(QStringLiteral("  ") + item);
}

int List(const SymbolLibrary& library, bool json) {
    // Six lists, each with its JSON key, its text title and its items, so both outputs walk the
    // same table.
    const struct {
        const char *key, *title;
        QStringList items;
    } lists[] = {
        {"base", "Base", Names(library.BaseSymbols())},
        {"composes", "Composes", Names(library.Composites())},
        {"standard", "Standard", Names(library.StandardBlocks())},
        {"plani", "Bande Plani", Choices(library, SymbolRange::Plani)},
        {"profil", "Profil", Choices(library, SymbolRange::Profil)},
        {"contreProfil", "ContreProfil", Choices(library, SymbolRange::ContreProfil)},
    };
    if (!json) {
        for (const auto& l : lists) PrintList(QString::fromUtf8(l.title), l.items);
        return kExitOk;
    }
    // Only JSON includes the library file name and its anomalies.
    QJsonObject o{{"file", SymbolLibrary::FileName()},
                  {"anomalies", QJsonArray::fromStringList(library.Anomalies())}};
    for (const auto& l : lists)
        o.insert(QString::fromUtf8(l.key), QJsonArray::fromStringList(l.items));
    PrintLine(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
    return kExitOk;
}

/// Paints the rectangle that the drawing's model view shows into a PNG file.
int WritePng(lcHandle drw, const QString& path) {
    const lcHandle view = FindView(drw);
    const double w = lcPropGetFloat(view, LC_PROP_VIEW_WIDTH),
                 h = lcPropGetFloat(view, LC_PROP_VIEW_HEIGHT);
    // The world rectangle is centred on the view centre with the view's width and height.
    const QRectF world(lcPropGetFloat(view, LC_PROP_VIEW_XCEN) - w / 2,
                       lcPropGetFloat(view, LC_PROP_VIEW_YCEN) - h / 2, w, h);
    // The longer side gets kRenderPixels: a 20 by 10 view gives scale 40 and an 800 by 400 image;
    // std::max keeps each side at least one pixel.
    const double scale = kRenderPixels / std::max(w, h);
    QImage image(QSize(std::max(1, int(w * scale)), std::max(1, int(h * scale))),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF device(QPointF(0, 0), image.size());
    render::RenderOptions options;
    render::RenderView(painter, view, render::FitTransform(world, device), device, options);
    // Painting must end before the image is encoded.
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded in memory, then written in one atomic step, so a failure leaves no
    // half-written file.
    image.save(&buffer, "PNG");
    QString error;
    return WriteFileAtomically(path, buffer.data(), &error)
               ? kExitOk
               : FailWith(WriteFailureMessage(path, error));
}

// A composite is stretched by L and H and drawn from its preview; any other symbol opens in the
// base editor and is drawn from there.
int Render(SymbolWindowModel& window, const QString& name, const QString& png, double l, double h) {
    SymbolLibrary& library = window.Library();
    const lcHandle symbol = library.FindSymbol(name);
    if (!symbol)
        return FailWith(QStringLiteral("Symbole '%1' inconnu dans la bibliothèque %2")
                            .arg(name, SymbolLibrary::FileName()));
    CompositeEditor& composites = window.Composites();
    for (int i = 0; i < composites.Composites().size(); ++i) {
        if (composites.Composites()[i].handle != symbol) continue;
        // 0 leaves a dimension as it is; a value SetL or SetH refuses gives a usage error.
        if ((l != 0 && !composites.SetL(l)) || (h != 0 && !composites.SetH(h)))
            return UsageError(QStringLiteral("L et H : de 0 à 100"));
        // L and H are set before the composite is chosen, so the preview is built with them.
        composites.ChooseComposite(i);
        return WritePng(composites.PreviewDrawing(), png);
    }
    window.BaseEditor().Open(symbol, nullptr);
    return WritePng(window.BaseEditor().Drawing(), png);
}
}  // namespace

int RunSymbols(const QStringList& args) {
    CliArgs cli(args);
    const bool json = cli.flag(QStringLiteral("--json"));
    const QString png = cli.option(QStringLiteral("--png"));
    const QString lText = cli.option(QStringLiteral("--l")),
                  hText = cli.option(QStringLiteral("--h"));
    const QStringList rest = cli.positional();
    // "list" takes no --png; "render NAME" needs --png and refuses --json.
    const bool list = rest.size() == 1 && rest[0] == u"list" && png.isEmpty();
    const bool render = rest.size() == 2 && rest[0] == u"render" && !png.isEmpty() && !json;
    bool lOk = true, hOk = true;
    // An absent --l or --h reads as 0, which Render takes as "leave unchanged".
    const double l = lText.isEmpty() ? 0 : lText.toDouble(&lOk);
    const double h = hText.isEmpty() ? 0 : hText.toDouble(&hOk);
    if (cli.bad() || !(list || render) || !lOk || !hOk) return UsageError();

    const CliEngine engine;
    if (!engine.started()) return kExitFailure;
    SymbolWindowModel window;
    if (!window.LoadSymbols(SymbolLibrary::FileName())) return kExitFailure;
    // rest[1] exists here only because render was checked to have two words.
    return list ? List(window.Library(), json) : Render(window, rest[1], png, l, h);
}
