// The ordinates of the prototype and the preparation of the drawing for the computation.
#include "PrototypeOLV.h"

#include "CprofDessin.h"

OrdonneesProto PrototypeOLV::Ordonnees() {
    m_proto.Indexe();
    const cEntreesProto& e = m_proto.Entrees();
    return {.y7 = e.Ordonnee(epPlan),
            .y8 = e.Ordonnee(epPlaniBas),
            .y9 = e.Ordonnee(epPlaniAxe),
            .y10 = e.Ordonnee(epPlaniHaut)};
}

bool PrototypeOLV::PrepareDessin() {
    return InitDessin(m_prof, m_dessin, CheminProto());
}
