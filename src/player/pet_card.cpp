// The pet card: who the active pet is and what it does, and the recompute of every pet's
// effect on the card's own timer.
#include "platform/game.h"
#include "player/pet_effects.h"
#include "player/pet_screen.h"
#include "state/game_state.h"
#include "state/pet_catalogue.h"
#include "ui/outlined.h"
#include "ui/text_colours.h"

namespace {

// alarm() ignores other timer numbers, so create(), alarm() and the re-arming have to agree on
// this one.
constexpr int kRecomputeTimer = 0;
// Counted in updates of the alarm. A level gained just after a recompute shows in the effect
// values and in the card's text only at the next one, up to 15 later.
constexpr int kRecomputeEvery = 15;
// Offsets from the card's own x and y. The first line sits at y - 15 and the seventeenth at y - 15
// + 16 * 10 = y + 145, so adding lines or widening the step pushes the text further down the
// panel.
constexpr double kTextDx = 24, kTextDy = -15, kLineHeight = 10;

using namespace ui::text_colour;

// Holds bare pointers, which is fine for the string literals of the table below because they live
// as long as the program. Text built at run time would dangle here.
struct CardText {
    const char* desc1;
    const char* desc2;
    const char* age;
};

// Pet p is row p - 1. Descriptions are two lines of at most 29 characters.
constexpr std::array<CardText, player::kPetCount> kCardTexts = {{
    {"A tunnel rat who chews roots", "and sniffs out rich veins.", "4 years"},
    {"A small pink blob with a big", "appetite for monsters.", "3 years"},
    {"Once raided caravans, now he", "skins beasts for you.", "32 years"},
    {"Only 888 years old, still a", "baby. Hoards every ore.", "888 years"},
    {"A vampire who swore off blood", "and drinks tree sap instead.", "421 years"},
    {"A floating eye that glares", "until trees fall over.", "40 years"},
    {"Puffs up and bursts on foes.", "Somehow it is always fine.", "64 years"},
    {"Nobody has seen the face", "behind the mask. Nobody.", "unknown"},
    {"Fell from the sky and now", "haggles with ore traders.", "unknown"},
    {"Two years old and already", "sells planks at a markup.", "2 years"},
    {"It wobbles. It eats. It", "sells hides. Nobody asks.", "unknown"},
    {"Lurks in the market shadows", "and strikes the best deals.", "100+ years"},
    {"Small horns, short temper.", "Digs like it means it.", "666 years"},
    {"A ghost who haunts forests", "and hurries the woodcutters.", "unknown"},
    {"All belly, all hunger.", "Hunts fast to eat sooner.", "60 years"},
    {"From the far cold planet.", "Time runs quicker near it.", "unknown"},
    {"Lifts boulders for fun and", "shines in the daily mine.", "40 years"},
    {"Just Bob. He does not like", "the guards one bit.", "3 years"},
    {"A keen eye for good tools", "and what they sell for.", "15 years"},
    {"Three days old and soft.", "Its hugs mend any bruise.", "3 days"},
    {"Cracks daily mine rocks", "with one stern look.", "133 years"},
    {"Slow to walk, quick to stall", "the daily mine's clock.", "154 years"},
    {"Dances all day long. The", "rhythm powers every hit.", "unknown"},
    {"Dreams of a quiet retirement", "with a bigger pension.", "16 years"},
    {"Growls at guards until they", "forget to heal themselves.", "10 years"},
    {"A rebuilt thinker who spots", "rare resources at a glance.", "76 years"},
    {"Studies the stars and the", "stones set in amulets.", "76 years"},
    {"Crackles with sparks that", "leap from node to node.", "87 years"},
    {"Hops fearlessly through the", "forbidden mine.", "2 years"},
    {"A giant toe that grew in the", "damp of the fungi cave.", "10 years"},
    {"Has been hungry since the", "earth core was young.", "1200 years"},
    {"Wraps you in leathery wings", "when the blows come.", "13 years"},
    {"A proud mushroom who knows", "the first floors by heart.", "15 years"},
    {"A face full of faces, all", "of them angry at rocks.", "unknown"},
    {"Has read every book about", "the upper floors twice.", "unknown"},
    {"Wanders and wonders, and", "feeds legends to the pack.", "unknown"},
    {"A toxic little cloud that", "makes old tomes glow.", "2 months"},
    {"Asleep for a million years,", "it dreams of strange places.", "1 million years"},
    {"A pale cactus that sprouted", "where the world is strange.", "3 days"},
}};

// Slot 0 is blank so that a row's diet number, 1 to 4, indexes directly. The two tables run in
// parallel: diet 2 is "Herbivore" here and "trees" below, so a new diet needs an entry in both.
constexpr const char* kDietNames[] = {"", "Minerals", "Herbivore", "Carnivore", "Fabuvore"};
constexpr const char* kDietFood[] = {"", "minerals", "trees", "enemies", "lgndries"};

// Names are stored at 100 + pet, so pet 39 lands in slot 139, the last of the 140 in item_name_.
// More pets would need a larger array.
constexpr int kFirstPetEntry = 100;

}  // namespace

