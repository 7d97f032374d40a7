// The prototype of the application as the computation sees it: the ordinates from the
// prototype drawing of the workspace, the preparation of the drawing being computed.
#pragma once

#include "CprofCalcul.h"
#include "Cproto.h"

class PrototypeOLV : public PrototypeCalcul {
public:
    /// Over the loaded prototype proto, for profile prof of the drawing drawing.
    PrototypeOLV(cProtoOLV& proto, cProf& prof, lcHandle drawing)
        : m_proto(proto), m_prof(prof), m_dessin(drawing) {}

    /// Entries 7 to 10, the prototype drawing being indexed again.
    OrdonneesProto Ordonnees() override;
    /// InitDessin on the drawing with the prototype file of the workspace.
    bool PrepareDessin() override;

private:
    cProtoOLV& m_proto;
    cProf& m_prof;
    lcHandle m_dessin;
};
