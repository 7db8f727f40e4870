#pragma once

namespace field {

// The view's shake, held by the player character whose view it is; the field jolts it when a
// node breaks without knowing the player's kind.
struct ViewShake {
    double shakecounter = 0;  // frames of view shake left; a new scene's player starts still
    virtual ~ViewShake() = default;
};

}  // namespace field
