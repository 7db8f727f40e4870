#pragma once
#include <string>
#include <vector>

#include "platform/entity.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shops/action_button.h"
#include "shops/shop_pattern.h"
#include "ui/panel.h"

struct GameState;

// The retirement office: its screen works out every frame what retiring would pay, and its
// Retire button pays that, resets the run and sends the player to the hub.
namespace premium_shops {

// Gold retiring asks for: it is not spent, the reset sets the gold anew.
inline constexpr double kRetireGold = 100000;

// The prestige currency retiring would pay now: the run's levels at 60 a level and the
// alternative universe's copies at 30, each term raised by the six factors and floored.
double retire_payout(const GameState& g);

// Plain below a million, then " mil" up to " quid"; empty beyond, where the suffixes end.
std::string prestige_text(double v);

// The reset of a run: the run values of all three copies, the gold, the gold shop, trading,
// the auto-mine menu, the guardian and, after a daily claim, the strange minerals; then the
// prices. Shops 2-4, pets, hats, amulets, tomes and collections stay.
void retire(GameState& g);

// What a Retire tap does to the state: pays, raises the total and the level, resets and
// closes the screen.
void pay_and_retire(GameState& g, double payout);

// Screen places in the office. The offer text stands from y 160 to 290, so the board lies
// under it and serves as the counter; the Retire row runs below the groove.
namespace retire_place {
inline constexpr double panel_x = 12, panel_y = 150;
inline constexpr double text_x = 180, text_y = 160, row_gap = 10;
inline constexpr double icon_y = 276;
inline constexpr double button_x = 320, button_y = 336;
inline constexpr double marker_x = 212, marker_y = 366;
}  // namespace retire_place

// The office as a catalogue screen without pages: its board, its Retire and its marker.
const shops::ShopDef& retire_office();
std::vector<platform::Placement> retire_placements();
void register_retire(platform::World& world);

}  // namespace premium_shops

// The screen: parks, slides and pins like a shop's panel; while open it works out the payout
// and shows the offer.
struct shop_tausta_retire : shops::ShopPanel {
    double retiremoneytocome = 0;
    std::string draw_retiremoneytocome;

    void create() override;
    // The offer, written on the board.
    static void draw_offer(const shops::ShopPanel& panel, platform::Canvas& c);

  protected:
    void rewrite() override;

  private:
    platform::SpriteId legacy_icon_ = platform::kNoSprite;
};

// Stands at its placed spot while the gold would let the player retire.
struct shopretire_can_buy_arrow : shops::OfferMarker {
    void create() override;

  private:
    bool shows() const override;
};

// Shows the total and the prestige level; a release over it with the gold in hand retires.
struct shopretire_purchase : shops::ActionButton {
    void create() override;

  private:
    void before() override;
    std::optional<std::string> price() const override;
    void show_more(platform::Canvas& c) const override;
    void act(Touch touch) override;
};
