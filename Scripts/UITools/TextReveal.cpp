/*
 * Reveals a label letter by letter, flashing random wrong glyphs before each real one. RevealText
 * starts the Reveal coroutine on the dispatcher and stores its id, through which Stop cancels it;
 * a language change only sets dirty_, which the coroutine reads after its next wait.
 */
#include "UITools/TextReveal.h"

#include <string_view>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Label.h"
#include "time/Utilities/WaitForSecondsTimeDependent.h"

namespace Quorvel::UITools {

namespace {

// What a wrong letter is drawn with.
constexpr std::u32string_view WRONG_GLYPHS = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&@?";

bool IsWhiteSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0xA0 ||
           c == 0x2007 || c == 0x202F || (c >= 0x2000 && c <= 0x200A) || c == 0x3000;
}

// The text's length in UTF-16 units, as the sound's threshold counts it.
int Utf16Length(const Engine::UI::Label& label) {
    int length = 0;
    for (int i = 0; i < label.CharacterCount(); ++i) {
        // Code points above 0xFFFF take two units, so two letters and an emoji count as 4.
        length += label.CharacterAt(i) > 0xFFFF ? 2 : 1;
    }
    return length;
}

}  // namespace

TextReveal::~TextReveal() {
    Stop();
}

void TextReveal::Awake() {
    text_ = GetGameObject().GetComponent<Engine::UI::Label>();
    if (services_.Localization) {
        languageChanged_ = services_.Localization->LanguageChanged().Subscribe([this] {
            if (HasGameObject() && GetGameObject().ActiveInHierarchy()) {
                dirty_ = true;
            }
        });
    }
}

void TextReveal::OnDestroy() {
    Stop();
    languageChanged_.Dispose();
}

void TextReveal::RevealText() {
    Stop();
    if (!text_ || !services_.Dispatcher) {
        return;
    }
    routineId_ = services_.Dispatcher->Run(Reveal(), [this](std::int64_t id) {
        // A late callback from a stopped run must not clear the id of the run that replaced it.
        if (id == routineId_) {
            routineId_ = 0;
        }
    });
}

void TextReveal::RevealText(const std::string& text) {
    if (text_) {
        text_->SetText(text);
    }
    RevealText();
}

void TextReveal::ForceFinish() {
    Stop();
    if (text_) {
        text_->ClearSubstitutes();
        text_->SetVisibleCharacters(-1);
    }
    finished_.Raise();
}

bool TextReveal::Revealing() const {
    return routineId_ != 0 && services_.Dispatcher && !services_.Dispatcher->IsDone(routineId_);
}

void TextReveal::Stop() {
    if (routineId_ != 0 && services_.Dispatcher) {
        services_.Dispatcher->Stop(routineId_);
    }
    routineId_ = 0;
}

// Does not wait by itself: the caller has to step the returned routine and pass on what it yields.
Engine::Routine TextReveal::Wait(float seconds) {
    if (settings_.IsTimeDependent && services_.LoopManager) {
        Utilities::WaitForSecondsTimeDependent wait(seconds, services_.LoopManager);
        co_yield wait;
    } else {
        co_yield Engine::WaitForSeconds{seconds};
    }
}

Engine::Routine TextReveal::Reveal() {
    auto& label = *text_;
    label.SetVisibleCharacters(0);
    co_yield nullptr;
    if (services_.SfxPlayer && GetGameObject().ActiveInHierarchy()) {
        if (Utf16Length(label) > LONG_SFX_THRESHOLD) {
            services_.SfxPlayer->PlayLongClip(settings_.RevealDelay);
        } else {
            services_.SfxPlayer->PlayShortClip(settings_.RevealDelay);
        }
    }
    if (settings_.RevealDelay > 0.0f) {
        auto wait = Wait(settings_.RevealDelay);
        while (wait.Step()) {
            co_yield wait.Current();
        }
    }
    // An empty text ends here, without raising finished_.
    if (label.CharacterCount() == 0) {
        co_return;
    }
    // The count is read anew each time, as a language change can alter the text during a wait.
    // With no wrong letters configured the loop never yields and the text appears at once.
    for (int i = 0; i < label.CharacterCount(); ++i) {
        label.SetVisibleCharacters(i + 1);
        if (IsWhiteSpace(label.CharacterAt(i))) {
            continue;
        }
        for (int r = 0; r < settings_.WrongLettersCount; ++r) {
            const auto draw = services_.Random ? services_.Random->Value() : 0.0f;
            const auto pick = static_cast<std::size_t>(draw * static_cast<float>(WRONG_GLYPHS.size()));
            // With 42 glyphs a draw of 0.5 gives index 21, a V; a draw of exactly 1 would be one
            // past the end and is held to the last glyph.
            label.SetSubstitute(i, WRONG_GLYPHS[pick < WRONG_GLYPHS.size() ? pick : WRONG_GLYPHS.size() - 1]);
            auto wait = Wait(settings_.LetterChangeTime);
            while (wait.Step()) {
                co_yield wait.Current();
            }
            // A language change rebuilt the text meanwhile: there is no wrong letter to take back.
            if (!dirty_ && i < label.CharacterCount()) {
                label.ClearSubstitute(i);
            }
            dirty_ = false;
            // The new text may be too short to have this letter, and the outer loop then ends as
            // well.
            if (i >= label.CharacterCount()) {
                break;
            }
        }
    }
    label.ClearSubstitutes();
    label.SetVisibleCharacters(-1);
    finished_.Raise();
}

}  // namespace Quorvel::UITools
