/*
 * Turns the settings screen's button presses into clamped values, hands them to the options
 * container, the volume controller or the display, and redraws the bar or label concerned.
 * AwakeImpl comes first: it picks the platform's control set, which UsedReferences() dereferences
 * without a check, then applies and shows the stored values. ModifyVSync and ModifyQualityLevel
 * called with 0 change nothing valid and serve to apply and redraw the present value. The
 * resolution takes a longer path of selecting, applying and then confirming or going back, and the
 * options' finished flag tells whether a size still awaits the player's answer.
 */
#include "Options/OptionsWindow.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "UITools/LocalizedText.h"
#include "engine-utilities/LanguageCodeExtensions.h"
#include "engine/UI/Label.h"
#include "logging/QuorLog.h"

namespace Quorvel::Options {

using Engine::Resolution;
using Utilities::Logging::QuorLog;

// Goes through the set's parents only; the bars and label references stay in place. Parents that
// are gone or already destroyed are passed over, so a second call does no harm.
void OptionsWindowReferences::Destroy() {
    for (const auto& weak : Parents) {
        if (auto parent = weak.lock(); parent && !parent->IsDestroyed()) {
            parent->Destroy();
        }
    }
}

// Skips destroyed parents, which matters because AwakeImpl destroys one of the two sets while the
// Enable methods still address both.
void OptionsWindowReferences::SetActive(bool active) {
    for (const auto& weak : Parents) {
        if (auto parent = weak.lock(); parent && !parent->IsDestroyed()) {
            parent->SetActive(active);
        }
    }
}

// The resolution manager is built from services_, not from the parameter, which has been moved
// from by then. This relies on services_ being declared before resolutions_ in the class.
OptionsWindow::OptionsWindow(OptionsWindowAuthored authored, OptionsWindowServices services,
                             Controls controls)
    : authored_(std::move(authored)),
      services_(std::move(services)),
      controls_(std::move(controls)),
      resolutions_(services_.Display) {
    // At least one pip, because AwakeImpl divides by this count to get the step of a press.
    authored_.BarElementsCount = std::max(authored_.BarElementsCount, 1);
    if (controls_.Confirmation) {
        controls_.Confirmation->Init(services_.Coroutines);
    }
}

// The loop and the delayed routine know this window by plain reference or pointer, so both must
// let go of it before its members are destroyed. The size watch is a separate loop entry and needs
// its own Detach.
OptionsWindow::~OptionsWindow() {
    if (services_.Loop) {
        services_.Loop->Detach(*this);
        services_.Loop->Detach(sizeWatch_);
    }
    // The id is -1 before the routine is started and again once it has resumed, so only a routine
    // still waiting for its frame is stopped.
    if (services_.Coroutines && applyRoutine_ > 0) {
        services_.Coroutines->Stop(applyRoutine_);
    }
}

// Frame updates begin only when the enter transition has finished, not when the listeners are
// added. The subscribed_ flag keeps a repeated transition from subscribing twice; OnHide clears
// it, so the next showing subscribes again.
void OptionsWindow::AddListeners() {
    UiSystem::WindowControllerBase::AddListeners();
    entered_ = NotifyEnterTransitionFinished().Subscribe([this](UiSystem::IUiController&) {
        if (services_.Loop && !subscribed_) {
            subscribed_ = true;
            services_.Loop->Subscribe(*this);
        }
    });
}

void OptionsWindow::RemoveListeners() {
    entered_.Dispose();
    languageChanged_.Dispose();
    UiSystem::WindowControllerBase::RemoveListeners();
}

void OptionsWindow::OnHide() {
    UiSystem::WindowControllerBase::OnHide();
    // Kept on disk once the player is done here, not at every press (each write waits for the disk).
    if (services_.SavePreferences) {
        services_.SavePreferences();
    }
    // Ends only the window's own updates. The size watch stays subscribed, since the player can
    // resize a window while this screen is hidden.
    if (services_.Loop && subscribed_) {
        subscribed_ = false;
        services_.Loop->Unsubscribe(*this);
    }
}

void OptionsWindow::OnUpdate(float) {
    // Full screen can change outside the window (the platform's own keys).
    RefreshFullscreenLabel();
}

// The order counts: the control set is chosen before anything is shown, the stored values are read
// and bounded before the bars are set up, and the step is known before the bars' callbacks can use
// it.
void OptionsWindow::AwakeImpl() {
    // The control set of the platform; the other one goes.
    auto& unused = services_.MobilePlatform ? controls_.Pc : controls_.Mobile;
    usedReferences_ = services_.MobilePlatform ? &controls_.Mobile : &controls_.Pc;
    unused.Destroy();
    usedReferences_->SetActive(true);

    // The list gathers the enabled languages of all sources in source order, and the index stays 0
    // when the current language is not among them. A code that two sources offer appears twice.
    allLanguages_.clear();
    usedLanguageId_ = 0;
    if (services_.Localization) {
        for (const auto& source : services_.Localization->Sources()) {
            for (const auto& language : source->Languages()) {
                if (language.Enabled) {
                    allLanguages_.push_back(language.Code);
                }
            }
        }
        const auto current = std::find(allLanguages_.begin(), allLanguages_.end(),
                                       services_.Localization->CurrentLanguageCode());
        if (current != allLanguages_.end()) {
            usedLanguageId_ = static_cast<int>(current - allLanguages_.begin());
        }
    }

    // One press moves a value by one pip's share of a full 0..1 bar: 10 pips give 0.1. The zoom
    // uses the same number as an amount of zoom, not as a share of its range.
    changeStep_ = 1.0f / static_cast<float>(authored_.BarElementsCount);
    musicVolume_ = services_.Options->MusicVolume();
    masterVolume_ = services_.Options->MasterVolume();
    zoomSensitivity_ = services_.Options->ZoomLevel();
    const auto [zoomMin, zoomMax] = authored_.ZoomSensitivityRange;
    // Written as a negation so that NaN, which fails every comparison, also lands here. With the
    // range 0.5..2.0 a stored 3.0 becomes 2.0, while NaN or an infinity becomes 1.0.
    if (!(zoomSensitivity_ >= zoomMin && zoomSensitivity_ <= zoomMax)) {
        const float bounded =
            std::isfinite(zoomSensitivity_) ? std::clamp(zoomSensitivity_, zoomMin, zoomMax) : 1.0f;
        QuorLog::Error(fmt::format("The zoom option {} is outside {}..{}; using {}", zoomSensitivity_,
                                   zoomMin, zoomMax, bounded));
        // Clamped once more because the fallback of 1.0 may itself lie outside an authored range.
        zoomSensitivity_ = std::clamp(bounded, zoomMin, zoomMax);
    }
    // The volume controller may start after this window: the stored volumes go to it a frame later.
    if (services_.Coroutines) {
        // The window is passed as an argument instead of being captured: a coroutine keeps its
        // parameters in its own frame, whereas captures would be lost with the temporary lambda.
        // The id is reset before the values are applied, so the destructor will not stop a routine
        // that has already resumed.
        applyRoutine_ = services_.Coroutines->Run([](OptionsWindow* window) -> Engine::Routine {
            co_yield Engine::NextFrame{};
            window->applyRoutine_ = -1;
            window->ApplyStoredOptions();
        }(this));
    } else {
        ApplyStoredOptions();
    }

    auto& references = *usedReferences_;
    const int count = authored_.BarElementsCount;
    // Each bar gets its starting share and two callbacks that make the change and return the new
    // share. The callbacks hold this window, which owns the bars through controls_. A set without
    // a certain bar is allowed; PressBar then makes the change directly.
    if (references.ZoomBar) {
        references.ZoomBar->Setup(
            ZoomShare(), [this] { return ChangeZoom(-changeStep_); },
            [this] { return ChangeZoom(changeStep_); }, count);
    }
    if (references.MusicBar) {
        references.MusicBar->Setup(
            musicVolume_, [this] { return ChangeVolume(musicVolume_, -changeStep_, false); },
            [this] { return ChangeVolume(musicVolume_, changeStep_, false); }, count);
    }
    if (references.MasterBar) {
        references.MasterBar->Setup(
            masterVolume_, [this] { return ChangeVolume(masterVolume_, -changeStep_, true); },
            [this] { return ChangeVolume(masterVolume_, changeStep_, true); }, count);
    }

    RefreshAnalyticsLabel();
    // The stored choice is passed on at start too, so the receiver need not wait for the player to
    // toggle it.
    if (services_.AnalyticsConsent) {
        services_.AnalyticsConsent(services_.Options->AnalyticsActive());
    }
    // A step of 0 brings the stored value into its range, hands it to the display and fills the
    // label.
    ModifyVSync(0);
    StartResolution();
    if (services_.Localization) {
        languageChanged_ =
            services_.Localization->LanguageChanged().Subscribe([this] { UpdateLocalization(); });
    }
    if (auto version = controls_.VersionText.lock()) {
        version->SetText(services_.VersionText);
    }
    RefreshFullscreenLabel();
    ModifyQualityLevel(0);
}

// Reads the members when it runs, not when it was scheduled, so a press made during the frame of
// waiting is kept. It also writes the bounded zoom back to the options.
void OptionsWindow::ApplyStoredOptions() {
    services_.Options->SetMasterVolume(masterVolume_);
    if (services_.Volume) {
        services_.Volume->SetMasterVolume(masterVolume_);
    }
    services_.Options->SetMusicVolume(musicVolume_);
    if (services_.Volume) {
        services_.Volume->SetMusicVolume(musicVolume_);
    }
    services_.Options->SetZoomLevel(zoomSensitivity_);
}

// The volume parameter refers to musicVolume_ or masterVolume_, so the member itself changes;
// master must match the member passed. At a step of 0.1, 0.95 goes up to 1.0 and stays there. The
// result is read back from the options, so the bar shows what is stored.
float OptionsWindow::ChangeVolume(float& volume, float delta, bool master) {
    volume = std::clamp(volume + delta, 0.0f, 1.0f);
    if (master) {
        services_.Options->SetMasterVolume(volume);
        if (services_.Volume) {
            services_.Volume->SetMasterVolume(volume);
        }
        return services_.Options->MasterVolume();
    }
    services_.Options->SetMusicVolume(volume);
    if (services_.Volume) {
        services_.Volume->SetMusicVolume(volume);
    }
    return services_.Options->MusicVolume();
}

// Returns the share of the bar, not the zoom. With the range 0.5..2.0, going from 1.0 to 1.1 gives
// (1.1 - 0.5) / 1.5 = 0.4, which is 4 of 10 pips.
float OptionsWindow::ChangeZoom(float delta) {
    const auto [zoomMin, zoomMax] = authored_.ZoomSensitivityRange;
    zoomSensitivity_ = std::clamp(zoomSensitivity_ + delta, zoomMin, zoomMax);
    services_.Options->SetZoomLevel(zoomSensitivity_);
    return ZoomShare();
}

float OptionsWindow::ZoomShare() const {
    const auto [zoomMin, zoomMax] = authored_.ZoomSensitivityRange;
    // A range without width would divide by zero; its only value is shown as a full bar.
    if (!(zoomMax > zoomMin)) {
        return 1.0f;
    }
    // From the stored value, so that bar and zoom cannot drift apart.
    return (services_.Options->ZoomLevel() - zoomMin) / (zoomMax - zoomMin);
}

// The bar's button when the set has the bar (so the bar follows), the change itself otherwise.
void OptionsWindow::PressBar(OptionsBar* bar, bool increase, const std::function<float(float)>& change) {
    // The change argument serves only this case, and its result is dropped as there is no bar to
    // fill. With a bar, the callbacks given to Setup in AwakeImpl do the work, so both must make
    // the same change.
    if (!bar) {
        change(increase ? changeStep_ : -changeStep_);
    } else if (increase) {
        bar->OnIncrease();
    } else {
        bar->OnDecrease();
    }
}

void OptionsWindow::IncreaseMusicVolume() {
    PressBar(UsedReferences().MusicBar.get(), true,
             [this](float d) { return ChangeVolume(musicVolume_, d, false); });
}
void OptionsWindow::DecreaseMusicVolume() {
    PressBar(UsedReferences().MusicBar.get(), false,
             [this](float d) { return ChangeVolume(musicVolume_, d, false); });
}
void OptionsWindow::IncreaseMasterVolume() {
    PressBar(UsedReferences().MasterBar.get(), true,
             [this](float d) { return ChangeVolume(masterVolume_, d, true); });
}
void OptionsWindow::DecreaseMasterVolume() {
    PressBar(UsedReferences().MasterBar.get(), false,
             [this](float d) { return ChangeVolume(masterVolume_, d, true); });
}
void OptionsWindow::IncreaseZoom() {
    PressBar(UsedReferences().ZoomBar.get(), true, [this](float d) { return ChangeZoom(d); });
}
void OptionsWindow::DecreaseZoom() {
    PressBar(UsedReferences().ZoomBar.get(), false, [this](float d) { return ChangeZoom(d); });
}

void OptionsWindow::NextLanguage() {
    ChangeLanguage(1);
}

void OptionsWindow::PreviousLanguage() {
    ChangeLanguage(-1);
}

void OptionsWindow::ChangeLanguage(int step) {
    const int count = static_cast<int>(allLanguages_.size());
    if (count == 0 || !services_.Localization) {
        return;
    }
    // Wraps at both ends. The remainder of a negative number is negative in C++, hence the added
    // count: with 3 languages, stepping back from 0 gives (-1 + 3) % 3 = 2.
    usedLanguageId_ = ((usedLanguageId_ + step) % count + count) % count;
    const auto& code = allLanguages_[static_cast<std::size_t>(usedLanguageId_)];
    // The index has already moved, so after an unknown code the next press goes on past it instead
    // of trying it again.
    if (Utilities::LanguageCodeExtensions::HasLanguageCode(*services_.Localization, code, true, true, true)) {
        services_.Localization->SetCurrentLanguageCode(code);
    } else {
        QuorLog::Error("The language code " + code + " is not known to the localization; the language stays");
    }
}

// Redraws the labels by setting each value to what it already is. The resolution label is left out
// because its digits do not depend on the language.
void OptionsWindow::UpdateLocalization() {
    if (services_.Display) {
        SwitchFullscreen(services_.Display->FullScreen());
    }
    ModifyVSync(0);
    ModifyQualityLevel(0);
    RefreshAnalyticsLabel();
}

// The new state is read back from the options for both the label and the consent callback, so the
// two agree with what is stored.
void OptionsWindow::ToggleAnalytics() {
    services_.Options->SetAnalyticsActive(!services_.Options->AnalyticsActive());
    RefreshAnalyticsLabel();
    if (services_.AnalyticsConsent) {
        services_.AnalyticsConsent(services_.Options->AnalyticsActive());
    }
}

void OptionsWindow::RefreshAnalyticsLabel() {
    ShowTerm(UsedReferences().AnalyticsText, OnOff(services_.Options->AnalyticsActive()));
}

void OptionsWindow::ModifyVSync(int modification) {
    const auto [low, high] = authored_.VSyncRange;
    const int stored = services_.Options->VSync();
    // Logged only for a step of 0, the call that applies the stored value. A real press on a value
    // out of range is clamped without a message.
    if (modification == 0 && (stored < low || stored > high)) {
        QuorLog::Error(fmt::format("The vertical sync option {} is outside {}..{}; using {}", stored, low,
                                   high, std::clamp(stored, low, high)));
    }
    // Without overflow at the ends of int.
    const long wanted = static_cast<long>(stored) + modification;
    // With the range 0..1, a press up from 1 asks for 2 and stays at 1, so the value stops at the
    // ends and does not wrap.
    const int value = static_cast<int>(std::clamp(wanted, static_cast<long>(low), static_cast<long>(high)));
    services_.Display->SetVSyncCount(value);
    services_.Options->SetVSync(value);
    ShowTerm(UsedReferences().VSyncText, OnOff(value > 0));
}

// Starts from the level the display reports, not from the options. With the range 0..2, one step
// up from 2 stays at 2.
void OptionsWindow::ModifyQualityLevel(int change) {
    const auto [low, high] = authored_.QualityRange;
    const long wanted = static_cast<long>(services_.Display->QualityLevel()) + change;
    const int level = static_cast<int>(std::clamp(wanted, static_cast<long>(low), static_cast<long>(high)));
    services_.Display->SetQualityLevel(level);
    // The first entry for the level wins if several are authored.
    const auto mapping = std::find_if(authored_.QualityMapping.begin(), authored_.QualityMapping.end(),
                                      [level](const QualityLevelMapping& m) { return m.Level == level; });
    if (mapping != authored_.QualityMapping.end()) {
        ShowTerm(UsedReferences().QualityText, mapping->Text);
    } else {
        // An authoring gap: the level's number rather than nothing.
        ShowText(UsedReferences().QualityText, std::to_string(level));
    }
    // Sets the stored vertical sync again after the level, so that the player's value is the last
    // one handed to the display.
    ModifyVSync(0);
}

// The label shows what the display reports after the request, not the request itself. If the mode
// changes only later, OnUpdate corrects the label while the window is open.
void OptionsWindow::SwitchFullscreen(bool isOn) {
    services_.Display->SetFullScreen(isOn);
    RefreshFullscreenLabel();
}

void OptionsWindow::RefreshFullscreenLabel() {
    ShowTerm(UsedReferences().FullscreenText, OnOff(services_.Display->FullScreen()));
}

void OptionsWindow::EnableMobileUi() {
    controls_.Pc.SetActive(false);
    controls_.Mobile.SetActive(true);
}

void OptionsWindow::EnablePCUi() {
    controls_.Mobile.SetActive(false);
    controls_.Pc.SetActive(true);
}

void OptionsWindow::EnableAllUi() {
    controls_.Mobile.SetActive(true);
    controls_.Pc.SetActive(true);
}

// The resolution.

void OptionsWindow::StartResolution() {
    // Settles which size the window should have, in three cases: an unconfirmed change is undone,
    // a valid stored size that differs from the window's is requested, and otherwise the window's
    // present size is stored. For example, a stored 1600x900 and a window opened at 1280x720 lead
    // to a request for 1600x900.
    auto& options = *services_.Options;
    const int storedWidth = options.ScreenWidth();
    const int storedHeight = options.ScreenHeight();
    const bool storedValid = storedWidth > 0 && storedHeight > 0;
    std::optional<Resolution> requested;
    if (!options.FinishedSettingResolution()) {
        // The last change was never confirmed: back to the size confirmed before it.
        RestoreSavedResolution();
        // RestoreSavedResolution has already requested this size and set the finished flag, so it
        // only needs to be remembered here.
        requested = selectedResolution_;
    } else if (storedValid && (storedWidth != services_.Display->RenderingWidth() ||
                               storedHeight != services_.Display->RenderingHeight())) {
        // The window opens at its default size; the stored one is the player's.
        requested = Resolution{storedWidth, storedHeight, resolutions_.GetCurrentResolution().RefreshRate};
        resolutions_.SetResolution(*requested);
    }
    if (requested) {
        // The platform applies a size on a later frame; until then it reports the old one, which
        // must not replace the size just asked for.
        options.SetScreenHeight(requested->Height);
        options.SetScreenWidth(requested->Width);
        selectedResolution_ = *requested;
    } else {
        options.SetScreenHeight(services_.Display->RenderingHeight());
        options.SetScreenWidth(services_.Display->RenderingWidth());
        selectedResolution_ = resolutions_.GetCurrentResolution();
    }
    ShowSetResolutionButton(false);
    RefreshResolutionLabel();
    // From the size the window has now: the one just asked for is stored when it arrives.
    sizeWatch_.Width = services_.Display->RenderingWidth();
    sizeWatch_.Height = services_.Display->RenderingHeight();
    // Subscribed keeps the result of Subscribe, so the watch is not entered twice.
    if (services_.Loop && !sizeWatch_.Subscribed) {
        sizeWatch_.Subscribed = services_.Loop->Subscribe(sizeWatch_);
    }
}

// The new size is recorded before the call because OnWindowSizeChanged reads it from here. It is
// recorded even when that method ignores it, so each change is reported once and not again on the
// following frames.
void OptionsWindow::SizeWatch::OnUpdate(float) {
    const int width = owner_.services_.Display->RenderingWidth();
    const int height = owner_.services_.Display->RenderingHeight();
    if (width != Width || height != Height) {
        Width = width;
        Height = height;
        owner_.OnWindowSizeChanged();
    }
}

void OptionsWindow::OnWindowSizeChanged() {
    // A full-screen size is the display's mode, and a size awaiting confirmation is not the
    // player's yet (a denial goes back to the stored one).
    auto& options = *services_.Options;
    if (services_.Display->FullScreen() || !options.FinishedSettingResolution()) {
        return;
    }
    options.SetScreenWidth(sizeWatch_.Width);
    options.SetScreenHeight(sizeWatch_.Height);
    // A size the player had picked but not applied is dropped in favour of the window's new one,
    // and the button for applying it goes with it.
    selectedResolution_ = resolutions_.GetCurrentResolution();
    ShowSetResolutionButton(false);
    RefreshResolutionLabel();
}

// Only the sign of the change counts: 5 moves one place, like 1. The step starts from the selected
// size, so repeated presses walk along the list, and nothing is applied before
// SetSelectedResolution. The button shows only while the selection differs from the current
// resolution.
void OptionsWindow::ModifyResolution(int change) {
    const int step = change < 0 ? -1 : change > 0 ? 1 : 0;
    selectedResolution_ = resolutions_.GetResolutionInDistance(selectedResolution_, step);
    ShowSetResolutionButton(!resolutions_.IsResolutionCurrent(selectedResolution_));
    RefreshResolutionLabel();
}

// The flag is cleared before the size is requested. While it is false, OnWindowSizeChanged leaves
// the stored size alone, so the options still hold the size to go back to, and StartResolution
// undoes the change if it finds the flag still false.
void OptionsWindow::SetSelectedResolution() {
    services_.Options->SetFinishedSettingResolution(false);
    resolutions_.SetResolution(selectedResolution_);
    if (controls_.Confirmation) {
        // Either answer sets the finished flag again, which lets the size watch resume storing
        // sizes.
        controls_.Confirmation->Show([this] { SaveCurrentResolution(); },
                                     [this] { RestoreSavedResolution(); }, -1.0f);
    } else {
        // Nobody can confirm: keep what was asked for.
        SaveCurrentResolution();
    }
}

// Stores the size reported as current, not the selected one, and moves the selection to it. From
// here on this is the size a later denial returns to.
void OptionsWindow::SaveCurrentResolution() {
    const Resolution current = resolutions_.GetCurrentResolution();
    services_.Options->SetScreenHeight(current.Height);
    services_.Options->SetScreenWidth(current.Width);
    services_.Options->SetFinishedSettingResolution(true);
    selectedResolution_ = current;
    ShowSetResolutionButton(false);
    RefreshResolutionLabel();
}

// Works because SetSelectedResolution leaves the stored width and height untouched. If 1280x720 is
// stored and 1920x1080 was tried, this requests 1280x720 again. The refresh rate is not stored, so
// the current one is used.
void OptionsWindow::RestoreSavedResolution() {
    services_.Options->SetFinishedSettingResolution(true);
    const Resolution current = resolutions_.GetCurrentResolution();
    selectedResolution_ = {services_.Options->ScreenWidth(), services_.Options->ScreenHeight(),
                           current.RefreshRate};
    // Without a usable stored size there is nothing to go back to, so the current resolution is
    // kept.
    if (selectedResolution_.Width <= 0 || selectedResolution_.Height <= 0) {
        selectedResolution_ = current;
    }
    resolutions_.SetResolution(selectedResolution_);
    ShowSetResolutionButton(false);
    RefreshResolutionLabel();
}

bool OptionsWindow::SetResolutionButtonShown() const {
    auto button = controls_.SetResolutionButton.lock();
    return button && button->ActiveSelf();
}

void OptionsWindow::ShowSetResolutionButton(bool shown) {
    if (auto button = controls_.SetResolutionButton.lock()) {
        button->SetActive(shown);
    }
}

void OptionsWindow::RefreshResolutionLabel() {
    ShowText(UsedReferences().ResolutionText,
             fmt::format("{}*{}", selectedResolution_.Width, selectedResolution_.Height));
}

// Lets the label follow the language: the text is held as a term by a LocalizedText component,
// which is reused if present and added otherwise. A label that is absent or destroyed is skipped.
void OptionsWindow::ShowTerm(const std::weak_ptr<Engine::GameObject>& target, const std::string& term) {
    auto object = target.lock();
    if (!object || object->IsDestroyed()) {
        return;
    }
    if (auto* text = object->GetComponent<UITools::LocalizedText>(); text && !text->IsDestroyed()) {
        // RefreshFullscreenLabel comes through here on every frame the window is open, so an
        // unchanged term is not set again.
        if (text->Term() != term) {
            text->SetTerm(term);
        }
        return;
    }
    object->AddComponent<UITools::LocalizedText>(term, services_.Localization).Refresh();
}

// The counterpart of ShowTerm for text that is the same in every language. The quality label can
// switch between the two: a level without a mapping removes the component here, and the next
// mapped level adds a new one.
void OptionsWindow::ShowText(const std::weak_ptr<Engine::GameObject>& target, const std::string& text) {
    auto object = target.lock();
    if (!object || object->IsDestroyed()) {
        return;
    }
    // A plain text: no term may write over it when the language changes.
    if (auto* localized = object->GetComponent<UITools::LocalizedText>();
        localized && !localized->IsDestroyed()) {
        localized->Destroy();
    }
    if (auto* label = object->GetComponent<Engine::UI::Label>()) {
        label->SetText(text);
    }
}

}  // namespace Quorvel::Options
