// The main task without a window, as "run" and "demo" run it: drawing, points file beside
// it, computation, profile file, sheet, saved drawing and exports.
#pragma once

#include "ProfilCli.h"

struct TacheComplete {
    QString dessin;   ///< the drawing file, created when missing
    QString points;   ///< the survey's points file, copied beside the drawing
    QString dossier;  ///< dossier number of a created drawing; empty: the drawing's name
    int profil = 1;
    OptionsCalcul calcul;
    SortiesFeuille sorties;
    ParametresConducteur conducteur;  ///< the conductors of the sheet; none when not given
};

/// Runs the task and prints the path of every file it wrote; the exit code.
int DerouleTache(const TacheComplete& t);
