/*
 * Maps each easing kind to its name by a switch of its own, so a new kind needs a case here.
 */
#include "Easings/EasingType.h"

#include <stdexcept>
#include <string>

namespace Quorvel::Easings {

std::string_view EasingTypeName(EasingType type) {
    switch (type) {
        case EasingType::Null: return "Null";
        case EasingType::Linear: return "Linear";
        case EasingType::Slerp: return "Slerp";
        case EasingType::CubicBezier: return "CubicBezier";
        case EasingType::QuadraticBezier: return "QuadraticBezier";
    }
    // Reached by an integer cast from outside 0 to 4.
    throw std::out_of_range("EasingType has no value " + std::to_string(static_cast<std::int32_t>(type)));
}

}  // namespace Quorvel::Easings
