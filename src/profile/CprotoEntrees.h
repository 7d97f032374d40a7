// The entries of a profile prototype: entities tagged by their key with an entry number, and
// what the computation and the sheet read from them (position, ordinate, block, style,
// text height, width).
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QPointF>
#include <unordered_map>
#include <vector>

/// Entry numbers of the prototype that the computation and the sheet read.
enum EntreeProto : int {
    epCartouche = 1,  ///< block of the band captions, placed at its own point
    epBande2 = 2,     ///< band lines 2 to 7, drawn along each alignment
    epBande3 = 3,
    epBande4 = 4,
    epBande5 = 5,
    epBande6 = 6,
    epPlan = 7,             ///< comparison-plane line: origin of altitudes and of distances
    epPlaniBas = 8,         ///< lower border of the plan band
    epPlaniAxe = 9,         ///< centre line of the plan band (the axis)
    epPlaniHaut = 10,       ///< upper border of the plan band
    epRappel = 11,          ///< vertical reference lines; road-edge hatches
    epCrete = 12,           ///< ground line
    epAngle = 15,           ///< angle values and strokes
    epAltSupport = 16,      ///< vertical support altitudes
    epDistSupport = 17,     ///< vertical cumulative distances of supports
    epGenreSupport = 18,    ///< support kind text "A"
    epNumSupport = 19,      ///< support numbers
    epPortee = 20,          ///< spans between supports
    epDistPartielle = 21,   ///< partial distances, horizontal
    epDistVerticale = 22,   ///< partial distances, first vertical fall-back
    epDistDecalee = 23,     ///< partial distances, second vertical fall-back (staggered)
    epAltSol = 24,          ///< ground altitudes
    epLabelPC = 25,         ///< comparison-plane labels and their frames
    epDenivele = 26,        ///< height between a lower attachment and its support's foot
    epAltAccrochage = 27,   ///< attachment and top altitudes
    epAuDessus = 29,        ///< overflown points and their altitudes
    epAlignement = 30,      ///< alignment lengths (top of the sheet)
    epCommune = 31,         ///< "COMMUNE DE ..." (top of the sheet)
    epHaie = 32,            ///< hedge symbol
    epCloture = 33,         ///< fence symbol
    epCartoucheHaut = 40,   ///< top title block
    epLigneSupport = 50,    ///< vertical support lines
    epTraitSommet = 51,     ///< pylon-top ticks (their width)
    epBras = 52,            ///< attachment arms (their length)
    epTraitAccrBas = 53,    ///< lower-attachment ticks (their width)
    epCoteAngle = 55,       ///< angular dimensions
    epSymboleSupport = 56,  ///< support symbol on the plan band
};

/// One entry: its number and the entity that carries it.
struct cLigneProto {
    int Numero = 0;
    lcHandle Ent = nullptr;
};

/// The entries of a prototype block, in the order their entities were met; the first entity
/// of a key is the entry.
class cEntreesProto {
public:
    /// Empties the list and fills it from every entity of block whose key is not 0.
    void Indexe(lcHandle block);
    void Vide();
    int Count() const { return int(m_lignes.size()); }

    /// The entry of number n, or null.
    const cLigneProto* Entree(int n) const;
    /// The entity of entry n (whose base properties new entities take), or null.
    lcHandle Ent(int n) const;
    /// The first characteristic point of the entry's entity; (0, 0) without an entry.
    QPointF Position(int n) const;
    /// The y of Position(n).
    double Ordonnee(int n) const { return Position(n).y(); }
    /// The block that entry n references when it is a block reference; else null.
    lcHandle BlocDe(int n) const;
    /// The height of entry n when it is a text; 0 otherwise.
    double HauteurTexte(int n) const;
    /// The length of entry n when it is a polyline (the width of ticks and arms); 0 otherwise.
    double Largeur(int n) const;

private:
    std::vector<cLigneProto> m_lignes;
    std::unordered_map<int, size_t> m_index;
};
