#pragma once

#include <string>
#include <string_view>

namespace Quorvel::Engine {

// Shader property and keyword names as small integer ids, looked up once: the same name
// always gives the same id within a run. Main thread only.
class ShaderProperty {
public:
    static int ToId(std::string_view name);
    // The name of an id given by ToId; empty for any other value.
    static const std::string& NameOf(int id);
};

}  // namespace Quorvel::Engine
