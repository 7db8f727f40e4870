// The runtime's frame: timers, steps, destruction, scenes, draw order, shapes, activation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/game.h"
#include "support/harness.h"

using namespace platform;

namespace {

// What the test kinds saw, in order.
std::vector<std::string>* g_log = nullptr;
// The test kinds have no way to reach the fixture, so they write through the global pointer. SetUp
// points it at the fixture's log; while it is null, notes are dropped.
void note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

// Arms its timer in create, so armed_for is already used by the time world().create returns, and a
// test that wants another delay has to call set_alarm itself. The note carries the step count at
// the moment of firing, which shows whether the timer ran before or after that frame's step.
struct timer_probe : Entity {
    int armed_for = 30;
    int fired_in = -1;
    int steps = 0;
    void create() override { set_alarm(0, armed_for); }
    void alarm(int i) override {
        fired_in = int(world().frame_number());
        note("alarm" + std::to_string(i) + " steps=" + std::to_string(steps));
    }
    void step() override { ++steps; }
};

struct counter : Entity {
    int steps = 0;
    void step() override { ++steps; }
};

struct victim : Entity {
    void step() override { note("victim stepped"); }
};

// Destroys the victims from inside its own step and counts them straight after, so the note shows
// whether a destroyed entity still counts before the frame has ended.
struct killer : Entity {
    void step() override {
        world().each<victim>([](victim& v) { v.destroy(); });
        note("after kill count=" + std::to_string(world().count<victim>()));
    }
};

// The name and depth are filled in by the test after creation. That is early enough, because
// nothing reads them before the next frame draws.
struct drawer : Entity {
    std::string name;
    void draw(Canvas&) override { note("draw " + name); }
};

// Asks for another scene while it is still being created and notes the pending flag in the same
// call, so a switch made on the spot would show up in the log.
struct scene_hopper : Entity {
    void create() override {
        world().goto_scene(2);
        note("create done, pending=" + std::to_string(world().change_pending()));
    }
};

struct keeper : Entity {
    void create() override { persistent = true; }
};

// Looks its sprite up by name when created, so spr_box must be registered first; SetUp does that
// before any test makes one. Its shape is the sprite's 32 x 32 box.
struct shaped : Entity {
    void create() override { sprite_index = world().game().sprites().find("spr_box"); }
};

class WorldTest : public ::testing::Test {
  protected:
    // The order matters: the log is connected before a game exists, and the sprite and the kinds
    // are registered before a scene starts, because scenes place their entities by kind name.
    void SetUp() override {
        g_log = &log;
        GameConfig cfg;
        cfg.services.data_dir = testing_support::make_temp_dir("world");
        dir = cfg.services.data_dir;
        game = std::make_unique<Game>(cfg);
        SpriteDef box;
        box.name = "spr_box";
        box.width = 32;
        box.height = 32;
        game->sprites().add(box);
        auto& k = world().kinds();
        k.add<counter>("counter");
        k.add<keeper>("keeper");
        k.add<scene_hopper>("scene_hopper");
        // Three empty scenes, so a test begins with no entities. Tests that need placements add
        // their own scene under index 3, which takes the place of the one made here.
        for (int i = 1; i <= 3; ++i) {
            SceneDef s;
            s.index = i;
            s.name = "rm_" + std::to_string(i);
            world().add_scene(s);
        }
        world().start_scene(1);
    }
    // The game goes first, while the log it may write to is still connected and before its data
    // directory is deleted.
    void TearDown() override {
        game.reset();
        g_log = nullptr;
        std::filesystem::remove_all(dir);
    }
    World& world() { return game->world(); }
    // Plays n whole frames with no input and a canvas that keeps nothing. Timers, steps, the scene
    // change and the freeing of destroyed entities all happen inside frame, so tests call this to
    // let them take effect.
    void run(int n) {
        platform::NullCanvas none(game->sprites(), game->fonts());
        for (int i = 0; i < n; ++i) game->frame({}, none);
    }

    std::vector<std::string> log;
    std::filesystem::path dir;
    std::unique_ptr<Game> game;
};

TEST_F(WorldTest, TimerArmedForNFiresInNthFrameBeforeThatFramesSteps) {
    auto* t = world().create<timer_probe>(0, 0);
    // The timer is armed for 30 before the first frame, so 29 frames must leave it silent and the
    // 30th must fire it.
    run(29);
    EXPECT_EQ(t->fired_in, -1);
    run(1);
    EXPECT_EQ(t->fired_in, 30);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "alarm0 steps=29");  // fired before the 30th frame's step
    run(40);
    EXPECT_EQ(t->fired_in, 30) << "a timer fires once per arming";
}

