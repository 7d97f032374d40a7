// Support kinds read from the correspondence table.
#include "GenresCorrespondance.h"

#include "app/Tools.h"

namespace {
/// The sag symbol of the rows that stand for supports.
const QString kSymboleSupport = QStringLiteral("MAST");
}  // namespace

std::optional<GenreSupport> GenresCorrespondance::Genre(const QString& code2) const {
    const int row = m_table.FindRowOfCode(code2);
    if (row == 0 ||
        m_table.Cell(row, CorrespondenceTable::ColSag).trimmed().toUpper() != kSymboleSupport)
        return std::nullopt;
    const double height = TextToFloat(m_table.Cell(row, CorrespondenceTable::ColHaut).trimmed(), 0);
    return GenreSupport{m_table.Cell(row, CorrespondenceTable::ColAlpha).trimmed().toUpper(),
                        height > 0 ? height : 0};
}
