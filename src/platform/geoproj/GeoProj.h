// Our coordinate-system library: it reads a description file of coordinate systems, lists
// its active projections and converts a point between two systems named in the file, with
// PROJ underneath. Coordinates travel as texts, as callers of such libraries expect:
// projected systems in metres (easting, northing), geographic ones in degrees (longitude,
// latitude), read as decimal degrees or degrees-minutes-seconds and written in
// degrees-minutes-seconds. Not thread-safe: one library per thread.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace geoproj {

/// Results of LitFichier.
enum : int {
    kFileRead = 1,     ///< every system of the file is known to PROJ
    kFileDamaged = 0,  ///< unreadable, empty, or a line PROJ refuses: LastError() says which
};

class Library {
public:
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// "LitFichier": replaces the systems by those of the description file. Each line
    /// "NAME \"definition\"description\"" names a system (definition: any text PROJ takes,
    /// such as "EPSG:2154"); lines starting with "#" and blank lines are comments.
    int LitFichier(const QString& path);
    /// "Nb_Projection_Active": the number of projected systems (geographic ones are known
    /// to Conversion but not listed).
    int Nb_Projection_Active() const;
    /// "Nom_Projection_Active": the name of projected system i, empty outside the list.
    QString Nom_Projection_Active(int i) const;
    /// "Conversion": the point (first, second) from source to destination, both named as in
    /// the file. False with a French message for an unknown name, a coordinate that is not
    /// a number or lies outside the source's domain, or a result outside the destination's.
    bool Conversion(const QString& source, const QString& destination, const QString& first,
                    const QString& second, QString& message, QString& firstResult,
                    QString& secondResult);
    /// Converts the points in place, by the same rules on their numbers (geographic ones in
    /// decimal degrees): how many were converted before the first that fails (message says
    /// why), all of them when none fails.
    std::size_t Conversion(const QString& source, const QString& destination,
                           std::span<std::pair<double, double>> points, QString& message);

    /// The operation PROJ uses between two systems near the middle of the source's domain:
    /// its name and accuracy in metres (-1 when PROJ does not know it); none for an unknown
    /// name.
    struct Operation {
        QString name;
        double accuracy = -1;
    };
    std::optional<Operation> OperationBetween(const QString& source, const QString& destination);

    /// Why the last LitFichier failed.
    const QString& LastError() const { return m_error; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    QString m_error;
};

/// Degrees written as degrees-minutes-seconds, "-2°20'14.0253600'" (seconds to 1e-7).
QString FormatDms(double degrees);

}  // namespace geoproj
