#pragma once

#include <memory>
#include <utility>

#include "Audio/GameplayAudioSettings.h"
#include "Audio/IGameplayMusicPlayer.h"
#include "Game/StateOfWar/StateOfWarModel.h"
#include "mvrp/Presenter/ReactivePresenter.h"
#include "reactive/Changes.h"

namespace Quorvel::Game::StateOfWar {

// Turns the countdown and the drama phase into music cues. Without a music player (a match
// without audio) it binds nothing.
class StateOfWarReactivePresenter final : public Quor::MVRP::Presenter::ReactivePresenter<StateOfWarModel> {
public:
    StateOfWarReactivePresenter(const std::shared_ptr<StateOfWarModel>& model,
                                std::shared_ptr<Audio::IGameplayMusicPlayer> music = nullptr,
                                Audio::GameplayAudioSettings settings = {})
        : ReactivePresenter(model), music_(std::move(music)), settings_(settings) {}

    void BindDataSourceImpl(const std::shared_ptr<StateOfWarModel>& model) override {
        if (!music_ || !model) {
            return;
        }
        auto music = music_;
        if (model->RoundStartCountdown() != 0) {
            // Every value from now on, the current one included: ticks, then the end.
            Subscriptions() += model->_roundStartCountdown.Subscribe([music](const int& value) {
                if (value > 0) {
                    music->PlayCountdownTick();
                } else if (value == 0) {
                    music->FinishCountdown();
                }
            });
        } else if (model->IsDrama()) {
            music->PlayDramaMusic(settings_.maxDramaDuration - model->DramaTime());
        } else {
            music->PlayNormalMusic();
        }
        // Later changes only: the phase at binding was handled above.
        Subscriptions() +=
            Quor::Reactive::SubscribeToChanges<bool>(model->_isDrama, [music](const bool& drama) {
                if (drama) {
                    music->TransitionToDrama();
                } else {
                    music->TransitionToNormal();
                }
            });
    }

private:
    std::shared_ptr<Audio::IGameplayMusicPlayer> music_;
    Audio::GameplayAudioSettings settings_;
};

}  // namespace Quorvel::Game::StateOfWar
