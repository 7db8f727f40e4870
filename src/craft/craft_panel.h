#pragma once
#include "craft/craft_buying.h"
#include "ui/panel.h"
#include "ui/pinned.h"

// The crafting panel: the CRAFT button that opens it, the board with its title, the six
// tabs and the frame over the selected one, the two title bars, the glows over the buy
// buttons and the fixed pictures. The purchases are the board's (craft_buying.h).

struct craft_tausta : PanelBase {
    void create() override;
    bool open() const override;
    void draw(platform::Canvas& c) override;
};

// What rides on the crafting panel and shows only while it is open.
struct craft_control : PanelControl {
    void draw(platform::Canvas& c) override;

  protected:
    // Rides on the panel, closed or open, and grows on a release over it when it pulses;
    // true while the panel is open, when the control shows.
    bool ride_open();
    bool pulses = false;
};

// Tab buttons 1 to 5; one class serves the five names, each made with its tab number.
struct craft_tab : craft_control {
    int tab = 0;
    void create() override;
};

// Tab 6 shows a lock until the first tome slot is owned.
struct craft_tome : craft_control {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// The frame over the selected tab: it follows that tab's button, not the panel.
struct craft_kehys : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;
};

struct craft_titletausta1 : craft_control {
    void create() override;
    void draw(platform::Canvas& c) override;
};

struct craft_titletausta2 : craft_control {
    void create() override;
    void draw(platform::Canvas& c) override;
};

struct craft_current_grip : craft_control {
    void create() override;
};

// The equipped item of the selected tab, drawn in its socket with up to four lines beside
// it (craft_view.cpp). A tab switch pulses it, and the amulet slots with it on their tabs.
struct craft_current_weapon : craft_control {
    int menu_selected = 0;  // the tab it last saw
    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    void pulse_on_tab_switch();
};

// Glows over the head, wood and handle buttons. The scene controller shows or hides them
// every frame; shown, each still waits for the panel to be open and for its tabs.
struct craft_possible : craft_control {
    int button = 0;  // 1 wood, 2 handle, 3 head, as the buttons are numbered
    void create() override;
    void draw(platform::Canvas& c) override;
};

// The glow over the reroll button decides for itself.
struct craft_possible_4 : craft_control {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// The three buy buttons; the board makes their purchases (craft_buying.h).
struct craft_upgrade : craft_control {
    int button = 0;  // 1 wood, 2 handle, 3 head
    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    double& lock() const;
    void draw_face(platform::Canvas& c, int tab);
};
