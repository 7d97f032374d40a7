// The drawing nodes of a profile: one node per drawn position of a row on the sheet.
#pragma once

#include <memory>
#include <vector>

/// An opaque handle on an object of the CAD engine; null for none.
using EngineHandle = void*;

/// A drawing node: where a profile row stands on the sheet and what was drawn for it.
struct cDProf {
    EngineHandle line = nullptr;      ///< the node's vertical reference line
    EngineHandle altText = nullptr;   ///< the node's altitude label
    EngineHandle distText = nullptr;  ///< the partial-distance text that ends at the node
    double x = 0, y = 0;              ///< position on the sheet, units
    int index = 0;                    ///< index of the row in the profile
    int type = 0;                     ///< the row's type
    int onGround = 0;                 ///< 1 when the node belongs to the ground line
    int breakAfter = 0;               ///< 1 when the lines are interrupted after this node
    int done = 0;                     ///< 1 once drawn by the crossarm step
};

/// The nodes of a profile in creation order; the list owns them.
class cLDProf {
public:
    /// Creates a node at the end of the list and returns it.
    cDProf* Nouveau() { return m_nodes.emplace_back(std::make_unique<cDProf>()).get(); }
    int Count() const { return int(m_nodes.size()); }
    /// Node i in creation order.
    cDProf* At(int i) const { return m_nodes[size_t(i)].get(); }
    /// Frees every node.
    void Vide() { m_nodes.clear(); }

private:
    std::vector<std::unique_ptr<cDProf>> m_nodes;
};
