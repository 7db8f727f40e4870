#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/camera.h"
#include "platform/entity.h"
#include "platform/input.h"
#include "platform/kinds.h"
#include "platform/scene.h"

namespace platform {

class Game;

// The current scene and its entities, and the fixed frame.
class World {
  public:
    explicit World(Game& game);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Game& game() const { return game_; }
    KindRegistry& kinds() { return kinds_; }
    const KindRegistry& kinds() const { return kinds_; }

    // Scenes.
    void add_scene(SceneDef def);
    const SceneDef* scene_def(int index) const;
    const SceneDef* scene_def(const std::string& name) const;
    const std::map<int, SceneDef>& scenes() const { return scenes_; }
    const SceneDef& scene() const { return current_; }
    int scene_index() const { return current_.index; }
    int width() const { return current_.width; }
    int height() const { return current_.height; }
    // Asks for a change at the end of the frame (the last request wins).
    void goto_scene(int index) { pending_scene_ = index; }
    void restart_scene() { pending_scene_ = current_.index; }
    bool change_pending() const { return pending_scene_ >= 0; }
    // Starts a scene now; for boot and tests, never from inside a handler.
    void start_scene(int index);
    uint64_t scene_starts() const { return scene_starts_; }

    // Entities. create() runs the new entity's create handler at once. Made by class, an
    // entity takes the first name its class is registered under (and that name's setup), or
    // no name when the class has none; a class with several names is best made by name.
    template <class T>
    T* create(double px, double py) {
        const auto& names = kinds_.ids_of(typeid(T));
        KindId k = names.empty() ? KindId::none : names.front();
        std::unique_ptr<Entity> e = k == KindId::none ? std::make_unique<T>() : kinds_.make(k);
        T* raw = static_cast<T*>(e.get());
        adopt(std::move(e), k, type_slot<T>(), px, py);
        return raw;
    }
    // Made by name: nothing for a kind not built yet, and an unknown name is logged.
    Entity* create(std::string_view kind, double px, double py);
    // Creates a placed entity: scale and angle are set before its create handler runs.
    Entity* create(const Placement& p);
    Entity* find(EntityId id) const;
    template <class T>
    T* get(EntityId id) const {
        Entity* e = find(id);
        return e && e->kind() == typeid(T) ? static_cast<T*>(e) : nullptr;
    }

    // Queries skip destroyed and deactivated entities; results are in creation order.
    template <class T>
    T* first() const {
        for (Entity* e : list(type_slot<T>()))
            if (e->active()) return static_cast<T*>(e);
        return nullptr;
    }
    template <class T, class Fn>
    void each(Fn&& fn) const {
        auto snapshot = list(type_slot<T>());
        for (Entity* e : snapshot)
            if (e->active()) fn(*static_cast<T*>(e));
    }
    template <class T>
    int count() const {
        return live(live_by_type_, type_slot<T>());
    }
    template <class... Ts>
    int count_any() const {
        return (count<Ts>() + ...);
    }
    template <class T>
    T* nearest(double px, double py) const {
        return static_cast<T*>(nearest_of({type_slot<T>()}, px, py));
    }
    template <class T>
    T* at_point(double px, double py) const {
        return static_cast<T*>(at_point_of({type_slot<T>()}, px, py));
    }
    template <class... Ts>
    Entity* nearest_any(double px, double py) const {
        return nearest_of({type_slot<Ts>()...}, px, py);
    }
    template <class... Ts>
    Entity* at_point_any(double px, double py) const {
        return at_point_of({type_slot<Ts>()...}, px, py);
    }
    template <class... Ts>
    Entity* first_in_box(const Box& b) const {
        return in_box_of({type_slot<Ts>()...}, b);
    }
    int instance_count() const;

    // The same queries by the name entities were made under, for subsystems that must not
    // depend on the kind's class and to tell apart the names of one class (a name that is
    // not registered matches nothing). Ids from kinds() skip the name lookups.
    Entity* at_point_named(std::initializer_list<std::string_view> kinds, double px,
                           double py) const {
        return at_point_named(std::span(kinds.begin(), kinds.size()), px, py);
    }
    Entity* at_point_named(std::span<const std::string_view> kinds, double px, double py) const;
    Entity* at_point_named(std::span<const KindId> kinds, double px, double py) const;
    std::vector<Entity*> all_named(std::initializer_list<std::string_view> kinds,
                                   bool include_inactive = false) const {
        return all_named(std::span(kinds.begin(), kinds.size()), include_inactive);
    }
    std::vector<Entity*> all_named(std::span<const std::string_view> kinds,
                                   bool include_inactive = false) const;
    std::vector<Entity*> all_named(std::span<const KindId> kinds,
                                   bool include_inactive = false) const;
    int count_named(std::string_view kind) const { return count_named(kinds_.id(kind)); }
    int count_named(KindId kind) const;
    Entity* first_named(std::string_view kind) const { return first_named(kinds_.id(kind)); }
    Entity* first_named(KindId kind) const;