TEST_F(WorldTest, RearmingReplacesAndMinusOneDisarms) {
    auto* t = world().create<timer_probe>(0, 0);
    run(10);
    // Ten frames have used up part of the first 30. Replacing the rest with 5 makes the timer fire
    // in frame 10 + 5 = 15, not in frame 30.
    t->set_alarm(0, 5);  // between frames: counts from the next frame on
    run(4);
    EXPECT_EQ(t->fired_in, -1);
    run(1);
    EXPECT_EQ(t->fired_in, 15);
    t->set_alarm(0, 3);
    // Without this the timer would fire three frames on, in frame 18, and fired_in would change
    // during the ten frames below.
    t->set_alarm(0, -1);
    run(10);
    EXPECT_EQ(t->fired_in, 15);
    EXPECT_EQ(t->alarm_left(0), -1);
}

TEST_F(WorldTest, DestroyedEntityLeavesQueriesAtOnceEvenLaterInTheSameLoop) {
    // Made before the victims so that it steps before them; they are already destroyed when their
    // turn in the same loop comes.
    world().create<killer>(0, 0);
    world().create<victim>(0, 0);
    EntityId bid = world().create<victim>(5, 5)->id();
    run(1);
    // Destroyed entities later in the loop must not step.
    EXPECT_EQ(log, (std::vector<std::string>{"after kill count=0"}));
    // The count noted inside the step covers the moment of destruction; these lookups by id, by
    // class and by distance cover the time after the frame, when the entities are gone for good.
    EXPECT_EQ(world().find(bid), nullptr);
    EXPECT_EQ(world().first<victim>(), nullptr);
    EXPECT_EQ(world().nearest<victim>(0, 0), nullptr);
}

TEST_F(WorldTest, PersistentEntitySurvivesSceneChangeOthersDoNot) {
    auto* k = world().create<keeper>(10, 10);
    world().create<counter>(0, 0);
    // The id is kept rather than the pointer, so that a keeper lost in the change would give a
    // null from find instead of a read of freed memory.
    EntityId kid = k->id();
    world().goto_scene(2);
    run(1);
    EXPECT_EQ(world().scene_index(), 2);
    EXPECT_NE(world().find(kid), nullptr);
    EXPECT_EQ(world().count<counter>(), 0);
}

TEST_F(WorldTest, SceneChangeAskedInCreationHandlerHappensAfterIt) {
    SceneDef s;
    s.index = 3;
    s.name = "rm_3";
    // The hopper is placed first on purpose: its request is already pending when the counter's
    // turn comes, so a scene that broke off its placements at that point would show a count of 0.
    s.placements = {{"scene_hopper", 0, 0}, {"counter", 1, 1}};
    world().add_scene(s);
    world().start_scene(3);
    EXPECT_EQ(world().scene_index(), 3) << "the change waits for the end of the frame";
    EXPECT_EQ(log.at(0), "create done, pending=1");
    EXPECT_EQ(world().count<counter>(), 1) << "placements after the asking one are still made";
    run(1);
    EXPECT_EQ(world().scene_index(), 2);
}

TEST_F(WorldTest, PlacementsAreCreatedInOrderThenControllers) {
    SceneDef s;
    s.index = 3;
    s.name = "rm_3";
    s.placements = {{"counter", 1, 2}, {"counter", 3, 4}};
    // The controller is named here beside the placements, yet it has to come last in all(), which
    // lists entities in creation order.
    s.controllers = {"keeper"};
    world().add_scene(s);
    world().start_scene(3);
    auto all = world().all();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->x, 1);
    EXPECT_EQ(all[1]->x, 3);
    EXPECT_EQ(all[2]->kind_name(), "keeper");
}

