/*
 * Gives the build variants one bit each, so that several can be combined and tested in one value.
 */
#pragma once

#include <cstdint>

namespace Quorvel::PlatformUtils {

// The build variants, as flags.
enum class PreprocessorSymbols : std::uint32_t { None = 0, Dev = 1, Free = 2, Premium = 4, Steam = 8 };

constexpr PreprocessorSymbols operator|(PreprocessorSymbols a, PreprocessorSymbols b) {
    return static_cast<PreprocessorSymbols>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr PreprocessorSymbols operator&(PreprocessorSymbols a, PreprocessorSymbols b) {
    return static_cast<PreprocessorSymbols>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
// False whenever either side is None.
constexpr bool HasAny(PreprocessorSymbols value, PreprocessorSymbols flags) {
    return (value & flags) != PreprocessorSymbols::None;
}
// Flags 9 (Dev and Steam) tested against 12 (Premium and Steam) share 8, so HasAny is true but
// HasAll is false. Required flags of None always pass.
constexpr bool HasAll(PreprocessorSymbols value, PreprocessorSymbols flags) {
    return (value & flags) == flags;
}

}  // namespace Quorvel::PlatformUtils
