/*
 * Keeps sprite definitions in a vector whose index is the id, with a map from names beside it;
 * nothing is removed, so an id stays valid.
 */
#include "platform/sprite.h"

namespace platform {

SpriteId SpriteSet::add(SpriteDef def) {
    auto it = by_name_.find(def.name);
    if (it != by_name_.end()) {
        // A known name keeps its id, so ids already handed out lead to the new definition.
        defs_[it->second] = std::move(def);
        return it->second;
    }
    SpriteId id = int(defs_.size());
    // Must come before the move below, which takes the name out of def.
    by_name_.emplace(def.name, id);
    defs_.push_back(std::move(def));
    return id;
}

SpriteId SpriteSet::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? kNoSprite : it->second;
}

Box SpriteSet::local_box(SpriteId id) const {
    const SpriteDef* d = get(id);
    if (!d) return {};
    if (!d->box.empty()) return d->box;
    return {0, 0, double(d->width), double(d->height)};
}

}  // namespace platform
