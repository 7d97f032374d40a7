// The profile's rows: ordered insertion, safe read access, angle and distance queries, and
// the table of point types.
#include "Cprof.h"

#include <QStringList>
#include <algorithm>

namespace {

// A type code with its label. The single table below feeds LibelleType and LibellesTypes alike, so
// both agree.
struct TypeLabel {
    int code;
    const char* label;
};

// Its order is the order of LibellesTypes. Codes 10 to 20 have no entry, so LibelleType gives "**
// inconnu " for them.
constexpr TypeLabel kTypes[] = {
    {tpPC, "0 - PC"},
    {tpAxe, "1 - Axe"},
    {tpAngle, "2 - Angle"},
    {tpPylone, "3 - Pylone"},
    {tpAuDessus, "4 - Au dessus"},
    {tpBandePlani, "5 - Bande Plani"},
    {tpAccrBas, "6 - Accr bas Pylone"},
    {tpContreProfil, "7 - Contre profil"},
    {tpAccrPylone, "8 - Accr Pylone"},
    {tpSommetPyl, "9 - Sommet Pyl"},
    {tpBordRoute, "21 - Bord route"},
    {tpCloture, "22 - Cloture"},
    {tpHaie, "23 - Haie 2m"},
    {tpLimite, "24 - Limite"},
};

// Comparator for upper_bound, which passes the searched distance first and the row second.
bool DistanceBefore(double distance, const std::unique_ptr<cLProf>& row) {
    return distance < row->Distance;
}

}  // namespace

QString LibelleType(int type) {
    for (const TypeLabel& t : kTypes)
        if (t.code == type) return QString::fromLatin1(t.label);
    return QStringLiteral("** inconnu ");
}

const QStringList& LibellesTypes() {
    // Built once on the first call; the returned reference stays valid for the rest of the
    // program.
    static const QStringList labels = [] {
        QStringList list;
        for (const TypeLabel& t : kTypes) list << QString::fromLatin1(t.label);
        return list;
    }();
    return labels;
}

bool SurTerrain(int type) {
    return type == tpAxe || type == tpAngle || type == tpPylone ||
           (type >= tpBordRoute && type <= tpLimite);
}

cProf::cProf() = default;
cProf::~cProf() = default;

const cLProf& cProf::Ligne(int i) const {
    // Out-of-range indexes all get this one shared const row of type -1, so callers may read
    // without checking bounds.
    static const cLProf blank{.Type = -1};
    return i >= 0 && i < Count() ? *m_lignes[size_t(i)] : blank;
}

cLProf* cProf::At(int i) {
    return i >= 0 && i < Count() ? m_lignes[size_t(i)].get() : nullptr;
}

int cProf::Ajoute(std::unique_ptr<cLProf> row) {
    // The rows are sorted: the first strictly greater distance is found by bisection.
    const auto at =
        std::upper_bound(m_lignes.begin(), m_lignes.end(), row->Distance, DistanceBefore);
    const auto index = at - m_lignes.begin();
    // Rows of equal distance keep their insertion order. With rows at 0 and 10, adding 5 returns
    // 1, and adding another 5 returns 2.
    m_lignes.insert(at, std::move(row));
    return int(index);
}

cLProf* cProf::Ajoute(const QString& nom, int type, double ecartAngle, double altitude,
                      double distance) {
    auto row = std::make_unique<cLProf>();
    row->Nom = nom;
    row->Type = type;
    row->EcartAngle = ecartAngle;
    row->Altitude = altitude;
    row->Distance = distance;
    // The pointer is taken before the move; the profile owns the row afterwards.
    cLProf* added = row.get();
    Ajoute(std::move(row));
    return added;
}

void cProf::PrendLignes(std::vector<std::unique_ptr<cLProf>> rows) {
    // A stable sort gives the order of adding the rows one by one, without its quadratic cost.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Distance < b->Distance; });
    m_lignes = std::move(rows);
}

int cProf::RetireType(int type) {
    // erase_if returns how many rows it removed, and their unique_ptrs free them.
    return int(std::erase_if(m_lignes, [type](const auto& row) { return row->Type == type; }));
}

int cProf::Ecoute(std::function<void()> listener) {
    // Keys start at 1 and only grow, so a key passed to Oublie is not handed out again.
    m_ecoutes.emplace_back(++m_derniereEcoute, std::move(listener));
    return m_derniereEcoute;
}

void cProf::Oublie(int key) {
    std::erase_if(m_ecoutes, [key](const auto& e) { return e.first == key; });
}

void cProf::Signale() const {
    // Listeners run in the order they were registered.
    for (const auto& [key, listener] : m_ecoutes) listener();
}

void cProf::Vide() {
    m_lignes.clear();
    Noeuds.Vide();
}

int cProf::NbAngles() const {
    return int(std::count_if(m_lignes.begin(), m_lignes.end(),
                             [](const auto& row) { return row->Type == tpAngle; }));
}

int cProf::AngleSuivant(int i) const {
    // max(i + 1, 0) makes any negative i start at row 0, so AngleSuivant(-1) finds the first
    // angle.
    for (int j = std::max(i + 1, 0); j < Count(); ++j)
        if (m_lignes[size_t(j)]->Type == tpAngle) return j;
    return -1;
}

double cProf::PremiereDistance() const {
    for (const auto& row : m_lignes)
        if (row->Type != tpPC) return row->Distance;
    return 0.0;
}

double cProf::DerniereDistance() const {
    return m_lignes.empty() ? 0.0 : m_lignes.back()->Distance;
}

int cProf::IndexDistance(double d) const {
    // First row whose distance is not below d. Rows at 0, 5, 5 and 10 give 1 for d = 5 and 4 for d
    // = 11.
    const auto at = std::lower_bound(
        m_lignes.begin(), m_lignes.end(), d,
        [](const std::unique_ptr<cLProf>& row, double value) { return row->Distance < value; });
    return int(at - m_lignes.begin());
}
