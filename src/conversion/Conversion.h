// The coordinate conversion of a drawing: the coordinate systems of our conversion library
// listed for the user, a source and a destination chosen among them, and points converted
// from one to the other.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>
#include <utility>

namespace geoproj {
class Library;
}

namespace GeoConversion {

/// The identifier of the geographic system "WGS84"; 0 to n - 1 are projections of the
/// library; kNone is no system.
inline constexpr int kWgs84 = -2;
inline constexpr int kNone = -1;

/// Results of ConvertPoint.
inline constexpr int kConverted = 1;
inline constexpr int kFailed = 0;
inline constexpr int kSameSystem = -2;

/// An entry of ListSystems: its text and the identifier of its system.
struct SystemEntry {
    QString text;
    int id = kNone;
};

class CConversion {
public:
    /// Without a library every operation answers as when the library lacks it.
    explicit CConversion(geoproj::Library* library = nullptr) : m_library(library) {}

    /// Names the description file: 2 without a library or when the file does not exist,
    /// else the result of the library's reading.
    int LoadSystemFile(const QString& path);
    /// Fills list with "WGS84 _ Longitude Latitude" then each projection as its name,
    /// "  _ " and its description; the number of projections (0, list untouched, before a
    /// file is named).
    int ListSystems(QList<SystemEntry>& list);
    /// "WGS84" for kWgs84, else the name of projection id.
    QString SystemName(int id) const;
    /// The first projection of that name, kNone when none.
    int SystemIndex(const QString& name) const;
    /// Chooses the system of an entry text of ListSystems (or a bare name).
    void SelectSource(const QString& text);
    void SelectDestination(const QString& text);
    /// Converts (a, b) from the source to the destination: kConverted with (ra, rb),
    /// kFailed (message in LastMessage()) or kSameSystem; X, Y in metres, longitude and
    /// latitude in degrees.
    int ConvertPoint(double a, double b, double& ra, double& rb);
    /// Converts the points in place from the source to the destination, each as
    /// ConvertPoint does: how many were converted before the first that fails (message in
    /// LastMessage()), all of them when none fails. Between two projections the numbers go
    /// to the library at once.
    std::size_t ConvertPoints(std::span<std::pair<double, double>> points);
    const QString& LastMessage() const { return m_message; }

    QString FileName;
    QStringList Lines;  ///< the description file's lines
    int OnOff = 0;
    int SourceId = 0, DestinationId = 0;
    QString SourceName, DestinationName;

private:
    int select(const QString& text, QString& name) const;
    /// The description of a system: its line by lineOfName (the line its name starts), else
    /// the first line that holds the name.
    QString description(const QString& name, const QHash<QString, qsizetype>& lineOfName) const;

    geoproj::Library* m_library;
    QString m_message;
};

/// Degrees of a degrees-minutes-seconds text, as the library writes them.
double ReadDms(const QString& text);

}  // namespace GeoConversion
