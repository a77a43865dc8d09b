#pragma once

namespace Quorvel::GameActions {

// Something that shows the course of an action.
class IGameActionView {
public:
    virtual ~IGameActionView() = default;
    virtual void OnStarted() = 0;
    virtual void OnProgress(float progress) = 0;
    virtual void OnCompleted() = 0;
    virtual void OnInterrupted() = 0;
};

}  // namespace Quorvel::GameActions
