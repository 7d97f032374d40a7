// The symbol library: the symbols drawing, whose blocks are base symbols (drawn in the unit
// square), composite symbols (numbered chains of base symbols) and standard blocks, with the
// lists the correspondence table and the profile drawing pick their symbols from.
#pragma once

#include "drawing/CpropSymbol.h"
#include "drawing/CvecObjects.h"
#include "platform/cadengine/OwnedDrawing.h"

#include <QList>
#include <QString>
#include <QStringList>

/// Where a composite symbol may be used, by its number.
enum class SymbolRange { Plani = 0, Profil = 1, ContreProfil = 2 };

class SymbolLibrary {
public:
    SymbolLibrary();

    /// "protoSymboles.lcd" of the general folder.
    static QString FileName();
    /// The number of a composite symbol: the first word of its name as an integer, 0 when
    /// it is not one.
    static int SymbolNumber(const QString& name);
    /// The lowest and highest number of a range.
    static int RangeFirst(SymbolRange range) { return 1000 * (int(range) + 1); }
    static int RangeLast(SymbolRange range) { return RangeFirst(range) + 999; }

    /// Loads the symbols drawing, gives every symbol's entities the colour "ByBlock", marks
    /// the references of the list view, writes the drawing back (SaveSymbols) and builds the
    /// lists. A missing or unreadable file is told and leaves every list empty; anomalies of
    /// a loaded library (empty symbols, definitions naming unknown blocks) are told too.
    bool LoadSymbols(const QString& file);
    /// Writes the symbols drawing to FileName(); false (told to the user) on failure.
    bool SaveSymbols();

    /// The symbols drawing (shown by the list view).
    lcHandle Drawing() const { return m_drw; }
    /// Base symbols, composite symbols and standard blocks, sorted by name.
    const QList<cNamedObject>& BaseSymbols() const { return m_base; }
    const QList<cNamedObject>& Composites() const { return m_composites; }
    const QList<cNamedObject>& StandardBlocks() const { return m_standard; }
    /// The list of a range: an empty item, then the names of its composite symbols.
    const QStringList& RangeList(SymbolRange range) const { return m_ranges[int(range)]; }
    /// What LoadSymbols found wrong in the library, one French line each.
    const QStringList& Anomalies() const { return m_anomalies; }

    /// The block of a symbol by its full name (case ignored) or, for a composite, by its
    /// number ("1001" or "1001 Arbre isolé"); null when there is none.
    lcHandle FindSymbol(const QString& nameOrNumber) const;
    /// Places a composite symbol in targetBlock from (x, y), stretched by the scale as the
    /// profile drawing does; the references made, as one symbol group.
    QList<lcHandle> PlaceSymbol(lcHandle composite, lcHandle targetBlock,
                                const CompositeScale& scale, double x, double y) const;

private:
    void normalise();
    void buildLists();
    void findAnomalies();
    void clearLists();

    const OwnedDrawing m_drw;
    QList<cNamedObject> m_base, m_composites, m_standard;
    QStringList m_ranges[3];
    QStringList m_anomalies;
};
