#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/entity.h"

namespace platform {

// A small number for each entity class, given on first use, so the world can keep its lists
// by class in a plain array. Only an identity, the same in every game of the process.
inline std::atomic<std::size_t> next_type_slot{0};
template <class T>
std::size_t type_slot() {
    static const std::size_t slot = next_type_slot++;
    return slot;
}

// The registry's number for a kind name, given once, when the name is first registered,
// listed or interned: a lookup by id does no string work.
enum class KindId : uint32_t { none = 0 };

// Names entity kinds so that scenes can place them. One class may serve many names; each
// name may carry a setup that every entity made under it gets before its create handler.
class KindRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Entity>()>;

    KindRegistry();

    // Registers T under a name; registering a name again replaces what it makes.
    template <class T>
    KindId add(std::string_view name) {
        return bind(name, typeid(T), type_slot<T>(), [] { return std::make_unique<T>(); });
    }
    // The same, and setup(T&) runs on every entity made under this name before its create
    // handler: an entry number, a picture, a row of a table.
    template <class T, class Setup>
    KindId add(std::string_view name, Setup setup) {
        return bind(name, typeid(T), type_slot<T>(), [setup = std::move(setup)] {
            auto e = std::make_unique<T>();
            setup(*e);
            return e;
        });
    }
    // Registers T under every row's `kind`, and points each entity's `row` member at the row
    // it was made under. The rows must outlive the registry.
    template <class T, class Row, class Rows>
    void add_rows(const Rows& rows, const Row* T::*row) {
        for (const Row& r : rows) add<T>(r.kind, [&r, row](T& e) { e.*row = &r; });
    }
    // Names a kind that scenes place or code asks for before its code exists: placing it
    // makes nothing and asking for it finds nothing. A name already built stays built.
    KindId add_unbuilt(std::string_view name);

    // The id of a name, given now if the name has none yet, so that code can hold ids for
    // kinds registered later.
    KindId intern(std::string_view name);
    // The id of a name, or none when it was never registered, listed or interned.
    KindId id(std::string_view name) const;
    // The id of a name that code keeps to ask for it every frame: given now if need be, like
    // intern(), but a name neither registered nor listed is told as unknown, like id().
    KindId hold(std::string_view name);
    const std::string& name(KindId id) const;

    // Something can be made under this name.
    bool has(std::string_view name) const { return built(id(name)); }
    bool built(KindId id) const;
    bool unbuilt(std::string_view name) const;
    // Registered, or on the list of kinds not built yet.
    bool known(std::string_view name) const { return has(name) || unbuilt(name); }

    // A new entity of this kind, nullptr when nothing is built under it.
    std::unique_ptr<Entity> make(KindId id) const;
    // The class a name makes, nullptr when none.
    const std::type_info* type_of(KindId id) const;
    // The type slot of the class a name makes.
    std::size_t slot_of(KindId id) const;
    // Every name a class is registered under, in the order of registration.
    const std::vector<KindId>& ids_of(std::type_index type) const;
    // One past the largest id given so far.
    size_t id_count() const { return kinds_.size(); }
    // Names asked for that are still unknown (not registered, listed or interned since):
    // each is a mistake, a lookup that can never find anything.
    const std::set<std::string, std::less<>>& unknown_asked() const { return unknown_; }

  private:
    struct Kind {
        std::string name;
        Factory make;                          // empty: not built
        const std::type_info* type = nullptr;  // set with make
        std::size_t slot = 0;                  // the type slot of `type`
        bool unbuilt = false;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    KindId bind(std::string_view name, const std::type_info& type, std::size_t slot, Factory make);
    const Kind* get(KindId id) const;

    std::deque<Kind> kinds_;  // by id; a deque keeps names in place for kind_name()
    std::unordered_map<std::string, KindId, NameHash, std::equal_to<>> ids_;
    std::unordered_map<std::type_index, std::vector<KindId>> by_type_;
    mutable std::set<std::string, std::less<>> unknown_;
};

// One id as a list, for the queries that take several.
inline std::span<const KindId> one_kind(const KindId& id) {
    return {&id, 1};
}

}  // namespace platform
