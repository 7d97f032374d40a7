// Model of the layer table.
#include "drawing/FlayerGrid.h"

#include "app/UserInterface.h"
#include "drawing/Flayer.h"

namespace {
// Indexed by Column: the eight texts must keep the order colActive to colPrintable.
const char* const kHeaders[] = {"A", "V", "L", "C", "T", "Nom", "Typ Ligne", "P"};

// Images of the window's image list.
constexpr int kImgHidden = 0, kImgVisible = 1, kImgNotPrinted = 4, kImgPrinted = 5,
              kImgUnlocked = 7, kImgLocked = 8, kImgTableShown = 9, kImgActive = 14,
              kImgTableHidden = 15;

bool HasDataTable(lcHandle layer) {
    const int kind = lcPropGetInt(layer, LC_PROP_LAYER_TABLEKIND);
    // Only kinds 1002 to 1004 inclusive give a table mark, while the kGisLayers filter in Refill
    // keeps any nonzero kind, so a listed layer may show no mark.
    return kind >= 1002 && kind <= 1004;
}

/// The boolean property that a switch column toggles, or 0.
int SwitchProperty(int column) {
    // 0 for every other column lets ClickCell fall through to the table column.
    switch (column) {
        case LayerGrid::colVisible:
            return LC_PROP_LAYER_VISIBLE;
        case LayerGrid::colLocked:
            return LC_PROP_LAYER_LOCKED;
        case LayerGrid::colPrintable:
            return LC_PROP_LAYER_PRINTABLE;
        default:
            return 0;
    }
}

/// A layer made without a line type is drawn continuous.
QString LineTypeName(lcHandle layer) {
    const lcHandle type = lcPropGetHandle(layer, LC_PROP_LAYER_LINETYPE);
    // The name is only shown; nothing is written to the layer.
    return type ? lcPropGetStr(type, LC_PROP_OBJ_NAME) : QStringLiteral("Continuous");
}
}  // namespace

LayerGrid::LayerGrid(QObject* parent) : QAbstractTableModel(parent) {}

void LayerGrid::SetTableDisplay(std::function<bool(lcHandle)> isShown,
                                std::function<void(lcHandle)> toggle) {
    // Either function may be empty: Image then shows the table as hidden, and ClickCell ignores
    // the table column.
    m_tableShown = std::move(isShown);
    m_toggleTable = std::move(toggle);
}

int LayerGrid::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_layers.size());
}

int LayerGrid::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant LayerGrid::Image(lcHandle layer, int column) const {
    switch (column) {
        case colActive:
            // -1 leaves the active cell of every row but the drawing's current layer without an
            // image.
            return lcPropGetHandle(m_drw, LC_PROP_DRW_LAYER) == layer ? kImgActive : -1;
        case colVisible:
            return lcPropGetBool(layer, LC_PROP_LAYER_VISIBLE) ? kImgVisible : kImgHidden;
        case colLocked:
            return lcPropGetBool(layer, LC_PROP_LAYER_LOCKED) ? kImgLocked : kImgUnlocked;
        case colPrintable:
            return lcPropGetBool(layer, LC_PROP_LAYER_PRINTABLE) ? kImgPrinted : kImgNotPrinted;
        case colTable:
            if (!HasDataTable(layer)) return -1;
            // A layer without a data table shows no image at all, rather than the hidden one.
            return m_tableShown && m_tableShown(layer) ? kImgTableShown : kImgTableHidden;
        default:
            return {};
    }
}

QString LayerGrid::Hint(lcHandle layer, int column) const {
    switch (column) {
        case colActive:
            return QStringLiteral("Activee  le Layer\n") +
                   QString::number(CountOnLayer(layer, lcDrwGetFirstObject(m_drw, LC_OBJ_BLOCK)));
        case colVisible:
            return QStringLiteral("Visibilité");
        case colLocked:
            return QStringLiteral("Vérrouillage");
        case colColour:
            return QStringLiteral("Couleur du trait ou remplissage");
        case colTable:
            return QStringLiteral("Table de données associées");
        case colName:
            return QStringLiteral("Nom du layer");
        case colLineType:
            return QStringLiteral("Type de trait");
        default:
            // The default covers colPrintable and any column out of range.
            return QStringLiteral("Imprimable");
    }
}

