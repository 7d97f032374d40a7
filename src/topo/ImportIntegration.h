// Handing the points built from the import table to the store, in one of the four modes of
// "Mode d'intégration", then saving the points file.
#pragma once

#include "PointsFile.h"

#include <QStringList>
#include <functional>

class cTopo;

/// The modes in the order the dialog lists them.
enum class ModeIntegration {
    ViderLeFichier,
    RemplacerUniquement,
    AjouterEtRemplacer,
    AjouterUniquement
};

/// "Vider le fichier", "Remplacer uniquement", "Ajouter et remplacer", "Ajouter uniquement".
QStringList IntegrationModeNames();

/// What became of one imported point.
enum class PointFate { Added, Replaced, Discarded };

struct IntegrationCounts {
    int added = 0, replaced = 0, discarded = 0;
};

/// Hands every pending point to the store in list order: a number is known when the store
/// holds it, earlier points of the import included; a replacing point goes to the end of
/// the list. The pending list is empty afterwards. onPoint, when given, hears each fate.
IntegrationCounts IntegrateImport(cTopo& store, PointList& pending, ModeIntegration mode,
                                  const std::function<void(PointFate)>& onPoint = {});

/// After an integration: the extent computed and the points file written. 1 when written; 0 after
/// telling the user (empty store or failed write).
int FinishImport(cTopo& store);
