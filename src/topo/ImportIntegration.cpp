// The four integration modes of an import.
#include "ImportIntegration.h"

#include "Ctopo.h"

QStringList IntegrationModeNames() {
    return {QStringLiteral("Vider le fichier"), QStringLiteral("Remplacer uniquement"),
            QStringLiteral("Ajouter et remplacer"), QStringLiteral("Ajouter uniquement")};
}

IntegrationCounts IntegrateImport(cTopo& store, PointList& pending, ModeIntegration mode,
                                  const std::function<void(PointFate)>& onPoint) {
    IntegrationCounts counts;
    // tell raises the counter matching the fate, then passes the fate to onPoint when one is
    // given.
    const auto tell = [&](PointFate fate) {
        (fate == PointFate::Added      ? counts.added
         : fate == PointFate::Replaced ? counts.replaced
                                       : counts.discarded)++;
        if (onPoint) onPoint(fate);
    };
    // Clearing first means every later point meets an empty store, apart from earlier points of
    // this same import.
    if (mode == ModeIntegration::ViderLeFichier) store.Clear();
    const bool replaces =
        mode == ModeIntegration::RemplacerUniquement || mode == ModeIntegration::AjouterEtRemplacer;
    const bool adds = mode != ModeIntegration::RemplacerUniquement;
    for (auto& point : pending) {
        if (!replaces) {  // the store refuses a known number by itself
            tell(store.AddPoint(std::move(point)) ? PointFate::Added : PointFate::Discarded);
            continue;
        }
        // A point with an empty name is never looked up, so it counts as Added when the mode adds
        // and Discarded in RemplacerUniquement.
        gPoint* known = point->NameView().isEmpty() ? nullptr : store.FindByName(point->NameView());
        if (known) store.Remove(known);
        // In RemplacerUniquement an unknown point is not moved into the store; its pointer is
        // released by the clear below.
        if (known || adds) store.AddPoint(std::move(point));
        tell(known ? PointFate::Replaced : adds ? PointFate::Added : PointFate::Discarded);
    }
    // The list is emptied in every mode, including entries that were moved from.
    pending.clear();
    return counts;
}

EcriturePoints FinishImport(cTopo& store) {
    // Add and Remove keep both indexes in step, so the store needs no rebuild here.
    store.ComputeExtent();
    return store.SavePoints();
}
