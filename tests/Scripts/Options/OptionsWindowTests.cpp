/*
 * Drives the shipped options window with clicks and stepped frames, then compares its labels and
 * bars with the stored options, the volume controller and a fake display. A test first prepares
 * the store, the display or the localization in OptionsUi, then calls Create, which builds the
 * screen from its JSON template and steps past the fade. From there a click runs through the
 * window into the options container and on to the display or the volume controller. Resolution
 * changes add a countdown, which only moves when the test steps the frames, and a stored flag that
 * tells whether the last change was settled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../UiSystem/UiTestScene.h"
#include "Audio/HeldVolumeController.h"
#include "CapturingLog.h"
#include "ColorPalette/ColorPalettePreset.h"
#include "PersistentData/PreferencesOptionsContainer.h"
#include "TemporaryFolder.h"
#include "TestAssets.h"
#include "UiImplementation/OptionsScreen.h"
#include "UiImplementation/UiControllersInstaller.h"
#include "engine/Render/Display.h"
#include "engine/Storage/PreferencesStore.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "logging/LogEntry.h"
#include "utilities/Math/FloatToInt.h"

namespace {

using namespace Quorvel;
using Engine::Resolution;
using Testing::CapturingLog;
using Utilities::Logging::LogSeverity;
using Keys = Game::PersistentData::PreferencesOptionsContainer;

// A display whose window takes a new size only when the platform gets round to it (Apply), and
// which may give a smaller size than asked for (as a display that refuses a mode).
class FakeDisplay final : public Engine::IDisplay {
public:
    // The last entry also serves as the desktop's size: CurrentResolution returns it while the
    // window is not in full screen.
    std::vector<Resolution> modes{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
    Resolution window{1280, 720, 60};
    // When set, SetResolution leaves the new size waiting until Apply is called, so the window
    // goes on reporting its old size.
    bool deferred = false;
    // The largest size the display gives.
    Resolution largest{100000, 100000, 60};
    // Holds the sizes as asked for, before they are cut to the largest one. A test can thus tell a
    // request from its effect, and an empty list proves that nothing was asked.
    std::vector<Resolution> requests;
    bool fullScreen = false;
    int vSync = 1;
    int quality = 2;

    // Takes over the waiting size once and forgets it; without a waiting size the window stays as
    // it is.
    void Apply() {
        if (pending_) {
            window = *pending_;
            pending_.reset();
        }
    }

    std::vector<Resolution> Resolutions() const override { return modes; }
    Resolution CurrentResolution() const override { return fullScreen ? window : modes.back(); }
    int RenderingWidth() const override { return window.Width; }
    int RenderingHeight() const override { return window.Height; }
    bool FullScreen() const override { return fullScreen; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    // The full screen flag changes at once even when the size is deferred. With a largest size of
    // 1600 x 900, a request for 1920 x 1080 is recorded as such while the window becomes 1600 x
    // 900, because width and height are each cut on their own.
    void SetResolution(int width, int height, bool on) override {
        requests.push_back({width, height, 60});
        fullScreen = on;
        pending_ = Resolution{std::min(width, largest.Width), std::min(height, largest.Height), 60};
        if (!deferred) {
            Apply();
        }
    }
    int VSyncCount() const override { return vSync; }
    void SetVSyncCount(int count) override { vSync = count; }
    int QualityLevel() const override { return quality; }
    // Holds the level within 0 to 2, in step with the count of three reported below.
    void SetQualityLevel(int level) override { quality = std::clamp(level, 0, 2); }
    int QualityLevelCount() const override { return 3; }

private:
    std::optional<Resolution> pending_;
};

// A missing or malformed file makes the parse throw, which fails the calling test at once instead
// of building a window from empty values.
nlohmann::json ShippedTemplate() {
    std::ifstream in(Testing::AssetsFolder() / "Ui" / "Screens" / "Options.json");
    return nlohmann::json::parse(in);
}

std::shared_ptr<const ColorPalette::ColorPalettePreset> ShippedPalette() {
    std::ifstream in(Testing::AssetsFolder() / "Palette" / "ColorPalette.json");
    return std::make_shared<ColorPalette::ColorPalettePreset>(
        ColorPalette::ColorPalettePreset::FromAuthoredValues(nlohmann::json::parse(in)));
}

// A source with one language and no terms, for stepping through a list that has nowhere else to
// go.
std::shared_ptr<Engine::Localization::LanguageSource> OneLanguage() {
    auto source = std::make_shared<Engine::Localization::LanguageSource>(
        std::vector<Engine::Localization::LanguageData>{});
    source->AddLanguage({"English", "en", true}, {});
    return source;
}

// The shipped options window over a preferences store (in memory, or the file of a folder),
// built when the test has set the stored options up.
struct OptionsUi {
    // The default argument is evaluated for each construction, so two fixtures in one test do not
    // share a store. The screen is not built here, which leaves the test free to change the
    // options, the display or the localization first.
    explicit OptionsUi(
        std::shared_ptr<Engine::PreferencesStore> store = std::make_shared<Engine::PreferencesStore>())
        : preferences(std::move(store)) {
        localization->AddSource(
            Engine::Localization::LanguageSource::LoadFolder(Testing::AssetsFolder() / "Localization"));
        localization->InitializeIfNeeded();
    }
    // The body runs before the members are destroyed, so the screen goes while the scene, the
    // options and the consent list it uses still exist. The pointer is null if Create was not
    // called or threw.
    ~OptionsUi() {
        if (screen) {
            screen->Object()->Destroy();
        }
    }

    // The member pointers are copied into the services here, so replacing one of them, as the test
    // with one language does, has to happen before this call.
    UiImplementation::OptionsScreen& Create(nlohmann::json values = ShippedTemplate()) {
        UiImplementation::ScreenServices services;
        services.Localization = localization;
        services.Palette = ShippedPalette();
        services.Loop = world.loop;
        services.OptionsWindow.Options = options;
        services.OptionsWindow.Volume = volume;
        services.OptionsWindow.Coroutines = world.dispatcher;
        services.OptionsWindow.Loop = world.loop;
        services.OptionsWindow.Localization = localization;
        services.OptionsWindow.Display = display;
        // Captures the fixture itself, which therefore has to stay in place for as long as the
        // screen can call back.
        services.OptionsWindow.AnalyticsConsent = [this](bool on) { consent.push_back(on); };
        services.OptionsWindow.VersionText = "1.2.3 (abc)";
        services.OptionsWindow.SavePreferences = [p = preferences] { p->Save(); };
        auto parent = world.scene->CreateObject("Windows");
        // The cast gives null both for a screen of another type and for no screen at all; the
        // throw below turns either into a clear failure instead of a null access in the test.
        screen = std::dynamic_pointer_cast<UiImplementation::OptionsScreen>(
            UiImplementation::UiControllersInstaller::CreateScreen(values, "Options", *parent, services));
        if (!screen) {
            throw std::runtime_error("the options window was not built");
        }
        // Shown, as the player meets it (the fade over).
        screen->Show();
        // Fifteen frames of 0.02 s make 0.3 s. They also carry out work the window puts off by a
        // frame, such as passing the stored volumes on.
        world.frames->StepFrames(15, 0.02f);
        return *screen;
    }
    std::string Text(const std::string& node) const {
        auto* object = screen->Object()->FindChild(node);
        auto* label = object ? object->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->GetText() : "<none>";
    }
    // The node and its button must exist: unlike Text, this has no fallback for a wrong name.
    void Click(const std::string& node) const {
        screen->Object()->FindChild(node)->GetComponent<Engine::UI::Button>()->Click();
    }
    // A bar's increase or decrease button, as the player presses it.
    void Press(const std::string& bar, const std::string& button) const {
        // Searches within the bar first, because the bars use the same names for their buttons.
        screen->Object()->FindChild(bar)->FindChild(button)->GetComponent<Engine::UI::Button>()->Click();
    }

    // Declared first and so destroyed last: the scene outlasts the screen and the services built
    // on it.
    Testing::UiTestScene world;
    std::shared_ptr<Engine::PreferencesStore> preferences;
    std::shared_ptr<FakeDisplay> display = std::make_shared<FakeDisplay>();
    // Must stay below the store and the display, since its initializer reads both. The two
    // functions give the container the window's size at the time they are called, not the size at
    // construction.
    std::shared_ptr<Game::PersistentData::PreferencesOptionsContainer> options =
        std::make_shared<Game::PersistentData::PreferencesOptionsContainer>(
            preferences, [d = display] { return d->RenderingWidth(); },
            [d = display] { return d->RenderingHeight(); });
    std::shared_ptr<Audio::HeldVolumeController> volume = std::make_shared<Audio::HeldVolumeController>();
    std::shared_ptr<Engine::Localization::LocalizationManager> localization =
        std::make_shared<Engine::Localization::LocalizationManager>();
    // Collects each value passed to the consent callback in order, so a test can check how often
    // it was called as well as the latest answer.
    std::vector<bool> consent;
    std::shared_ptr<UiImplementation::OptionsScreen> screen;
};

// Ten pips cover 0 to 1. 0.45 gives 4.5 and goes down to the even 4, where rounding half up would
// give 5; 0.55 gives 5.5 and goes up to the even 6. The master volume is left unset and shows its
// default.
TEST(OptionsWindow, BarsShowTheStoredVolumeRoundedHalfToEven) {
    struct Case {
        float stored;
        int pips;
    };
    for (const Case c : {Case{0.45f, 4}, Case{0.55f, 6}, Case{0.0f, 0}, Case{1.0f, 10}}) {
        OptionsUi ui;
        ui.preferences->SetFloat(Keys::MUSIC_KEY, c.stored);
        auto& window = ui.Create();
        EXPECT_EQ(window.UsedReferences().MusicBar->FillAmount(), c.pips) << c.stored;
        EXPECT_EQ(window.UsedReferences().MasterBar->FillAmount(), 5) << "the default 0.5";
    }
}

TEST(OptionsWindow, VolumeChangesAreStoredAndReachTheVolumeController) {
    OptionsUi ui;
    ui.preferences->SetFloat(Keys::MASTER_KEY, 1.0f);
    auto& window = ui.Create();
    // The stored volumes reach the controller a frame after the window is made.
    EXPECT_FLOAT_EQ(ui.volume->MasterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(ui.volume->MusicVolume(), 0.5f);

    // Full stays full.
    ui.Press("MasterBar", "Increase");
    EXPECT_FLOAT_EQ(ui.options->MasterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(ui.volume->MasterVolume(), 1.0f);
    EXPECT_EQ(window.UsedReferences().MasterBar->FillAmount(), 10);

    ui.Press("MusicBar", "Decrease");
    ui.Press("MusicBar", "Decrease");
    // Two steps of 0.1 down from 0.5; the tolerance allows for the rounding of float steps, as 0.1
    // has no exact binary form.
    EXPECT_NEAR(ui.options->MusicVolume(), 0.3f, 1e-6f);
    EXPECT_NEAR(ui.volume->MusicVolume(), 0.3f, 1e-6f);
    EXPECT_EQ(window.UsedReferences().MusicBar->FillAmount(), 3);
    // Pips count from zero: with three filled, index 2 is the last filled one and index 3 the
    // first empty one.
    EXPECT_EQ(window.UsedReferences().MusicBar->PipColor(2), ShippedPalette()->GetColor("Ui.Title"));
    EXPECT_EQ(window.UsedReferences().MusicBar->PipColor(3), ShippedPalette()->GetColor("Ui.BarEmpty"));
}

// The zoom steps by a tenth of a zoom unit over a range of 1.5 units: the bar shows where the
// stored zoom lies in its range after every press, not how often it was pressed.
TEST(OptionsWindow, TheZoomBarFollowsTheStoredZoom) {
    OptionsUi ui;
    auto& window = ui.Create();
    auto& bar = *window.UsedReferences().ZoomBar;
    // Works the pips out from the stored zoom, with 0.5 as the lower end. A zoom of 1.2 gives 4.67
    // and 1.3 gives 5.33, both five pips, so a press may leave the bar unchanged and counting
    // presses would drift.
    auto expected = [&] {
        return Quor::QuorUtilities::Science::RoundHalfToEvenInt(10.0f * (ui.options->ZoomLevel() - 0.5f) /
                                                                1.5f);
    };
    EXPECT_EQ(bar.FillAmount(), 3);
    // Twelve steps make 1.2 units, more than remains above a zoom shown as three pips, so the last
    // presses push against the upper end and must leave it at 2.0.
    for (int press = 1; press <= 12; ++press) {
        ui.Press("ZoomBar", "Increase");
        EXPECT_EQ(bar.FillAmount(), expected())
            << "after " << press << " presses, zoom " << ui.options->ZoomLevel();
    }
    EXPECT_FLOAT_EQ(ui.options->ZoomLevel(), 2.0f);
    EXPECT_EQ(bar.FillAmount(), 10);
    // Sixteen steps make 1.6 units against a range of 1.5, so the lower end is pressed against as
    // well.
    for (int press = 1; press <= 16; ++press) {
        ui.Press("ZoomBar", "Decrease");
        EXPECT_EQ(bar.FillAmount(), expected()) << "after " << press << " presses back";
    }
    EXPECT_FLOAT_EQ(ui.options->ZoomLevel(), 0.5f);
    EXPECT_EQ(bar.FillAmount(), 0);
}

// Covers fixed captions as well as labels that show a state, such as "Off" or "High": the latter
// have to be written anew for the current value when the language changes. The resolution has no
// words and stays the same.
TEST(OptionsWindow, TheLanguageCyclesThroughTheTablesAndEveryShownTermFollows) {
    OptionsUi ui;
    auto& window = ui.Create();
    ASSERT_EQ(window.AllLanguages(), (std::vector<std::string>{"en", "de"}));
    EXPECT_EQ(ui.Text("MusicCaption"), "Music volume");
    EXPECT_EQ(ui.Text("FullscreenValue"), "Off");

    ui.Click("LanguageNext");
    EXPECT_EQ(ui.localization->CurrentLanguageCode(), "de");
    EXPECT_EQ(ui.Text("MusicCaption"), "Musiklautstärke");
    EXPECT_EQ(ui.Text("LanguageValue"), "Deutsch");
    EXPECT_EQ(ui.Text("FullscreenValue"), "Aus");
    EXPECT_EQ(ui.Text("QualityValue"), "Hoch");
    EXPECT_EQ(ui.Text("VSyncValue"), "An");
    EXPECT_EQ(ui.Text("ResolutionValue"), "1280*720");

    // Round the end, both ways.
    ui.Click("LanguageNext");
    EXPECT_EQ(ui.localization->CurrentLanguageCode(), "en");
    ui.Click("LanguagePrevious");
    EXPECT_EQ(ui.localization->CurrentLanguageCode(), "de");
}

TEST(OptionsWindow, WithOneLanguageNextAndPreviousKeepIt) {
    OptionsUi ui;
    // Replaces the shipped tables before Create hands the manager to the window; afterwards the
    // window would keep the old one.
    ui.localization = std::make_shared<Engine::Localization::LocalizationManager>();
    ui.localization->AddSource(OneLanguage());
    ui.localization->InitializeIfNeeded();
    auto& window = ui.Create();
    for (const char* button : {"LanguageNext", "LanguagePrevious", "LanguagePrevious"}) {
        ui.Click(button);
        EXPECT_EQ(window.UsedLanguageId(), 0) << button;
        EXPECT_EQ(ui.localization->CurrentLanguageCode(), "en");
    }
}

// Unlike the languages, the values do not wrap round: a second press in the same direction stays
// at 0 or 1.
TEST(OptionsWindow, VerticalSyncStepsWithinItsRangeAndReachesTheDisplay) {
    OptionsUi ui;
    ui.Create();
    EXPECT_EQ(ui.Text("VSyncValue"), "On");
    ui.Click("VSyncPrevious");
    EXPECT_EQ(ui.Text("VSyncValue"), "Off");
    EXPECT_EQ(ui.options->VSync(), 0);
    EXPECT_EQ(ui.display->vSync, 0);
    ui.Click("VSyncPrevious");
    EXPECT_EQ(ui.options->VSync(), 0);
    EXPECT_EQ(ui.Text("VSyncValue"), "Off");
    ui.Click("VSyncNext");
    ui.Click("VSyncNext");
    EXPECT_EQ(ui.options->VSync(), 1);
    EXPECT_EQ(ui.display->vSync, 1);
}

TEST(OptionsWindow, AnalyticsQualityAndFullScreenAreAppliedAtOnce) {
    OptionsUi ui;
    ui.Create();
    // Building the window already reports the stored consent, exactly once and before any click.
    EXPECT_EQ(ui.consent, std::vector<bool>{true});
    ui.Click("AnalyticsToggle");
    EXPECT_FALSE(ui.options->AnalyticsActive());
    EXPECT_EQ(ui.Text("AnalyticsValue"), "Off");
    EXPECT_EQ(ui.consent.back(), false);

    EXPECT_EQ(ui.Text("QualityValue"), "High");
    ui.Click("QualityPrevious");
    EXPECT_EQ(ui.display->quality, 1);
    EXPECT_EQ(ui.Text("QualityValue"), "Medium");

    ui.Click("FullscreenToggle");
    EXPECT_TRUE(ui.display->fullScreen);
    EXPECT_EQ(ui.Text("FullscreenValue"), "On");
    // Changed outside the window: the label follows while the window is shown.
    ui.display->fullScreen = false;
    // The display sends no notice of the change, so a single frame has to be enough for the window
    // to read it again.
    ui.world.frames->Step(0.02f);
    EXPECT_EQ(ui.Text("FullscreenValue"), "Off");
    EXPECT_EQ(ui.Text("Version"), "1.2.3 (abc)");
}

TEST(OptionsWindow, AQualityLevelWithoutALabelIsReportedAndShownByItsNumber) {
    OptionsUi ui;
    auto values = ShippedTemplate();
    // Takes out the entry for level 1 before the window is built. Level 2 keeps its label although
    // its entry moves up one place, so entries are matched by the level they name and not by
    // position.
    values["values"]["qualityMapping"].erase(1);
    // Has to exist before Create, because the missing label is reported while the window is built
    // and not when the level is first shown.
    CapturingLog log;
    ui.Create(values);
    EXPECT_EQ(log.Messages(LogSeverity::Error),
              std::vector<std::string>{
                  "The options window has no label for the quality level 1; its number is shown"});
    ui.Click("QualityPrevious");
    EXPECT_EQ(ui.Text("QualityValue"), "1");
    ui.Click("QualityPrevious");
    EXPECT_EQ(ui.Text("QualityValue"), "Low");
    // The number stays a number when the language changes.
    ui.Click("QualityNext");
    ui.Click("LanguageNext");
    EXPECT_EQ(ui.Text("QualityValue"), "1");
}

TEST(OptionsWindow, TheResolutionListIgnoresRefreshRatesAndSteppingStopsAtItsEnds) {
    OptionsUi ui;
    // Two modes differ only in refresh rate and must become one entry. Without that, the first
    // press of Next would seem to do nothing, as the label shows width and height alone.
    ui.display->modes = {{1280, 720, 60}, {1280, 720, 75}, {1920, 1080, 60}};
    auto& window = ui.Create();
    const Quorvel::Options::ResolutionManager resolutions(ui.display);
    EXPECT_EQ(resolutions.GetPossibleResolutions(),
              (std::vector<Resolution>{{1280, 720, 60}, {1920, 1080, 60}}));

    // The button for setting a resolution is offered only while the selected size differs from the
    // one in effect.
    EXPECT_FALSE(window.SetResolutionButtonShown());
    ui.Click("ResolutionPrevious");
    EXPECT_EQ(ui.Text("ResolutionValue"), "1280*720");
    EXPECT_FALSE(window.SetResolutionButtonShown());
    ui.Click("ResolutionNext");
    ui.Click("ResolutionNext");
    EXPECT_EQ(ui.Text("ResolutionValue"), "1920*1080");
    EXPECT_TRUE(window.SetResolutionButtonShown());
    // Back on the current one: nothing to set.
    ui.Click("ResolutionPrevious");
    EXPECT_FALSE(window.SetResolutionButtonShown());
}

TEST(OptionsWindow, ASizeNoLongerListedIsReportedAndTheLastEntryTaken) {
    auto display = std::make_shared<FakeDisplay>();
    const Quorvel::Options::ResolutionManager resolutions(display);
    CapturingLog log;
    // The step of -1 plays no part when the starting size is not in the list: the result is the
    // last entry, not the one before it.
    EXPECT_EQ(resolutions.GetResolutionInDistance({1366, 768, 60}, -1), (Resolution{1920, 1080, 60}));
    EXPECT_EQ(log.Messages(LogSeverity::Error), std::vector<std::string>{"couldnt find resoluton: 1366:768"});
}

TEST(OptionsWindow, AnUnconfirmedResolutionCountsDownAndIsRestored) {
    OptionsUi ui;
    auto& window = ui.Create();
    ui.Click("ResolutionNext");
    ui.Click("SetResolution");
    // The flag stays false from the request until the player keeps the size or the countdown
    // restores the old one. If the game ends in between, the next start finds it false and undoes
    // the change.
    EXPECT_FALSE(ui.options->FinishedSettingResolution());
    EXPECT_EQ(ui.display->window, (Resolution{1600, 900, 60}));
    ASSERT_TRUE(window.Confirmation()->IsShown());
    // Takes the text before any time has passed, so ten steps give eleven texts: "10 s." first,
    // then one after each second.
    std::vector<std::string> shown{ui.Text("ConfirmationText")};
    for (int second = 0; second < 10; ++second) {
        ui.world.frames->Step(1.0f);
        shown.push_back(ui.Text("ConfirmationText"));
    }
    std::vector<std::string> expected;
    for (int left = 10; left >= 1; --left) {
        expected.push_back("Keep this resolution?\nGoing back in " + std::to_string(left) + " s.");
    }
    // The tenth second closes the confirmation without writing a new text, so "1 s." is read twice
    // and a zero is not shown.
    expected.push_back(expected.back());
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(window.Confirmation()->IsShown());
    EXPECT_EQ(ui.display->window, (Resolution{1280, 720, 60}));
    EXPECT_TRUE(ui.options->FinishedSettingResolution());
    EXPECT_EQ(ui.options->ScreenWidth(), 1280);
    EXPECT_EQ(ui.Text("ResolutionValue"), "1280*720");
}

TEST(OptionsWindow, ConfirmingStoresTheResolutionInEffect) {
    OptionsUi ui;
    // The display gives no more than 1600 x 900.
    ui.display->largest = {1600, 900, 60};
    auto& window = ui.Create();
    ui.Click("ResolutionNext");
    ui.Click("ResolutionNext");
    ui.Click("SetResolution");
    // The request is for the chosen 1920 x 1080, while the values stored after Keep are the 1600 x
    // 900 the display really gave. Storing the request would make every later start ask for a size
    // it cannot get.
    EXPECT_EQ(ui.display->requests.back(), (Resolution{1920, 1080, 60}));
    ui.world.frames->Step(1.0f);
    ui.Click("Keep");
    EXPECT_FALSE(window.Confirmation()->IsShown());
    EXPECT_TRUE(ui.options->FinishedSettingResolution());
    EXPECT_EQ(ui.options->ScreenWidth(), 1600);
    EXPECT_EQ(ui.options->ScreenHeight(), 900);
    EXPECT_EQ(ui.Text("ResolutionValue"), "1600*900");
    EXPECT_FALSE(window.SetResolutionButtonShown());
    // The countdown was stopped: nothing is restored later.
    ui.world.frames->StepFrames(12, 1.0f);
    EXPECT_EQ(ui.display->window, (Resolution{1600, 900, 60}));
}

// The game closed during a countdown: the next window restores the size confirmed before, and
// keeps it stored although the window still reports the old size until the platform applies it.
TEST(OptionsWindow, ALeftOverRequestIsUndoneAtTheNextStartAndTheRestoredSizeStored) {
    OptionsUi ui;
    // Apply is not called in this test, so the window reports 1920 x 1080 to the end. The frames
    // stepped in Create must not take that for a size set by the player and store it over 1600 x
    // 900.
    ui.display->deferred = true;
    ui.display->window = {1920, 1080, 60};
    ui.options->SetScreenWidth(1600);
    ui.options->SetScreenHeight(900);
    ui.options->SetFinishedSettingResolution(false);
    auto& window = ui.Create();
    EXPECT_EQ(ui.display->requests, std::vector<Resolution>{(Resolution{1600, 900, 60})});
    EXPECT_TRUE(ui.options->FinishedSettingResolution());
    EXPECT_EQ(ui.options->ScreenWidth(), 1600);
    EXPECT_EQ(ui.options->ScreenHeight(), 900);
    EXPECT_EQ(ui.Text("ResolutionValue"), "1600*900");
    EXPECT_EQ(window.SelectedResolution().Width, 1600);
}

TEST(OptionsWindow, TheStoredSizeIsAppliedAtTheNextStart) {
    OptionsUi ui;
    ui.options->SetScreenWidth(1600);
    ui.options->SetScreenHeight(900);
    ui.Create();
    // Comparing the whole list also proves that the size is asked for once and not again on later
    // frames.
    EXPECT_EQ(ui.display->requests, std::vector<Resolution>{(Resolution{1600, 900, 60})});
    EXPECT_EQ(ui.display->window, (Resolution{1600, 900, 60}));
    EXPECT_EQ(ui.options->ScreenWidth(), 1600);

    // A first start stores the window's own size and asks for nothing.
    OptionsUi first;
    first.Create();
    EXPECT_TRUE(first.display->requests.empty());
    EXPECT_EQ(first.options->ScreenWidth(), 1280);
    EXPECT_EQ(first.options->ScreenHeight(), 720);
}

// The player drags the window's edge: that size is the one the next start opens at, unless a
// chosen resolution still awaits its confirmation or the game is in full screen.
TEST(OptionsWindow, AWindowSizeSetByDraggingIsStoredOutsideFullScreenAndAPendingChange) {
    OptionsUi ui;
    auto& window = ui.Create();
    window.Hide(false);
    ui.display->window = {1000, 700, 60};
    ui.world.frames->StepFrames(2, 0.02f);
    EXPECT_EQ(ui.options->ScreenWidth(), 1000) << "stored while the window is hidden too";
    EXPECT_EQ(ui.options->ScreenHeight(), 700);
    EXPECT_EQ(ui.Text("ResolutionValue"), "1000*700");

    // The full screen size lasts for two frames and is then replaced, so the check below sees the
    // size of the window after leaving full screen.
    ui.display->fullScreen = true;
    ui.display->window = {1920, 1080, 60};
    ui.world.frames->StepFrames(2, 0.02f);
    ui.display->fullScreen = false;
    ui.display->window = {1280, 720, 60};
    ui.world.frames->StepFrames(2, 0.02f);
    EXPECT_EQ(ui.options->ScreenWidth(), 1280) << "the window's size once out of full screen";

    window.Show();
    ui.world.frames->StepFrames(15, 0.02f);
    ui.Click("ResolutionNext");
    ui.Click("SetResolution");
    // Changes the size during the countdown. If it were stored, the denial below would go back to
    // 1700 x 950 instead of the last settled size, 1280 x 720.
    ui.display->window = {1700, 950, 60};
    ui.world.frames->StepFrames(2, 0.02f);
    EXPECT_EQ(ui.options->ScreenWidth(), 1280) << "awaiting confirmation";
    ui.world.frames->StepFrames(12, 1.0f);
    EXPECT_EQ(ui.display->window, (Resolution{1280, 720, 60})) << "denied: the stored size again";
    EXPECT_EQ(ui.options->ScreenWidth(), 1280);
}

TEST(OptionsWindow, LeavingTheWindowWritesThePreferencesFile) {
    Testing::TemporaryFolder folder;
    const auto file = folder / Engine::PreferencesStore::FileName;
    OptionsUi ui(std::make_shared<Engine::PreferencesStore>(file));
    ui.Create();
    ui.Press("MasterBar", "Increase");
    ui.screen->Hide(false);
    // Read while the fixture still lives, so it is hiding the window that wrote the file and not
    // the clean-up at the end.
    std::ifstream in(file);
    // With exceptions switched off, a missing or broken file gives a value that is no object, and
    // the assertion below stops the test before it is read.
    const auto written = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(written.is_object());
    EXPECT_NEAR(written.value("MASTER_VOLUME", 0.0), 0.6, 1e-6);
}

TEST(OptionsWindow, BrokenOptionsAreLoggedAndReplacedByAWholeValidFile) {
    Testing::TemporaryFolder folder;
    const auto file = folder / Engine::PreferencesStore::FileName;
    // The temporary stream is closed at the end of this statement, so the text is complete on disk
    // before the store opens the file.
    std::ofstream(file) << R"({"MUSIC_VOLUME": 7.5, "MASTER_VOLUME": "loud", "ZOOM": 99.0, "VSYNC": 5,
        "SCREEN_WIDTH": -3, "SCREEN_HEIGHT": 900, "ANALYTICS": 0, "HOTKEYS": "Pause P"})";
    CapturingLog log;
    {
        // The inner block ends the window and the store before the file is read back, while the
        // log outside it keeps their messages.
        OptionsUi ui(std::make_shared<Engine::PreferencesStore>(file));
        auto& window = ui.Create();
        ui.world.frames->Step(0.02f);
        // The two faults are mended differently: 7.5 is a number and is brought to the nearest
        // end, 1.0, while "loud" is no number and gives way to the default 0.5.
        EXPECT_EQ(window.UsedReferences().MusicBar->FillAmount(), 10);
        EXPECT_EQ(window.UsedReferences().MasterBar->FillAmount(), 5);
        EXPECT_FLOAT_EQ(ui.volume->MusicVolume(), 1.0f);
        EXPECT_EQ(ui.display->vSync, 1);
    }
    const auto errors = log.Messages(LogSeverity::Error);
    // The search respects case, and the messages name some options by their key and others in
    // words, hence the mixed spelling.
    for (const char* key : {"MUSIC_VOLUME", "MASTER_VOLUME", "zoom", "vertical sync", "SCREEN_WIDTH"}) {
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(key) != std::string::npos;
        })) << key;
    }
    std::ifstream in(file);
    const auto written = nlohmann::json::parse(in);
    // Exact comparison works here because 1.0, 0.5 and 2.0 have exact binary forms. The width of
    // -3 has no nearest valid size and becomes the window's own, 1280.
    EXPECT_EQ(written["MUSIC_VOLUME"], 1.0);
    EXPECT_EQ(written["MASTER_VOLUME"], 0.5);
    EXPECT_EQ(written["ZOOM"], 2.0);
    EXPECT_EQ(written["VSYNC"], 1);
    EXPECT_EQ(written["SCREEN_WIDTH"], 1280);
    // What was sound stays.
    EXPECT_EQ(written["ANALYTICS"], 0);
    EXPECT_EQ(written["HOTKEYS"], "Pause P");
}

}  // namespace
