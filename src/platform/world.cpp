/*
 * Owns the entities and takes them through each frame: timers, steps, async answers, motion,
 * drawing, then a pending scene change and the removal of the dead. entities_ owns them in
 * creation order; the lists by type and by kind, the id map and the draw order hold plain pointers
 * to the same objects. Entities made by a handler are appended at once, while dead ones keep their
 * places until sweep frees them. Queries therefore test whether an entity is active, and the loops
 * that call handlers go by index.
 */
#include "platform/world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/game.h"

namespace platform {

World::World(Game& game) : game_(game) {}
World::~World() = default;

void World::add_scene(SceneDef def) {
    // Read before the move; a scene with the same index is replaced.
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

// A slot nothing was made for yet has no list, so a shared empty one stands in and the returned
// reference is valid either way.
const std::vector<Entity*>& World::list(std::size_t type_slot) const {
    return type_slot < by_type_.size() ? by_type_[type_slot] : kNoEntities;
}

const std::vector<Entity*>& World::list(KindId k) const {
    size_t i = size_t(k);
    return i < by_name_.size() ? by_name_[i] : kNoEntities;
}

// Enters a new entity in every list and lookup before its create() runs, so that handler can
// already find itself and make others. The placement's scale and angle are set before it too.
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
    // Orders only grow and entities are only appended, which keeps every list sorted by order. The
    // early exits in the point queries and the binary searches in sweep rely on this.
    raw->order_ = next_order_++;
    raw->kind_ = typeid(*raw);
    raw->kind_id_ = kind;
    raw->slot_ = slot;
    raw->x = raw->xstart = raw->xprevious = px;
    raw->y = raw->ystart = raw->yprevious = py;
    entities_.push_back(std::move(e));
    ++generation_;
    if (slot >= by_type_.size()) {
        by_type_.resize(slot + 1);
        live_by_type_.resize(slot + 1);
    }
    by_type_[slot].push_back(raw);
    if (kind != KindId::none) {
        size_t i = size_t(kind);
        if (i >= by_name_.size()) {
            // The three arrays by kind grow together, because count_live indexes them without a
            // bounds check. Sizing to the registry's id count saves growing again for each new
            // kind.
            by_name_.resize(std::max(i + 1, kinds_.id_count()));
            live_by_name_.resize(by_name_.size());
            changes_by_name_.resize(by_name_.size());
        }
        by_name_[i].push_back(raw);
    }
    count_live(*raw, 1);
    by_id_[raw->id_] = raw;
    unordered_.push_back(raw);
    raw->create();
}

// Returns null when the registry makes nothing, and logs the name unless the registry lists it as
// unbuilt. Otherwise the pointer comes back after create() has run.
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

// A deactivated entity counts as missing here, though its id stays in the map until it is swept.
Entity* World::find(EntityId id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() || !it->second->active() ? nullptr : it->second;
}

int World::instance_count() const {
    int n = 0;
    for (const auto& e : entities_) n += e->active();
    return n;
}

// Includes deactivated entities, unlike instance_count, which counts the active ones.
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
    // One list is already in creation order; joining several breaks it, so only then is a sort
    // needed.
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
        // Strictly less, so at equal distance the earliest made wins.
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
            // The list is in creation order, so nothing from here on can beat the match. With a
            // best of order 5 and a list of orders 3, 8 and 12, 3 is tested and the loop stops at
            // 8.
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
    // gather returns creation order, so the first overlap is the earliest made.
    for (Entity* e : gather(
             kinds, [this](std::size_t k) -> const auto& { return list(k); }))
        if (e->bbox().overlaps(b)) return e;
    return nullptr;
}

