#pragma once

namespace Quorvel::Superpowers {

// The last attack a superpower launched: at whom (a superpower id, -1 for none) and when
// (play-time seconds).
struct SuperpowerAttack {
    int TargetSuperpower = -1;
    float Timestamp = 0.0f;

    static constexpr SuperpowerAttack Empty() { return {-1, 0.0f}; }
    friend bool operator==(const SuperpowerAttack&, const SuperpowerAttack&) = default;
};

}  // namespace Quorvel::Superpowers
