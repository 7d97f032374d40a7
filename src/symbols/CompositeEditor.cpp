// The composite editor's handlers and its preview.
#include "CompositeEditor.h"

#include "SymbolLibrary.h"

#include "app/AppContext.h"
#include "app/Tools.h"

#include <numbers>

namespace {
/// Room left around the preview's symbol, as a share of its size.
constexpr double kPreviewMargin = 0.15;

double ScaleFactor(const QString& scale, double def) {
    // "1/2500" gives the field "2500" and so 25; a scale that cannot be read gives def × 0.01.
    return TextToFloat(GetFieldsFrom(scale, 2, u'/'), def) * 0.01;
}

/// Shows the extents of the entities, with a margin, in the drawing's model view.
void FitView(lcHandle drw, const QList<lcHandle>& ents) {
    // A null QRectF united with a box becomes that box; with no entity it stays null, centred at
    // (0, 0).
    QRectF box;
    for (lcHandle e : ents)
        box |= QRectF(
            QPointF(lcPropGetFloat(e, LC_PROP_ENT_XMIN), lcPropGetFloat(e, LC_PROP_ENT_YMIN)),
            QPointF(lcPropGetFloat(e, LC_PROP_ENT_XMAX), lcPropGetFloat(e, LC_PROP_ENT_YMAX)));
    // The size is at least 1, so an empty or tiny preview still gets a view; a 10 × 4 box gives 10
    // × 1.3 = 13.
    const double size = std::max({box.width(), box.height(), 1.0}) * (1 + 2 * kPreviewMargin);
    lcViewSetRect(FindView(drw), box.center().x(), box.center().y(), size, size);
}
}  // namespace

CompositeEditor::CompositeEditor(lcHandle symbols, QObject* parent)
    : QObject(parent), m_symbols(symbols) {
    EnsureTextStyle(m_preview, QStringLiteral("Arial"), QStringLiteral("Arial"));
    // Every edit of the rows redraws the preview from the table and reports each unknown base
    // symbol again.
    connect(&m_table, &CompositeTable::rowsEdited, this,
            [this] { drawPreview(definitionOfTable(true)); });
}

QStringList CompositeEditor::ScaleChoices() {
    return {QStringLiteral("1/50"),   QStringLiteral("1/100"),  QStringLiteral("1/200"),
            QStringLiteral("1/500"),  QStringLiteral("1/1000"), QStringLiteral("1/2000"),
            QStringLiteral("1/2500"), QStringLiteral("1/5000"), QStringLiteral("1/10000")};
}

void CompositeEditor::SetComposites(const QList<cNamedObject>& composites) {
    m_composites = composites;
    // The chosen index is reset because it may point into the old list.
    m_chosen = -1;
}

bool CompositeEditor::SetEchelleLong(const QString& scale) {
    // A scale outside ScaleChoices leaves both the scale and the preview unchanged.
    if (!ScaleChoices().contains(scale)) return false;
    m_echelleLong = scale;
    redraw();
    return true;
}

bool CompositeEditor::SetEchelleHaut(const QString& scale) {
    if (!ScaleChoices().contains(scale)) return false;
    m_echelleHaut = scale;
    redraw();
    return true;
}

bool CompositeEditor::SetL(double width) {
    // Written as a negated range so that NaN is refused too.
    if (!(width > 0 && width <= kMaxTestSize)) return false;
    m_l = width;
    redraw();
    return true;
}

bool CompositeEditor::SetH(double height) {
    if (!(height > 0 && height <= kMaxTestSize)) return false;
    m_h = height;
    redraw();
    return true;
}

CompositeScale CompositeEditor::PreviewScale() const {
    // When a scale cannot be read the defaults give 25 and 5; for example a height scale of
    // "1/500" gives eh = 5, so the first value is 0.2.
    const double el = ScaleFactor(m_echelleLong, 2500), eh = ScaleFactor(m_echelleHaut, 500);
    return CompositeScale{1 / eh, 1 / el, m_h, m_l, 0};
}

void CompositeEditor::redraw() {
    // A composite being made (none chosen) is previewed from its table as it stands.
    if (m_chosen >= 0)
        ChooseComposite(m_chosen);
    else if (m_new)
        drawPreview(definitionOfTable(false));
}

void CompositeEditor::ChooseComposite(int index) {
    // An index out of range is ignored and the current state is kept.
    if (index < 0 || index >= m_composites.size()) return;
    m_chosen = index;
    m_new = false;
    const cNamedObject& composite = m_composites[index];
    // The name is split at its first blank: "12 Borne haute" gives numero "12" and libelle "Borne
    // haute".
    numero = GetField(composite.name, 1, u' ');
    libelle = GetFieldsFrom(composite.name, 2, u' ');
    const QString definition = lcPropGetStr(composite.handle, LC_PROP_OBJ_DESC);
    m_table.SetRows(ReadDefinition(m_symbols, definition));
    drawPreview(definition);
}