TEST_F(WorldTest, PlacedScaleAndAngleAreSetBeforeTheCreationHandler) {
    // Copies what create can see, because reading the fields after start_scene would not tell
    // whether they were set before or after the handler ran.
    struct placed_probe : Entity {
        double seen_scale = 0, seen_angle = 0;
        void create() override {
            seen_scale = image_xscale;
            seen_angle = image_angle;
        }
    };
    world().kinds().add<placed_probe>("placed_probe");
    SceneDef s;
    s.index = 3;
    s.name = "rm_3";
    // After the position, 2.5 arrives as image_xscale and 30 as image_angle.
    s.placements = {{"placed_probe", 0, 0, 2.5, 1, 30}};
    world().add_scene(s);
    world().start_scene(3);
    auto* p = world().first<placed_probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->seen_scale, 2.5);
    EXPECT_EQ(p->seen_angle, 30);
}

TEST_F(WorldTest, LargerDepthDrawsFirstTiesInCreationOrder) {
    struct Case {
        const char* name;
        double depth;
    };
    // Made as a, b, c, d with depths 5, 10, 5 and -1. The deepest, b, draws first, a and c share
    // depth 5 and keep their creation order, and d comes last.
    for (Case c : {Case{"a", 5}, Case{"b", 10}, Case{"c", 5}, Case{"d", -1}}) {
        auto* d = world().create<drawer>(0, 0);
        d->name = c.name;
        d->depth = c.depth;
    }
    RecordingCanvas canvas(game->sprites(), game->fonts());
    game->frame({}, canvas);
    EXPECT_EQ(log, (std::vector<std::string>{"draw b", "draw a", "draw c", "draw d"}));
}

// The order is kept from frame to frame: between frames depths change, entities go and come,
// and each frame draws as a fresh sort by depth, ties in creation order, would.
TEST_F(WorldTest, DrawingOrderFollowsDepthsAsTheyChange) {
    // Indexed by order of creation: a, b, c, d, then e. A slot is set to null once its entity is
    // destroyed, so the indexes of the others stay put.
    std::vector<drawer*> d;
    auto make = [&](const char* name, double depth) {
        d.push_back(world().create<drawer>(0, 0));
        d.back()->name = name;
        d.back()->depth = depth;
    };
    for (auto [name, depth] : {std::pair{"a", 5.0}, {"b", 10.0}, {"c", 5.0}, {"d", -1.0}})
        make(name, depth);
    // The steps build on each other: each change starts from the depths and entities the step
    // before has left, so their order cannot be altered without working out the drawn lists again.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> drawn;
    };
    const Step steps[] = {
        {"as made", [] {}, {"draw b", "draw a", "draw c", "draw d"}},
        {"one moves to the front, one goes, one comes",
         [&] {
             // Depths are now a 20, b 10, e 10, d -1. The new e ties with b and goes after it as
             // the younger one.
             d[0]->depth = 20;
             d[2]->destroy();
             d[2] = nullptr;  // freed at the frame's end
             make("e", 10);
         },
         {"draw a", "draw b", "draw e", "draw d"}},
        {"a tie goes by creation",
         [&] { d[3]->depth = 10; },
         {"draw a", "draw b", "draw d", "draw e"}},
        {"hidden and shown again",
         [&] {
             // With b hidden, d and e at 10 come first and a at -5 last.
             d[1]->visible = false;
             d[0]->depth = -5;
         },
         {"draw d", "draw e", "draw a"}},
        {"all change at once",
         [&] {
             d[1]->visible = true;
             // Each depth becomes the entity's index, a 0, b 1, d 3, e 4, which turns the whole
             // order round; the null slot of c is passed over.
             for (size_t i = 0; i < d.size(); ++i)
                 if (d[i]) d[i]->depth = double(i);
         },
         {"draw e", "draw d", "draw b", "draw a"}},
        {"a depth that is no number goes last",
         [&] { d[3]->depth = std::nan(""); },
         {"draw e", "draw b", "draw a", "draw d"}},
    };
    RecordingCanvas canvas(game->sprites(), game->fonts());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        // Cleared just before the frame so that the log holds the draws of this step alone.
        log.clear();
        game->frame({}, canvas);
        EXPECT_EQ(log, s.drawn);
    }
}

