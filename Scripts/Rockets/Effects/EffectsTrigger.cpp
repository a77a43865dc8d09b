/*
 * Turns the states and progress of a flight action into effects played on a weapon's view. The
 * helper picks a trigger on the view and ties a sub-presenter to it, which listens to the action,
 * or to the legs of a composite, and passes each state change on to the trigger. The trigger looks
 * up its listeners by kind and state and hands them a pose, while effects bound to a progress
 * point go through the callbacks input instead. Init must have filled the trigger's lists before
 * an action is attached, because progress listeners are hooked up only at that moment.
 */
#include "Rockets/Effects/EffectsTrigger.h"

#include "Easings/EasingExtensions.h"
#include "engine/Scene/GameObject.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace Quorvel::Rockets::Effects {

using GameActions::GameActionState;
using GameActions::GameActionType;
using GameActions::IGameAction;

namespace {

// The single flags of `type`, in ascending order.
template <class F>
void ForEachFlag(GameActionType type, F&& f) {
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(type));
    for (const auto& entry : GameActions::GameActionTypeNames) {
        const auto flag = static_cast<std::uint32_t>(static_cast<std::int32_t>(entry.value));
        // A true result from the callback ends the scan, a false one moves on to the next flag. A
        // named value of zero never matches.
        if ((bits & flag) != 0 && f(entry.value)) {
            return;
        }
    }
}

}  // namespace

void EffectsTriggerBase::Init(std::shared_ptr<GameActions::IActionCallbacksInput> callbacksInput,
                              std::vector<EffectsListener*> listeners,
                              std::vector<GameActionProgressListener*> progressListeners) {
    callbacksInput_ = std::move(callbacksInput);
    listeners_ = std::move(listeners);
    progressListeners_ = std::move(progressListeners);
    // Calling Init again starts from an empty table, so no pointer to a listener of the former set
    // stays behind.
    lookup_.clear();
    for (auto* listener : listeners_) {
        // Progress listeners stay out of the table, otherwise they would also fire on a state
        // change.
        if (listener->UseProgress()) {
            continue;
        }
        ForEachFlag(listener->ExpectedType(), [&](GameActionType flag) {
            // A listener waiting for two kinds is entered under both, so either one finds it with
            // a single lookup.
            lookup_[TypeStatePair{flag, listener->State()}].push_back(listener);
            return false;
        });
    }
}

std::pair<glm::vec3, glm::quat> EffectsTriggerBase::PoseAt(float progress) const {
    // The follower is asked anew on each call. A missing follower and one that returns null both
    // lead to the trigger's own transform.
    if (const Easings::Easing* path = follower_ ? follower_() : nullptr) {
        return Easings::EasingExtensions::SampleWithTangentOrientation(*path, progress);
    }
    const auto& t = GetGameObject().GetTransform();
    return {t.Position(), t.Rotation()};
}

void EffectsTriggerBase::SubscribeToActionProgress(const std::shared_ptr<IGameAction>& action,
                                                   Quor::Reactive::CompositeDisposable& subscriptions) {
    if (!action) {
        return;
    }
    std::weak_ptr<int> alive = alive_;
    for (auto* listener : progressListeners_) {
        // A null part means that the action has nothing of the kind this listener follows, so it
        // is left out.
        auto part = action->WhenType(listener->ExpectedType());
        if (!part) {
            continue;
        }
        // The lambda keeps a raw listener pointer, so this handle and the trigger's token are both
        // checked before it is used.
        std::weak_ptr<Engine::Component> handle = listener->weak_from_this();
        subscriptions.Add(
            part->GetProperty<float>("Progress").Subscribe([alive, handle, listener](const float& p) {
                if (!alive.expired() && !handle.expired()) {
                    listener->OnProgress(p);
                }
            }));
    }
    // Without a callbacks input only the effects at a progress point are dropped; the
    // subscriptions made above stay.
    if (!callbacksInput_) {
        return;
    }
    for (auto* listener : listeners_) {
        if (!listener->UseProgress()) {
            continue;
        }
        auto part = action->WhenType(listener->ExpectedType());
        if (!part) {
            continue;
        }
        // Placed where the path is at that progress, not where the body is when it fires.
        // Copied out of the pose: a lambda may not capture a structured binding on every compiler.
        const auto pose = PoseAt(listener->Progress());
        const auto position = std::get<0>(pose);
        const auto orientation = std::get<1>(pose);
        std::weak_ptr<Engine::Component> handle = listener->weak_from_this();
        callbacksInput_->AddCallback(*part, listener->Progress(),
                                     [alive, handle, listener, position, orientation] {
                                         if (alive.expired() || handle.expired()) {
                                             return;
                                         }
                                         listener->Trigger(position, orientation);
                                     });
    }
}

