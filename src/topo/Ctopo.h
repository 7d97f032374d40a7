// The point store of one drawing (its surveyed points, its points file and its three code
// tables) and the list of every store of the application.
#pragma once

#include "Ccode.h"
#include "PointDisplay.h"
#include "geometry/Geometrie.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class cV;

/// Result of cTopo::LoadPoints.
enum class LecturePoints : int { NonLu = 0, Lu = 1 };
/// Result of cTopo::SavePoints.
enum class EcriturePoints : int { NonEcrit = 0, Ecrit = 1 };

/// The surveyed points of one drawing. Text fields of a point: 1 number (its key), 2 to 4
/// codes 1 to 3, 5 comment, 6 extra.
class cTopo : public gNodes {
public:
    /// A store in display mode 1 (point entities and texts) or 2 (block insertions), with its
    /// three code tables loaded from the general folder.
    explicit cTopo(int displayMode = 1);

    QString PointsFile;      ///< full path of the ".PTS" file; empty until the document sets it
    cV* Document = nullptr;  ///< the drawing document whose points these are
    int DisplayMode = 1;
    /// How the points are painted over the drawing.
    PointDisplay Display;

    /// Code table 1, 2 or 3.
    cCode& Codes(int table) { return m_codes[table - 1]; }
    const cCode& Codes(int table) const { return m_codes[table - 1]; }
    /// Reloads the three code tables from the standard files.
    void LoadCodeTables();

    /// Adds a point whose text is number, the three codes and comment as given, joined by
    /// "|"; the new point, or null when its number is taken (the store keeps its own).
    gPoint* AddPointFromFields(const QString& number, const QString& code1, const QString& code2,
                               const QString& code3, const QString& comment, double x, double y,
                               double z);
    /// Adds a point built elsewhere (readers): as AddPointFromFields once the text is built.
    gPoint* AddPoint(std::unique_ptr<gPoint> point);

    /// True unless code 1, 2 or 3 of the point is an entry marked hidden in its table.
    bool IsPointVisible(const gPoint& point) const;
    /// As Nearest, skipping the points that their codes hide.
    gPoint* NearestVisible(double x, double y, double tolerance) const;

    /// Replaces the points by those of the points file. NonLu when the file does not exist
    /// (the store is then emptied, silently) or cannot be read (the user is told and the
    /// points stay as they were).
    LecturePoints LoadPoints();
    /// Writes the points file in list order. NonEcrit for an empty store or a failed write,
    /// after telling the user; the file on disk is then left as it was.
    EcriturePoints SavePoints();
    /// True once a point was added, edited or removed since the points file was read or
    /// written.
    bool IsModified() const { return m_modified; }
    void MarkModified() { m_modified = true; }
    /// Offers a point found elsewhere (constructions) for the user to number and complete:
    /// true when it was added. Unset, the caller asks for its number alone.
    std::function<bool(double x, double y, const QString& title)> OfferPoint;

    /// Calls listener with the index of the first new point and the count of points added
    /// (one by one, or all of them when the points file is read); returns the key that
    /// stops it.
    int Ecoute(std::function<void(int first, int count)> listener);
    void Oublie(int key);

private:
    void Signale(int first, int count) const;

    cCode m_codes[3];
    std::vector<std::pair<int, std::function<void(int, int)>>> m_ecoutes;
    int m_derniereEcoute = 0;
    bool m_modified = false;
};

/// Every store created, in creation order; the list owns them.
class cLTopo {
public:
    /// A new store in display mode 1 for document, appended to the list.
    cTopo* CreateStore(cV* document);
    /// The store at index, null outside the list.
    cTopo* StoreAt(int index) const;
    /// The store of document, null when it has none.
    cTopo* StoreOf(const cV* document) const;
    int Count() const { return int(m_stores.size()); }

    /// A command-prompt text that begins with ":" names a point of store: true, with the
    /// point of that number (null when there is none); false for any other text.
    static bool PointFromPrompt(const QString& typed, const cTopo* store, gPoint*& point);

private:
    std::vector<std::unique_ptr<cTopo>> m_stores;
};
