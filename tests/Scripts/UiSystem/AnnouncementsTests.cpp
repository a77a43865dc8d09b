/*
 * Drives announcement banners frame by frame on a test scene and checks what they show, for how
 * long and in which order. A banner is put on screen directly, through a priority queue, through
 * the presenter that pairs a regular and a major queue, or through announcers that turn game
 * events into localized text. Time moves only when a test steps the loop or the frame source, so
 * each expectation follows from a count of frames. Visible state is read from the view's alpha and
 * label texts. The later tests build on the same fixture, adding two ending windows with a banner
 * each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowersInfo.h"
#include "TestAssets.h"
#include "UITools/TextReveal.h"
#include "UiImplementation/Announcements/AnnouncementView.h"
#include "UiImplementation/Announcements/Announcers.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiTestScene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Quorvel::UiImplementation::Announcements {
namespace {

// Both times are whole numbers of 0.1 s frames: 20 frames of hold and 10 of fade, so one banner
// takes about 3 s.
constexpr float HOLD = 2.0f;
constexpr float FADE = 1.0f;

// A banner without a letter reveal: its hold starts as soon as it shows.
struct Banner {
    // The sound callback captures this, so a Banner must stay at the address where it was built
    // and outlive the use of its view. The parts leave Reveal unset, and sounds are only
    // collected, not played.
    explicit Banner(Testing::UiTestScene& ui, const std::string& name = "Banner") {
        auto object = ui.scene->CreateObject(name);
        AnnouncementView::Parts parts;
        parts.Group = &object->AddComponent<Engine::UI::CanvasGroup>();
        parts.Header = &object->CreateChild("Header")->AddComponent<Engine::UI::Label>();
        parts.Content = &object->CreateChild("Content")->AddComponent<Engine::UI::Label>();
        parts.Icon = &object->CreateChild("Icon")->AddComponent<Engine::UI::Image>();
        parts.PauseTime = HOLD;
        parts.FadeTime = FADE;
        auto& view = object->AddComponent<AnnouncementView>(parts);
        view.Init(ui.loop, [this](const std::string& clip) { sounds.push_back(clip); });
        // The local reference hides the member of the same name, hence this->view. Taking the
        // pointer from shared_from_this shares ownership with the component's existing owner
        // instead of starting a second one.
        this->view = std::static_pointer_cast<AnnouncementView>(view.shared_from_this());
    }
    std::string Header() const { return view->Widgets().Header->GetText(); }

    std::shared_ptr<AnnouncementView> view;
    std::vector<std::string> sounds;
};

// The message is derived from the header, so a distinct header is enough to tell two announcements
// apart.
AnnouncementPresentationData Data(const std::string& header, const std::string& sound = {}) {
    AnnouncementPresentationData data;
    data.Header = header;
    data.Message = header + " message";
    data.Sound = sound;
    return data;
}

// Each test gets a fresh fixture, and so its own scene and loop. No time passes between two
// statements unless one of them steps it.
struct Announcements : testing::Test {
    // Game time of `seconds` in frames of 0.1 s.
    void Play(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame. FADE / 2 + 0.1 is 0.6 s, which
        // gives 6.5 and so 6 frames, even if the float product falls just under 6.
        for (int frame = 0; frame < static_cast<int>(seconds * 10.0f + 0.5f); ++frame) {
            ui.loop->NotifySubscribers(0.1f);
        }
    }
    // The headers shown one after the other until the banner is idle.
    std::vector<std::string> PlayOut(Banner& banner, const AnnouncementsPlaybackQueue& queue) {
        // A priority of -1 is how the queue reports that nothing is showing. A new entry is
        // recorded when the header changes, so queued announcements need different headers to be
        // told apart. The cap of 100 frames is 10 s, well beyond the 3 s of one banner.
        std::vector<std::string> shown;
        while (queue.CurrentAnnouncementPriority() != -1) {
            shown.push_back(banner.Header());
            const std::string current = banner.Header();
            for (int frame = 0;
                 frame < 100 && banner.Header() == current && queue.CurrentAnnouncementPriority() != -1;
                 ++frame) {
                ui.loop->NotifySubscribers(0.1f);
            }
        }
        return shown;
    }

    Testing::UiTestScene ui;
};

TEST(AnnouncementsVisuals, EveryShippedBannerSoundIsAClipOfTheGame) {
    const auto visuals =
        AnnouncementsVisualsRepository::Load(Testing::AssetsFolder() / "Ui" / "Announcements.json");
    for (const auto* kind :
         {&visuals.CityDestroyed, &visuals.ResearchCompleted, &visuals.SuperweaponResearchStarted,
          &visuals.ImminentImpact, &visuals.Dravel, &visuals.SuperpowerSurrender,
          &visuals.SuperpowerDestruction, &visuals.ArsenalReduction, &visuals.SuperpowerUnlock}) {
        EXPECT_FALSE(kind->Sound.empty());
        // The visuals store a bare clip name; the folder and the .ogg extension are added here.
        // The message prints the name, which tells the failing kind in the loop.
        EXPECT_TRUE(
            std::filesystem::exists(Testing::AssetsFolder() / "Audio" / "Clips" / (kind->Sound + ".ogg")))
            << kind->Sound;
    }
}

// A superpower without an emblem: the banner shows no icon rather than a blank square.
TEST_F(Announcements, ABannerWithoutAnIconHidesItsImage) {
    Banner banner(ui);
    auto data = Data("Unlocked");
    banner.view->ShowAnnouncement(data, nullptr);
    EXPECT_FALSE(banner.view->Widgets().Icon->Enabled());
    // The same view is shown again with a sprite, which proves that the image is switched back on
    // and does not stay hidden after an announcement without an icon.
    data.Icon = std::make_shared<Engine::Sprite>();
    banner.view->ShowAnnouncement(data, nullptr);
    EXPECT_TRUE(banner.view->Widgets().Icon->Enabled());
}

TEST_F(Announcements, AStrictlyHigherPriorityReplacesTheBannerAndTheRestFollowByPriorityThenArrival) {
    Banner banner(ui);
    AnnouncementsPlaybackQueue queue(banner.view);
    queue.Enqueue(2, Data("two"));
    ASSERT_EQ(banner.Header(), "two");
    // Priority 1 is below the 2 on screen, so this one waits. It arrives before "three b" but
    // plays after it, because priority is compared before arrival.
    queue.Enqueue(1, Data("one"));
    queue.Enqueue(3, Data("three a"));
    EXPECT_EQ(banner.Header(), "three a") << "a higher priority shows at once";
    queue.Enqueue(3, Data("three b"));
    EXPECT_EQ(banner.Header(), "three a") << "an equal priority waits";
    EXPECT_EQ(PlayOut(banner, queue), (std::vector<std::string>{"three a", "three b", "one"}))
        << "the replaced priority-2 banner is never shown again";
    EXPECT_EQ(banner.view->Alpha(), 0.0f);
}

TEST_F(Announcements, ANegativePriorityWaitsWhileIdleUntilAnotherPostStartsTheQueue) {
    Banner banner(ui);
    AnnouncementsPlaybackQueue queue(banner.view);
    // Idle counts as priority -1, and -2 is not strictly higher, so the post stays pending however
    // long the loop runs. Once "zero" has finished, the queue takes the next pending entry
    // whatever its sign, and reports -2 while it shows.
    queue.Enqueue(-2, Data("negative"));
    Play(10.0f);
    EXPECT_EQ(banner.view->Alpha(), 0.0f);
    EXPECT_EQ(queue.CurrentAnnouncementPriority(), -1);
    EXPECT_EQ(queue.PendingCount(), 1u);
    queue.Enqueue(0, Data("zero"));
    EXPECT_EQ(PlayOut(banner, queue), (std::vector<std::string>{"zero", "negative"}));
}

TEST_F(Announcements, TheBannerHoldsThenFadesInGameTimeFrozenByThePauseAndCallsBackOnce) {
    Banner banner(ui);
    int finished = 0;
    banner.view->ShowAnnouncement(Data("held", "Boom"), [&] { ++finished; });
    EXPECT_EQ(banner.sounds, std::vector<std::string>{"Boom"});
    EXPECT_EQ(banner.view->Alpha(), 1.0f);
    Play(HOLD);
    EXPECT_EQ(banner.view->Alpha(), 1.0f) << "held for the whole pause time";
    ui.loop->SetIsPaused(true);
    Play(30.0f);
    EXPECT_EQ(banner.view->Alpha(), 1.0f) << "frozen while paused";
    EXPECT_EQ(finished, 0);
    ui.loop->SetIsPaused(false);
    Play(FADE / 2.0f + 0.1f);
    // Six frames into a fade of ten the alpha is 0.4 if the fade began exactly with the first of
    // them, or 0.5 if that frame still belonged to the hold. The tolerance of 0.11 accepts both.
    EXPECT_NEAR(banner.view->Alpha(), 0.5f, 0.11f) << "fading linearly";
    Play(FADE);
    EXPECT_EQ(banner.view->Alpha(), 0.0f);
    EXPECT_EQ(finished, 1);
    Play(10.0f);
    EXPECT_EQ(finished, 1) << "the callback runs once";

    // A second showing on the same view is cut off halfway through its hold. The counter staying
    // at 1 shows that neither Clear nor the 10 s after it reach the new callback.
    banner.view->ShowAnnouncement(Data("cleared"), [&] { ++finished; });
    Play(HOLD / 2.0f);
    banner.view->Clear();
    EXPECT_EQ(banner.view->Alpha(), 0.0f);
    Play(10.0f);
    EXPECT_EQ(finished, 1) << "clearing runs no callback";
}

TEST_F(Announcements, TheBannerHoldsOnlyOnceItsMessageIsRevealed) {
    auto object = ui.scene->CreateObject("Revealing");
    AnnouncementView::Parts parts;
    parts.Group = &object->AddComponent<Engine::UI::CanvasGroup>();
    auto content = object->CreateChild("Content");
    parts.Content = &content->AddComponent<Engine::UI::Label>();
    // The reveal sits on the same object as the content label and is handed both the dispatcher
    // and the loop. Banner has no such part, so this view is assembled by hand.
    parts.Reveal = &content->AddComponent<UITools::TextReveal>(
        UITools::TextReveal::Settings{0.0f, 0.05f, 1, false},
        UITools::TextReveal::Services{ui.dispatcher, ui.loop, nullptr, nullptr, nullptr});
    parts.PauseTime = HOLD;
    parts.FadeTime = FADE;
    auto& view = object->AddComponent<AnnouncementView>(parts);
    view.Init(ui.loop, nullptr);
    bool finished = false;
    view.ShowAnnouncement(Data("a long message to reveal"), [&] { finished = true; });
    // The reveal runs on real-time frames while game time stands still.
    ui.loop->SetIsPaused(true);
    // The cap of 600 steps, 30 s at 0.05 s each, keeps a reveal that does not end from hanging the
    // test; the assertion after the loop then reports it.
    for (int frame = 0; frame < 600 && parts.Reveal->Revealing(); ++frame) {
        ui.frames->Step(0.05f);
    }
    ASSERT_FALSE(parts.Reveal->Revealing());
    ui.loop->SetIsPaused(false);
    Play(HOLD);
    EXPECT_EQ(view.Alpha(), 1.0f);
    // Two frames more than the fade leave room for the frame on which the hold ends.
    Play(FADE + 0.2f);
    EXPECT_TRUE(finished);
}

TEST_F(Announcements, MajorAndRegularShowTogetherAndDisposingClearsBothWithoutCallbacks) {
    Banner regular(ui, "Regular");
    Banner major(ui, "Major");
    AnnouncementsPresenter presenter(regular.view, major.view);
    presenter.PostAnnouncement(1, false, Data("regular"));
    presenter.PostAnnouncement(1, true, Data("major"));
    // Priority 0 is below the major banner on screen, so this post is pending when the presenter
    // is disposed.
    presenter.PostAnnouncement(0, true, Data("major later"));
    EXPECT_EQ(regular.view->Alpha(), 1.0f);
    EXPECT_EQ(major.view->Alpha(), 1.0f);
    EXPECT_EQ(regular.Header(), "regular");
    EXPECT_EQ(major.Header(), "major");
    presenter.Dispose();
    EXPECT_EQ(regular.view->Alpha(), 0.0f);
    EXPECT_EQ(major.view->Alpha(), 0.0f);
    EXPECT_EQ(presenter.MajorQueue().PendingCount(), 0u);
    Play(20.0f);
    // Clearing hides the banner through its alpha and leaves the label text, so an unchanged
    // header shows that no later announcement was written to it.
    EXPECT_EQ(major.Header(), "major") << "the pending banner was dropped";
    // Priority 5 would start an idle queue at once; after Dispose the presenter ignores it.
    presenter.PostAnnouncement(5, false, Data("after the end"));
    EXPECT_EQ(regular.view->Alpha(), 0.0f);
}

// Counts what reaches it.
template <class T>
struct Counting final : UiSystem::IAnnouncer<T> {
    void Post(const T&) override { ++posted; }
    int posted = 0;
};

TEST_F(Announcements, AThrottledAnnouncerDropsPostsWithinItsBufferInRealTimeAlsoWhilePaused) {
    auto inner = std::make_shared<Counting<Cities::CityData>>();
    BufferedAnnouncer<Cities::CityData> buffered(inner, 1.0f, ui.loop);
    buffered.Post({});
    buffered.Post({});
    EXPECT_EQ(inner->posted, 1) << "dropped at once";
    ui.loop->SetIsPaused(true);
    for (int frame = 0; frame < 9; ++frame) {
        ui.loop->NotifySubscribers(0.1f);
    }
    buffered.Post({});
    EXPECT_EQ(inner->posted, 1) << "0.9 s later: still within the buffer";
    // The total is now 1.05 s, clearly past the 1 s buffer, where a sum of tenths could land on
    // either side of it. The post dropped at 0.9 s did not restart the buffer, or this one would
    // be dropped too. The accepted post does restart it, so the next is dropped.
    ui.loop->NotifySubscribers(0.15f);
    buffered.Post({});
    EXPECT_EQ(inner->posted, 2) << "the buffer ran out in real time, paused as the match was";
    buffered.Post({});
    EXPECT_EQ(inner->posted, 2);
}

// A window shown without a transition: it has entered as soon as it is shown.
struct EndingWindow final : UiSystem::WindowControllerBase {};

struct WinUnlocks : Announcements {
    // The window is created and then deactivated, so it starts hidden and a test decides when it
    // enters by calling Show.
    std::shared_ptr<EndingWindow> Window(const std::string& name) {
        auto object = ui.scene->CreateObject(name);
        auto& window = object->AddComponent<EndingWindow>();
        window.Create();
        object->SetActive(false);
        return std::static_pointer_cast<EndingWindow>(window.shared_from_this());
    }
    // Pairs each window with its own banner. The announcer is not told which ending was reached;
    // the window that is shown decides which banner is used.
    WinUnlocksAnnouncer Announcer() {
        return WinUnlocksAnnouncer(Services(),
                                   {{ending, endingBanner.view}, {trueEnding, trueEndingBanner.view}});
    }
    // Uses the game's own localization folder, so expected texts are the shipped wording.
    // Presenter is left unset, and a test that posts through it must fill it in first.
    AnnouncerServices Services() {
        auto localization = std::make_shared<Engine::Localization::LocalizationManager>();
        localization->AddSource(
            Engine::Localization::LanguageSource::LoadFolder(Testing::AssetsFolder() / "Localization"));
        localization->InitializeIfNeeded();
        auto catalogue = std::make_shared<Superpowers::SuperpowersInfo>();
        int id = 0;
        // Ids count up from 1 in this order, so 2 is Russia and 3 is China. The tests post by
        // these numbers, and reordering the list would change the names they expect.
        for (const char* name : {"USA", "Russia", "China", "Iran", "Israel"}) {
            auto power = std::make_shared<Superpowers::SuperpowerData>(++id);
            power->SetName(name);
            catalogue->AddSuperpower(power);
        }
        AnnouncerServices services;
        services.Localization = localization;
        services.Superpowers = catalogue;
        return services;
    }

    // These initializers use ui, which belongs to the base fixture and is therefore constructed
    // before them.
    std::shared_ptr<EndingWindow> ending = Window("Ending");
    std::shared_ptr<EndingWindow> trueEnding = Window("TrueEnding");
    Banner endingBanner{ui, "EndingBanner"};
    Banner trueEndingBanner{ui, "TrueEndingBanner"};
};

// The messages a banner shows until it is idle.
std::vector<std::string> Messages(Announcements& test, Banner& banner) {
    std::vector<std::string> shown;
    // Runs a fixed 1000 frames, 100 s of loop time, whatever the banner does. Text is sampled only
    // at full alpha, so a fading or hidden banner adds nothing, and equal messages in a row are
    // recorded once.
    for (int frame = 0; frame < 1000; ++frame) {
        if (banner.view->Alpha() == 1.0f &&
            (shown.empty() || shown.back() != banner.view->Widgets().Content->GetText())) {
            shown.push_back(banner.view->Widgets().Content->GetText());
        }
        test.ui.loop->NotifySubscribers(0.1f);
    }
    return shown;
}

TEST_F(WinUnlocks, UnlocksPostedBeforeTheEndingHasEnteredShowInOrderOnceItHas) {
    auto announcer = Announcer();
    announcer.Post("USA");
    announcer.Post("Russia");
    Play(5.0f);
    EXPECT_EQ(endingBanner.view->Alpha(), 0.0f) << "waiting for the window";
    ending->Show();
    EXPECT_EQ(Messages(*this, endingBanner),
              (std::vector<std::string>{"You unlocked United States!", "You unlocked Russia!"}));
    EXPECT_EQ(trueEndingBanner.view->Alpha(), 0.0f);
}

TEST_F(WinUnlocks, AtATrueEndingTheTrueEndingWindowsBannerShowsThem) {
    auto announcer = Announcer();
    announcer.Post("China");
    trueEnding->Show();
    EXPECT_EQ(Messages(*this, trueEndingBanner), (std::vector<std::string>{"You unlocked China!"}));
}

TEST_F(WinUnlocks, AnUnlockPostedWhileTheWindowIsShownStartsAtOnceAndOneDuringTheChainWaitsItsTurn) {
    auto announcer = Announcer();
    ending->Show();
    announcer.Post("Iran");
    EXPECT_EQ(endingBanner.view->Alpha(), 1.0f);
    announcer.Post("Israel");
    EXPECT_EQ(Messages(*this, endingBanner),
              (std::vector<std::string>{"You unlocked Iran!", "You unlocked Israel!"}));
}

TEST_F(WinUnlocks, EachAnnouncerWritesItsTermsWithItsPayloadAndTheDiplomacyResultsAreChecked) {
    auto services = Services();
    Banner regular(ui, "Regular");
    Banner major(ui, "Major");
    services.Presenter = std::make_shared<AnnouncementsPresenter>(regular.view, major.view);
    // The second value picks the banner: false goes to the regular one, true, as for the
    // annihilation below, to the major one.
    AnnouncementData city{1, false, "", "Boom"};
    CityDestroyedAnnouncementReporter cities(city, services, "");
    cities.Post(Cities::CityData{"Tabellenblatt1/Paris", 2100000, {}});
    EXPECT_EQ(regular.Header(), "City destroyed");
    EXPECT_EQ(regular.view->Widgets().Content->GetText(), "Paris was wiped out: 2100000 people lost.")
        << "an untranslated city goes by the name in its term";
    EXPECT_EQ(regular.sounds, std::vector<std::string>{"Boom"});
    SuperpowerAnnihilationAnnouncer destroyed({9, true, "", ""}, services);
    destroyed.Post({2});
    EXPECT_EQ(major.view->Widgets().Content->GetText(), "Russia has been annihilated.");

    Banner diplomacyBanner(ui, "Diplomacy");
    DiplomacyAnnouncer diplomacy(services, diplomacyBanner.view);
    struct Case {
        Diplomacy::TalksResult result;
        const char* header;
        const char* message;
    };
    for (const auto& c : std::vector<Case>{
             {Diplomacy::TalksResult::Completed, "Pact signed", "China has joined a pact with you."},
             {Diplomacy::TalksResult::Failed, "Talks failed", "China refused to talk."},
             {Diplomacy::TalksResult::Cancelled, "Talks cancelled", "The talks were called off."}}) {
        // Clearing the view and building a new announcer keeps the previous case's banner from
        // holding back the next, since the texts are read straight after Post without stepping a
        // frame.
        diplomacyBanner.view->Clear();
        DiplomacyAnnouncer fresh(services, diplomacyBanner.view);
        fresh.Post({c.result, 3});
        EXPECT_EQ(diplomacyBanner.Header(), c.header);
        EXPECT_EQ(diplomacyBanner.view->Widgets().Content->GetText(), c.message);
    }
    // The value 3 matches none of the results above, and posting it must throw instead of showing
    // a banner.
    EXPECT_THROW(diplomacy.Post({static_cast<Diplomacy::TalksResult>(3), 3}), std::out_of_range);
}

}  // namespace
}  // namespace Quorvel::UiImplementation::Announcements
