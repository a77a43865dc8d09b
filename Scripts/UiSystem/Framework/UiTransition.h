#pragma once

#include <functional>
#include <memory>

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::UiSystem {

// How a screen enters or leaves. A screen keeps a private copy of each authored transition
// (MakeCopy), so no two screens share a running transition's state.
class UiTransition {
public:
    virtual ~UiTransition() = default;
    // Starts on the screen's object; `callWhenFinished` (may be empty) is where the screen
    // counts the transition as done.
    virtual void Transition(Engine::GameObject& target, std::function<void()> callWhenFinished) = 0;
    // Stops whatever this transition still does to its target (a screen that turns back
    // before its fade ended).
    virtual void Cancel() {}
    virtual std::shared_ptr<UiTransition> MakeCopy() const = 0;
};

// Done at once.
class InstantTransition final : public UiTransition {
public:
    void Transition(Engine::GameObject&, std::function<void()> callWhenFinished) override {
        if (callWhenFinished) {
            callWhenFinished();
        }
    }
    // The one instance is shared: it has no state.
    std::shared_ptr<UiTransition> MakeCopy() const override { return nullptr; }
};

}  // namespace Quorvel::UiSystem
