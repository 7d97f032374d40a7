// The printed layout of a profile ("Visualisation"): its rows in order, with merged lines
// for the planes, the angles with the alignments between them and the pylons with the spans.
#pragma once

#include <QList>
#include <QStringList>

class cProf;

/// One line of the layout; a merged line holds its text in its first cell.
struct LigneMiseEnPage {
    QStringList cellules;
    bool fusionnee = false;
};

/// Number of columns of the layout.
inline constexpr int kColonnesMiseEnPage = 9;

/// The layout of prof: two heading lines, then the lines of its rows.
QList<LigneMiseEnPage> MiseEnPage(const cProf& prof);
