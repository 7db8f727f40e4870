#include "platform/world.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"

namespace platform {

World::World(Game& game) : game_(game) {}
World::~World() = default;

void World::add_scene(SceneDef def) {
    int index = def.index;
    scenes_[index] = std::move(def);
}

const SceneDef* World::scene_def(int index) const {
    auto it = scenes_.find(index);
    return it == scenes_.end() ? nullptr : &it->second;
}

const SceneDef* World::scene_def(const std::string& name) const {
    for (const auto& [i, s] : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

namespace {
const std::vector<Entity*> kNoEntities;
}  // namespace

const std::vector<Entity*>& World::list(std::size_t type_slot) const {
    return type_slot < by_type_.size() ? by_type_[type_slot] : kNoEntities;
}

const std::vector<Entity*>& World::list(KindId k) const {
    size_t i = size_t(k);
    return i < by_name_.size() ? by_name_[i] : kNoEntities;
}

void World::adopt(std::unique_ptr<Entity> e, KindId kind, std::size_t slot, double px, double py,
                  const Placement* placed) {
    Entity* raw = e.get();
    if (placed) {
        raw->image_xscale = placed->xscale;
        raw->image_yscale = placed->yscale;
        raw->image_angle = placed->angle;
    }
    raw->world_ = this;
    raw->id_ = next_id_++;
    raw->order_ = next_order_++;
    raw->kind_ = typeid(*raw);
    raw->kind_id_ = kind;
    raw->x = raw->xstart = raw->xprevious = px;
    raw->y = raw->ystart = raw->yprevious = py;
    entities_.push_back(std::move(e));
    ++generation_;
    if (slot >= by_type_.size()) by_type_.resize(slot + 1);
    by_type_[slot].push_back(raw);
    if (kind != KindId::none) {
        size_t i = size_t(kind);
        if (i >= by_name_.size()) by_name_.resize(kinds_.id_count());
        by_name_[i].push_back(raw);
    }
    by_id_[raw->id_] = raw;
    raw->create();
}

Entity* World::make(std::string_view kind, double px, double py, const Placement* placed) {
    KindId k = kinds_.id(kind);
    auto e = kinds_.make(k);
    if (!e) {
        if (!kinds_.unbuilt(kind))
            game_.services().log().write("No kind named " + std::string(kind));
        return nullptr;
    }
    Entity* raw = e.get();
    adopt(std::move(e), k, kinds_.slot_of(k), px, py, placed);
    return raw;
}

Entity* World::create(std::string_view kind, double px, double py) {
    return make(kind, px, py, nullptr);
}

Entity* World::create(const Placement& p) {
    return make(p.kind, p.x, p.y, &p);
}

Entity* World::find(EntityId id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() || !it->second->active() ? nullptr : it->second;
}

int World::instance_count() const {
    int n = 0;
    for (const auto& e : entities_) n += e->active();
    return n;
}

std::vector<Entity*> World::all() const {
    std::vector<Entity*> out;
    for (const auto& e : entities_)
        if (e->alive()) out.push_back(e.get());
    return out;
}

namespace {

// Collects the active entities of several kinds in creation order.
template <class ListFn>
std::vector<Entity*> gather(std::initializer_list<std::size_t> kinds, ListFn&& list) {
    std::vector<Entity*> out;
    for (auto k : kinds)
        for (Entity* e : list(k))
            if (e->active()) out.push_back(e);
    if (kinds.size() > 1)
        std::sort(out.begin(), out.end(),
                  [](Entity* a, Entity* b) { return a->order() < b->order(); });
    return out;
}

}  // namespace

Entity* World::nearest_of(std::initializer_list<std::size_t> kinds, double px, double py) const {
    Entity* best = nullptr;
    double best_d = 0;
    for (Entity* e : gather(
             kinds, [this](std::size_t k) -> const auto& { return list(k); })) {
        double d = point_distance(px, py, e->x, e->y);
        if (!best || d < best_d) {
            best = e;
            best_d = d;
        }
    }
    return best;
}

Entity* World::at_point_of(std::initializer_list<std::size_t> kinds, double px, double py) const {
    // The earliest made among the matches, without building a list: this runs in hot loops.
    Entity* best = nullptr;
    for (auto k : kinds) {
        for (Entity* e : list(k)) {
            if (best && e->order() > best->order()) break;
            if (e->active() && e->bbox().contains(px, py)) {
                best = e;
                break;
            }
        }
    }
    return best;
}

Entity* World::in_box_of(std::initializer_list<std::size_t> kinds, const Box& b) const {
    for (Entity* e : gather(
             kinds, [this](std::size_t k) -> const auto& { return list(k); }))
        if (e->bbox().overlaps(b)) return e;
    return nullptr;
}

namespace {

// Resolves names to ids into a small buffer, so the queries by name share the ones by id.
template <class Fn>
auto with_ids(const KindRegistry& kinds, std::span<const std::string_view> names, Fn&& fn) {
    constexpr size_t kInline = 32;
    KindId inline_ids[kInline];
    std::vector<KindId> more;
    KindId* ids = inline_ids;
    if (names.size() > kInline) {
        more.resize(names.size());
        ids = more.data();
    }
    for (size_t i = 0; i < names.size(); ++i) ids[i] = kinds.id(names[i]);
    return fn(std::span<const KindId>(ids, names.size()));
}

}  // namespace

std::vector<Entity*> World::all_named(std::span<const KindId> kinds, bool include_inactive) const {
    std::vector<Entity*> out;
    for (KindId k : kinds)
        for (Entity* e : list(k))
            if (include_inactive ? e->alive() : e->active()) out.push_back(e);
    if (kinds.size() > 1)
        std::sort(out.begin(), out.end(),
                  [](Entity* a, Entity* b) { return a->order() < b->order(); });
    return out;
}

std::vector<Entity*> World::all_named(std::span<const std::string_view> kinds,
                                      bool include_inactive) const {
    return with_ids(kinds_, kinds,
                    [&](std::span<const KindId> ids) { return all_named(ids, include_inactive); });
}

Entity* World::at_point_named(std::span<const KindId> kinds, double px, double py) const {
    // The earliest made among the matches, without building a list: this runs in hot loops.
    Entity* best = nullptr;
    for (KindId k : kinds) {
        for (Entity* e : list(k)) {
            if (best && e->order() > best->order()) break;
            if (e->active() && e->bbox().contains(px, py)) {
                best = e;
                break;
            }
        }
    }
    return best;
}

Entity* World::at_point_named(std::span<const std::string_view> kinds, double px, double py) const {
    return with_ids(kinds_, kinds,
                    [&](std::span<const KindId> ids) { return at_point_named(ids, px, py); });
}

Entity* World::first_named(KindId kind) const {
    for (Entity* e : list(kind))
        if (e->active()) return e;
    return nullptr;
}

int World::count_named(KindId kind) const {
    int n = 0;
    for (Entity* e : list(kind)) n += e->active();
    return n;
}

namespace {

bool in_region(const Entity& e, const Box& region) {
    Box b = e.bbox();
    if (b.empty()) return region.contains(e.x, e.y);
    return b.overlaps(region);
}

}  // namespace

void World::deactivate_region(const Box& region, bool inside) {
    ++generation_;
    for (auto& e : entities_)
        if (e->alive() && in_region(*e, region) == inside) e->active_ = false;
}

void World::activate_region(const Box& region, bool inside) {
    ++generation_;
    for (auto& e : entities_)
        if (e->alive() && in_region(*e, region) == inside) e->active_ = true;
}

void World::activate_all() {
    ++generation_;
    for (auto& e : entities_) e->active_ = true;
}

void World::start_scene(int index) {
    const SceneDef* def = scene_def(index);
    if (!def) return;
    pending_scene_ = -1;
    for (auto& e : entities_)
        if (!e->persistent) e->destroy();
    sweep();
    current_ = *def;
    camera_.x = camera_.y = 0;
    ++scene_starts_;
    for (const Placement& p : current_.placements) create(p);
    for (const std::string& kind : current_.controllers) create(kind, 0, 0);
}

void World::run_timers() {
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        if (!e->armed_) continue;
        for (int t = 0; t < kTimers; ++t) {
            if (!e->active() || e->alarms_[t] <= 0) continue;
            if (--e->alarms_[t] == 0) {
                e->alarms_[t] = -1;
                e->alarm(t);
            }
        }
        // A handler may have armed a timer again; a deactivated entity keeps its counts.
        e->armed_ = std::any_of(e->alarms_.begin(), e->alarms_.end(), [](int a) { return a > 0; });
    }
}

void World::run_steps() {
    size_t n = entities_.size();  // entities made during the steps start next frame
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        if (!e->active()) continue;
        e->xprevious = e->x;
        e->yprevious = e->y;
        e->step();
    }
}

void World::run_async() {
    auto events = game_.services().take_events();
    for (const AsyncEvent& ev : events) {
        size_t n = entities_.size();
        for (size_t i = 0; i < n; ++i)
            if (entities_[i]->active()) entities_[i]->async(ev);
    }
}

void World::run_motion() {
    for (auto& up : entities_) {
        Entity* e = up.get();
        if (!e->active()) continue;
        if (e->speed != 0) {
            e->x += lengthdir_x(e->speed, e->direction);
            e->y += lengthdir_y(e->speed, e->direction);
        }
        if (e->path.running()) {
            Point p = e->path.advance();
            e->x = p.x;
            e->y = p.y;
        }
        if (e->image_speed != 0 && e->sprite_index != kNoSprite) {
            int frames = e->frame_count();
            e->image_index += e->image_speed;
            if (e->image_index >= frames || e->image_index < 0)
                e->image_index -= std::floor(e->image_index / frames) * frames;
        }
    }
}

void World::run_draw(Canvas& c) {
    std::vector<Entity*> order;
    order.reserve(entities_.size());
    for (auto& e : entities_)
        if (e->active() && e->visible) order.push_back(e.get());
    std::stable_sort(order.begin(), order.end(),
                     [](Entity* a, Entity* b) { return a->depth > b->depth; });
    c.set_offset(camera_.x - camera_.shake_x, camera_.y - camera_.shake_y);
    for (Entity* e : order)
        if (e->active()) e->draw(c);
    c.set_offset(0, 0);
    for (Entity* e : order)
        if (e->active()) e->draw_gui(c);
    game_.services().draw_overlays(c);
}

void World::change_scene() {
    if (pending_scene_ < 0) return;
    int target = pending_scene_;
    pending_scene_ = -1;
    start_scene(target);
}

void World::sweep() {
    if (!dirty_) return;
    dirty_ = false;
    auto gone = [](Entity* e) { return !e->alive(); };
    for (auto& v : by_type_) std::erase_if(v, gone);
    for (auto& v : by_name_) std::erase_if(v, gone);
    for (auto it = by_id_.begin(); it != by_id_.end();)
        it = it->second->alive() ? std::next(it) : by_id_.erase(it);
    std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) { return !e->alive(); });
}

void World::frame(const InputSnapshot& in, Canvas& canvas) {
    ++frame_number_;
    input_ = in;
    input_.x = in.screen_x + camera_.x;
    input_.y = in.screen_y + camera_.y;
    run_timers();
    run_steps();
    run_async();
    run_motion();
    canvas.begin_frame(current_.background);
    run_draw(canvas);
    canvas.end_frame();
    change_scene();
    sweep();
}

}  // namespace platform
