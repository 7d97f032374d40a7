// The parameters of the sections whose conductor is given by its data: the ruling span of each
// section over its hung spans, the change of state to the checking temperature and to the
// cold one, and the supports the cold curve pulls up.
#include "Portees.h"

#include <cmath>

const DonneesCanton* ParametresConducteur::DonneesDe(int canton) const {
    if (donnees.size() == 1) return &donnees.front();
    return size_t(canton) < donnees.size() ? &donnees[size_t(canton)] : nullptr;
}

/// The ruling span of each section over its spans with both attachments, m; 0 for a section
/// without any.
std::vector<double> PorteesEquivalentes(const cProf& prof, const std::vector<Portee>& spans,
                                        int cantons) {
    std::vector<std::vector<PorteeDeCanton>> parts(static_cast<size_t>(cantons));
    for (const Portee& p : spans) {
        if (p.accroche1 < 0 || p.accroche2 < 0) continue;
        const cLProf &a = prof.Ligne(p.accroche1), &b = prof.Ligne(p.accroche2);
        parts[size_t(p.canton)].push_back({b.Distance - a.Distance, b.Altitude - a.Altitude});
    }
    std::vector<double> ruling;
    for (const auto& part : parts) ruling.push_back(PorteeEquivalente(part));
    return ruling;
}

std::vector<int> SupportsSouleves(const cProf& prof, const std::vector<Portee>& spans) {
    std::vector<int> lifted;
    for (size_t i = 1; i < spans.size(); ++i) {
        const Portee &left = spans[i - 1], &right = spans[i];
        if (!left.froide || !right.froide || left.support2 != right.support1) continue;
        // Each side pulls along its tangent with its horizontal tension, C times the weight
        // per metre of the conductor: upward on the whole when the right side climbs more
        // steeply than the left one arrives.
        const double xl = prof.Ligne(left.accroche2).Distance;
        const double xr = prof.Ligne(right.accroche1).Distance;
        if (right.froide->C * right.froide->Pente(xr) > left.froide->C * left.froide->Pente(xl))
            lifted.push_back(left.support2);
    }
    return lifted;
}
