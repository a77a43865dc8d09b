/*
 * Drops a view's stages during a flight and puts them back afterwards. SetupStages prepares each
 * stage and registers a callback at its trigger progress; that callback runs Execute, which
 * separates the stage and subscribes it to the loop, and OnUpdate then moves and fades it until it
 * is hidden and done. Init must come first, since it hands over the callbacks, the material
 * replacer and the loop. Unzombify undoes the drop so that the view can fly again.
 */
#include "Stages/StageView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "GameActions/IGameAction.h"
#include "VisualEffects/ShaderIDs.h"
#include "engine/Scene/GameObject.h"

namespace Quorvel::Stages {

namespace {

glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

// `from` turned toward `to` by at most `maxRadians`.
glm::vec3 RotateTowards(const glm::vec3& from, const glm::vec3& to, float maxRadians) {
    const glm::vec3 a = NormalizedOrZero(from);
    const glm::vec3 b = NormalizedOrZero(to);
    // A zero vector has no direction to turn from or to, so the input comes back unchanged.
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) {
        return from;
    }
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // Within one step of the goal the result lands on it exactly and keeps the length of the
    // input, so the turn never overshoots.
    if (angle <= maxRadians || angle < 1e-6f) {
        return b * glm::length(from);
    }
    glm::vec3 axis = glm::cross(a, b);
    // Opposite vectors have no cross product to turn around, as when a fall starts straight up.
    // Any perpendicular axis will do; the x axis builds it unless the vector lies almost along x,
    // then the y axis does.
    if (glm::length(axis) < 1e-6f) {
        axis = std::abs(a.x) < 0.9f ? glm::cross(a, glm::vec3(1, 0, 0)) : glm::cross(a, glm::vec3(0, 1, 0));
    }
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from;
}

}  // namespace

DetachStage::~DetachStage() {
    Dispose();
}

void DetachStage::Init(std::shared_ptr<VisualEffects::IMaterialReplacer> replacer,
                       std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager) {
    replacer_ = std::move(replacer);
    loopManager_ = std::move(loopManager);
    if (a_.Element) {
        detach_ = std::make_unique<VisualEffects::DetachObject>(a_.Element->GetGameObject().GetTransform());
    }
}

std::vector<Engine::Renderer*> DetachStage::Renderers() const {
    std::vector<Engine::Renderer*> renderers;
    if (a_.Element) {
        renderers.assign(a_.Element->Renderers().begin(), a_.Element->Renderers().end());
    }
    return renderers;
}

void DetachStage::Prepare() {
    if (!a_.Element) {
        return;
    }
    a_.Element->GetGameObject().SetActive(true);
    done_ = false;
    timer_ = 0.0f;
    fallVelocity_ = 0.0f;
    for (auto* system : a_.Element->Particles()) {
        system->Play();
    }
}

void DetachStage::Execute() {
    // A stage separates once per use: detached_ stays set until Unzombify clears it.
    if (!a_.Element || detached_) {
        return;
    }
    detached_ = true;
    if (detach_) {
        detach_->Detach();
    }
    for (auto* system : a_.Element->Particles()) {
        system->Stop();
    }
    if (replacer_) {
        replacer_->Replace(Renderers());
        replaced_ = true;
    }
    auto& t = a_.Element->GetGameObject().GetTransform();
    // Down points at the origin from where the stage separates, and stays fixed for the whole
    // fall.
    downVector_ = -NormalizedOrZero(t.Position());
    // Back the way it came: the rocket's forward is its flight direction.
    fallDirection_ = -t.Forward();
    if (loopManager_ && !subscribed_) {
        subscribed_ = loopManager_->SubscribeTimeDependant(*this);
    }
}

