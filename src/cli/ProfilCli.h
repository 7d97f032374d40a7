// The pieces of the profile road that several verbs share (profile compute, profile draw,
// run, demo): their options, the computation of a profile in a loaded drawing, and its sheet
// drawn, saved and exported.
#pragma once

#include "CliVerbs.h"

#include "platform/cadengine/lcApi.h"
#include "profile/TacheProfil.h"

/// "--profile N", which must be given: 1 to 99; 0 once the fault is named.
int LitNumeroProfil(CliArgs& cli);

/// What the computation is given: the parameters of the settings file overridden by the
/// options, and the axis (point numbers or the key of a polyline).
struct OptionsCalcul {
    ParametresProfil parametres;
    AxeDonne axe;     ///< "--axis" (point numbers) or "--polyline" (key)
    QString libelle;  ///< "--libelle": label of the profile, empty to keep the file's
};

/// Reads the computation's options; false, the fault named, when one does not read or the
/// axis is not given exactly once.
bool LitOptionsCalcul(CliArgs& cli, OptionsCalcul& o);

/// What is written once the sheet is drawn.
bool LitOptionsSorties(CliArgs& cli, SortiesFeuille& o);

/// Reads "--parametre C" or "--parametres C1,C2,..." (not both): the conductor's parameter,
/// metres, for every section or for each; false, the fault named, when one does not read.
bool LitOptionsConducteur(CliArgs& cli, ParametresConducteur& o);

/// Loads the drawing file into drw (new and empty); false after telling the user.
bool OuvreDessin(lcHandle drw, const QString& path);

/// Computes profile n of the drawing drw loaded from path with the points file beside it,
/// writes the profile file and prints the report (or the JSON of "profile compute").
int CalculeProfil(lcHandle drw, const QString& path, int n, const OptionsCalcul& o, bool json);

/// Draws the sheet of profile n (its file beside path) in drw, with the conductors when
/// conducteur asks for them, saves drw to path and writes the outputs; with json, prints the
/// sheet's summary.
int DessineProfil(lcHandle drw, const QString& path, int n, const SortiesFeuille& o,
                  const ParametresConducteur& conducteur, bool json);
