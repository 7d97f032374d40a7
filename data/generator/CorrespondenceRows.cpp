// The shipped correspondence table: French survey codes with their symbols, display and
// sag-calculation data. Row n carries the code numbered n of the code tables 2 and 3.
#include "SymbolData.h"

#include "symbols/Correspondance.h"
#include "symbols/SymbolLibrary.h"

namespace {
/// One code; symbols by number (0: none), N/Z as " ", "N" or "Z".
struct Row {
    // The code as written in the survey, and its label.
    const char *alpha, *label;
    // Number of the planimetric symbol, or 0 for none; the non-zero values here all fall in the
    // 1000 range of Composites.
    int plani;
    // One of " ", "N" or "Z", copied to the cell as it stands.
    const char* planiNZ;
    // Profile symbol number, 0 or in the 2000 range.
    int profil;
    const char* profilNZ;
    // Side-profile symbol number, 0 or in the 3000 range.
    int contre;
    const char* contreNZ;
    // The remaining columns are copied verbatim as text; empty strings give empty cells.
    const char *dz, *sag, *classe, *haut, *ponct, *gp, *jn, *p;
};

// Each row becomes one grid row, starting at kFirstDataRow in this order; each non-zero symbol
// number must be present in the loaded library.
const Row kRows[] = {
    {"TN", "Terrain naturel", 0, " ", 0, " ", 0, " ", "", "", "", "", "", "", "N", " "},
    {"PT", "Point de terrain", 0, " ", 0, "Z", 0, " ", "", "", "", "", "", "", "N", " "},
    {"AN", "Angle", 0, " ", 0, "N", 0, " ", "", "", "", "", "", "", "N", " "},
    {"PY", "Pylône", 1015, "N", 2007, "N", 0, " ", "", "MAST", "1", "30.00", "4", "0", "J", "P"},
    {"PB", "Poteau béton", 1016, "N", 2006, "N", 3004, " ", "", "MAST", "2", "12.00", "4", "0", "J",
     "P"},
    {"PO", "Poteau bois", 1016, "N", 2005, "N", 3004, " ", "", "MAST", "2", "10.00", "4", "0", "J",
     "P"},
    {"BR", "Bord de route", 1007, "Z", 0, " ", 0, " ", "", "STR", "5", "", "1", "0", "J", " "},
    {"AX", "Axe de route", 1007, "Z", 0, " ", 0, " ", "", "STR", "5", "", "1", "0", "J", " "},
    {"BC", "Bord de chemin", 1008, "Z", 0, " ", 0, " ", "", "WEG", "5", "", "1", "0", "N", " "},
    {"TR", "Trottoir", 1009, " ", 0, " ", 0, " ", "", "", "", "", "", "", "N", " "},
    {"CL", "Clôture", 1003, " ", 2004, " ", 3005, " ", "1.50", "ZAUN", "3", "1.50", "3", "0", "J",
     " "},
    {"AR", "Arbre isolé", 1001, " ", 2001, "Z", 3001, " ", "10.00", "BAUM", "3", "10.00", "2", "1",
     "J", " "},
    {"HA", "Haie", 1002, " ", 2003, " ", 3002, " ", "2.00", "HECKE", "3", "2.00", "3", "0", "J",
     " "},
    {"BO", "Lisière de bois", 1004, " ", 2002, " ", 3001, " ", "15.00", "WALD", "3", "15.00", "2",
     "2", "J", " "},
    {"BA", "Angle de bâtiment", 1005, " ", 2009, "Z", 3003, " ", "8.00", "GEB", "4", "8.00", "5",
     "0", "J", "P"},
    {"MU", "Mur", 1006, " ", 2010, " ", 0, " ", "2.00", "MAUER", "3", "2.00", "3", "0", "J", " "},
    {"FO", "Fossé", 1010, "Z", 0, " ", 0, " ", "", "GRABEN", "6", "", "1", "0", "N", " "},
    {"TH", "Haut de talus", 1014, "Z", 0, " ", 0, " ", "", "", "", "", "", "", "N", " "},
    {"TB", "Bas de talus", 1014, "Z", 0, " ", 0, " ", "", "", "", "", "", "", "N", " "},
    {"RU", "Ruisseau", 1011, "Z", 0, " ", 0, " ", "", "BACH", "6", "", "1", "0", "J", " "},
    {"CA", "Canal", 1012, "Z", 0, " ", 0, " ", "", "KANAL", "6", "", "1", "0", "J", " "},
    {"VF", "Voie ferrée", 1013, "Z", 0, " ", 0, " ", "7.00", "BAHN", "5", "7.00", "1", "4", "J",
     "P"},
    {"LE", "Ligne électrique", 1017, "N", 0, " ", 0, " ", "", "LTG", "7", "", "4", "3", "J", "P"},
    {"LT", "Ligne téléphonique", 1017, "N", 0, " ", 0, " ", "", "TEL", "7", "", "4", "3", "J", " "},
    {"CE", "Conduite enterrée", 1020, " ", 0, " ", 0, " ", "", "", "", "", "", "", "N", " "},
    {"BN", "Borne", 1019, "N", 2012, " ", 0, " ", "", "", "", "", "", "", "N", " "},
    {"RE", "Regard", 1019, " ", 0, " ", 0, " ", "", "", "", "", "", "", "N", " "},
    {"LP", "Limite de propriété", 1018, " ", 0, " ", 0, " ", "", "", "", "", "", "", "N", " "},
    {"PN", "Point nivelé", 0, " ", 0, "Z", 0, " ", "", "", "", "", "", "", "N", " "},
    {"ST", "Station", 0, " ", 0, " ", 0, " ", "", "", "", "", "", "", "N", " "},
    {"PM", "Poteau métallique", 1016, "N", 2006, "N", 3004, " ", "", "MAST", "2", "12.00", "4", "0",
     "J", "P"},
    {"PQ", "Portique", 1015, "N", 2008, "N", 0, " ", "", "MAST", "1", "20.00", "4", "0", "J", "P"},
    {"EP", "Candélabre", 1016, " ", 2011, " ", 0, " ", "8.00", "LAMPE", "2", "8.00", "4", "0", "N",
     " "},
    {"CO", "Conifère", 1001, " ", 2002, "Z", 3001, " ", "12.00", "BAUM", "3", "12.00", "2", "1",
     "J", " "},
    {"HB", "Haie basse", 1002, " ", 2003, " ", 3002, " ", "1.00", "HECKE", "3", "1.00", "3", "0",
     "J", " "},
    {"BT", "Bâtiment", 1005, " ", 2009, "Z", 3003, " ", "8.00", "GEB", "4", "8.00", "5", "0", "J",
     "P"},
    {"CG", "Clôture grillagée", 1003, " ", 2004, " ", 3005, " ", "2.00", "ZAUN", "3", "2.00", "3",
     "0", "J", " "},
    {"CH", "Chemin rural", 1008, "Z", 0, " ", 0, " ", "", "WEG", "5", "", "1", "0", "N", " "},
    {"AU", "Autoroute", 1007, "Z", 0, " ", 0, " ", "", "STR", "5", "", "1", "4", "J", "P"},
    {"RI", "Rivière", 1012, "Z", 0, " ", 0, " ", "", "FLUSS", "6", "", "1", "4", "J", "P"},
    {"MA", "Mare", 1011, "Z", 0, " ", 0, " ", "", "", "", "", "", "", "N", " "},
    {"VE", "Verger", 1001, " ", 2001, " ", 3001, " ", "6.00", "BAUM", "3", "6.00", "2", "1", "J",
     " "},
    {"VI", "Vigne", 1002, " ", 2003, " ", 3002, " ", "2.00", "HECKE", "3", "2.00", "3", "0", "J",
     " "},
};

// Looks the symbol up by the decimal text of its number, 2007 as "2007", and returns the name
// property of the block found.
QString SymbolName(const SymbolLibrary& library, int number) {
    // No symbol: the cell stays empty and no lookup is made.
    if (number == 0) return {};
    const lcHandle symbol = library.FindSymbol(QString::number(number));
    // A missing number is caught only by this debug assertion.
    Q_ASSERT(symbol);
    return lcPropGetStr(symbol, LC_PROP_OBJ_NAME);
}
}  // namespace