void DetachStage::OnUpdate(float deltaTime) {
    timer_ += deltaTime;
    // Without a fade time the stage finishes on its first update.
    const float t = a_.FadeTime > 0.0f ? timer_ / a_.FadeTime : 1.0f;
    block_.SetFloat(VisualEffects::ShaderIDs::Alpha(), std::max(1.0f - a_.FadeCurve.Evaluate(t), 0.0f));
    for (auto* renderer : a_.Element->Renderers()) {
        renderer->SetPropertyBlock(block_);
    }
    // This is a distance per update, not per second. With the default speed and damping and steps
    // of 0.1 s it goes 0.00196, then (0.00196 + 0.002) * 0.98 = 0.00388.
    fallVelocity_ = (fallVelocity_ + a_.FallSpeed * deltaTime) * a_.FallDamp;
    auto& transform = a_.Element->GetGameObject().GetTransform();
    transform.SetPosition(transform.Position() + fallVelocity_ * fallDirection_);
    // The fall bends gradually: a step of 0.1 s turns it by at most 0.04 radians.
    fallDirection_ = RotateTowards(fallDirection_, downVector_, deltaTime * FALL_CONVERGENCE);
    if (t >= 1.0f) {
        if (loopManager_ && subscribed_) {
            loopManager_->UnsubscribeTimeDependant(*this);
            subscribed_ = false;
        }
        a_.Element->GetGameObject().SetActive(false);
        done_ = true;
    }
}

void DetachStage::Unzombify() {
    if (loopManager_ && subscribed_) {
        loopManager_->UnsubscribeTimeDependant(*this);
        subscribed_ = false;
    }
    // Reattaching makes sense only after a separation; a stage whose trigger was never reached is
    // still on its view.
    if (detached_ && detach_) {
        detach_->Reattach();
    }
    detached_ = false;
    if (replaced_ && replacer_) {
        replacer_->Revert(Renderers());
        replaced_ = false;
    }
    block_.Clear();
    for (auto* renderer : a_.Element ? a_.Element->Renderers() : std::vector<Engine::MeshRenderer*>{}) {
        renderer->SetPropertyBlock(block_);
    }
    // An idle stage counts as finished until Prepare starts the next flight.
    done_ = true;
}

void DetachStage::Dispose() {
    if (loopManager_) {
        loopManager_->Detach(*this);
        subscribed_ = false;
    }
}

StageView::StageView(std::vector<DetachStage::Authored> stages) {
    for (auto& stage : stages) {
        stages_.push_back(std::make_unique<DetachStage>(std::move(stage)));
    }
    fired_.reserve(stages_.size());
}

StageView::~StageView() = default;

void StageView::Init(std::shared_ptr<GameActions::IActionCallbacksInput> callbacksInput,
                     std::shared_ptr<VisualEffects::IMaterialReplacer> replacer,
                     std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loopManager) {
    callbacksInput_ = std::move(callbacksInput);
    for (auto& stage : stages_) {
        stage->Init(replacer, loopManager);
    }
}

void StageView::SetupStages(const std::shared_ptr<GameActions::IGameAction>& action) {
    if (!action) {
        return;
    }
    fired_.clear();
    // Replacing the token expires the weak copies held by callbacks of the previous flight, so
    // those return without touching the stages.
    flight_ = std::make_shared<int>(0);
    std::weak_ptr<int> flight = flight_;
    for (auto& stage : stages_) {
        stage->Prepare();
        if (!callbacksInput_) {
            continue;
        }
        DetachStage* s = stage.get();
        callbacksInput_->AddCallback(*action, s->TriggerProgress(), [this, s, flight] {
            if (flight.expired()) {
                return;  // a callback of an earlier flight, or of a view that is gone
            }
            // Only stages that really dropped are listed, so a trigger not reached cannot hold the
            // view back in IsDone.
            fired_.push_back(s);
            s->Execute();
        });
    }
}

bool StageView::IsDone() const {
    return std::all_of(fired_.begin(), fired_.end(), [](const DetachStage* s) { return s->IsDone(); });
}

void StageView::Unzombify() {
    for (auto& stage : stages_) {
        stage->Unzombify();
    }
    fired_.clear();
    flight_.reset();
}

void StageView::OnDestroy() {
    // The token goes first, so a callback arriving later cannot run a stage that has been
    // disposed.
    flight_.reset();
    for (auto& stage : stages_) {
        stage->Dispose();
    }
}

}  // namespace Quorvel::Stages
