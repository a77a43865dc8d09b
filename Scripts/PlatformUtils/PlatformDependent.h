#pragma once

#include <string>
#include <vector>

#include "PlatformUtils/PreprocessorSymbols.h"
#include "engine/Scene/Component.h"

namespace Quorvel::PlatformUtils {

// How a platform-dependent object tests the build variant and the platform.
enum class Validate : int { None = 0, Any = 1, All = 2 };

// A scene component that acts (Override) when the build variant and the running platform
// pass its test.
class PlatformDependent : public Engine::Component {
public:
    // `currentPlatform` is the running platform as the engine names it.
    PlatformDependent(Validate validateMode, PreprocessorSymbols symbols, std::vector<std::string> platforms,
                      std::string currentPlatform)
        : validateMode_(validateMode),
          symbols_(symbols),
          platforms_(std::move(platforms)),
          currentPlatform_(std::move(currentPlatform)) {}

    // All: every symbol in the flags and on a listed platform. Any: no symbols, a shared
    // flag, or a listed platform. None: no shared flag and not on a listed platform.
    void Apply(PreprocessorSymbols flags);
    // With the running build's flags.
    void Apply();

protected:
    virtual void Override() = 0;
    virtual void OverrideEditor() { Override(); }

private:
    bool OnPlatform() const;

    Validate validateMode_;
    PreprocessorSymbols symbols_;
    std::vector<std::string> platforms_;
    std::string currentPlatform_;
};

}  // namespace Quorvel::PlatformUtils