QVariant LayerGrid::data(const QModelIndex& index, int role) const {
    // Layer answers null for rows out of range, so such an index yields an empty value for every
    // role.
    const lcHandle layer = Layer(index.row());
    if (!layer) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (index.column() == colName) return lcPropGetStr(layer, LC_PROP_LAYER_NAME);
            if (index.column() == colLineType) return LineTypeName(layer);
            return {};
        case Qt::DecorationRole:
            // The colour is shown only as a decoration, never as text.
            return index.column() == colColour ? QVariant(LayerColour(layer)) : QVariant();
        case Qt::ToolTipRole:
            return Hint(layer, index.column());
        case ImageRole:
            return Image(layer, index.column());
        default:
            return {};
    }
}

QVariant LayerGrid::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
    if (role == Qt::DisplayRole) return QString::fromUtf8(kHeaders[section]);
    if (role == Qt::ToolTipRole) return QStringLiteral("Cliquez pour trier la colonne");
    return {};
}

// Only the name column is editable; the other columns change through ClickCell and the setters.
Qt::ItemFlags LayerGrid::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == colName ? base | Qt::ItemIsEditable : base;
}

bool LayerGrid::ShowsName(const QString& name) const {
    for (lcHandle layer : m_layers)
        if (lcPropGetStr(layer, LC_PROP_LAYER_NAME) == name) return true;
    return false;
}

bool LayerGrid::setData(const QModelIndex& index, const QVariant& value, int role) {
    const lcHandle layer = Layer(index.row());
    if (role != Qt::EditRole || index.column() != colName || !layer) return false;
    const QString name = value.toString();
    // A name the table shows, or one the engine takes for another layer's (it ignores case
    // and trims), is refused; so is any name the engine refuses.
    const lcHandle holder = lcDrwGetObjectByName(m_drw, LC_OBJ_LAYER, name);
    // ShowsName matches the row's own name too, so keeping a layer's current name is refused as
    // well; the engine lookup catches layers the filter hides.
    if (ShowsName(name) || (holder && holder != layer) ||
        !lcPropPutStr(layer, LC_PROP_LAYER_NAME, name)) {
        ShowInformation(QStringLiteral("Ce nom existe déjà"));
        return false;
    }
    // Only the renamed row is refreshed; the order of rows is kept.
    RowChanged(index.row());
    return true;
}

void LayerGrid::Refill() {
    // The reset brackets the change of m_drw and m_layers, so views drop every row before reading
    // new ones.
    beginResetModel();
    m_drw = CurrentDrawing();
    m_layers.clear();
    for (lcHandle l = lcDrwGetFirstObject(m_drw, LC_OBJ_LAYER); l;
         l = lcDrwGetNextObject(m_drw, l)) {
        // A filter other than kAllLayers or kGisLayers shows no layer.
        const bool shown =
            m_filter == kAllLayers ||
            (m_filter == kGisLayers && lcPropGetInt(l, LC_PROP_LAYER_TABLEKIND) != 0);
        if (shown) m_layers << l;
    }
    endResetModel();
}

void LayerGrid::SetFilter(int filter) {
    m_filter = filter;
    Refill();
}

