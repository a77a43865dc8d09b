#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Audio/IVolumeController.h"
#include "Options/OptionsBar.h"
#include "Options/ResolutionConfirmation.h"
#include "Options/ResolutionManager.h"
#include "PersistentData/IOptionsContainer.h"
#include "UiSystem/Framework/WindowController.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Render/Display.h"
#include "reactive/Subscription.h"
#include "time/Coroutines/ICoroutineDispatcher.h"
#include "time/Update/ILoopManager.h"

namespace Quorvel::Options {

// The label of one engine quality level.
struct QualityLevelMapping {
    int Level = 0;
    std::string Text;
};

// One set of the window's controls (the phones' or the desktop's). Any of them may be absent.
struct OptionsWindowReferences {
    std::unique_ptr<OptionsBar> MusicBar;
    std::unique_ptr<OptionsBar> MasterBar;
    std::unique_ptr<OptionsBar> ZoomBar;
    // Objects with a label.
    std::weak_ptr<Engine::GameObject> AnalyticsText;
    std::weak_ptr<Engine::GameObject> ResolutionText;
    std::weak_ptr<Engine::GameObject> FullscreenText;
    std::weak_ptr<Engine::GameObject> QualityText;
    std::weak_ptr<Engine::GameObject> VSyncText;
    // The objects the set is made of.
    std::vector<std::weak_ptr<Engine::GameObject>> Parents;

    void Destroy();
    void SetActive(bool active);
};

// The window's authored values.
struct OptionsWindowAuthored {
    int BarElementsCount = 10;
    std::array<float, 2> ZoomSensitivityRange{0.5f, 2.0f};
    std::array<int, 2> VSyncRange{0, 1};
    std::array<int, 2> QualityRange{0, 2};
    std::vector<QualityLevelMapping> QualityMapping;
    std::string DisabledTerm;
    std::string EnabledTerm;
};

struct OptionsWindowServices {
    std::shared_ptr<Game::PersistentData::IOptionsContainer> Options;
    std::shared_ptr<Audio::IVolumeController> Volume;
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> Coroutines;
    std::shared_ptr<Quor::QuorTime::Update::ILoopManager> Loop;
    std::shared_ptr<Engine::Localization::LocalizationManager> Localization;
    std::shared_ptr<Engine::IDisplay> Display;
    // Writes the preferences file (when the player leaves the window); may be empty.
    std::function<void()> SavePreferences;
    // Hands the analytics consent on; may be empty.
    std::function<void(bool)> AnalyticsConsent;
    std::string VersionText;
    // Phones and tablets use the mobile control set, every other platform the desktop one.
    bool MobilePlatform = false;
};

// The settings screen: music and master volume and the camera's zoom sensitivity as stepped
// bars, the language, the analytics consent, vertical sync, the quality level, full screen and
// the screen resolution. Every change is stored in the options and applied at once; only a new
// resolution waits for the player's confirmation, and one never confirmed (the game closed
// during the countdown) is undone when the window is next created. Main thread only.
class OptionsWindow : public UiSystem::WindowControllerBase, public Quor::QuorTime::Update::IUpdateable {
public:
    struct Controls {
        OptionsWindowReferences Mobile;
        OptionsWindowReferences Pc;
        std::unique_ptr<ResolutionConfirmation> Confirmation;
        std::weak_ptr<Engine::GameObject> SetResolutionButton;
        std::weak_ptr<Engine::UI::Label> VersionText;
    };

    OptionsWindow(OptionsWindowAuthored authored, OptionsWindowServices services, Controls controls);
    ~OptionsWindow() override;

    void IncreaseMusicVolume();
    void DecreaseMusicVolume();
    void IncreaseMasterVolume();
    void DecreaseMasterVolume();
    void IncreaseZoom();
    void DecreaseZoom();
    void NextLanguage();
    void PreviousLanguage();
    void ToggleAnalytics();
    void ModifyVSync(int modification);
    void ModifyQualityLevel(int change);
    void SwitchFullscreen(bool isOn);
    void ModifyResolution(int change);
    void SetSelectedResolution();
    void SaveCurrentResolution();
    void RestoreSavedResolution();
    void EnableMobileUi();
    void EnablePCUi();
    void EnableAllUi();

    void OnUpdate(float deltaTime) override;

    float MusicVolume() const { return musicVolume_; }
    float MasterVolume() const { return masterVolume_; }
    float ZoomSensitivity() const { return zoomSensitivity_; }
    int UsedLanguageId() const { return usedLanguageId_; }
    const std::vector<std::string>& AllLanguages() const { return allLanguages_; }
    const Engine::Resolution& SelectedResolution() const { return selectedResolution_; }
    bool SetResolutionButtonShown() const;
    bool FullScreen() const { return services_.Display->FullScreen(); }
    OptionsWindowReferences& UsedReferences() { return *usedReferences_; }
    ResolutionConfirmation* Confirmation() { return controls_.Confirmation.get(); }

protected:
    void AwakeImpl() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnHide() override;

private:
    float ChangeVolume(float& volume, float delta, bool master);
    float ChangeZoom(float delta);
    void PressBar(OptionsBar* bar, bool increase, const std::function<float(float)>& change);
    float ZoomShare() const;
    void ApplyStoredOptions();
    void ChangeLanguage(int step);
    void UpdateLocalization();
    void RefreshAnalyticsLabel();
    void RefreshFullscreenLabel();
    void RefreshResolutionLabel();
    void ShowSetResolutionButton(bool shown);
    void StartResolution();
    void OnWindowSizeChanged();
    void ShowTerm(const std::weak_ptr<Engine::GameObject>& target, const std::string& term);
    void ShowText(const std::weak_ptr<Engine::GameObject>& target, const std::string& text);
    const std::string& OnOff(bool on) const { return on ? authored_.EnabledTerm : authored_.DisabledTerm; }

    OptionsWindowAuthored authored_;
    OptionsWindowServices services_;
    Controls controls_;
    ResolutionManager resolutions_;
    OptionsWindowReferences* usedReferences_ = nullptr;
    float musicVolume_ = 0.5f;
    float masterVolume_ = 0.5f;
    float changeStep_ = 0.1f;
    float zoomSensitivity_ = 1.0f;
    int usedLanguageId_ = 0;
    std::vector<std::string> allLanguages_;
    Engine::Resolution selectedResolution_;
    std::int64_t applyRoutine_ = -1;
    bool subscribed_ = false;
    // Follows the window's size every frame, the options window shown or not: a size the player
    // drags the window to is stored as the one to open at.
    class SizeWatch final : public Quor::QuorTime::Update::IUpdateable {
    public:
        explicit SizeWatch(OptionsWindow& owner) : owner_(owner) {}
        void OnUpdate(float) override;
        int Width = 0;
        int Height = 0;
        bool Subscribed = false;

    private:
        OptionsWindow& owner_;
    };
    SizeWatch sizeWatch_{*this};
    Quor::Reactive::Subscription entered_;
    Quor::Reactive::Subscription languageChanged_;
};

}  // namespace Quorvel::Options