namespace {

// Resolves names to ids into a small buffer, so the queries by name share the ones by id.
template <class Fn>
auto with_ids(const KindRegistry& kinds, std::span<const std::string_view> names, Fn&& fn) {
    // Up to 32 names need no allocation. The span points into this function's locals, so fn must
    // not keep it.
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

// With include_inactive, deactivated entities are returned as well, but dead ones still are not.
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

// Reads a count kept up to date by count_live, so no list is walked.
int World::count_named(KindId kind) const {
    return live(live_by_name_, size_t(kind));
}

void World::count_live(const Entity& e, int change) {
    live_by_type_[e.slot_] += change;
    if (e.kind_id_ == KindId::none) return;
    live_by_name_[size_t(e.kind_id_)] += change;
    // Goes up on losses as well as gains, so one made and one lost still shows as two changes
    // although the live count is the same.
    ++changes_by_name_[size_t(e.kind_id_)];
}

void World::set_active(Entity& e, bool on) {
    // Without this, switching an entity on twice would count it twice.
    if (e.active_ == on) return;
    e.active_ = on;
    // activate_all passes dead entities here too, and they must not enter the live counts again.
    if (!e.destroyed_) count_live(e, on ? 1 : -1);
}

namespace {

bool in_region(const Entity& e, const Box& region) {
    Box b = e.bbox();
    // An entity without a box is judged by its position, as an empty box has nothing to overlap
    // with.
    if (b.empty()) return region.contains(e.x, e.y);
    return b.overlaps(region);
}

}  // namespace

// With inside true the entities touching the region are switched off, with false those wholly
// outside it; the rest keep their state.
void World::deactivate_region(const Box& region, bool inside) {
    ++generation_;
    for (auto& e : entities_)
        if (e->alive() && in_region(*e, region) == inside) set_active(*e, false);
}

void World::activate_region(const Box& region, bool inside) {
    ++generation_;
    for (auto& e : entities_)
        if (e->alive() && in_region(*e, region) == inside) set_active(*e, true);
}

void World::activate_all() {
    ++generation_;
    for (auto& e : entities_) set_active(*e, true);
}

// Replaces the scene at once: non-persistent entities are destroyed and swept before anything new
// is made. An unknown index changes nothing. Since sweep shortens entities_, this must not run
// inside a loop over it; change_scene calls it after drawing.
void World::start_scene(int index) {
    const SceneDef* def = scene_def(index);
    if (!def) return;
    // Cleared before the create handlers run, so a scene one of them asks for stays pending.
    pending_scene_ = -1;
    for (auto& e : entities_)
        if (!e->persistent) e->destroy();
    sweep();
    current_ = *def;
    camera_.x = camera_.y = 0;
    ++scene_starts_;
    // Placements come before controllers, so a controller's create() can find what the scene
    // placed.
    for (const Placement& p : current_.placements) create(p);
    for (const std::string& kind : current_.controllers) create(kind, 0, 0);
}

void World::run_timers() {
    // Taken once, so entities made by a handler are not visited in this pass. Going by index
    // matters, as such an addition may move the vector's storage.
    size_t n = entities_.size();
    for (size_t i = 0; i < n; ++i) {
        Entity* e = entities_[i].get();
        if (!e->armed_) continue;
        for (int t = 0; t < kTimers; ++t) {
            // Zero or less means idle. Activity is tested for each timer, because an earlier
            // handler may have switched the entity off.
            if (!e->active() || e->alarms_[t] <= 0) continue;
            if (--e->alarms_[t] == 0) {
                // Set to idle before the call, so the handler can arm the same timer again without
                // being overwritten. A timer set to 3 fires on the third pass.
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
        // Saved before the step, so the previous position is the one from before both this step
        // and the later motion.
        e->xprevious = e->x;
        e->yprevious = e->y;
        e->step();
    }
}

void World::run_async() {
    auto events = game_.services().take_events();
    for (const AsyncEvent& ev : events) {
        // Read again for each event: an entity made while handling the first event misses that one
        // but receives the second.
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
        // A running path sets the position outright, replacing what speed just added.
        if (e->path.running()) {
            Point p = e->path.advance();
            e->x = p.x;
            e->y = p.y;
        }
        if (e->image_speed != 0 && e->sprite_index != kNoSprite) {
            int frames = e->frame_count();
            e->image_index += e->image_speed;
            // Wraps both ways and keeps the fraction. With 4 frames, 4.25 becomes 0.25, and -0.5
            // becomes 3.5 because floor gives -1.
            if (e->image_index >= frames || e->image_index < 0)
                e->image_index -= std::floor(e->image_index / frames) * frames;
        }
    }
}

namespace {

// The depth an entity is placed by: one that is not a number goes last, so that the order
// stays a strict one.
double order_depth(double depth) {
    // It also lets order_for_draw see an unchanged depth: NaN never equals itself, so such an
    // entity would be placed again each time.
    return std::isnan(depth) ? -std::numeric_limits<double>::infinity() : depth;
}

}  // namespace

// Greater depth draws first and so lies behind; equal depths go by creation. Orders are unique, so
// no two entities tie and sweep can find one by binary search.
bool World::draws_before(const DrawKey& a, const DrawKey& b) {
    return a.depth > b.depth || (a.depth == b.depth && a.order < b.order);
}

void World::order_for_draw() {
    // Most frames a few entities move in depth and a few are new: only those are placed
    // again, the rest stays in order.
    moved_.clear();
    for (Entity* e : unordered_) {
        if (!e->alive()) continue;
        moved_.push_back({order_depth(e->depth), e->order_, e});
        e->in_draw_order_ = true;
    }
    unordered_.clear();
    // erase_if keeps the remaining keys in sequence, so they are still sorted by the depths they
    // were placed with, ready for the merge.
    std::erase_if(draw_order_, [this](const DrawKey& k) {
        const double now = order_depth(k.e->depth);
        if (now == k.depth) return false;
        moved_.push_back({now, k.order, k.e});
        return true;
    });
    if (moved_.empty()) return;
    // Only the moved keys are sorted, then merged in one pass: with 500 entities and 3 moved, the
    // sort handles 3.
    std::sort(moved_.begin(), moved_.end(), draws_before);
    merged_.resize(draw_order_.size() + moved_.size());
    std::merge(draw_order_.begin(), draw_order_.end(), moved_.begin(), moved_.end(),
               merged_.begin(), draws_before);
    draw_order_.swap(merged_);
    // Remembers the depth each key was placed under, as sweep must search by that one even if the
    // entity's depth has changed since.
    for (const DrawKey& k : moved_) k.e->drawn_depth_ = k.depth;
}

// Fills both draw lists in one walk. With check_depths it gives up at the first entity whose depth
// differs from its key; the half-filled lists are cleared by the next call.
bool World::collect_draws(bool check_depths) {
    to_draw_.clear();
    to_draw_gui_.clear();
    for (const DrawKey& k : draw_order_) {
        Entity* e = k.e;
        if (check_depths && order_depth(e->depth) != k.depth) return false;
        if (!e->active() || !e->visible) continue;
        to_draw_.push_back(e);
        if (!e->no_gui_) to_draw_gui_.push_back(e);
    }
    return true;
}

void World::run_draw(Canvas& c) {
    // What draws is settled before the first handler runs, as each may change the others.
    if (!unordered_.empty() || !collect_draws(true)) {
        order_for_draw();
        collect_draws(false);
    }
    c.set_offset(camera_.x - camera_.shake_x, camera_.y - camera_.shake_y);
    for (Entity* e : to_draw_)
        if (e->active()) e->draw(c);
    // The GUI pass and the overlays use screen coordinates, free of camera and shake.
    c.set_offset(0, 0);
    for (Entity* e : to_draw_gui_)
        if (e->active()) e->draw_gui(c);
    game_.services().draw_overlays(c);
}

void World::change_scene() {
    if (pending_scene_ < 0) return;
    int target = pending_scene_;
    // Cleared first, so a request made while the new scene is being built survives and is served
    // at the end of the next frame.
    pending_scene_ = -1;
    start_scene(target);
}

void World::sweep() {
    if (dead_.empty()) return;
    // Only the lists that held the dead, each from the place of the earliest made among them:
    // every list is in creation order.
    uint64_t first = dead_.front()->order_;
    bool unordered = false;
    size_t in_order = 0;
    for (Entity* e : dead_) {
        first = std::min(first, e->order_);
        by_id_.erase(e->id_);
        if (e->in_draw_order_)
            ++in_order;
        else
            unordered = true;
    }
    auto gone = [](const Entity* e) { return !e->alive(); };
    auto from_first = [first, gone](std::vector<Entity*>& v) {
        auto at = std::lower_bound(v.begin(), v.end(), first,
                                   [](const Entity* e, uint64_t o) { return e->order_ < o; });
        v.erase(std::remove_if(at, v.end(), gone), v.end());
    };
    // Each list once.
    swept_.clear();
    for (Entity* e : dead_) {
        // Packs both list families into one number so duplicates can be dropped together: even for
        // types, odd for kinds. Slot 3 gives 6 and kind 3 gives 7.
        swept_.push_back(e->slot_ * 2);
        if (e->kind_id_ != KindId::none) swept_.push_back(size_t(e->kind_id_) * 2 + 1);
    }
    std::sort(swept_.begin(), swept_.end());
    swept_.erase(std::unique(swept_.begin(), swept_.end()), swept_.end());
    for (size_t list : swept_) from_first(list % 2 ? by_name_[list / 2] : by_type_[list / 2]);
    if (unordered) std::erase_if(unordered_, gone);
    // Many dead are removed in one pass over the draw order; for a few, a binary search each
    // avoids testing every key.
    if (in_order > 16) {
        std::erase_if(draw_order_, [](const DrawKey& k) { return !k.e->alive(); });
    } else if (in_order) {
        for (Entity* e : dead_) {
            if (!e->in_draw_order_) continue;
            const DrawKey key{e->drawn_depth_, e->order_, e};
            auto at = std::lower_bound(draw_order_.begin(), draw_order_.end(), key, draws_before);
            if (at != draw_order_.end() && at->e == e) draw_order_.erase(at);
        }
    }
    dead_.clear();
    auto at = std::lower_bound(
        entities_.begin(), entities_.end(), first,
        [](const std::unique_ptr<Entity>& e, uint64_t o) { return e->order_ < o; });
    // Comes last because this frees the entities, and all the steps above still read them through
    // plain pointers.
    entities_.erase(std::remove_if(at, entities_.end(),
                                   [](const std::unique_ptr<Entity>& e) { return !e->alive(); }),
                    entities_.end());
}

void World::frame(const InputSnapshot& in, Canvas& canvas) {
    ++frame_number_;
    input_ = in;
    // World coordinates come from the camera as it stands before this frame's steps, without its
    // shake.
    input_.x = in.screen_x + camera_.x;
    input_.y = in.screen_y + camera_.y;
    run_timers();
    run_steps();
    run_async();
    run_motion();
    canvas.begin_frame(current_.background);
    run_draw(canvas);
    canvas.end_frame();
    // The scene changes once drawing is over, so no entity loop is under way when start_scene
    // sweeps. The sweep below then takes what died during the frame or while the new scene was
    // built.
    change_scene();
    sweep();
}

}  // namespace platform
