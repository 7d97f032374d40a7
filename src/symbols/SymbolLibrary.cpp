// Loading the symbols drawing and building its lists.
#include "SymbolLibrary.h"

#include "app/AppContext.h"
#include "app/TextFile.h"
#include "app/Tools.h"

#include <QFileInfo>

#include <algorithm>

namespace {
/// The list view's model space shows the symbols around this rectangle at first.
constexpr double kListViewX = 0.5, kListViewY = 0, kListViewSize = 3;
/// Entity role of a reference shown in the list view (engine integer 3009).
constexpr int kListedReference = 4;

// Sorts in place by name with case ignored; std::sort is not stable, so names that differ only by
// case may come out in either order.
void SortByName(QList<cNamedObject>& list) {
    std::sort(list.begin(), list.end(), [](const cNamedObject& a, const cNamedObject& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
}

// Reads the block's layout flag; normalise uses it to leave layout blocks out of the colour
// change.
bool IsLayoutBlock(lcHandle block) {
    return lcPropGetBool(block, LC_PROP_BLOCK_LAYOUT);
}

/// The anomalies of one composite symbol's definition.
void CheckDefinition(lcHandle drw, const cNamedObject& composite, QStringList& out) {
    // A composite's definition is its description: elements separated by backslashes, each element
    // starting with a block ID before its first '|'.
    const QString definition = lcPropGetStr(composite.handle, LC_PROP_OBJ_DESC);
    // An empty first element is reported once as a missing definition, and the element checks
    // below are skipped.
    if (GetField(definition, 1, u'\\').isEmpty()) {
        out << QStringLiteral("Symbole composé '%1' sans définition").arg(composite.name);
        return;
    }
    // Walks the elements from 1 and stops at the first empty one. For "12|a\15|b" it checks blocks
    // 12 and 15. Elements after an empty one are not checked.
    for (int k = 1;; ++k) {
        const QString element = GetField(definition, k, u'\\');
        if (element.isEmpty()) break;
        const QString id = GetField(element, 1, u'|');
        const lcHandle block = lcDrwGetObjectByID(drw, LC_OBJ_BLOCK, id.toInt());
        if (!block)
            out << QStringLiteral("Symbole composé '%1' : élément %2, bloc n° %3 inconnu")
                       .arg(composite.name)
                       .arg(k)
                       .arg(id);
        else if (lcPropGetInt(block, LC_PROP_BLOCK_KIND) != LC_BLOCK_BASE)
            out << QStringLiteral(
                       "Symbole composé '%1' : élément %2, '%3' n'est pas un symbole "
                       "de base")
                       .arg(composite.name)
                       .arg(k)
                       .arg(lcPropGetStr(block, LC_PROP_OBJ_NAME));
    }
}
}  // namespace

// Clearing here gives each range list its leading empty item from the start.
SymbolLibrary::SymbolLibrary() {
    clearLists();
}

QString SymbolLibrary::FileName() {
    return GeneralFolder() + QStringLiteral("/protoSymboles.lcd");
}

// Trims the name, takes its first blank-separated word and converts it. "1001 Arbre isolé" gives
// 1001; "Arbre isolé" fails the conversion and gives 0.
int SymbolLibrary::SymbolNumber(const QString& name) {
    bool ok = false;
    const int n = GetField(TrimBlanks(name), 1, u' ').toInt(&ok);
    return ok ? n : 0;
}

void SymbolLibrary::clearLists() {
    m_base.clear();
    m_composites.clear();
    m_standard.clear();
    // Each range list restarts with one empty string, so RangeList always begins with an empty
    // item.
    for (QStringList& list : m_ranges) list = QStringList{QString()};
    m_anomalies.clear();
}

bool SymbolLibrary::LoadSymbols(const QString& file) {
    // Clearing first means every failure return below leaves the lists empty.
    clearLists();
    if (!QFileInfo::exists(file)) {
        ShowInformation(QStringLiteral("Fichier des symboles '") + file +
                        QStringLiteral("' inconnu !"));
        return false;
    }
    if (!lcDrwLoad(m_drw, file)) {
        ShowInformation(QStringLiteral("Chargement des symboles impossible !\n") + lcGetErrorStr());
        return false;
    }
    // The list view is framed before the drawing is changed and regenerated.
    const lcHandle view = FindView(m_drw);
    lcViewSetRect(view, kListViewX, kListViewY, kListViewSize, kListViewSize);
    lcViewRegen(view);
    // The order matters. The drawing is normalised before it is written to FileName(), whatever
    // file was loaded. SaveSymbols reports its own failure and does not stop the load.
    // findAnomalies needs the lists that buildLists fills.
    normalise();
    SaveSymbols();
    buildLists();
    findAnomalies();
    if (!m_anomalies.isEmpty())
        ShowInformation(QStringLiteral("Bibliothèque de symboles '%1' :\n").arg(file) +
                        m_anomalies.join(u'\n'));
    return true;
}

void SymbolLibrary::normalise() {
    // A symbol takes the colour of its reference.
    for (lcHandle b = lcDrwGetFirstObject(m_drw, LC_OBJ_BLOCK); b;
         b = lcDrwGetNextObject(m_drw, b)) {
        if (IsLayoutBlock(b)) continue;
        for (lcHandle e = lcBlockGetFirstEnt(b); e; e = lcBlockGetNextEnt(b, e))
            lcPropPutStr(e, LC_PROP_ENT_COLOR, QStringLiteral("ByBlock"));
    }
    // Regenerates the views so they show the "ByBlock" colours.
    lcDrwRegenViews(m_drw);
    // Only references placed in the model space of the list view get the kListedReference role,
    // and each one is regenerated individually.
    const lcHandle model = lcPropGetHandle(FindView(m_drw), LC_PROP_VIEW_BLOCK);
    for (lcHandle e = lcBlockGetFirstEnt(model); e; e = lcBlockGetNextEnt(model, e)) {
        if (lcPropGetInt(e, LC_PROP_ENT_TYPE) != LC_ENT_BLOCKREF) continue;
        lcPropPutInt(e, LC_PROP_ENT_USERINT, kListedReference);
        lcDrwRegenViews(m_drw, e);
    }
}

bool SymbolLibrary::SaveSymbols() {
    const QString path = FileName();
    if (lcDrwSave(m_drw, path, true)) return true;
    ShowInformation(QStringLiteral("Sauvegarde ") + path + QStringLiteral(" Impossible\n") +
                    lcGetErrorStr());
    return false;
}

void SymbolLibrary::buildLists() {
    // Lists and sorts the base symbols, the composites and the blocks of kind 0 separately, by
    // name.
    ListBlocks(m_drw, m_base, LC_BLOCK_BASE);
    ListBlocks(m_drw, m_composites, LC_BLOCK_COMPOSITE);
    ListBlocks(m_drw, m_standard, 0);
    SortByName(m_base);
    SortByName(m_composites);
    SortByName(m_standard);
    // A composite goes into the range that holds its number: Plani 1000–1999, Profil 2000–2999,
    // ContreProfil 3000–3999. "2005 Haie" goes to Profil. Unnumbered composites (0) go into no
    // range. Items keep the name order of m_composites.
    for (SymbolRange range : {SymbolRange::Plani, SymbolRange::Profil, SymbolRange::ContreProfil})
        for (const cNamedObject& c : m_composites) {
            const int n = SymbolNumber(c.name);
            if (n >= RangeFirst(range) && n <= RangeLast(range)) m_ranges[int(range)] << c.name;
        }
}

void SymbolLibrary::findAnomalies() {
    // A base symbol with no entities is reported. Every composite then has its definition checked.
    for (const cNamedObject& b : m_base)
        if (lcPropGetInt(b.handle, LC_PROP_BLOCK_NENT) == 0)
            m_anomalies << QStringLiteral("Symbole de base '%1' vide").arg(b.name);
    for (const cNamedObject& c : m_composites) CheckDefinition(m_drw, c, m_anomalies);
}

lcHandle SymbolLibrary::FindSymbol(const QString& nameOrNumber) const {
    // A blank or empty key finds nothing.
    const QString key = TrimBlanks(nameOrNumber);
    if (key.isEmpty()) return nullptr;
    // Searches by full name first, base symbols before composites, with both sides trimmed and
    // case ignored.
    for (const auto* list : {&m_base, &m_composites})
        for (const cNamedObject& s : *list)
            if (TrimBlanks(s.name).compare(key, Qt::CaseInsensitive) == 0) return s.handle;
    // Only when no name matches and the key has a leading number: "1001" finds the first composite
    // whose name starts with 1001. Base symbols are never found by number.
    if (const int n = SymbolNumber(key); n != 0)
        for (const cNamedObject& c : m_composites)
            if (SymbolNumber(c.name) == n) return c.handle;
    return nullptr;
}

QList<lcHandle> SymbolLibrary::PlaceSymbol(lcHandle composite, lcHandle targetBlock,
                                           const CompositeScale& scale, double x, double y) const {
    // Passes the composite's definition string, the one CheckDefinition parses, to PlaceComposite.
    return PlaceComposite(m_drw, targetBlock, scale, x, y,
                          lcPropGetStr(composite, LC_PROP_OBJ_DESC));
}
