#pragma once

#include <optional>
#include <string_view>

#include "engine/Input/KeyCode.h"

namespace Quorvel::Engine {

// The name of a key code as the enumeration spells it ("A", "Space", "LeftControl"; "None" for
// no key); an empty view for a value that is no key.
std::string_view KeyCodeName(KeyCode key);
// The key of exactly that name (case matters), or nothing.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace Quorvel::Engine