    // Activation by region: entities whose shape (or position, when shapeless) is inside or
    // outside the box are switched off; switched-off entities neither step, draw nor answer.
    void deactivate_region(const Box& region, bool inside);
    void activate_region(const Box& region, bool inside);
    template <class T>
    void deactivate_kind() {
        ++generation_;
        for (Entity* e : list(type_slot<T>())) set_active(*e, false);
    }
    template <class T>
    void activate_kind() {
        ++generation_;
        for (Entity* e : list(type_slot<T>())) set_active(*e, true);
    }
    void activate_all();

    // The frame, in its fixed order. Every draw handler runs, whatever the canvas.
    void frame(const InputSnapshot& in, Canvas& canvas);
    uint64_t frame_number() const { return frame_number_; }
    const InputSnapshot& input() const { return input_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }

    // Changes whenever an entity is made, destroyed, switched on or off: caches of where
    // things stand stay valid while it holds still.
    uint64_t generation() const { return generation_; }
    // The same for the active entities made under one name alone.
    uint64_t kind_changes(KindId kind) const {
        return size_t(kind) < changes_by_name_.size() ? changes_by_name_[size_t(kind)] : 0;
    }
    // Tells those caches that an entity moved to another place.
    void note_moved() {
        ++generation_;
        ++moves_;
    }
    uint64_t moves_noted() const { return moves_; }

    // Every live entity in creation order (including deactivated ones).
    std::vector<Entity*> all() const;

  private:
    friend class Entity;
    const std::vector<Entity*>& list(std::size_t type_slot) const;
    const std::vector<Entity*>& list(KindId k) const;
    Entity* make(std::string_view kind, double px, double py, const Placement* placed);
    void adopt(std::unique_ptr<Entity> e, KindId kind, std::size_t slot, double px, double py,
               const Placement* placed = nullptr);
    Entity* nearest_of(std::initializer_list<std::size_t> slots, double px, double py) const;
    Entity* at_point_of(std::initializer_list<std::size_t> slots, double px, double py) const;
    Entity* in_box_of(std::initializer_list<std::size_t> slots, const Box& b) const;
    void run_timers();
    void run_steps();
    void run_async();
    void run_motion();
    void run_draw(Canvas& c);
    void change_scene();
    void sweep();
    // Brings the drawing order up to date: the entities made since, and those whose depth
    // changed, go to their places.
    void order_for_draw();
    // The entities to draw this frame in order, and those of them to draw in screen space;
    // false when the order must be brought up to date first.
    bool collect_draws(bool check_depths);
    // Switches an entity on or off, keeping the counts of active entities per kind.
    void set_active(Entity& e, bool on);
    void count_live(const Entity& e, int change);
    static int live(const std::vector<int>& counts, std::size_t i) {
        return i < counts.size() ? counts[i] : 0;
    }

    Game& game_;
    KindRegistry kinds_;
    std::map<int, SceneDef> scenes_;
    SceneDef current_;
    int pending_scene_ = -1;
    uint64_t scene_starts_ = 0;

    std::vector<std::unique_ptr<Entity>> entities_;  // creation order
    std::vector<std::vector<Entity*>> by_type_;      // by type slot
    std::vector<std::vector<Entity*>> by_name_;      // by KindId
    std::unordered_map<EntityId, Entity*> by_id_;
    // Active entities per type slot and per KindId.
    std::vector<int> live_by_type_, live_by_name_;
    std::vector<uint64_t> changes_by_name_;
    std::vector<Entity*> dead_;  // destroyed since the last sweep
    // Every entity placed in the drawing order: larger depth first, ties in creation order.
    struct DrawKey {
        double depth;
        uint64_t order;
        Entity* e;
    };
    std::vector<DrawKey> draw_order_;
    std::vector<Entity*> unordered_;  // made since the order was last brought up to date
    static bool draws_before(const DrawKey& a, const DrawKey& b);
    std::vector<DrawKey> moved_, merged_;
    std::vector<Entity*> to_draw_, to_draw_gui_;
    std::vector<size_t> swept_;  // the lists a sweep goes through
    uint64_t generation_ = 0;
    uint64_t moves_ = 0;
    EntityId next_id_ = 1;
    uint64_t next_order_ = 1;

    InputSnapshot input_;
    Camera camera_;
    uint64_t frame_number_ = 0;
};

}  // namespace platform
