#pragma once

struct GameState;
namespace platform {
class World;
struct AsyncEvent;
}  // namespace platform

// The cloud copy of the save and the other answers of the games and advert services, for
// the scene controller of whatever scene is running.
namespace scene {

inline constexpr const char* kCloudDescription = "General save game data";

// The settings screen's SAVE TO CLOUD and the two-tap LOAD FROM CLOUD, once per update.
void cloud_buttons(platform::World& world, GameState& g);

// A download that reads as a whole save replaces "saves.ini" and is loaded; an upload's
// answer says how the cloud went; a login counts the player in; a watched video pays what
// was asked for it and a closed one nothing. Answers to anything else change nothing.
void answer_service(platform::World& world, const platform::AsyncEvent& ev);

}  // namespace scene
