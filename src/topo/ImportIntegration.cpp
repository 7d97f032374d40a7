// The four integration modes of an import.
#include "ImportIntegration.h"

#include "Ctopo.h"

QStringList IntegrationModeNames() {
    return {QStringLiteral("Vider le fichier"), QStringLiteral("Remplacer uniquement"),
            QStringLiteral("Ajouter et remplacer"), QStringLiteral("Ajouter uniquement")};
}

IntegrationCounts IntegrateImport(cTopo& store, PointList& pending, ModeIntegration mode,
                                  const std::function<void(const gPoint&, PointFate)>& onPoint) {
    IntegrationCounts counts;
    const auto tell = [&](const gPoint& point, PointFate fate) {
        (fate == PointFate::Added      ? counts.added
         : fate == PointFate::Replaced ? counts.replaced
                                       : counts.discarded)++;
        if (onPoint) onPoint(point, fate);
    };
    if (mode == ModeIntegration::ViderLeFichier) store.Clear();
    const bool replaces =
        mode == ModeIntegration::RemplacerUniquement || mode == ModeIntegration::AjouterEtRemplacer;
    const bool adds = mode != ModeIntegration::RemplacerUniquement;
    for (auto& point : pending) {
        gPoint* known = point->NameView().isEmpty() ? nullptr : store.FindByName(point->NameView());
        if (known && replaces) {
            store.Remove(known);
            const gPoint* added = store.AddPoint(std::move(point));
            tell(*added, PointFate::Replaced);
        } else if (!known && adds) {
            const gPoint* added = store.AddPoint(std::move(point));
            tell(*added, PointFate::Added);
        } else {
            tell(*point, PointFate::Discarded);
        }
    }
    pending.clear();
    return counts;
}

int FinishImport(cTopo& store) {
    store.RebuildIndexes();
    store.ComputeExtent();
    return store.SavePoints();
}
