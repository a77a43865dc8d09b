/*
 * Runs the analytics manager, its service handlers and the window reporter against recording
 * services, then compares the exact lines that were sent. The recorders share one list and put
 * their own digit in front of each line, so a single comparison checks both the content and the
 * order between services. A typical test switches consent on, drops the start-up lines with
 * `Take`, triggers an event and compares what came after. The window test replaces the manager
 * with an api that notes event names, and the last test delays a service's answer until its
 * handler is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Analytics/AnalyticsHandlers.h"
#include "Analytics/AnalyticsManager.h"
#include "Analytics/UIWindowAnalytics.h"
#include "Superpowers/SuperpowerData.h"
#include "Superpowers/SuperpowersInfo.h"
#include "UiSystem/Framework/UiManager.h"
#include "UiSystem/Framework/WindowController.h"
#include "UiTestScene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "utilities/DataUtilities/EnumTable.h"

namespace {

using namespace Quorvel;
using namespace Quorvel::Analytics;
using Progression::GameResult;

// Events are compared by name instead of by number so that a failed expectation prints something
// readable.
std::string Name(AnalyticsEventID id) {
    return std::string(Quor::QuorUtilities::DataUtilities::EnumUtils::NameOf(id));
}

// What reached the three services, in order.
struct Sent {
    std::vector<std::string> lines;
};

// The recorder holds a reference, so the `Sent` it writes to must outlive it. `Services` declares
// `sent` before `manager` for this reason: members are destroyed in reverse order, so the manager
// lets go of its handlers first.
struct RecordingAttributionOne final : IAttributionOneSdk {
    Sent& sent;
    explicit RecordingAttributionOne(Sent& s) : sent(s) {}
    void Start(const Config& config) override { sent.lines.push_back("1 start " + config.AppToken); }
    void SetEnabled(bool enabled) override { sent.lines.push_back(enabled ? "1 on" : "1 off"); }
    void TrackEvent(const std::string& token) override { sent.lines.push_back("1 " + token); }
};
struct RecordingAttributionTwo final : IAttributionTwoSdk {
    Sent& sent;
    explicit RecordingAttributionTwo(Sent& s) : sent(s) {}
    // Leaves no line, so the expected lists look the same whether or not a handler calls it.
    void Init(const std::string&, const std::string&) override {}
    void Start() override { sent.lines.push_back("2 start"); }
    void Stop(bool) override { sent.lines.push_back("2 stop"); }
    void SendEvent(const std::string& name) override { sent.lines.push_back("2 " + name); }
};
struct RecordingAnalytics final : IAnalyticsSdk {
    Sent& sent;
    explicit RecordingAnalytics(Sent& s) : sent(s) {}
    // Answers inside the call, so a session over this service is already running when the start
    // returns. The answer that comes late is tested at the end.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        done(DependencyStatus::Available);
    }
    void SetCollectionEnabled(bool enabled) override { sent.lines.push_back(enabled ? "3 on" : "3 off"); }
    // An empty value leaves a trailing slash: "Game", "Start" and "" become "3 Game/Start/".
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        sent.lines.push_back("3 " + name + "/" + parameter + "/" + value);
    }
};

// The status and the event are independent here: raising `received` leaves `status` as it is, so a
// test can deliver the answer while the status still reads NotDetermined.
struct Tracking final : ITrackingAuthorizationHandler {
    TrackingAuthorizationStatus status = TrackingAuthorizationStatus::StatusAuthorized;
    Quor::Reactive::Event<> received;
    Quor::Reactive::Event<>& OnPositiveTrackingAuthorizationReceived() override { return received; }
    TrackingAuthorizationStatus CurrentTrackingAuthorizationStatus() const override { return status; }
};

struct Description final : Game::Session::IGameSessionDescription {
    std::vector<Game::Session::RemotePlayerSetup> bots{{}, {}, {}};
    std::optional<std::string> save;
    std::vector<int> bonus;
    std::vector<Rockets::WeaponType> weapons;
    // Must equal the id that `Services` registers in its catalogue. The manager gets from this id
    // to the name "USA" seen in the expected events, so changing one of the two alone breaks the
    // superpower lines.
    int SelectedSuperpower() const override { return 2; }
    void SetSelectedSuperpower(int) override {}
    bool HardcoreMode() const override { return true; }
    void SetHardcoreMode(bool) override {}
    const std::vector<Game::Session::RemotePlayerSetup>& BotsSetup() const override { return bots; }
    void SetBotsSetup(std::vector<Game::Session::RemotePlayerSetup>) override {}
    const std::optional<std::string>& GameSave() const override { return save; }
    const std::vector<int>& BonusResearch() const override { return bonus; }
    const std::vector<Rockets::WeaponType>& SelectedSuperweapons() const override { return weapons; }
    void SetSelectedSuperweapons(std::vector<Rockets::WeaponType>) override {}
    glm::vec3 CameraPosition() const override { return glm::vec3(0.0f); }
    void SetCameraPosition(glm::vec3) override {}
    void ClearGameSave() override {}
};

// The three handlers over recording services, bound in the installer's order.
struct Services {
    Sent sent;
    std::shared_ptr<Tracking> tracking = std::make_shared<Tracking>();
    std::shared_ptr<AnalyticsManager> manager;

    Services() {
        AdjustTokenData tokens;
        tokens.AppToken = "app";
        // The start entry has a second token for the superpower named "USA"; the quit entry has
        // none. Other ids have no entry at all, which is why the game-over cases below expect no
        // line beginning with 1.
        tokens.Events = {{"start", AnalyticsEventID::GameStart, "tok-start", {{"usa", "USA", "tok-usa"}}},
                         {"quit", AnalyticsEventID::GameQuit, "tok-quit", {}}};
        auto catalogue = std::make_shared<Superpowers::SuperpowersInfo>();
        auto usa = std::make_shared<Superpowers::SuperpowerData>(2);
        usa->SetName("USA");
        catalogue->AddSuperpower(usa);
        // The order of this vector is the order of sending, so expected lines run 1, 3, 2 and not
        // by number.
        manager = std::make_shared<AnalyticsManager>(
            std::vector<std::shared_ptr<IAnalyticsHandler>>{
                std::make_shared<AdjustAnalyticsHandler>(tokens,
                                                         std::make_shared<RecordingAttributionOne>(sent)),
                std::make_shared<FirebaseAnalyticsHandler>(std::make_shared<RecordingAnalytics>(sent)),
                std::make_shared<AppsFlyerAnalyticsHandler>("",
                                                            std::make_shared<RecordingAttributionTwo>(sent))},
            catalogue, tracking);
    }
    // Empties the list while handing it over, so the next expectation sees just what was sent
    // since. Called without using the result, it drops the start-up lines.
    std::vector<std::string> Take() { return std::exchange(sent.lines, {}); }
};

TEST(AnalyticsManager, GameStartReachesEveryServiceInItsOwnTerms) {
    Services s;
    s.manager->TriggerEventWithGameData(AnalyticsEventID::GameStart, Description{});
    EXPECT_TRUE(s.Take().empty()) << "nothing is sent before consent starts the sessions";

    s.manager->SetAnalyticsActive(true);
    s.Take();
    s.manager->TriggerEventWithGameData(AnalyticsEventID::GameStart, Description{});
    // One trigger gives five lines: service 1 sends the event's token and then the one for USA,
    // service 3 sends a single event with an empty value, and service 2 sends its event name plain
    // and again with "_USA" added.
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"1 tok-start", "1 tok-usa", "3 Game/Start/", "2 game_start",
                                                  "2 game_start_USA"}));
    // An id a service has no entry for still reaches the others.
    s.manager->TriggerEvent(AnalyticsEventID::ScreenCredits);
    s.manager->TriggerEvent(AnalyticsEventID::MarketingKolvane);
    // Both triggers are read with one `Take`: the first id came out at service 3 alone, the second
    // at service 2 alone, and service 1 knew neither.
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"3 Screen/Show/Credits_1c", "2 marketing_kolvane"}));
}

TEST(AnalyticsManager, ConsentFollowsTheTrackingStatus) {
    using Status = TrackingAuthorizationStatus;
    // Each status gets new `Services`, so that nothing left over from one refusal can affect the
    // next.
    for (const auto status : {Status::StatusRestricted, Status::StatusDenied}) {
        Services s;
        s.tracking->status = status;
        s.manager->SetAnalyticsActive(true);
        s.manager->SetAnalyticsActive(false);
        // A start still waiting from the call above would go off here. Refused tracking must not
        // leave one behind.
        s.tracking->received.Raise();
        EXPECT_TRUE(s.Take().empty()) << "refused tracking never starts or stops anything";
    }
    Services s;
    s.manager->SetAnalyticsActive(true);
    // Service 1 leaves two lines for one start, its token and then the switch to on; the other two
    // leave one each.
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"1 start app", "1 on", "3 on", "2 start"}));
    s.manager->SetAnalyticsActive(false);
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"1 off", "3 off", "2 stop"}));
    s.manager->TriggerEvent(AnalyticsEventID::GameQuit);
    EXPECT_TRUE(s.Take().empty()) << "consent withdrawn: nothing is sent";

    Services waiting;
    waiting.tracking->status = Status::NotDetermined;
    waiting.manager->SetAnalyticsActive(true);
    // The repeated call is deliberate: each call made while the answer is open waits on its own,
    // and the later answer sets off both.
    waiting.manager->SetAnalyticsActive(true);
    EXPECT_TRUE(waiting.Take().empty()) << "sessions wait for the answer";
    // `status` still reads NotDetermined at this point, so the raised event alone is what starts
    // the sessions.
    waiting.tracking->received.Raise();
    const auto started = waiting.Take();
    // Counts service 2 because it writes exactly one line per start, which makes its count the
    // number of starts.
    EXPECT_EQ(std::count(started.begin(), started.end(), "2 start"), 2) << "two calls, two starts";
    waiting.manager->SetAnalyticsActive(false);
    // Three lines are one stop from each service, sent without any further raise.
    EXPECT_EQ(waiting.Take().size(), 3u) << "not determined: off stops at once";
}

TEST(AnalyticsManager, GameOverSendsItsEventWithTheResultAndRefusesAnUnknownResult) {
    // Service 3 carries the result as the event's value, while service 2 builds it into the event
    // name and repeats it with the superpower's name. `None` is an accepted result that sends
    // nothing, unlike the unknown one below, which throws.
    const std::pair<GameResult, std::vector<std::string>> cases[] = {
        {GameResult::None, {}},
        {GameResult::Lose, {"3 Game/GameOver/Lost", "2 game_over_lost", "2 game_over_lost_USA"}},
        {GameResult::Win, {"3 Game/GameOver/Won", "2 game_over_won", "2 game_over_won_USA"}},
        {GameResult::TrueWin,
         {"3 Game/GameOver/TrueEnding", "2 game_over_true_ending", "2 game_over_true_ending_USA"}},
    };
    Description description;
    for (const auto& [result, expected] : cases) {
        Services s;
        s.manager->SetAnalyticsActive(true);
        s.Take();
        // The text "ignored" turns up in no expected line: the superpower's name comes from the
        // description's id through the catalogue.
        s.manager->TriggerGameOverEvent({result, "ignored", false, 3}, &description);
        EXPECT_EQ(s.Take(), expected) << static_cast<int>(result);
    }
    Services s;
    // Sessions were never started here and no description is passed, so the refusal depends on
    // neither: a bad result throws even when nothing would be sent.
    EXPECT_THROW(s.manager->TriggerGameOverEvent({static_cast<GameResult>(4), "USA", false, 1}),
                 std::out_of_range);
}

class Screen final : public UiSystem::WindowControllerBase {};

struct RecordingApi final : IAnalyticsApi {
    std::vector<std::string> events;
    void TriggerEvent(AnalyticsEventID id) override { events.push_back(Name(id)); }
};

TEST(UIWindowAnalytics, ReportsTheCurrentWindowAtOnceAndEachTabledWindowByItsExactId) {
    Testing::UiTestScene scene;
    auto events = std::make_shared<Engine::UI::EventSystem>();
    std::vector<std::shared_ptr<UiSystem::IUiController>> screens;
    // "MainMenu" and "mainmenu" differ in case alone, to show that ids are matched exactly.
    // "Options" is a window that has no event.
    for (const char* id : {"MainMenu", "mainmenu", "Credits", "Options", "Game"}) {
        auto window = scene.Add<Screen>(id);
        window->GetGameObject().AddComponent<Engine::UI::Canvas>();
        window->SetId(id);
        window->Create();
        window->GetGameObject().SetActive(false);
        screens.push_back(window);
    }
    auto manager = std::make_shared<UiSystem::UiManager>(
        std::weak_ptr<Engine::GameObject>(), std::weak_ptr<Engine::GameObject>(), events, nullptr);
    manager->Init(screens);
    manager->Initialize();
    for (const auto& screen : screens) {
        // The cast back from the interface is valid because the loop above made each entry as a
        // `Screen`.
        std::static_pointer_cast<Screen>(screen)->Init(manager, manager);
    }
    // Opened before the reporter exists, so its first event can come only from reading the current
    // window in its constructor, not from a change of window.
    manager->OpenWindow("MainMenu");
    auto api = std::make_shared<RecordingApi>();
    UIWindowAnalytics analytics(manager, api);
    EXPECT_EQ(api->events, std::vector<std::string>{"ScreenStart"}) << "the window shown at construction";
    for (const char* id : {"mainmenu", "Options", "Credits", "Game"}) {
        manager->OpenWindow(id);
    }
    // Of the four windows opened, "mainmenu" and "Options" add nothing, while "Credits" and "Game"
    // add one event each, in the order they were opened.
    EXPECT_EQ(api->events, (std::vector<std::string>{"ScreenStart", "ScreenCredits", "ScreenGame"}));
    analytics.Dispose();
    // "MainMenu" is chosen because it does have an event: a reporter still listening would raise
    // the count to 4.
    manager->OpenWindow("MainMenu");
    EXPECT_EQ(api->events.size(), 3u);
}

}  // namespace

// The dependency check may answer later, from another thread: after its handler is gone the
// answer still reaches only the service, never the freed handler.
TEST(FirebaseAnalyticsHandler, ADependencyAnswerAfterTheHandlerIsGoneOnlyEnablesTheService) {
    // Keeps the callback instead of calling it, so the test decides whether the answer arrives
    // before or after the handler's end.
    struct LateAnswer final : IAnalyticsSdk {
        std::function<void(DependencyStatus)> pending;
        int enabled = 0;
        void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
            pending = std::move(done);
        }
        // Counts the calls that switch collection on; switching it off leaves the count alone.
        void SetCollectionEnabled(bool on) override { enabled += on ? 1 : 0; }
        void LogEvent(const std::string&, const std::string&, const std::string&) override {}
        // Answers once and lets go of the answer, as a service does.
        void Answer() { std::exchange(pending, nullptr)(DependencyStatus::Available); }
    };
    const auto sdk = std::make_shared<LateAnswer>();
    auto handler = std::make_unique<FirebaseAnalyticsHandler>(sdk);
    handler->StartSession();
    EXPECT_FALSE(handler->IsActive());
    // The service outlives the handler because the test holds its own pointer to it, and the
    // callback is still stored there.
    handler.reset();
    // Has to stop the test on failure: calling an empty `std::function` in `Answer` would throw.
    ASSERT_TRUE(sdk->pending);
    sdk->Answer();
    EXPECT_EQ(sdk->enabled, 1);

    // The counterpart with a living handler: the same late answer now has to make it active.
    auto waiting = std::make_unique<FirebaseAnalyticsHandler>(sdk);
    waiting->StartSession();
    sdk->Answer();
    EXPECT_TRUE(waiting->IsActive());
}
