#include "state/save_file.h"

#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/ini_store.h"
#include "platform/services.h"
#include "state/game_state.h"
#include "state/load_fixups.h"
#include "state/saved_fields.h"

namespace state {
namespace {

constexpr std::string_view kCloudSection = "cloud";
constexpr std::string_view kCloudTimerKey = "timer";

// load reads the table in its own order and runs the fix-ups at fixed points between the
// reads. Only the amulet migration depends on that: it needs "amulet" and "amulet1" read.
struct LoadPlan {
    struct Step {
        std::size_t after;  // position in `order` after which the step runs
        void (*run)(GameState&);
    };
    std::vector<std::size_t> order;  // rows of saved_fields()
    std::vector<Step> steps;         // by `after`
};

std::size_t row_of(std::string_view section, std::string_view key) {
    const auto& rows = saved_fields();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].section == section && rows[i].key == key) return i;
    return rows.size();
}

LoadPlan make_plan() {
    LoadPlan plan;
    const auto& rows = saved_fields();
    for (std::size_t i = 0; i < rows.size(); ++i) plan.order.push_back(i);

    // Four neighbouring keys are read the other way round from how they are written.
    const std::pair<std::string_view, std::string_view> read_first[][2] = {
        {{"pet", "ID"}, {"daily", "floor"}},
        {{"highest", "craftlevels"}, {"tutorial", "level"}},
        {{"prestige", "curtotal"}, {"wealth", "level"}},
        {{"time", "shown"}, {"play", "time"}},
    };
    for (const auto& pair : read_first) {
        const std::size_t a = row_of(pair[0].first, pair[0].second);
        const std::size_t b = row_of(pair[1].first, pair[1].second);
        if (b == a + 1 && b < rows.size()) std::swap(plan.order[a], plan.order[b]);
    }

    const struct {
        std::string_view section, key;
        void (*run)(GameState&);
    } anchors[] = {
        {"options", "dmgtext", fixups::set_pet_tables},
        {"tome3", "enchantrar", fixups::migrate_old_amulet},
        {"nykyaika2", "aika", fixups::clear_offline_income},
        {"tutorial", "level", fixups::set_tutorial_end},
        {"prestige", "curtotal", fixups::set_achievement_tables},
        {"play", "time", fixups::clear_playtime_hours},
        {"shopthitem449", "level", fixups::set_level_caps},
        {"craft3", "level", fixups::clear_craft_values},
    };
    for (const auto& a : anchors) {
        const std::size_t row = row_of(a.section, a.key);
        std::size_t pos = plan.order.size() - 1;
        for (std::size_t i = 0; i < plan.order.size(); ++i)
            if (plan.order[i] == row) pos = i;
        plan.steps.push_back({pos, a.run});
    }
    return plan;
}

const LoadPlan& load_plan() {
    static const LoadPlan plan = make_plan();
    return plan;
}

void load_from(const platform::IniStore& ini, GameState& g, double now_days) {
    const auto& rows = saved_fields();
    const auto& plan = load_plan();
    auto step = plan.steps.begin();
    for (std::size_t i = 0; i < plan.order.size(); ++i) {
        const SavedField& f = rows[plan.order[i]];
        const double def = f.new_game_value(now_days);
        const double v = ini.read(f.section, f.key, def);
        // An unreadable value is as good as a missing key.
        f.ref(g) = std::isfinite(v) ? v : def;
        for (; step != plan.steps.end() && step->after == i; ++step) step->run(g);
    }
}

// A first save on a fresh device may come before anything made the data folder.
void make_folder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
}

void note_failure(platform::DebugLog* log, const std::filesystem::path& file) {
    if (log) log->write("Could not write " + file.string() + "; the previous file is kept");
}

bool local_file_holds(const std::filesystem::path& dir, double cloudtimer) {
    platform::IniStore ini;
    ini.open(dir / kLocalFile);
    const bool same = ini.has(kCloudSection, kCloudTimerKey) && ini.section_count() == 1 &&
                      ini.key_count() == 1 &&
                      ini.read(kCloudSection, kCloudTimerKey, 0) == cloudtimer;
    ini.close();
    return same;
}

}  // namespace

void write_saved_fields(platform::IniStore& ini, const GameState& g) {
    for (const SavedField& f : saved_fields()) ini.write(f.section, f.key, f.get(g));
}

void read_saved_fields(const platform::IniStore& ini, GameState& g, double now_days) {
    load_from(ini, g, now_days);
}

std::string save_text(const GameState& g) {
    platform::IniStore ini;
    write_saved_fields(ini, g);
    return ini.text();
}

void load_text(GameState& g, std::string_view text, double now_days) {
    platform::IniStore ini;
    ini.set_text(text);
    load_from(ini, g, now_days);
}

SaveResult save(const GameState& g, const std::filesystem::path& data_dir,
                platform::DebugLog* log) {
    make_folder(data_dir);
    SaveResult r;
    // A fresh store rather than the old file, so the file lists the table in its own order.
    const auto file = data_dir / kSaveFile;
    // A value that is no number would read back as missing: the last good file is kept.
    for (const SavedField& f : saved_fields()) {
        if (std::isfinite(f.get(g))) continue;
        if (log) log->write("[" + f.section + "] " + f.key + " is not a finite number");
        r.saves_written = false;
        break;
    }
    if (r.saves_written) r.saves_written = platform::write_text_file_atomic(file, save_text(g));
    if (!r.saves_written) note_failure(log, file);
    // The cool-down rarely changes between autosaves; an unchanged file needs no second sync.
    if (!local_file_holds(data_dir, g.cloudtimer))
        r.local_written = write_cloud_timer(g.cloudtimer, data_dir, log);
    return r;
}

SaveResult save(const GameState& g, platform::Services& services) {
    return save(g, services.data_dir(), &services.log());
}

void load(GameState& g, platform::Services& services) {
    load(g, services.data_dir(), services.clock().now_days());
}

void reset(GameState& g, platform::Services& services) {
    reset(g, services.clock().now_days());
}

void load(GameState& g, const std::filesystem::path& data_dir, double now_days) {
    platform::IniStore ini;
    ini.open(data_dir / kSaveFile);
    load_from(ini, g, now_days);
    ini.close();
}

void reset(GameState& g, double now_days) {
    for (const SavedField& f : saved_fields()) f.ref(g) = f.new_game_value(now_days);
}

double read_cloud_timer(const std::filesystem::path& data_dir, double now_days) {
    platform::IniStore ini;
    if (now_days >= 0) {
        const auto k =
            platform::read_keeping_damaged(data_dir / kLocalFile, platform::Clock::stamp(now_days));
        ini.set_text(k.text);
    } else {
        ini.open(data_dir / kLocalFile);
    }
    const double v = ini.read(kCloudSection, kCloudTimerKey, 0);
    return std::isfinite(v) ? v : 0;
}

bool write_cloud_timer(double cloudtimer, const std::filesystem::path& data_dir,
                       platform::DebugLog* log) {
    if (!std::isfinite(cloudtimer)) return false;
    make_folder(data_dir);
    platform::IniStore ini;
    ini.write(kCloudSection, kCloudTimerKey, cloudtimer);
    const auto file = data_dir / kLocalFile;
    const bool ok = platform::write_text_file_atomic(file, ini.text());
    if (!ok) note_failure(log, file);
    return ok;
}

}  // namespace state
