// The kind and height of a support as the code 2 of its row names them: the seam through
// which the sheet reads the table of codes the application keeps (the correspondence table).
#pragma once

#include <QString>
#include <optional>

struct GenreSupport {
    QString code;        ///< the kind's short code ("PY")
    double hauteur = 0;  ///< default height of the kind, m; 0 when unknown
};

class GenresSupport {
public:
    virtual ~GenresSupport() = default;
    /// The support kind code2 names; none when it names no support kind.
    virtual std::optional<GenreSupport> Genre(const QString& code2) const = 0;
};
