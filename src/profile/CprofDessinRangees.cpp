// Keeping the texts of a band clear of each other.
#include "CprofDessinRangees.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
/// Room left between two texts of a band, units (0.2 mm of paper).
constexpr double kJeu = 0.5;
/// Rounding allowance when deciding that no text fits between two boxes, units.
constexpr double kMarge = 1e-6;

/// A box that takes room: finite, not reversed (a text without extents has none).
bool Occupe(const QRectF& box) {
    return std::isfinite(box.left()) && std::isfinite(box.right()) && std::isfinite(box.top()) &&
           std::isfinite(box.bottom()) && box.width() >= 0;
}

/// The boxes overlap in height, kJeu apart.
bool MemeHauteur(const QRectF& a, const QRectF& box) {
    return a.top() - kJeu < box.bottom() && box.top() < a.bottom() + kJeu;
}
}  // namespace

QRectF Boite(lcHandle ent) {
    return QRectF(
        QPointF(lcPropGetFloat(ent, LC_PROP_ENT_XMIN), lcPropGetFloat(ent, LC_PROP_ENT_YMIN)),
        QPointF(lcPropGetFloat(ent, LC_PROP_ENT_XMAX), lcPropGetFloat(ent, LC_PROP_ENT_YMAX)));
}

void BandeTextes::Suite::Prend(const QRectF& box) {
    if (boites.empty()) {
        droite = box.right();
        hautMax = box.top();
        basMin = box.bottom();
    }
    const auto at = std::upper_bound(boites.begin(), boites.end(), box.left(),
                                     [](double x, const QRectF& b) { return x < b.left(); });
    boites.insert(at, box);
    droite = std::max(droite, box.right());
    hautMax = std::max(hautMax, box.top());
    basMin = std::min(basMin, box.bottom());
}

bool BandeTextes::Serre(const Suite& suite, double x) const {
    return x < suite.droite + 2 * kJeu + m_largeurMin - kMarge;
}

// The boxes are met by left side: each one in the way pushes the text past its right side,
// and the first one starting right of the text (kJeu apart) ends the search. Within a run
// the text cannot stop before its end, so a run whose every box stands at the text's height
// pushes it past its rightmost side at once.
QRectF BandeTextes::Libre(QRectF box) {
    if (!Occupe(box)) return box;
    Mesure(box.width());
    // A box that reaches box.left() - kJeu starts at most one width before it.
    auto it = m_suites.upper_bound(box.left() - kJeu - m_largeurMax);
    if (it != m_suites.begin()) --it;
    for (; it != m_suites.end(); ++it) {
        const Suite& suite = it->second;
        if (suite.boites.front().left() >= box.right() + kJeu) break;
        if (suite.hautMax - kJeu < box.bottom() && box.top() < suite.basMin + kJeu) {
            if (suite.droite + kJeu > box.left()) box.moveLeft(suite.droite + kJeu);
            continue;
        }
        for (const QRectF& b : suite.boites) {
            if (b.left() >= box.right() + kJeu) return box;
            if (b.right() + kJeu > box.left() && MemeHauteur(b, box))
                box.moveLeft(b.right() + kJeu);
        }
    }
    return box;
}

void BandeTextes::Ajoute(const QRectF& box) {
    if (!Occupe(box)) return;
    Mesure(box.width());
    auto it = m_suites.upper_bound(box.left());
    if (it != m_suites.begin() && Serre(std::prev(it)->second, box.left()))
        --it;
    else
        it = m_suites.try_emplace(it, box.left());
    it->second.Prend(box);
    Fusionne(it);
}

void BandeTextes::Mesure(double largeur) {
    m_largeurMax = std::max(m_largeurMax, largeur);
    if (largeur >= m_largeurMin) return;
    m_largeurMin = largeur;
    // Gaps too narrow for the texts so far may take this one.
    std::vector<QRectF> boites;
    for (const auto& [left, suite] : m_suites)
        boites.insert(boites.end(), suite.boites.begin(), suite.boites.end());
    m_suites.clear();
    for (const QRectF& b : boites) {
        auto last = m_suites.empty() ? m_suites.end() : std::prev(m_suites.end());
        if (last == m_suites.end() || !Serre(last->second, b.left()))
            last = m_suites.try_emplace(m_suites.end(), b.left());
        last->second.Prend(b);
    }
}

void BandeTextes::Suite::Rejoint(Suite& suivante) {
    std::deque<QRectF>& autres = suivante.boites;
    if (boites.size() >= autres.size()) {
        boites.insert(boites.end(), autres.begin(), autres.end());
    } else {
        autres.insert(autres.begin(), boites.begin(), boites.end());
        boites.swap(autres);
    }
    droite = std::max(droite, suivante.droite);
    hautMax = std::max(hautMax, suivante.hautMax);
    basMin = std::min(basMin, suivante.basMin);
}

void BandeTextes::Fusionne(Suites::iterator it) {
    Suite& suite = it->second;
    for (auto next = std::next(it); next != m_suites.end() && Serre(suite, next->first);
         next = m_suites.erase(next))
        suite.Rejoint(next->second);
}

double RangeesTextes::Place(int band, lcHandle text) {
    if (!text) return 0;
    BandeTextes& bande = m_bandes[band];
    const QRectF box = Boite(text);
    const QRectF placed = bande.Libre(box);
    bande.Ajoute(placed);
    const double shift = placed.left() - box.left();
    if (shift > 0) lcEntMove(text, shift, 0);
    return shift;
}
