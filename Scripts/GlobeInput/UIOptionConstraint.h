#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::GlobeInput {

// Which UI signals resolve a UI expectation.
enum class UIOptionConstraint : std::int32_t {
    Anything = 0,
    RadialUIOption = 1,
    ResearchName = 2,
    Nothing = 3,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<UIOptionConstraint>, 4>
    UIOptionConstraintNames{{
        {UIOptionConstraint::Anything, "Anything"},
        {UIOptionConstraint::RadialUIOption, "RadialUIOption"},
        {UIOptionConstraint::ResearchName, "ResearchName"},
        {UIOptionConstraint::Nothing, "Nothing"},
    }};
constexpr const auto& EnumNames(UIOptionConstraint) {
    return UIOptionConstraintNames;
}

}  // namespace Quorvel::GlobeInput