// The lowest flag that has listeners for this state wins and the search stops there. A listener
// entered under two flags of the same action therefore fires once, not twice.
void EffectsTriggerBase::TriggerListeners(GameActionType type, GameActionState state, float progress) {
    const std::vector<EffectsListener*>* found = nullptr;
    ForEachFlag(type, [&](GameActionType flag) {
        auto it = lookup_.find(TypeStatePair{flag, state});
        if (it != lookup_.end()) {
            found = &it->second;
            return true;
        }
        return false;
    });
    if (!found) {
        return;
    }
    // Sampled once, after the early return, so all listeners of this trigger call share one pose.
    const auto [position, orientation] = PoseAt(progress);
    for (auto* listener : *found) {
        listener->Trigger(position, orientation);
    }
}

EffectsSubPresenter::EffectsSubPresenter(const std::shared_ptr<IGameAction>& action, IEffectsTrigger& trigger)
    : trigger_(trigger) {
    if (!action) {
        return;
    }
    // A composite's own states are not subscribed to, only those of its inner actions.
    if (action->Type() != GameActionType::Composite) {
        Connect(action);
        return;
    }
    for (const auto& inner : action->InnerActions()) {
        if (!inner) {
            continue;
        }
        // Held weakly, so that waiting for a leg to become active does not keep it alive.
        std::weak_ptr<IGameAction> weak = inner;
        std::weak_ptr<int> alive = alive_;
        subscriptions_.Add(
            inner->GetProperty<bool>("IsActive").Subscribe([this, weak, alive](const bool& active) {
                if (auto leg = weak.lock(); leg && active && !alive.expired()) {
                    Connect(leg);
                }
            }));
    }
}

void EffectsSubPresenter::Connect(const std::shared_ptr<IGameAction>& action) {
    trigger_.SubscribeToActionProgress(action, subscriptions_);
    std::weak_ptr<IGameAction> weak = action;
    std::weak_ptr<int> alive = alive_;
    subscriptions_.Add(action->GetProperty<GameActionState>("State").Subscribe(
        [this, weak, alive](const GameActionState& state) {
            auto a = weak.lock();
            // For example, Started at progress 0.4 is ignored, while Completed at progress 1 goes
            // through.
            if (!a || alive.expired() || (state == GameActionState::Started && a->Progress() != 0.0f)) {
                return;
            }
            trigger_.TriggerListeners(a->Type(), state, a->Progress());
        }));
}

// Defined here and instantiated by the three functions below, so a new kind of trigger needs its
// own function in this file.
template <class TTrigger>
void EffectsHelper::SetupEffects(Engine::GameObject& view, const std::shared_ptr<IGameAction>& action,
                                 EffectsTriggerBase::TrajectoryFollower follower,
                                 Quor::Reactive::CompositeDisposable& subscriptions) {
    if (!action) {
        return;
    }
    std::vector<TTrigger*> triggers;
    view.GetComponentsInChildren<TTrigger>(triggers, true);
    if (triggers.empty()) {
        return;
    }
    // The follower has to be set before the sub-presenter is built: its constructor may connect
    // the action at once, and that already samples the path for effects at a progress point.
    triggers.front()->SetTrajectoryFollower(std::move(follower));
    subscriptions.Add(std::make_unique<EffectsSubPresenter>(action, *triggers.front()));
}

void EffectsHelper::SetupOffenderEffects(Engine::GameObject& view, const std::shared_ptr<IGameAction>& action,
                                         EffectsTriggerBase::TrajectoryFollower follower,
                                         Quor::Reactive::CompositeDisposable& subscriptions) {
    SetupEffects<OffenderEffectsTrigger>(view, action, std::move(follower), subscriptions);
}

void EffectsHelper::SetupDefenderEffects(Engine::GameObject& view, const std::shared_ptr<IGameAction>& action,
                                         EffectsTriggerBase::TrajectoryFollower follower,
                                         Quor::Reactive::CompositeDisposable& subscriptions) {
    SetupEffects<DefenderEffectsTrigger>(view, action, std::move(follower), subscriptions);
}

void EffectsHelper::SetupSuperweaponEffects(Engine::GameObject& view,
                                            const std::shared_ptr<IGameAction>& action,
                                            Quor::Reactive::CompositeDisposable& subscriptions) {
    // The empty follower places every effect of a superweapon at the trigger's own transform.
    SetupEffects<SuperweaponEffectsTrigger>(view, action, {}, subscriptions);
}

}  // namespace Quorvel::Rockets::Effects
