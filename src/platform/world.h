#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/camera.h"
#include "platform/entity.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace platform {

class Game;

// Names entity kinds so that scenes can place them.
class KindRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Entity>()>;
    template <class T>
    void add(const std::string& name) {
        factories_.insert_or_assign(
            name, std::pair<Factory, std::type_index>([] { return std::make_unique<T>(); },
                                                      std::type_index(typeid(T))));
        names_.insert_or_assign(std::type_index(typeid(T)), name);
    }
    bool has(const std::string& name) const { return factories_.count(name) > 0; }
    std::unique_ptr<Entity> make(const std::string& name, std::type_index& kind) const;
    std::string name_of(std::type_index t) const;
    // The kind registered under a name, if any.
    std::optional<std::type_index> type_of(const std::string& name) const;

  private:
    std::map<std::string, std::pair<Factory, std::type_index>> factories_;
    std::map<std::type_index, std::string> names_;
};

// The current scene and its entities, and the fixed frame.
class World {
  public:
    explicit World(Game& game);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Game& game() const { return game_; }
    KindRegistry& kinds() { return kinds_; }

    // Scenes.
    void add_scene(SceneDef def);
    const SceneDef* scene_def(int index) const;
    const SceneDef* scene_def(const std::string& name) const;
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

    // Entities. create() runs the new entity's create handler at once.
    template <class T>
    T* create(double px, double py) {
        auto e = std::make_unique<T>();
        T* raw = e.get();
        adopt(std::move(e), std::type_index(typeid(T)), px, py);
        return raw;
    }
    Entity* create(const std::string& kind, double px, double py);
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
        for (Entity* e : list(typeid(T)))
            if (e->active()) return static_cast<T*>(e);
        return nullptr;
    }
    template <class T, class Fn>
    void each(Fn&& fn) const {
        auto snapshot = list(typeid(T));
        for (Entity* e : snapshot)
            if (e->active()) fn(*static_cast<T*>(e));
    }
    template <class T>
    int count() const {
        int n = 0;
        for (Entity* e : list(typeid(T))) n += e->active();
        return n;
    }
    template <class... Ts>
    int count_any() const {
        return (count<Ts>() + ...);
    }
    template <class T>
    T* nearest(double px, double py) const {
        return static_cast<T*>(nearest_of({typeid(T)}, px, py));
    }
    template <class T>
    T* at_point(double px, double py) const {
        return static_cast<T*>(at_point_of({typeid(T)}, px, py));
    }
    template <class... Ts>
    Entity* nearest_any(double px, double py) const {
        return nearest_of({typeid(Ts)...}, px, py);
    }
    template <class... Ts>
    Entity* at_point_any(double px, double py) const {
        return at_point_of({typeid(Ts)...}, px, py);
    }
    template <class... Ts>
    Entity* first_in_box(const Box& b) const {
        return in_box_of({typeid(Ts)...}, b);
    }
    int instance_count() const;

    // The same queries by registered kind name, for subsystems that must not depend on the
    // kind's class (a name that is not registered matches nothing).
    Entity* at_point_named(std::initializer_list<std::string> kinds, double px, double py) const;
    std::vector<Entity*> all_named(std::initializer_list<std::string> kinds,
                                   bool include_inactive = false) const;
    int count_named(const std::string& kind) const;
    Entity* first_named(const std::string& kind) const;

    // Activation by region: entities whose shape (or position, when shapeless) is inside or
    // outside the box are switched off; switched-off entities neither step, draw nor answer.
    void deactivate_region(const Box& region, bool inside);
    void activate_region(const Box& region, bool inside);
    template <class T>
    void deactivate_kind() {
        ++generation_;
        for (Entity* e : list(typeid(T))) e->active_ = false;
    }
    template <class T>
    void activate_kind() {
        ++generation_;
        for (Entity* e : list(typeid(T))) e->active_ = true;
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
    // Tells those caches that an entity moved to another place.
    void note_moved() { ++generation_; }

    // Every live entity in creation order (including deactivated ones).
    std::vector<Entity*> all() const;

  private:
    friend class Entity;
    const std::vector<Entity*>& list(std::type_index t) const;
    void adopt(std::unique_ptr<Entity> e, std::type_index kind, double px, double py,
               const Placement* placed = nullptr);
    Entity* nearest_of(std::initializer_list<std::type_index> kinds, double px, double py) const;
    Entity* at_point_of(std::initializer_list<std::type_index> kinds, double px, double py) const;
    Entity* in_box_of(std::initializer_list<std::type_index> kinds, const Box& b) const;
    void run_timers();
    void run_steps();
    void run_async();
    void run_motion();
    void run_draw(Canvas& c);
    void change_scene();
    void sweep();

    Game& game_;
    KindRegistry kinds_;
    std::map<int, SceneDef> scenes_;
    SceneDef current_;
    int pending_scene_ = -1;
    uint64_t scene_starts_ = 0;

    std::vector<std::unique_ptr<Entity>> entities_;  // creation order
    std::unordered_map<std::type_index, std::vector<Entity*>> by_kind_;
    std::unordered_map<EntityId, Entity*> by_id_;
    bool dirty_ = false;
    uint64_t generation_ = 0;
    EntityId next_id_ = 1;
    uint64_t next_order_ = 1;

    InputSnapshot input_;
    Camera camera_;
    uint64_t frame_number_ = 0;
};

}  // namespace platform