void FillCorrespondence(CorrespondenceTable& table, const SymbolLibrary& library) {
    // Data rows start at kFirstDataRow and go down one per code.
    int gridRow = CorrespondenceTable::kFirstDataRow;
    for (const Row& row : kRows) {
        // Sixteen cells in the field order of Row, symbol numbers replaced by symbol names.
        const QString cells[] = {
            QString::fromUtf8(row.alpha),    QString::fromUtf8(row.label),
            SymbolName(library, row.plani),  QString::fromUtf8(row.planiNZ),
            SymbolName(library, row.profil), QString::fromUtf8(row.profilNZ),
            SymbolName(library, row.contre), QString::fromUtf8(row.contreNZ),
            QString::fromUtf8(row.dz),       QString::fromUtf8(row.sag),
            QString::fromUtf8(row.classe),   QString::fromUtf8(row.haut),
            QString::fromUtf8(row.ponct),    QString::fromUtf8(row.gp),
            QString::fromUtf8(row.jn),       QString::fromUtf8(row.p),
        };
        // Cell c goes to grid column c + 1, so column 0 is never written; the loop reads cells[c]
        // below kDataColumns, which must therefore be at most the sixteen cells built above.
        for (int c = 0; c < CorrespondenceTable::kDataColumns; ++c)
            table.SetCell(gridRow, c + 1, cells[c]);
        // The next code goes on the next grid row.
        ++gridRow;
    }
}
