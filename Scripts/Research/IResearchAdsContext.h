#pragma once

#include <string>

namespace Quorvel::Research {

// What the research advert needs of the match around it: whether a local player plays, the
// research the research window has in focus, and pausing gameplay while the advert runs.
class IResearchAdsContext {
public:
    virtual ~IResearchAdsContext() = default;
    virtual bool HasLocalPlayer() const = 0;
    // Empty when the window focuses no research.
    virtual std::string FocusedResearch() const = 0;
    virtual void PauseGameplay() = 0;
    virtual void UnpauseGameplay() = 0;
};

}  // namespace Quorvel::Research