void LayerGrid::RowChanged(int row) {
    // Every column of the row, since a switch or rename may change its images and hints.
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

void LayerGrid::ClickCell(int row, int column) {
    const lcHandle layer = Layer(row);
    if (!layer) return;
    // A refused SetCurrent changes nothing; otherwise the whole active column refreshes, because
    // the previously current row loses its mark.
    if (column == colActive) {
        if (!SetCurrent(layer)) return;
        emit dataChanged(index(0, colActive), index(rowCount() - 1, colActive));
        emit currentLayerChanged();
    } else if (const int prop = SwitchProperty(column)) {
        // The property is read and written back negated, so each click flips it.
        lcPropPutBool(layer, prop, !lcPropGetBool(layer, prop));
        RowChanged(row);
        emit redrawRequested();
    } else if (column == colTable && HasDataTable(layer) && m_toggleTable) {
        m_toggleTable(layer);
        RowChanged(row);
    }
}

QString LayerGrid::FreeLayerName() const {
    // Names are tried in order: with "Nouveau 1" and "Nouveau_2" taken the answer is "Nouveau_3";
    // the engine is asked too, since a filtered table may hide a layer.
    for (int n = 1;; ++n) {
        const QString name =
            n == 1 ? QStringLiteral("Nouveau 1") : QStringLiteral("Nouveau_%1").arg(n);
        if (!ShowsName(name) && !lcDrwGetObjectByName(m_drw, LC_OBJ_LAYER, name)) return name;
    }
}

int LayerGrid::Add() {
    const QString name = FreeLayerName();
    // EnsureLayer makes the new layer current, which is why the active column and
    // currentLayerChanged follow.
    const lcHandle layer = EnsureLayer(m_drw, name, kForegroundColour);
    if (!layer) {
        ShowInformation(QStringLiteral("Impossible de créer le Layer : ") + name);
        return -1;
    }
    // The row is appended without Refill, so it stays listed until the next refill whatever the
    // filter.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_layers << layer;
    endInsertRows();
    emit dataChanged(index(0, colActive), index(row, colActive));
    emit currentLayerChanged();
    lcDrwRegenViews(m_drw, layer);
    return row;
}

bool LayerGrid::ChangeLayer(int row, bool (*change)(lcHandle), const QString& failure) {
    const lcHandle layer = Layer(row);
    if (!layer) return false;
    if (!change(layer)) {
        ShowInformation(failure + lcPropGetStr(layer, LC_PROP_LAYER_NAME));
        return false;
    }
    emit redrawRequested();
    // The model is refilled, since after a deletion the row's layer no longer exists.
    Refill();
    return true;
}

bool LayerGrid::Delete(int row) {
    return ChangeLayer(row, DeleteLayer, QStringLiteral("Impossible de supprimer le Layer "));
}

bool LayerGrid::Empty(int row) {
    return ChangeLayer(row, EmptyLayer, QStringLiteral("Impossible de vider le Layer : "));
}

void LayerGrid::SetColour(int row, const QColor& colour) {
    const lcHandle layer = Layer(row);
    // An invalid colour, such as a cancelled selector, changes nothing.
    if (!layer || !colour.isValid()) return;
    lcPropPutInt(layer, LC_PROP_LAYER_COLORVAL, lcColorFromQColor(colour));
    RowChanged(row);
    lcDrwRegenViews(m_drw, layer);
    emit redrawRequested();
}

QStringList LayerGrid::LineTypeChoices() const {
    QStringList names;
    for (lcHandle t = lcDrwGetFirstObject(m_drw, LC_OBJ_LINETYPE); t;
         t = lcDrwGetNextObject(m_drw, t)) {
        const QString name = lcPropGetStr(t, LC_PROP_OBJ_NAME);
        // compare answers nonzero when the names differ, so a name is kept only when it is neither
        // "ByLayer" nor "ByBlock" in any case.
        if (name.compare(u"ByLayer", Qt::CaseInsensitive) &&
            name.compare(u"ByBlock", Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

bool LayerGrid::SetLineType(int row, const QString& name) {
    const lcHandle layer = Layer(row);
    const lcHandle type = lcDrwGetObjectByName(m_drw, LC_OBJ_LINETYPE, name);
    // The name must match an existing line type; any failure returns false with no refresh or
    // redraw.
    if (!layer || !type || !lcPropPutHandle(layer, LC_PROP_LAYER_LINETYPE, type)) return false;
    RowChanged(row);
    emit redrawRequested();
    return true;
}