void CompositeEditor::clearEditor() {
    m_table.Clear();
    numero.clear();
    libelle.clear();
    clearPreview();
}

void CompositeEditor::Plus() {
    clearEditor();
    m_chosen = -1;
    // With no composite chosen and m_new set, redraw previews the table being built.
    m_new = true;
}

void CompositeEditor::Annuler() {
    clearEditor();
    m_new = false;
}

void CompositeEditor::Minus() {
    // Only a chosen composite can be deleted; its entities are cleared and purged before the block
    // itself is deleted.
    if (m_chosen < 0) return;
    const lcHandle block = m_composites[m_chosen].handle;
    lcBlockClear(block);
    lcBlockPurge(block);
    lcDrwDeleteObject(m_symbols, block);
    m_composites.removeAt(m_chosen);
    m_chosen = -1;
    clearPreview();
}

QString CompositeEditor::definitionOfTable(bool tell) const {
    QList<int> unknown;
    const QString definition = BuildDefinition(m_symbols, m_table.Rows(), unknown);
    if (tell)
        for (int row : unknown) ShowInformation(UnknownBaseMessage(row));
    return definition;
}

bool CompositeEditor::Ok() {
    if (TrimBlanks(numero).isEmpty() || TrimBlanks(libelle).isEmpty()) {
        // The number is checked first; the focus signal is emitted whichever field is missing.
        ShowInformation(TrimBlanks(numero).isEmpty()
                            ? QStringLiteral("Donnez un No au symbole compose")
                            : QStringLiteral("Donnez un Nom au symbole compose"));
        emit focusNumero();
        return false;
    }
    lcHandle block = m_chosen >= 0 ? m_composites[m_chosen].handle : nullptr;
    if (m_new) {
        const QString name = numero + u' ' + libelle;
        block = EnsureBlock(m_symbols, name, 0, 0);
        // Never turn a base symbol or a standard block of that name into a composite.
        const int kind = lcPropGetInt(block, LC_PROP_BLOCK_KIND);
        // A block of kind 0 with no entity counts as fresh and may become the composite.
        const bool fresh = kind == 0 && lcPropGetInt(block, LC_PROP_BLOCK_NENT) == 0;
        if (block && kind != LC_BLOCK_COMPOSITE && !fresh) {
            ShowInformation(
                QStringLiteral("Ce nom est déjà donné pour un autre Bloc, changez le nom"));
            return false;
        }
        lcPropPutInt(block, LC_PROP_BLOCK_KIND, LC_BLOCK_COMPOSITE);
        lcPropPutStr(block, LC_PROP_OBJ_DESC, QString());
        // The new block is listed only once, even when Ok runs again on the same name.
        const bool listed =
            std::any_of(m_composites.cbegin(), m_composites.cend(),
                        [block](const cNamedObject& c) { return c.handle == block; });
        if (!listed) m_composites << cNamedObject{lcPropGetStr(block, LC_PROP_OBJ_NAME), block};
    }
    if (!block) return false;
    // The definition is built with telling on: rows with an unknown base are reported and left out
    // of what is stored.
    lcPropPutStr(block, LC_PROP_OBJ_DESC, definitionOfTable(true));
    lcPropPutInt(block, LC_PROP_BLOCK_KIND, LC_BLOCK_COMPOSITE);
    return true;
}

void CompositeEditor::clearPreview() {
    const lcHandle model = lcPropGetHandle(FindView(m_preview), LC_PROP_VIEW_BLOCK);
    lcBlockClear(model);
    lcBlockPurge(model);
    lcViewRegen(FindView(m_preview));
}

void CompositeEditor::drawPreview(const QString& definition) {
    clearPreview();
    // The blocks of the symbol drawing are added to the preview drawing before the composite is
    // placed.
    lcDrwAddBlockFromDrw(m_preview, m_symbols, QString(), 1);
    const lcHandle model = lcPropGetHandle(FindView(m_preview), LC_PROP_VIEW_BLOCK);
    // Two axis lines through the origin show where the composite is inserted, at (0, 0).
    for (double angle : {0.0, std::numbers::pi / 2}) lcBlockAddXline(model, 0, 0, angle);
    const QList<lcHandle> refs = PlaceComposite(m_symbols, model, PreviewScale(), 0, 0, definition);
    // The view fits the placed references only, since the infinite axis lines have no extent to
    // fit.
    FitView(m_preview, refs);
    lcViewRegen(FindView(m_preview));
}
