#pragma once
#include <span>
#include <string_view>

namespace platform {
class World;
}

// Kinds that scenes place or the game asks for before their code exists. Placing one makes
// nothing and asking for one finds nothing; any other unknown name is a mistake. A kind
// leaves this list when it is built.
namespace scene {

std::span<const std::string_view> unbuilt_kinds();
// After every built kind is registered.
void register_unbuilt_kinds(platform::World& world);

}  // namespace scene
