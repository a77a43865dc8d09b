#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Easings/Easing.h"
#include "GameActions/IActionCallbacksInput.h"
#include "GameActions/IGameAction.h"
#include "Rockets/Effects/EffectsListener.h"
#include "engine/Scene/Component.h"
#include "reactive/CompositeDisposable.h"

namespace Quorvel::Rockets::Effects {

// Connects the effect listeners of a view to the flight action of the model the view shows, and
// places each effect on the model's path (or, without one, where the trigger itself is).
class IEffectsTrigger {
public:
    virtual ~IEffectsTrigger() = default;
    virtual void SubscribeToActionProgress(const std::shared_ptr<GameActions::IGameAction>& action,
                                           Quor::Reactive::CompositeDisposable& subscriptions) = 0;
    virtual void TriggerListeners(GameActions::GameActionType type, GameActions::GameActionState state,
                                  float progress) = 0;
};

class EffectsTriggerBase : public Engine::Component, public IEffectsTrigger {
public:
    // The path that places the effects: the flying model's trajectory, or none.
    using TrajectoryFollower = std::function<const Easings::Easing*()>;

    struct TypeStatePair {
        GameActions::GameActionType Type;
        GameActions::GameActionState State;
        friend bool operator==(const TypeStatePair&, const TypeStatePair&) = default;
    };
    struct TypeStatePairHash {
        std::size_t operator()(const TypeStatePair& p) const {
            return static_cast<std::size_t>(
                static_cast<std::uint32_t>(static_cast<std::int32_t>(p.State)) ^
                (static_cast<std::uint32_t>(static_cast<std::int32_t>(p.Type)) * 397u));
        }
    };

    void Init(std::shared_ptr<GameActions::IActionCallbacksInput> callbacksInput,
              std::vector<EffectsListener*> listeners,
              std::vector<GameActionProgressListener*> progressListeners = {});

    void SetTrajectoryFollower(TrajectoryFollower follower) { follower_ = std::move(follower); }

    void SubscribeToActionProgress(const std::shared_ptr<GameActions::IGameAction>& action,
                                   Quor::Reactive::CompositeDisposable& subscriptions) override;
    void TriggerListeners(GameActions::GameActionType type, GameActions::GameActionState state,
                          float progress) override;

    // The point and heading at a progress of the flight.
    std::pair<glm::vec3, glm::quat> PoseAt(float progress) const;

private:
    std::shared_ptr<GameActions::IActionCallbacksInput> callbacksInput_;
    std::vector<EffectsListener*> listeners_;
    std::vector<GameActionProgressListener*> progressListeners_;
    std::unordered_map<TypeStatePair, std::vector<EffectsListener*>, TypeStatePairHash> lookup_;
    TrajectoryFollower follower_;
    // Ends the progress callbacks of earlier flights and of a trigger that is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The effects of attacking weapons, of interceptors, and of superweapons: one template may hold
// separate sets.
class OffenderEffectsTrigger final : public EffectsTriggerBase {};
class DefenderEffectsTrigger final : public EffectsTriggerBase {};
class SuperweaponEffectsTrigger final : public EffectsTriggerBase {};

// Fires a trigger's listeners from an action's states: every state but Started, and Started
// only at progress 0 (a flight restored mid-way does not start again). A composite connects each
// inner action when it becomes active, so every leg fires its own effects.
class EffectsSubPresenter final : public Quor::Reactive::IDisposable {
public:
    EffectsSubPresenter(const std::shared_ptr<GameActions::IGameAction>& action, IEffectsTrigger& trigger);
    void Dispose() override { subscriptions_.Dispose(); }

private:
    void Connect(const std::shared_ptr<GameActions::IGameAction>& action);

    IEffectsTrigger& trigger_;
    Quor::Reactive::CompositeDisposable subscriptions_;
    // Expires with the sub-presenter: a raise that began before it went may still call its handlers.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

struct EffectsHelper {
    // Attaches the first trigger of that kind on the view or its children to the action; with no
    // action or no such trigger, nothing.
    static void SetupOffenderEffects(Engine::GameObject& view,
                                     const std::shared_ptr<GameActions::IGameAction>& action,
                                     EffectsTriggerBase::TrajectoryFollower follower,
                                     Quor::Reactive::CompositeDisposable& subscriptions);
    static void SetupDefenderEffects(Engine::GameObject& view,
                                     const std::shared_ptr<GameActions::IGameAction>& action,
                                     EffectsTriggerBase::TrajectoryFollower follower,
                                     Quor::Reactive::CompositeDisposable& subscriptions);
    static void SetupSuperweaponEffects(Engine::GameObject& view,
                                        const std::shared_ptr<GameActions::IGameAction>& action,
                                        Quor::Reactive::CompositeDisposable& subscriptions);

    template <class TTrigger>
    static void SetupEffects(Engine::GameObject& view,
                             const std::shared_ptr<GameActions::IGameAction>& action,
                             EffectsTriggerBase::TrajectoryFollower follower,
                             Quor::Reactive::CompositeDisposable& subscriptions);
};

}  // namespace Quorvel::Rockets::Effects
