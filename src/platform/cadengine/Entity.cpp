// Base state of an entity: copying, the out-of-line texts and the state swap undo uses.
#include "platform/cadengine/Entity.h"

#include <utility>

namespace lc {
namespace {
// xdata() and tag() return a const reference even when `extra` is null, so they need an empty
// string with static lifetime to refer to.
const QString kEmpty;
}

// `extra` is deep-copied, and the identity fields (id, block, index, spatial, undoSerial) keep
// their defaults; Erased and Selected are cleared, so a copy starts live and unselected.
Entity::Entity(const Entity& o)
    : Object(o),
      layer(o.layer),
      ltype(o.ltype),
      extra(o.extra ? std::make_unique<EntityExtra>(*o.extra) : nullptr),
      key(o.key),
      userInt(o.userInt),
      color(o.color),
      ltscale(o.ltscale),
      weight(o.weight),
      flags(std::uint16_t(o.flags & ~(Erased | Selected))) {}

const QString& Entity::xdata() const {
    return extra ? extra->xdata : kEmpty;
}
const QString& Entity::tag() const {
    return extra ? extra->tag : kEmpty;
}

void Entity::setXdata(const QString& s) {
    // An empty text on an entity without `extra` allocates nothing; once `extra` exists it stays
    // allocated even when set back to empty.
    if (!extra && s.isEmpty()) return;
    if (!extra) extra = std::make_unique<EntityExtra>();
    extra->xdata = s;
}

void Entity::setTag(const QString& s) {
    if (!extra && s.isEmpty()) return;
    if (!extra) extra = std::make_unique<EntityExtra>();
    extra->tag = s;
}

void Entity::swapState(Entity& o) {
    std::swap(layer, o.layer);
    std::swap(ltype, o.ltype);
    std::swap(extra, o.extra);
    std::swap(key, o.key);
    std::swap(userInt, o.userInt);
    std::swap(color, o.color);
    std::swap(ltscale, o.ltscale);
    std::swap(weight, o.weight);
    // Erased and Selected stay with each entity and only the other bits move: with mine =
    // Erased|Hidden (5) and theirs = Locked (8), mine becomes 1|8 = 9 and theirs becomes 0|4 = 4.
    constexpr std::uint16_t kept = Erased | Selected;
    const std::uint16_t mine = flags, theirs = o.flags;
    flags = std::uint16_t((mine & kept) | (theirs & ~kept));
    o.flags = std::uint16_t((theirs & kept) | (mine & ~kept));
    swapGeometry(o);
}

}  // namespace lc
