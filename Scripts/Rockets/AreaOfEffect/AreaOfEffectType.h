#pragma once

#include <array>
#include <cstdint>

#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Rockets::AreaOfEffect {

// The feature a zone belongs to; saved as its integer value.
enum class AreaOfEffectType : std::int32_t {
    IronDome = 0,
    KaliStorm = 1,
};

inline constexpr std::array<Quor::QuorUtilities::DataUtilities::EnumName<AreaOfEffectType>, 2>
    AreaOfEffectTypeNames{{
        {AreaOfEffectType::IronDome, "IronDome"},
        {AreaOfEffectType::KaliStorm, "KaliStorm"},
    }};
constexpr const auto& EnumNames(AreaOfEffectType) {
    return AreaOfEffectTypeNames;
}

}  // namespace Quorvel::Rockets::AreaOfEffect
