/*
 * Maps kind names to small ids that index kinds_, where entry 0 stands for no kind, so a lookup by
 * id is a bounds check and an array access. Names get their id in intern(), which bind(),
 * add_unbuilt() and hold() go through, and an id once given stays with its name. Name lookups that
 * miss are collected in unknown_ until the name is interned.
 */
#include "platform/kinds.h"

#include <algorithm>

namespace platform {

KindRegistry::KindRegistry() {
    kinds_.emplace_back();  // KindId::none
}

KindId KindRegistry::intern(std::string_view name) {
    // Runs even when the name already has an id, since hold() can leave a name in both ids_ and
    // unknown_.
    if (auto u = unknown_.find(name); u != unknown_.end()) unknown_.erase(u);
    auto it = ids_.find(name);
    if (it != ids_.end()) return it->second;
    KindId id{uint32_t(kinds_.size())};
    kinds_.emplace_back().name = name;
    ids_.emplace(std::string(name), id);
    return id;
}

KindId KindRegistry::hold(std::string_view name) {
    auto it = ids_.find(name);
    if (it != ids_.end()) return it->second;
    KindId id = intern(name);
    // Must come after intern(), which would erase the entry again.
    unknown_.emplace(name);
    return id;
}

KindId KindRegistry::id(std::string_view name) const {
    auto it = ids_.find(name);
    if (it != ids_.end()) return it->second;
    if (!unknown_.contains(name)) unknown_.emplace(name);
    return KindId::none;
}

const KindRegistry::Kind* KindRegistry::get(KindId id) const {
    size_t i = size_t(id);
    return i > 0 && i < kinds_.size() ? &kinds_[i] : nullptr;
}

const std::string& KindRegistry::name(KindId id) const {
    const Kind* k = get(id);
    return k ? k->name : kinds_.front().name;
}

KindId KindRegistry::bind(std::string_view name, const std::type_info& type, std::size_t slot,
                          Factory make) {
    KindId id = intern(name);
    Kind& k = kinds_[size_t(id)];
    // Rebinding a name to another class takes its id off the old class's list, so ids_of() gives
    // it only under the new one.
    if (k.type && *k.type != type) std::erase(by_type_[std::type_index(*k.type)], id);
    auto& names = by_type_[std::type_index(type)];
    if (std::find(names.begin(), names.end(), id) == names.end()) names.push_back(id);
    k.make = std::move(make);
    k.type = &type;
    k.slot = slot;
    k.unbuilt = false;
    return id;
}

KindId KindRegistry::add_unbuilt(std::string_view name) {
    KindId id = intern(name);
    Kind& k = kinds_[size_t(id)];
    // A built kind keeps its factory, and bind() clears the flag, so either order of calls ends as
    // built.
    if (!k.make) k.unbuilt = true;
    return id;
}

bool KindRegistry::built(KindId id) const {
    const Kind* k = get(id);
    return k && k->make;
}

bool KindRegistry::unbuilt(std::string_view name) const {
    const Kind* k = get(id(name));
    return k && k->unbuilt;
}

std::size_t KindRegistry::slot_of(KindId id) const {
    const Kind* k = get(id);
    return k ? k->slot : 0;
}

std::unique_ptr<Entity> KindRegistry::make(KindId id) const {
    const Kind* k = get(id);
    return k && k->make ? k->make() : nullptr;
}

const std::type_info* KindRegistry::type_of(KindId id) const {
    const Kind* k = get(id);
    return k ? k->type : nullptr;
}

const std::vector<KindId>& KindRegistry::ids_of(std::type_index type) const {
    static const std::vector<KindId> kNone;
    auto it = by_type_.find(type);
    return it == by_type_.end() ? kNone : it->second;
}

}  // namespace platform
