#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Audio/ILettersSFXPlayer.h"
#include "engine/Frame/Routine.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Random/RandomSource.h"
#include "engine/Scene/Component.h"
#include "reactive/Event.h"
#include "reactive/Subscription.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Engine::UI {
class Label;
}

namespace Quorvel::UITools {

// Uncovers the label next to it letter by letter, each letter first flickering through wrong
// glyphs, with the typing sound (long for long texts). Revealed again whenever it is enabled;
// disabled, it shows the whole text at once. Waits are real time (they go on while the match
// is paused) unless it is time dependent. Main thread only.
class TextReveal final : public Engine::Component {
public:
    static constexpr int LONG_SFX_THRESHOLD = 20;

    struct Settings {
        float RevealDelay = 0.0f;
        float LetterChangeTime = 0.05f;
        int WrongLettersCount = 2;
        bool IsTimeDependent = false;
    };
    struct Services {
        std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Dispatcher;
        std::shared_ptr<Quor::QuorTime::Update::ILoopManager> LoopManager;
        std::shared_ptr<Audio::ILettersSFXPlayer> SfxPlayer;
        std::shared_ptr<Engine::Localization::LocalizationManager> Localization;
        std::shared_ptr<Engine::IRandomSource> Random;
    };

    TextReveal(Settings settings, Services services) : settings_(settings), services_(std::move(services)) {}
    ~TextReveal() override;

    // Starts the reveal again from the first letter (a running one stops first).
    void RevealText();
    void RevealText(const std::string& text);
    // Stops the reveal, shows every character and raises Finished.
    void ForceFinish();
    bool Revealing() const;

    // Raised when a reveal has shown the whole text (not for an empty text).
    Quor::Reactive::Event<>& Finished() { return finished_; }

protected:
    void Awake() override;
    void OnEnable() override { RevealText(); }
    void OnDisable() override { ForceFinish(); }
    void OnDestroy() override;

private:
    Engine::Routine Reveal();
    Engine::Routine Wait(float seconds);
    void Stop();

    Settings settings_;
    Services services_;
    Engine::UI::Label* text_ = nullptr;
    std::int64_t routineId_ = 0;
    bool dirty_ = false;
    Quor::Reactive::Event<> finished_;
    Quor::Reactive::Subscription languageChanged_;
};

}  // namespace Quorvel::UITools