// Copies the constant tables into the members that lines() reads. The card table counts from 0 and
// the members from 1, so row 38 fills slot 39 and slot 0 of the pet arrays stays empty.
void pet_menu_pet::create() {
    // Pet 1's picture is just a start value; draw() replaces it with that of the pet being shown.
    setup(player::pet_idle_sprite(1).c_str(), -14, 0);
    for (int p = 1; p <= player::kPetCount; ++p) {
        const CardText& t = kCardTexts[static_cast<std::size_t>(p - 1)];
        item_name_[kFirstPetEntry + p] = player::pet_row(p).name;
        pet_desc_[p] = {t.desc1, t.desc2};
        age_[p] = t.age;
    }
    for (int d = 1; d <= 4; ++d) {
        diet_desc_[d] = kDietNames[d];
        diet_food_[d] = kDietFood[d];
    }
    // The first alarm is still 15 updates away, so the effect lines are built here once from the
    // per-level values the state already holds. Without this the card would have blank effect
    // lines until then.
    build_effect_texts();
    set_alarm(kRecomputeTimer, kRecomputeEvery);
}

// Rebuilds the text for all pets, not just the active one, so turning to another pet needs no
// rebuild. It reads per-level values and computes none, so it has to follow a recompute to be
// current.
void pet_menu_pet::build_effect_texts() {
    for (int p = 1; p <= player::kPetCount; ++p) skill_desc_[p] = player::effect_lines(g(), p);
}

// Does not look at whether the screen is open, because the totals are stored in the game state and
// not just printed on the card. Setting the alarm again at the end keeps the cycle going; an early
// return past that line would stop it.
void pet_menu_pet::alarm(int timer) {
    if (timer != kRecomputeTimer) return;
    // Must come before the texts, which print the per-level value written here. Swapped, the card
    // would lag one whole cycle behind a level-up.
    player::recompute_pet_effects(g());
    build_effect_texts();
    set_alarm(kRecomputeTimer, kRecomputeEvery);
}

std::vector<std::pair<std::string, int>> pet_menu_pet::lines(int pet) const {
    constexpr int white = platform::c_white;
    // This check guards the array reads below, which are not bounds-checked. Pet 0 or 40 yields
    // the card of pet 1.
    if (pet < 1 || pet > player::kPetCount) pet = 1;
    const player::PetRow& row = player::pet_row(pet);
    // Indexes five-slot arrays directly, so a catalogue row's diet has to lie within 0 to 4.
    const auto diet = static_cast<std::size_t>(row.diet);
    const auto p = static_cast<std::size_t>(pet);
    // The trait lines are fixed text, the same at level 1 as at level 100. Their 25% at 25 and 50%
    // at 100 restate trait_factor, so the two must be changed together. A row that is not
    // multiplicative gives an empty string instead of dropping the line, which keeps the traits at
    // the same height for each pet.
    return {
        {item_name_[kFirstPetEntry + p], kGreen},
        {pet_desc_[p][0], white},
        {pet_desc_[p][1], white},
        {"Diet: " + diet_desc_[diet], white},
        {"Age: " + age_[p], white},
        {"Gains XP by destroying " + diet_food_[diet], white},
        {"", white},
        {"Passive effect: ", kYellow},
        {skill_desc_[p][0], white},
        {skill_desc_[p][1], white},
        {row.multiplicative ? "after lvl 1 (multiplicative)" : "", white},
        {"Trait: Experienced", kCyan},
        {"Passive is 25% stronger", white},
        {"Level required 25", white},
        {"Trait: Veteran", kCyan},
        {"Passive is 50% stronger", white},
        {"Level required 100", white},
    };
}

// Rides on the panel always; shows only while the screen is open. A tap here does nothing.
void pet_menu_pet::draw(platform::Canvas& c) {
    ride_on<pet_menu_tausta>();
    const int pet = player::shown_pet(g());
    // Looked up on each draw, so a turn of the arrows shows without any message to the card.
    sprite_index = game().sprites().find(player::pet_idle_sprite(pet));
    image_index = 0;
    image_xscale = image_yscale = placed_scale;
    // Place, picture and scale are set before this test, so they are already up to date when the
    // screen opens.
    if (g().pet_menu_open != 1) return;
    platform::SpriteDraw frame;  // at its own size, behind the picture
    frame.sprite = game().sprites().find("spr_pet_card_frame");
    frame.x = x;
    frame.y = y;
    c.sprite(frame);
    draw_self(c);
    double line_y = y + kTextDy;
    for (const auto& [text, colour] : lines(pet)) {
        // Blank lines skip the drawing but still move line_y, which makes the gap above "Passive
        // effect: ".
        if (!text.empty())
            scene::outlined(c, x + kTextDx, line_y, text, platform::HAlign::left, colour);
        line_y += kLineHeight;
    }
}
