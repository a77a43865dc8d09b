/*
 * Fades a body between opaque and its stealth opacity by writing an alpha value to its renderers.
 * Enter and Exit set a target and join the updates; OnUpdate steps towards it and leaves on
 * arrival. The fade materials stay on until the way back is complete, when Plain restores the
 * originals.
 */
#include "Rockets/View/Weapons/StealthView.h"

#include <algorithm>
#include <cmath>

#include "VisualEffects/ShaderIDs.h"

namespace Quorvel::Rockets::View {

StealthView::~StealthView() {
    if (loop_) {
        loop_->Detach(*this);
    }
}

void StealthView::Init(std::shared_ptr<VisualEffects::IMaterialReplacer> replacer,
                       std::shared_ptr<Quor::QuorTime::Update::ILoopManager> loop) {
    replacer_ = std::move(replacer);
    loop_ = std::move(loop);
    renderers_.assign(a_.Body.begin(), a_.Body.end());
}

float StealthView::Step(float alpha, float target, float deltaTime, float fadeTime, float stealthAlpha) {
    const float span = std::max(1.0f - stealthAlpha, 0.0f);
    if (!(fadeTime > 0.0f) || span <= 0.0f) {
        return target;
    }
    const float step = span * deltaTime / fadeTime;
    return std::abs(target - alpha) <= step ? target : alpha + std::copysign(step, target - alpha);
}

void StealthView::Enter() {
    // Replaces once only, since Enter may be called again during a fade.
    if (!replaced_ && replacer_) {
        replacer_->Replace(renderers_);
        replaced_ = true;
    }
    target_ = a_.StealthAlpha;
    if (loop_ && !subscribed_) {
        subscribed_ = loop_->SubscribeTimeDependant(*this);
    }
    Apply();
}

void StealthView::Exit() {
    target_ = 1.0f;
    if (loop_ && !subscribed_) {
        subscribed_ = loop_->SubscribeTimeDependant(*this);
    }
    if (!loop_) {
        Plain();
    }
}

void StealthView::OnUpdate(float deltaTime) {
    alpha_ = Step(alpha_, target_, deltaTime, a_.FadeTime, a_.StealthAlpha);
    Apply();
    // Exact comparison works because Step returns the target itself on the last step.
    if (alpha_ == target_) {
        if (loop_) {
            loop_->UnsubscribeTimeDependant(*this);
        }
        subscribed_ = false;
        if (target_ >= 1.0f) {
            Plain();
        }
    }
}

void StealthView::Apply() {
    block_.SetFloat(VisualEffects::ShaderIDs::Alpha(), alpha_);
    for (auto* renderer : renderers_) {
        renderer->SetPropertyBlock(block_);
    }
}

void StealthView::Plain() {
    alpha_ = 1.0f;
    target_ = 1.0f;
    if (replaced_ && replacer_) {
        replacer_->Revert(renderers_);
    }
    replaced_ = false;
    // Pushing the emptied block removes the alpha override from the renderers.
    block_.Clear();
    for (auto* renderer : renderers_) {
        renderer->SetPropertyBlock(block_);
    }
}

// A view disabled in mid-fade gets no further updates, so it is made plain at once.
void StealthView::OnDisable() {
    if (loop_ && subscribed_) {
        loop_->UnsubscribeTimeDependant(*this);
    }
    subscribed_ = false;
    Plain();
}

}  // namespace Quorvel::Rockets::View
