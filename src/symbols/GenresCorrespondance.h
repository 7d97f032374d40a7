// The support kinds of the correspondence table: the rows whose sag symbol is "MAST" are
// supports; their Alpha is the kind and their default height ("Haut") its height.
#pragma once

#include "Correspondance.h"
#include "profile/GenresSupport.h"

class GenresCorrespondance : public GenresSupport {
public:
    explicit GenresCorrespondance(const CorrespondenceTable& table) : m_table(table) {}
    std::optional<GenreSupport> Genre(const QString& code2) const override;

private:
    const CorrespondenceTable& m_table;
};