// The counts of a kind follow what is made, destroyed, switched off and on, whichever way.
TEST_F(WorldTest, CountsFollowMakingDestroyingAndSwitchingOff) {
    auto* a = world().create<counter>(10, 10);
    auto* b = world().create<counter>(1000, 1000);
    world().create<counter>(20, 20);
    // Each change acts on what the earlier ones left, and the expected count covers active
    // entities that are not destroyed.
    struct Step {
        const char* what;
        std::function<void()> change;
        int count;
    };
    const Step steps[] = {
        {"made", [] {}, 3},
        {"the kind off", [&] { world().deactivate_kind<counter>(); }, 0},
        {"the kind on", [&] { world().activate_kind<counter>(); }, 3},
        {"one destroyed", [&] { a->destroy(); }, 2},
        {"one outside switched off",
         [&] {
             // The false switches off what lies outside the rectangle. Only b at (1000, 1000)
             // does, and a is already destroyed, so the counter at (20, 20) is the one left.
             // Destroying b while it is off must not lower the count again, nor may activate_all
             // bring it back.
             world().deactivate_region({0, 0, 360, 640}, false);
         },
         1},
        {"destroyed while off", [&] { b->destroy(); }, 1},
        {"all switched on", [&] { world().activate_all(); }, 1},
        {"a frame later", [&] { run(1); }, 1},
        {"one more made", [&] { world().create<counter>(5, 5); }, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(world().count<counter>(), s.count);
        EXPECT_EQ(world().count_named("counter"), s.count);
        // A recount from the entities themselves, held against both the count by class and the
        // count by name.
        int active = 0;
        for (Entity* e : world().all()) active += e->active() && e->kind() == typeid(counter);
        EXPECT_EQ(active, s.count);
    }
}

TEST_F(WorldTest, ShapesAreHalfOpen) {
    auto* s = world().create<shaped>(100, 200);
    struct Case {
        double x, y;
        bool inside;
    };
    // The box at (100, 200) covers x from 100 up to but not including 132, and y from 200 up to
    // 232. So 131.9 is inside and 132 is not, and two boxes side by side never share a point.
    for (Case c : {Case{100, 200, true}, Case{131.9, 231.9, true}, Case{132, 210, false},
                   Case{110, 232, false}, Case{99.9, 210, false}}) {
        EXPECT_EQ(world().at_point<shaped>(c.x, c.y) != nullptr, c.inside) << c.x << "," << c.y;
    }
    s->image_xscale = 0;
    EXPECT_EQ(world().at_point<shaped>(110, 210), nullptr) << "scale 0 has no area";
    // The box now reaches from x 68 to x 100, so 80 lies inside and 110, inside a moment ago, does
    // not.
    s->image_xscale = -1;  // mirrored about the origin
    EXPECT_NE(world().at_point<shaped>(80, 210), nullptr);
    EXPECT_EQ(world().at_point<shaped>(110, 210), nullptr);
}

TEST_F(WorldTest, NamedQueriesFindRegisteredKindsAndIgnoreUnknownNames) {
    world().kinds().add<shaped>("shaped");
    auto* a = world().create<shaped>(0, 0);
    world().create("counter", 500, 500);
    // A name that was never registered is passed over without spoiling the search for the others
    // in the list.
    EXPECT_EQ(world().at_point_named({"nothing", "shaped"}, 10, 10), a);
    EXPECT_EQ(world().at_point_named({"nothing"}, 10, 10), nullptr);
    EXPECT_EQ(world().all_named({"counter", "shaped"}).size(), 2u);
    EXPECT_EQ(world().count_named("counter"), 1);
    // No frame is run before the query, so the entity must be out of reach at once.
    a->destroy();
    EXPECT_EQ(world().at_point_named({"shaped"}, 10, 10), nullptr);
}

// A sign's text comes with the name it is made under, and its create handler sees it.
struct sign : Entity {
    std::string text, seen_in_create;
    void create() override {
        seen_in_create = text;
        sprite_index = world().game().sprites().find("spr_box");
    }
};

TEST_F(WorldTest, OneClassServesManyNamesAndEachEntityKeepsItsOwn) {
    auto& k = world().kinds();
    // The function given with a name is that name's setup. It runs on the new entity before
    // create, which is how one class can stand for several names.
    k.add<sign>("sign_left", [](sign& s) { s.text = "left"; });
    k.add<sign>("sign_right", [](sign& s) { s.text = "right"; });
    Entity* l1 = world().create("sign_left", 0, 0);
    Entity* r1 = world().create("sign_right", 0, 0);
    Entity* l2 = world().create("sign_left", 100, 0);
    world().create("counter", 0, 0);
    ASSERT_TRUE(l1 && r1 && l2);

    EXPECT_EQ(l1->kind_name(), "sign_left");
    EXPECT_EQ(r1->kind_name(), "sign_right");
    EXPECT_EQ(r1->kind_id(), k.id("sign_right"));
    EXPECT_NE(l1->kind_id(), r1->kind_id());
    EXPECT_EQ(static_cast<sign*>(r1)->seen_in_create, "right") << "set up before create";

    // By name, the two names stay apart; both overlap at (10, 10), the earliest made wins.
    EXPECT_EQ(world().count_named("sign_left"), 2);
    EXPECT_EQ(world().count_named("sign_right"), 1);
    EXPECT_EQ(world().first_named("sign_right"), r1);
    EXPECT_EQ(world().at_point_named({"sign_right"}, 10, 10), r1);
    // The names are listed right before left, yet l1 is found: creation order decides, not the
    // order of the list.
    EXPECT_EQ(world().at_point_named({"sign_right", "sign_left"}, 10, 10), l1);
    // l2 covers this point, but it is a sign_left, so sharing a class is not enough for a search
    // by name.
    EXPECT_EQ(world().at_point_named({"sign_right"}, 110, 10), nullptr);
    EXPECT_EQ(world().all_named({"sign_right", "sign_left"}), (std::vector<Entity*>{l1, r1, l2}));
    // The same search by id must agree with the one by name.
    const KindId right[] = {k.id("sign_right")};
    EXPECT_EQ(world().at_point_named(std::span<const KindId>(right), 10, 10), r1);

    // By class, every name of it, in creation order.
    EXPECT_EQ(world().count<sign>(), 3);
    EXPECT_EQ(world().first<sign>(), l1);
    EXPECT_EQ(world().at_point<sign>(110, 10), l2);
    std::vector<std::string> texts;
    world().each<sign>([&](sign& s) { texts.push_back(s.text); });
    EXPECT_EQ(texts, (std::vector<std::string>{"left", "right", "left"}));
    // Made by class, a sign takes its class's first name and that name's setup.
    sign* made = world().create<sign>(0, 0);
    EXPECT_EQ(made->kind_name(), "sign_left");
    EXPECT_EQ(made->seen_in_create, "left");

    r1->destroy();
    EXPECT_EQ(world().count_named("sign_right"), 0);
    // Four signs existed, l1, r1, l2 and made, so three remain whichever name they carry.
    EXPECT_EQ(world().count<sign>(), 3);
    run(1);  // freed at the end of the frame; the other lists keep theirs
    EXPECT_EQ(world().all_named({"sign_left"}), (std::vector<Entity*>{l1, l2, made}));
}

TEST_F(WorldTest, ANameRegisteredAgainMakesItsNewClassUnderTheSameId) {
    auto& k = world().kinds();
    KindId id = k.add<counter>("thing");
    Entity* before = world().create("thing", 0, 0);
    // The id stays while the class behind it changes. The entity made earlier keeps its old class
    // and still counts under the name, so count_named spans both classes.
    EXPECT_EQ(k.add<sign>("thing"), id);
    Entity* after = world().create("thing", 0, 0);
    EXPECT_EQ(before->kind(), typeid(counter));
    EXPECT_EQ(after->kind(), typeid(sign));
    EXPECT_EQ(world().count_named("thing"), 2);
    // counter keeps its other name; its first name is now "counter".
    EXPECT_EQ(world().create<counter>(0, 0)->kind_name(), "counter");
    EXPECT_EQ(world().create<sign>(0, 0)->kind_name(), "thing");
}

TEST_F(WorldTest, KindsStillToComeAreDroppedQuietlyAndUnknownNamesAreTold) {
    auto& k = world().kinds();
    k.add_unbuilt("statue");
    k.add_unbuilt("counter");  // already built: stays built
    // This is the game's own log, and inside this test it hides the fixture's list of notes, which
    // has the same name.
    auto& log = game->services().log();
    SceneDef s;
    s.index = 3;
    s.name = "rm_3";
    s.placements = {{"statue", 0, 0}, {"counter", 1, 1}, {"plinth", 2, 2}};
    world().add_scene(s);
    world().start_scene(3);
    // Of the three placements only the counter is made. The statue is announced as unbuilt and
    // dropped in silence, while the plinth is not known at all and is reported.
    EXPECT_EQ(world().instance_count(), 1);
    EXPECT_TRUE(k.has("counter"));
    EXPECT_TRUE(k.known("statue"));
    EXPECT_FALSE(k.has("statue"));
    EXPECT_TRUE(log.contains("No kind named plinth"));
    EXPECT_FALSE(log.contains("No kind named statue"));
    EXPECT_EQ(world().first_named("statue"), nullptr);
    EXPECT_EQ(k.unknown_asked().count("plinth"), 1u);
    EXPECT_EQ(k.unknown_asked().count("statue"), 0u);
    // Once built, it is placed like any other.
    k.add<counter>("statue");
    // Starting the scene again places its entities anew, this time with a class behind the statue.
    world().start_scene(3);
    EXPECT_EQ(world().count_named("statue"), 1);
    EXPECT_FALSE(k.unbuilt("statue"));
}

TEST_F(WorldTest, DeactivatedEntityIsSkippedByStepDrawAndQueries) {
    auto* near = world().create<counter>(10, 10);
    auto* far = world().create<counter>(1000, 1000);
    world().deactivate_region({0, 0, 360, 640}, false);
    run(3);
    EXPECT_EQ(near->steps, 3);
    EXPECT_EQ(far->steps, 0);
    EXPECT_EQ(world().count<counter>(), 1);
    // The switched off one lies about a pixel from the asked point, yet the answer is the active
    // one far away.
    EXPECT_EQ(world().nearest<counter>(999, 999), near);
    world().activate_all();
    run(1);
    EXPECT_EQ(far->steps, 1);
}

TEST_F(WorldTest, MotionFollowsDirectionCounterClockwiseWithYDown) {
    auto* c = world().create<counter>(0, 0);
    c->speed = 2;
    // Directions are in degrees. Three frames at speed 2 give 6 px, and y falls because it grows
    // downwards; the cosine of 90 degrees is not exactly 0 in floating point, hence the tolerance.
    c->direction = 90;  // up the screen
    run(3);
    EXPECT_NEAR(c->x, 0, 1e-9);
    EXPECT_NEAR(c->y, -6, 1e-9);
}

TEST_F(WorldTest, ImageIndexAdvancesAndWraps) {
    SpriteDef anim;
    anim.name = "spr_anim";
    anim.width = anim.height = 4;
    anim.frames = 3;
    SpriteId id = game->sprites().add(anim);
    auto* c = world().create<counter>(0, 0);
    c->sprite_index = id;
    c->image_speed = 0.5;
    // Five frames at 0.5 reach 2.5, still within the third image. The sixth would reach 3, the
    // number of frames, and so goes back to 0.
    run(5);
    EXPECT_DOUBLE_EQ(c->image_index, 2.5);
    run(1);
    EXPECT_DOUBLE_EQ(c->image_index, 0.0);
}

TEST_F(WorldTest, EntitiesMadeDuringStepsStepFromTheNextFrame) {
    struct spawner : Entity {
        counter* made = nullptr;
        // The counter is made in the middle of the step loop and must not join that same pass; the
        // test on made keeps this to a single counter.
        void step() override {
            if (!made) made = world().create<counter>(0, 0);
        }
    };
    auto* s = world().create<spawner>(0, 0);
    run(1);
    ASSERT_NE(s->made, nullptr);
    EXPECT_EQ(s->made->steps, 0);
    run(1);
    EXPECT_EQ(s->made->steps, 1);
}

TEST(Input, HeldIsAbsentInTheReleaseFrame) {
    struct watcher : Entity {
        std::vector<std::string> seen;
        void step() override {
            const InputSnapshot& in = world().input();
            seen.push_back(std::string(in.pressed ? "P" : "") + (in.held ? "H" : "") +
                           (in.released ? "R" : ""));
        }
    };
    testing_support::Harness h({.boot = false});
    auto* w = h.world().create<watcher>(0, 0);
    // Three frames held and one for the release. The first has pressed and held together, and the
    // last has released alone, so code that acts while held does nothing in the release frame.
    h.hold(50, 60, 3);
    EXPECT_EQ(w->seen, (std::vector<std::string>{"PH", "H", "H", "R"}));
    EXPECT_EQ(h.world().input().screen_x, 50);
}

TEST(Input, SceneCoordinatesFollowTheCamera) {
    testing_support::Harness h;
    // The camera is moved before the press, because the scene position comes from adding it to the
    // screen position in that frame: 10 + 100 = 110 and 20 + 40 = 60.
    h.world().camera().x = 100;
    h.world().camera().y = 40;
    h.press(10, 20);
    EXPECT_EQ(h.world().input().x, 110);
    EXPECT_EQ(h.world().input().y, 60);
}

}  // namespace
