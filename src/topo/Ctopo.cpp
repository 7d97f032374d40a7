// The point store of a drawing and the list of stores.
#include "Ctopo.h"

#include "PointsFile.h"
#include "app/AppContext.h"
#include "app/TextFile.h"
#include "app/Tools.h"

#include <QFileInfo>

// Each new store loads its three code tables at once, so Codes(1) to Codes(3) are usable before
// the document sets PointsFile.
cTopo::cTopo(int displayMode) : DisplayMode(displayMode) {
    LoadCodeTables();
}

void cTopo::LoadCodeTables() {
    // Codes(table) reads m_codes[table - 1], so tables 1 to 3 fill indexes 0 to 2, each from the
    // standard file of its own number.
    for (int table = 1; table <= 3; ++table) Codes(table).LoadCodeTable(table);
}

gPoint* cTopo::AddPointFromFields(const QString& number, const QString& code1, const QString& code2,
                                  const QString& code3, const QString& comment, double x, double y,
                                  double z) {
    // The fields are joined in the order the store reads them back: number, codes 1 to 3, comment.
    // For example, number 12, code 1 "TN" and comment "borne" give "12|TN|||borne".
    const QString text = number + u'|' + code1 + u'|' + code2 + u'|' + code3 + u'|' + comment;
    return AddPoint(std::make_unique<gPoint>(x, y, z, text));
}

gPoint* cTopo::AddPoint(std::unique_ptr<gPoint> point) {
    // When Add gives null, the modified flag and the listeners are left untouched.
    gPoint* added = Add(std::move(point));
    if (!added) return nullptr;
    m_modified = true;
    // Listeners are told index Count() - 1 with a count of 1, so a store that now holds 10 points
    // signals (9, 1).
    Signale(Count() - 1, 1);
    return added;
}

bool cTopo::IsPointVisible(const gPoint& point) const {
    for (int table = 1; table <= 3; ++table) {
        // Code n is text field n + 1, so tables 1 to 3 read fields 2 to 4.
        const QStringView code = point.FieldView(table + 1);
        // An empty code, or one absent from its table, hides nothing; only an entry that is found
        // and not visible hides the point.
        if (code.isEmpty()) continue;
        const cUnCode* entry = Codes(table).FindCode(code);
        if (entry && !entry->Visible()) return false;
    }
    return true;
}

gPoint* cTopo::NearestVisible(double x, double y, double tolerance) const {
    // When no table has a hidden entry, every point is visible, so the plain Nearest search runs
    // without the per-point test.
    if (!Codes(1).HasHidden() && !Codes(2).HasHidden() && !Codes(3).HasHidden())
        return Nearest(x, y, tolerance);
    return NearestWhere(x, y, tolerance, [this](const gPoint& p) { return IsPointVisible(p); });
}

LecturePoints cTopo::LoadPoints() {
    // A missing points file empties the store and shows no message.
    if (!QFileInfo::exists(PointsFile)) {
        Clear();
        return LecturePoints::NonLu;
    }
    Ui().SetStatus(QStringLiteral("Lecture des points Topo"));
    // Read everything before touching the store, so that a failed read leaves it as it was.
    PointList points;
    QString error;
    if (!ReadPointsFile(PointsFile, points, error)) {
        Ui().SetStatus({});
        ShowInformation(ReadFailureMessage(PointsFile, error));
        return LecturePoints::NonLu;
    }
    Clear();
    // AddAll counts only the points kept. After Clear, Count() - kept gives the first index: 48
    // points kept signal (0, 48).
    const int kept = AddAll(std::move(points));
    // The store now matches the file, so the points just added do not count as changes.
    m_modified = false;
    Signale(Count() - kept, kept);
    Ui().SetStatus(QString::number(Count()) + QStringLiteral(" points"));
    return LecturePoints::Lu;
}

EcriturePoints cTopo::SavePoints() {
    // An empty store is refused before any write, so an existing points file is never replaced by
    // an empty one.
    if (Count() == 0) {
        ShowInformation(QStringLiteral("Fichier des points vide !"));
        return EcriturePoints::NonEcrit;
    }
    QString error;
    // On a failed write the modified flag stays set, so the points still count as unsaved.
    if (!WriteFileAtomically(PointsFile, PointsFileBytes(*this), &error)) {
        ShowInformation(WriteFailureMessage(PointsFile, error));
        return EcriturePoints::NonEcrit;
    }
    m_modified = false;
    return EcriturePoints::Ecrit;
}

int cTopo::Ecoute(std::function<void(int, int)> listener) {
    // Keys count up from 1 and are never reused, so Oublie with an old key cannot remove a newer
    // listener.
    m_ecoutes.emplace_back(++m_derniereEcoute, std::move(listener));
    return m_derniereEcoute;
}

void cTopo::Oublie(int key) {
    // A key that is unknown, or already forgotten, removes nothing.
    std::erase_if(m_ecoutes, [key](const auto& e) { return e.first == key; });
}

void cTopo::Signale(int first, int count) const {
    // Listeners are called in the order they registered.
    for (const auto& [key, listener] : m_ecoutes) listener(first, count);
}

// ---------------------------------------------------------------------------------------

cTopo* cLTopo::CreateStore(cV* document) {
    // CreateStore makes every store in display mode 1; Document is set after construction, once
    // the code tables are already loaded.
    m_stores.push_back(std::make_unique<cTopo>(1));
    m_stores.back()->Document = document;
    return m_stores.back().get();
}

cTopo* cLTopo::StoreAt(int index) const {
    // A negative index or one past the end gives null instead of reading outside the vector.
    return index >= 0 && index < Count() ? m_stores[std::size_t(index)].get() : nullptr;
}

cTopo* cLTopo::StoreOf(const cV* document) const {
    // The first matching store wins; a null document finds the first store created without one.
    for (const auto& store : m_stores)
        if (store->Document == document) return store.get();
    return nullptr;
}

bool cLTopo::PointFromPrompt(const QString& typed, const cTopo* store, gPoint*& point) {
    // Only a leading ":" marks a point name. The rest, trimmed by TrimBlanks, is looked up, so ":
    // 12 " searches for "12". The result is true even when no point is found or store is null.
    if (!typed.startsWith(u':')) return false;
    point = store ? store->FindByName(TrimBlanks(QStringView(typed).mid(1))) : nullptr;
    return true;
}
