#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "CrossPromotion/VelmorPromo.h"
#include "NewsBulletin/NewsBulletinView.h"
#include "Newsletter/IMailSubmitter.h"
#include "UITools/RoundedUI.h"
#include "UiImplementation/IntroWindow.h"
#include "UiImplementation/Windows/Credits/CreditsWindow.h"
#include "UiImplementation/Windows/CrossPromotionWindow.h"
#include "UiImplementation/Windows/MainMenu/NewsletterMainMenu.h"
#include "UiImplementation/Windows/MainMenu/SocialHub.h"
#include "UiTestScene.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Pooling/ComponentPool.h"
#include "engine/Storage/IPreferencesStore.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Toggle.h"
#include "mvrp/Command/Command.h"

namespace {

using namespace Quorvel;
namespace Credits = UiImplementation::Credits;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;
using Testing::CapturingLog;
using Testing::UiTestScene;

// The component must already be owned by a shared pointer, as components added to a scene object
// are here; the result shares that ownership instead of starting a second one.
template <class T>
std::shared_ptr<T> Shared(T& component) {
    return std::static_pointer_cast<T>(component.shared_from_this());
}

// ---- Rounded panels ----

UITools::CutInfo Cut(glm::vec2 min, glm::vec2 max, float outer, float inner, int cuts, bool sideCut = false) {
    UITools::CutInfo cut;
    // The corners run round the rectangle's edge, from the lower left up, across and down, so that
    // neighbours in the list are joined by a side. With the circle's centre at the origin, Radius
    // gives a point's distance from it directly.
    cut.Corners = {min, glm::vec2(min.x, max.y), max, glm::vec2(max.x, min.y)};
    cut.CircleCenter = glm::vec2(0.0f);
    cut.OuterRadius = outer;
    cut.InnerRadius = inner;
    cut.MaxCutCount = cuts;
    cut.SideCut = sideCut;
    return cut;
}

float Radius(glm::vec2 p) {
    return std::sqrt(p.x * p.x + p.y * p.y);
}

TEST(RoundedPanels, ARectangleWhollyInsideTheRingIsItsFourCornersAsASimplePolygon) {
    std::vector<glm::vec2> points;
    // The nearest corner (60, 60) is about 85 from the centre and the farthest (80, 90) about 120,
    // so neither the circle of 50 nor the one of 200 touches the rectangle.
    UITools::RoundedUIGenerator::CreatePoints(Cut({60, 60}, {80, 90}, 200, 50, 3), points);
    ASSERT_EQ(points.size(), 4u);
    for (const auto& p : points) {
        EXPECT_TRUE(p.x == 60.0f || p.x == 80.0f);
        EXPECT_TRUE(p.y == 60.0f || p.y == 90.0f);
    }
    // Two triangles covering the whole rectangle (600 square units), not a crossed outline.
    const auto triangles = UITools::TriangulatePolygon(points);
    ASSERT_EQ(triangles.size(), 6u);
    float area = 0.0f;
    for (std::size_t i = 0; i < 6; i += 3) {
        const glm::vec2 a = points[triangles[i]], b = points[triangles[i + 1]], c = points[triangles[i + 2]];
        // Half the absolute cross product is a triangle's area whichever way it winds. A correct
        // split gives 300 + 300; triangles that overlap or leave a gap would give another sum or
        // another count.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    EXPECT_FLOAT_EQ(area, 600.0f);
}

TEST(RoundedPanels, ArcsAreSubdividedOntoTheCircleToTheirDepth) {
    // A panel in the upper-left of a ring of 100 (inner 50): both circles cross it, two of its
    // corners lie in the ring. Each arc gains at most 2^depth - 1 points.
    struct Case {
        int cuts;
        std::size_t points;
    };
    // Without cuts there are 6 points: the 2 corners in the ring and the 2 ends of each arc. Depth
    // 1 adds one point per arc, giving 8; depth 3 adds 7 per arc, giving 6 + 14 = 20.
    for (const auto& c : {Case{0, 6}, Case{1, 8}, Case{3, 20}}) {
        SCOPED_TRACE(c.cuts);
        std::vector<glm::vec2> points;
        UITools::RoundedUIGenerator::CreatePoints(Cut({-90, 5}, {-5, 90}, 100, 50, c.cuts), points);
        EXPECT_EQ(points.size(), c.points);
        int corners = 0;
        for (const auto& p : points) {
            const float r = Radius(p);
            // The exact comparison holds because a corner inside the ring has to come through
            // unchanged; every other point is computed and gets a tolerance to one of the two
            // circles.
            const bool corner = (p.x == -90.0f && p.y == 5.0f) || (p.x == -5.0f && p.y == 90.0f);
            corners += corner ? 1 : 0;
            EXPECT_TRUE(corner || std::abs(r - 100.0f) < 0.05f || std::abs(r - 50.0f) < 0.05f)
                << p.x << "," << p.y;
        }
        EXPECT_EQ(corners, 2);
        const auto triangles = UITools::TriangulatePolygon(points);
        // A simple polygon of n points splits into n - 2 triangles of three indices, so 20 points
        // give 54.
        EXPECT_EQ(triangles.size(), (points.size() - 2) * 3);
    }
}

TEST(RoundedPanels, ASideCutKeepsOnlyTheSectorOfTheFarCorners) {
    std::vector<glm::vec2> plain;
    std::vector<glm::vec2> cut;
    UITools::RoundedUIGenerator::CreatePoints(Cut({-60, 40}, {60, 120}, 110, 60, 2), plain);
    const auto corners =
        UITools::RoundedUIGenerator::CreatePoints(Cut({-60, 40}, {60, 120}, 110, 60, 2, true), cut);
    // The far corners' rays bound the sector. A point beyond one ray is further from the other
    // than the sector is wide, so comparing its angle to both rays catches points outside on
    // either side.
    const float sector = UITools::RoundedUIGenerator::Angle(corners[2], corners[3]);
    // With no points the loop below would pass without checking anything.
    ASSERT_FALSE(cut.empty());
    for (const auto& p : cut) {
        EXPECT_LE(UITools::RoundedUIGenerator::Angle(p, corners[2]), sector + 0.01f);
        EXPECT_LE(UITools::RoundedUIGenerator::Angle(p, corners[3]), sector + 0.01f);
    }
    // Shows that the flag changed the outline, not just that the plain one happened to fit the
    // sector.
    EXPECT_NE(cut.size(), plain.size());
}

// A ring of radius 100 (inner 50) round the centre of a 200 x 200 node, and a panel on it.
struct Ring {
    Ring() {
        auto canvas = world.scene->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        auto ringObject = canvas->CreateChild("Ring");
        auto& ringRect = ringObject->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(200.0f, 200.0f));
        // The rectangle has to be laid out before LastRect can give the node's position; half of
        // its 200 side then leads to the centre.
        ringRect.LayoutRect();
        center = {ringRect.LastRect().x + 100.0f, ringRect.LastRect().y + 100.0f};
        // The radii are given as shares of the node's half side: 1.0 stands for 100 and 0.5 for
        // 50.
        info = Shared(ringObject->AddComponent<UITools::RoundedUIInfo>(1.0f, 0.5f));
        auto panelObject = canvas->CreateChild("Panel");
        panelObject->AddComponent<RectTransform>();
    }
    // The scene owns the panel, so the reference is good as long as the Ring. The object's name
    // matters, because the warning about a panel off the ring quotes it.
    UITools::RoundedUI& Panel(bool sideCut) {
        UITools::RoundedUI::Settings settings;
        settings.SideCut = sideCut;
        auto object = world.scene->CreateObject(sideCut ? "SideCut" : "Plain");
        auto& panel = object->AddComponent<UITools::RoundedUI>(settings);
        panel.Init(info, nullptr);
        return panel;
    }
    UiTestScene world;
    glm::vec2 center{0.0f};
    std::shared_ptr<UITools::RoundedUIInfo> info;
};

TEST(RoundedPanels, ClicksCountOnlyInsideTheRingAndTheSector) {
    Ring ring;
    // A panel straddling the top of the ring.
    const Geometry::Rect rect{ring.center.x - 60.0f, ring.center.y + 30.0f, 120.0f, 90.0f};
    struct Case {
        glm::vec2 offset;
        bool plain;
        bool sideCut;
    };
    // The fourth offset is about 81 from the centre, well inside the ring. The ray to the far
    // corner at (-60, 120) has only reached x = -30 at height 60, so -55 lies outside the sector
    // and just the side-cut panel refuses it.
    const Case cases[] = {
        {{0, 75}, true, true},     // in the ring, in the sector
        {{0, 40}, false, false},   // inside the inner circle
        {{0, 110}, false, false},  // outside the outer circle (and the rectangle)
        {{-55, 60}, true, false},  // in the ring but beyond the far corners' rays
        {{80, 60}, false, false},  // outside the rectangle
    };
    auto& plain = ring.Panel(false);
    auto& sideCut = ring.Panel(true);
    // The side-cut panel learns its sector in Rebuild, so both are rebuilt with the same rectangle
    // that the clicks are tested against.
    plain.Rebuild(rect);
    sideCut.Rebuild(rect);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
        EXPECT_EQ(plain.IsRaycastLocationValid(ring.center + c.offset, rect), c.plain);
        EXPECT_EQ(sideCut.IsRaycastLocationValid(ring.center + c.offset, rect), c.sideCut);
    }
}

TEST(RoundedPanels, ASideCutPanelTakesNoClickBeforeItsFirstRebuild) {
    Ring ring;
    const Geometry::Rect rect{ring.center.x - 60.0f, ring.center.y + 30.0f, 120.0f, 90.0f};
    auto& panel = ring.Panel(true);
    EXPECT_FALSE(panel.HasCornerVectors());
    // The same point is accepted after the rebuild, so the refusal comes from the lacking corner
    // vectors and not from the position.
    EXPECT_FALSE(panel.IsRaycastLocationValid(ring.center + glm::vec2(0, 75), rect));
    panel.Rebuild(rect);
    EXPECT_TRUE(panel.IsRaycastLocationValid(ring.center + glm::vec2(0, 75), rect));
}

TEST(RoundedPanels, APanelOffTheRingIsWarnedAboutAndHasNoMesh) {
    // Created before the panel is rebuilt, so that it is listening when the warning is written.
    CapturingLog log;
    Ring ring;
    auto& panel = ring.Panel(false);
    // The nearest corner is about 424 from the centre, far beyond the outer radius of 100, so no
    // part of the rectangle is in the ring.
    const Geometry::Rect far{ring.center.x + 300.0f, ring.center.y + 300.0f, 20.0f, 20.0f};
    EXPECT_FALSE(panel.Rebuild(far));
    EXPECT_TRUE(panel.Triangles().empty());
    EXPECT_TRUE(log.Contains(
        "Couldn't create a roundedUI. Check if the rectangle on object Plain is inside the defined circles"));
}

// ---- The cross-promotion rule ----

struct MemoryPreferences final : Engine::IPreferencesStore {
    // Only integers are kept. Float and string writes are dropped and their reads give the
    // fallback, so a test can rely on stored values only through SetInt and GetInt.
    std::map<std::string, std::int32_t> ints;
    bool HasKey(const std::string& key) const override { return ints.count(key) > 0; }
    std::int32_t GetInt(const std::string& key, std::int32_t fallback) const override {
        const auto found = ints.find(key);
        return found == ints.end() ? fallback : found->second;
    }
    float GetFloat(const std::string&, float fallback) const override { return fallback; }
    std::string GetString(const std::string&, const std::string& fallback) const override { return fallback; }
    void SetInt(const std::string& key, std::int32_t value) override { ints[key] = value; }
    void SetFloat(const std::string&, float) override {}
    void SetString(const std::string&, const std::string&) override {}
    void DeleteKey(const std::string& key) override { ints.erase(key); }
    void Save() override {}
};

TEST(CrossPromotion, TheCountingRuleAnswersByItsSettingsAcrossCalls) {
    struct Case {
        std::int32_t repeat;
        bool firstTime;
        std::vector<bool> answers;
    };
    // A repeat of 3 says yes on calls 1, 4 and 7 with the first-time flag, and on 3 and 6 without
    // it. Zero turns repeating off, which leaves at most the first call. -1 says yes on each call,
    // except the first when the flag is off.
    const Case cases[] = {
        {3, true, {true, false, false, true, false, false, true}},
        {3, false, {false, false, true, false, false, true}},
        {0, true, {true, false, false, false}},
        {0, false, {false, false, false}},
        {-1, true, {true, true, true}},
        {-1, false, {false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.repeat << (c.firstTime ? " first" : ""));
        // Each case starts with an empty store, so no count carries over from the case before.
        auto preferences = std::make_shared<MemoryPreferences>();
        for (const bool expected : c.answers) {
            // A new rule each time: the counter lives in the preferences, across runs.
            CrossPromotion::VelmorPromo promo({c.repeat, c.firstTime}, preferences);
            EXPECT_EQ(promo.ShouldShowVelmorPromo(), expected);
        }
    }
}

TEST(CrossPromotion, ABlockedPromotionNeverAdvancesAndThisBuildNeverShowsIt) {
    auto preferences = std::make_shared<MemoryPreferences>();
    CrossPromotion::VelmorPromo promo({3, true}, preferences);
    promo.SetBlock(true);
    EXPECT_TRUE(promo.Block());
    EXPECT_FALSE(promo.ShouldShowVelmorPromo());
    // The key is absent altogether: a blocked call returns before it writes a count, so blocked
    // calls do not use up any part of the repeat. The block itself is stored as the integer 1.
    EXPECT_FALSE(preferences->HasKey(CrossPromotion::VelmorPromo::VELMOR_PROMO_COUNT));
    EXPECT_EQ(preferences->GetInt(CrossPromotion::VelmorPromo::VELMOR_PROMO_BLOCK, 0), 1);

    // This variant says no from the first call on, whatever the number of calls.
    CrossPromotion::NullVelmorPromo never;
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(never.ShouldShowVelmorPromo());
    }
}

struct CountingCommand final : Quor::MVRP::Command::CommandBase<> {
    int executed = 0;
    void ExecuteImpl() override { ++executed; }
};

TEST(CrossPromotion, EachChoiceReturnsToTheMenuAndOnlyNotNowLeavesThePromotionUnblocked) {
    struct Case {
        const char* choice;
        bool blocked;
        bool opened;
    };
    for (const auto& c :
         {Case{"NotNow", false, false}, Case{"NeverShow", true, false}, Case{"ShowNow", true, true}}) {
        SCOPED_TRACE(c.choice);
        UiTestScene world;
        auto whiteoutObject = world.scene->CreateObject("Whiteout");
        whiteoutObject->AddComponent<RectTransform>();
        auto whiteout = Shared(whiteoutObject->AddComponent<Engine::UI::Image>());
        auto promo = std::make_shared<CrossPromotion::NullVelmorPromo>();
        std::vector<std::string> opened;
        // The second argument is the fade's duration; zero leaves no waiting time in these tests.
        auto& window = world.scene->CreateObject("CrossPromotion")
                           ->AddComponent<UiImplementation::CrossPromotionWindow>(whiteout, 0.0f);
        // The opener records the address in place of starting a browser and reports success.
        window.Initialise(world.dispatcher, promo, world.frames, [&opened](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        auto toMenu = std::make_shared<CountingCommand>();
        window.SetContinueCommand(toMenu);
        // Made transparent beforehand, so that the opaque white checked at the end can only come
        // from the choice.
        whiteout->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        // The choice is called by its name, and its effects are checked without stepping a frame,
        // so all of them have to happen within the call.
        window.Invoke(c.choice, nullptr);
        EXPECT_EQ(toMenu->executed, 1);
        EXPECT_EQ(promo->Block(), c.blocked);
        // Comparing the whole list also catches a page opened twice, or one opened by a choice
        // that should open none.
        EXPECT_EQ(opened, c.opened
                              ? std::vector<std::string>{UiImplementation::CrossPromotionWindow::ARCADE_URL}
                              : std::vector<std::string>{});
        EXPECT_EQ(whiteout->Color(), glm::vec4(1.0f)) << "ready for the next fade-in from white";
    }
}

TEST(CrossPromotion, AFadeOfNoTimeKeepsTheGlobesScaleAndClearsTheWhiteOut) {
    UiTestScene world;
    auto whiteoutObject = world.scene->CreateObject("Whiteout");
    whiteoutObject->AddComponent<RectTransform>();
    auto whiteout = Shared(whiteoutObject->AddComponent<Engine::UI::Image>());
    auto globe = world.scene->CreateObject("Globe");
    // A scale other than the default 1 would reveal a fade that resets or overwrites it.
    globe->GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto particles = world.scene->CreateObject("Particles");
    // Switched off first, so that finding the object active shows that StartAnimation did it.
    particles->SetActive(false);
    auto& window = world.scene->CreateObject("CrossPromotion")
                       ->AddComponent<UiImplementation::CrossPromotionWindow>(whiteout, 0.0f);
    // No promotion rule and no opener are given, since this test makes no choice in the window.
    window.Initialise(world.dispatcher, nullptr, world.frames, nullptr);
    // The globe's transform lives as long as its object.
    window.StartAnimation(particles, std::shared_ptr<Engine::Transform>(globe, &globe->GetTransform()));
    EXPECT_TRUE(particles->ActiveSelf());
    world.frames->StepFrames(2, 0.1f);
    EXPECT_EQ(globe->GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(whiteout->Color(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
}

// ---- Credits ----

struct CreditsWorld {
    explicit CreditsWorld(int names, float timePerElement = 1.0f) {
        Credits::CreditsContentRepository content;
        for (int i = 0; i < names; ++i) {
            content.CreditsEntries.push_back({"Name" + std::to_string(i), Credits::CreditsEntryType::Name});
        }
        // Every entry made above is of the Name type, so this one format serves them all.
        content.TextFormats.push_back({Credits::CreditsEntryType::Name, 20.0f, "", 40.0f, 10.0f});
        proxy = std::make_shared<Credits::CreditsContentProxy>(std::move(content));
        auto canvas = world.scene->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        auto viewObject = canvas->CreateChild("View");
        viewObject->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(400.0f, 400.0f));
        auto& view = viewObject->AddComponent<ScrollRect>();
        auto contentObject = viewObject->CreateChild("Content");
        auto& contentRect =
            contentObject->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(400.0f, 400.0f));
        // Anchored and pivoted at its top edge, the content hangs from the top of the view, and a
        // normalised position of 1 is the start of the list.
        contentRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        contentRect.SetPivot({0.5f, 1.0f});
        view.SetContent(&contentRect);
        auto wheelObject = canvas->CreateChild("Wheel");
        auto& wheel = wheelObject->AddComponent<RectTransform>();
        scroll = Shared(view);
        // The pool's factory holds its own reference to the content. It also captures `this` to
        // count the lines, so this struct must not be copied or moved once built.
        auto made = proxy;
        pool = std::make_shared<Engine::Pooling::ComponentPool<Credits::CreditsText>>(
            wheelObject->weak_from_this(), [made, this](Engine::GameObject& parent) -> Credits::CreditsText& {
                auto line = parent.CreateChild("Line");
                line->AddComponent<RectTransform>();
                auto& label = line->AddComponent<Engine::UI::Label>();
                ++made_;
                return line->AddComponent<Credits::CreditsText>(label, made, nullptr, nullptr);
            });
        // The band on the wheel runs from 40 to 140 degrees and the first entry starts at 50, the
        // angles that the scrolling tests calculate with.
        window = &canvas->AddComponent<Credits::CreditsWindow>(
            Credits::CreditsWindow::Settings{{40.0f, 140.0f}, 50.0f, 600.0f}, scroll, Shared(wheel));
        window->Init(proxy, pool);
        // The curve is 1 at both ends, so the turning keeps an even speed. The first 0.5 is the
        // delay in seconds before it starts.
        behaviour = std::make_unique<Credits::CreditsScrollBehaviour>(
            Credits::CreditsScrollBehaviour::Settings{
                0.5f, timePerElement, Engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}}), 0.5f},
            scroll, nullptr);
        behaviour->Init(world.loop, proxy, *window);
    }
    // Lists the entries that have a line on the wheel at this moment, from top to bottom, which
    // lets a test compare content and order at once.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto* text : window->UsedTexts()) {
            ids.push_back(text->TranslationId());
        }
        return ids;
    }
    // Both ends are included: Names(0, 9) gives ten names.
    static std::vector<std::string> Names(int from, int to) {
        std::vector<std::string> ids;
        for (int i = from; i <= to; ++i) {
            ids.push_back("Name" + std::to_string(i));
        }
        return ids;
    }
    UiTestScene world;
    std::shared_ptr<Credits::CreditsContentProxy> proxy;
    std::shared_ptr<ScrollRect> scroll;
    std::shared_ptr<Engine::Pooling::ComponentPool<Credits::CreditsText>> pool;
    Credits::CreditsWindow* window = nullptr;
    std::unique_ptr<Credits::CreditsScrollBehaviour> behaviour;
    // Counts the factory's calls, that is, lines newly made and not those taken back from the
    // pool.
    int made_ = 0;
};

TEST(Credits, ScrollingDownSpawnsBelowAndDespawnsAboveAndBackRestoresToTheFirst) {
    CreditsWorld credits(20);
    credits.window->SetupCredits();
    // Entry 0 at 50 degrees, ten degrees apart, up to the band's end at 140.
    EXPECT_EQ(credits.Shown(), CreditsWorld::Names(0, 9));
    EXPECT_FLOAT_EQ(credits.window->ElementAngle(0), 50.0f);
    // 20 entries at ten degrees each.
    EXPECT_FLOAT_EQ(credits.window->TotalAngle(), 200.0f);

    credits.window->OnScroll({0.0f, 0.94f});  // the wheel turns 12 degrees
    // A position of 0.94 leaves 0.06 of 200 degrees, the 12 turned. Entry 0 moves from 50 to 38,
    // before the band's start at 40, and goes. Entry 10 stands at 138, still short of 140, so
    // entry 11 follows it at 148.
    EXPECT_EQ(credits.Shown(), CreditsWorld::Names(1, 11));
    EXPECT_EQ(credits.window->TopId(), 1);
    EXPECT_EQ(credits.window->BottomId(), 11);

    credits.window->OnScroll({0.0f, 1.0f});
    EXPECT_EQ(credits.Shown(), CreditsWorld::Names(0, 9));
    // Lines come back from the pool: no more were made than ever existed at once.
    EXPECT_LE(credits.made_, 12);
}

TEST(Credits, ALongListRollsInToItsLastEntryAndStopsThere) {
    CreditsWorld credits(14);
    credits.window->SetupCredits();
    float y = 1.0f;
    // 400 steps of 0.0025 ask for the whole way from 1 to 0. One step is 0.35 of the list's 140
    // degrees, so entries come in one at a time, as in a slow turn.
    for (int step = 0; step < 400; ++step) {
        y -= 0.0025f;
        // Moving the scroll view instead of calling OnScroll also tests that the window follows
        // the view by itself.
        credits.scroll->SetVerticalNormalizedPosition(y);
    }
    EXPECT_EQ(credits.window->BottomId(), 13);
    EXPECT_EQ(credits.Shown().back(), "Name13");
    // The scroll stopped once the last line passed the middle of the wheel.
    EXPECT_GT(credits.scroll->VerticalNormalizedPosition(), 0.0f);
    // The angle is asked for by position among the shown lines, not by entry number, so size - 1
    // is the last line. The extra degree leaves room for the last step's overshoot.
    EXPECT_LT(credits.window->ElementAngle(credits.window->UsedTexts().size() - 1), 90.0f + 1.0f);
}

TEST(Credits, OneEntryShowsOnlyItAndExitClearsTheLines) {
    CreditsWorld credits(1);
    credits.window->SetupCredits();
    EXPECT_EQ(credits.Shown(), CreditsWorld::Names(0, 0));
    // Half of a ten-degree list turns the entry from 50 to 45 degrees, which is still within the
    // band.
    credits.window->OnScroll({0.0f, 0.5f});
    EXPECT_EQ(credits.Shown(), CreditsWorld::Names(0, 0));
    credits.window->ClearCredits();
    EXPECT_TRUE(credits.Shown().empty());
    // The cleared line went back to the pool and was not destroyed.
    EXPECT_EQ(credits.pool->FreeCount(), 1u);
}

TEST(Credits, TheTurningSpeedPassesTheListInItsTimeAndCreditsWithoutEntriesDoNotTurn) {
    CreditsWorld four(4, 0.5f);
    // Four entries at half a second each take two seconds, and 1 / 2 = 0.5 is the speed that
    // passes the normalised range in that time.
    EXPECT_FLOAT_EQ(four.behaviour->ScrollTime(), 0.5f);
    CreditsWorld none(0, 0.5f);
    // A list without entries has no duration to divide by, so the speed has to be exactly zero,
    // not infinite.
    EXPECT_EQ(none.behaviour->ScrollTime(), 0.0f);
    none.window->NotifyEnterTransitionFinished().Raise(*none.window);
    // Three seconds of frames go well past the half-second delay, so the turning would have begun.
    // A division by zero would then show as a position that is not finite.
    none.world.frames->StepFrames(60, 0.05f);
    EXPECT_TRUE(std::isfinite(none.scroll->VerticalNormalizedPosition()));
}

TEST(Credits, TurningStartsAfterTheDelayAndAHeldKeyStopsIt) {
    CreditsWorld credits(20, 0.5f);
    auto input = std::make_shared<Engine::Input>(*credits.world.frames);
    // The fixture's behaviour was made without input, so it is replaced by one that reads keys.
    // The new one needs its own Init before the window's event is raised, or it would not hear it.
    credits.behaviour = std::make_unique<Credits::CreditsScrollBehaviour>(
        Credits::CreditsScrollBehaviour::Settings{0.5f, 0.5f,
                                                  Engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}}), 0.5f},
        credits.scroll, input);
    credits.behaviour->Init(credits.world.loop, credits.proxy, *credits.window);
    credits.window->NotifyEnterTransitionFinished().Raise(*credits.window);
    EXPECT_FLOAT_EQ(credits.scroll->VerticalNormalizedPosition(), 1.0f);
    // Five frames of 0.1 s use up exactly the 0.5 s delay, so the position must not have moved
    // yet.
    credits.world.frames->StepFrames(5, 0.1f);  // the delay
    EXPECT_FLOAT_EQ(credits.scroll->VerticalNormalizedPosition(), 1.0f);
    credits.world.frames->StepFrames(5, 0.1f);
    const float moved = credits.scroll->VerticalNormalizedPosition();
    EXPECT_LT(moved, 1.0f);
    // The key is never released, so it counts as held through the frames below, and the position
    // has to stay exactly where it was.
    input->PressKey(Engine::KeyCode::Space);
    credits.world.frames->StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(credits.scroll->VerticalNormalizedPosition(), moved);
}

// ---- News ----

NewsBulletin::NewsRepository Repository(const std::string& code, int count) {
    // Headers are the language code and an index, such as "de1", so a test can tell from the text
    // which repository and which place a headline came from. The last field of each headline is
    // the link id its learn-more button opens.
    NewsBulletin::NewsRepository repository;
    repository.LanguageCode = code;
    for (int i = 0; i < count; ++i) {
        repository.Headlines.push_back({code + std::to_string(i), "text", "", "", "Website"});
    }
    return repository;
}

struct NewsWorld {
    explicit NewsWorld(std::vector<NewsBulletin::NewsRepository> repositories,
                       const std::string& fallback = "en") {
        // The opener gets a link id and records it; as it captures `this`, the struct has to stay
        // where it was built.
        provider = std::make_shared<NewsBulletin::ScriptableAggregatorNewsProvider>(
            std::move(repositories), fallback, [this](const std::string& id) {
                opened.push_back(id);
                return true;
            });
        // The language is set before the column exists, because the column fills its first page
        // while it is being constructed.
        localization->SetCurrentLanguageCode("en");
        auto disabled = world.scene->CreateObject("Disabled");
        auto pool = std::make_shared<Engine::Pooling::ComponentPool<NewsBulletin::NewsHeadlineView>>(
            disabled,
            [](Engine::GameObject& parent) -> NewsBulletin::NewsHeadlineView& {
                auto node = parent.CreateChild("Headline");
                node->AddComponent<RectTransform>();
                Engine::UI::Label* header = &node->AddComponent<Engine::UI::Label>();
                NewsBulletin::NewsHeadlineView::Parts parts;
                // The header is the one part given, so the headline view has to cope with the
                // others being absent.
                parts.Header = header;
                return node->AddComponent<NewsBulletin::NewsHeadlineView>(parts);
            },
            4);
        column = &world.scene->CreateObject("Column")->AddComponent<NewsBulletin::NewsBulletinView>(
            provider, pool, localization);
    }
    // Reads the texts from the labels themselves, so it tests what is displayed and not what the
    // provider returned.
    std::vector<std::string> Headers() const {
        std::vector<std::string> headers;
        for (const auto* view : column->SpawnedHeadlines()) {
            headers.push_back(view->GetParts().Header->GetText());
        }
        return headers;
    }
    UiTestScene world;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization =
        std::make_shared<Engine::Localization::LocalizationManager>();
    std::shared_ptr<NewsBulletin::ScriptableAggregatorNewsProvider> provider;
    NewsBulletin::NewsBulletinView* column = nullptr;
    std::vector<std::string> opened;
};

TEST(News, PagesOfNinetyNineAndLoadMoreAppendsTheRest) {
    // One more page than fits: the first 99 headlines are shown and 21 remain for the second page.
    NewsWorld news({Repository("en", 120)});
    ASSERT_EQ(news.column->SpawnedHeadlines().size(), 99u);
    EXPECT_EQ(news.Headers().front(), "en0");
    EXPECT_EQ(news.Headers().back(), "en98");
    news.column->LoadMore("en");
    ASSERT_EQ(news.column->SpawnedHeadlines().size(), 120u);
    // The first appended headline continues right after "en98", so the seam has neither a gap nor
    // a repeat.
    EXPECT_EQ(news.Headers()[99], "en99");
    EXPECT_EQ(news.Headers().back(), "en119");
    news.column->LoadMore("en");  // beyond the list: nothing
    EXPECT_EQ(news.column->SpawnedHeadlines().size(), 120u);
}

TEST(News, ALanguageWithoutHeadlinesShowsTheFallbacksAndAChangeLeavesOnePage) {
    NewsWorld news({Repository("en", 3), Repository("de", 2)});
    news.localization->SetCurrentLanguageCode("fr");
    EXPECT_EQ(news.Headers(), (std::vector<std::string>{"en0", "en1", "en2"}));
    // Each change has to replace the page. If headlines were added to the old ones, more than the
    // two German ones would be left at the end.
    news.localization->SetCurrentLanguageCode("de");
    news.localization->SetCurrentLanguageCode("en");
    news.localization->SetCurrentLanguageCode("de");
    EXPECT_EQ(news.Headers(), (std::vector<std::string>{"de0", "de1"}));
    // The learn-more button opens the headline's listed page by its id.
    news.column->SpawnedHeadlines()[0]->GetParts();
    news.provider->FetchHeadlines(0, 1, "de")[0].LearnMoreCommand->Execute();
    // The command passes on the id as written in the headline; turning it into an address is left
    // to the opener.
    EXPECT_EQ(news.opened, std::vector<std::string>{"Website"});
}

TEST(News, WithNoHeadlinesAtAllTheNoticeShowsInstead) {
    NewsWorld empty({});
    auto notice = empty.world.scene->CreateObject("Notice");
    // The column is already filled by now, so SetEmptyNotice has to apply the present state itself
    // and not wait for the next change of language.
    empty.column->SetEmptyNotice(notice);
    EXPECT_TRUE(empty.column->SpawnedHeadlines().empty());
    EXPECT_TRUE(notice->ActiveSelf());

    NewsWorld some({Repository("en", 2)});
    auto shown = some.world.scene->CreateObject("Notice");
    some.column->SetEmptyNotice(shown);
    EXPECT_FALSE(shown->ActiveSelf());
}

TEST(News, AMissingFallbackLanguageUsesTheFirstRepositoryWithAWarning) {
    CapturingLog log;
    // The warning is written by the constructor, so the log has to be capturing before this line.
    NewsBulletin::ScriptableAggregatorNewsProvider provider({Repository("de", 1)}, "en", nullptr);
    EXPECT_TRUE(log.Contains("Repository for fallback language en wasn't installed. Using de as a fallback"));
    // "xx" has no repository, so it goes to the fallback, which is now the German one with its
    // single headline.
    EXPECT_EQ(provider.FetchHeadlines(0, 5, "xx").size(), 1u);
    // A request that starts beyond the list gives an empty result and no error.
    EXPECT_TRUE(provider.FetchHeadlines(5, 5, "de").empty());
}

// ---- The hub ----

using Progression = Game::PersistentData::PersistentProgressionData;

// Keeps the progression in memory and tells its handlers about each Write. WriteImmediate, Clear
// and direct changes to `data` notify nobody, so after those a test has to refresh the view
// itself.
struct HeldProgression final : PersistentData::IPersistentDataAccess<Progression> {
    Progression data;
    std::vector<UpdatedHandler> handlers;
    std::uint64_t AddDataUpdated(UpdatedHandler handler) override {
        handlers.push_back(std::move(handler));
        // The id is the handler's place counted from 1. Removal therefore empties the slot and
        // does not erase it, as erasing would shift the ids of later handlers; Write skips the
        // empty slots.
        return handlers.size();
    }
    void RemoveDataUpdated(std::uint64_t id) override { handlers[id - 1] = nullptr; }
    Progression Read() const override { return data; }
    void Write(const Progression& newData) override {
        data = newData;
        for (const auto& handler : handlers) {
            if (handler) {
                handler("Progression");
            }
        }
    }
    void WriteImmediate(const Progression& newData) override { data = newData; }
    void Clear() override { data = {}; }
};

// A 200-high view over 400 of content: the menu's anchor in the top half, the hub's below.
struct Hub {
    // With 400 of content in a view of 200 there are 200 units to scroll: position 1 shows the
    // menu's half and position 0 the hub's.
    Hub() {
        auto canvas = world.scene->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        auto viewObject = canvas->CreateChild("View");
        viewObject->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(200.0f, 200.0f));
        auto& view = viewObject->AddComponent<ScrollRect>();
        auto content = viewObject->CreateChild("Content");
        auto& contentRect = content->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(200.0f, 400.0f));
        contentRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        contentRect.SetPivot({0.5f, 1.0f});
        view.SetContent(&contentRect);
        const auto anchor = [&](const char* name, float y) {
            auto object = content->CreateChild(name);
            auto& rect = object->AddComponent<RectTransform>(glm::vec2(0.0f, y), glm::vec2(200.0f, 200.0f));
            rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect.SetPivot({0.5f, 1.0f});
            return Shared(rect);
        };
        auto menu = anchor("MenuAnchor", 0.0f);
        auto hub = anchor("HubAnchor", -200.0f);
        scroll = Shared(view);
        for (const char* name : {"Select", "War", "Peace"}) {
            holders.push_back(canvas->CreateChild(name));
        }
        UiImplementation::SocialHubView::Parts parts;
        parts.ScrollRect = scroll;
        parts.SelectFactionButton = holders[0];
        parts.BombFactionHolder = holders[1];
        parts.PeaceFactionHolder = holders[2];
        // The hub's anchor has two roles: one of the two places the view snaps to, and the target
        // of ScrollToHub.
        parts.SnapTransforms = {menu, hub};
        parts.HubTransform = hub;
        UiImplementation::SocialHubView::Settings settings;
        // At the 0.05 s per frame used by Frames, the automatic scroll takes 10 frames and a snap
        // 4. A snap starts within 0.1 of an anchor, in units of the normalised position.
        settings.AutoScrollTime = 0.5f;
        settings.SnapRange = 0.1f;
        settings.SnapTime = 0.2f;
        view_ = std::make_unique<UiImplementation::SocialHubView>(
            parts, settings,
            UiImplementation::SocialHubView::Services{world.dispatcher, world.loop, world.frames,
                                                      progression});
        menuWindow =
            &world.scene->CreateObject("MainMenu")->AddComponent<UiImplementation::PlaceholderWindow>();
        // The view follows the menu window from here on, so Enter has an effect only after this
        // call.
        view_->Start(*menuWindow);
    }
    void Enter() { menuWindow->NotifyEnterTransitionFinished().Raise(*menuWindow); }
    void Frames(int count) { world.frames->StepFrames(count, 0.05f); }
    // In the order choose, war, peace, as in the cases of the faction test.
    std::vector<bool> Shown() const {
        return {holders[0]->ActiveSelf(), holders[1]->ActiveSelf(), holders[2]->ActiveSelf()};
    }
    UiTestScene world;
    std::shared_ptr<HeldProgression> progression = std::make_shared<HeldProgression>();
    std::shared_ptr<ScrollRect> scroll;
    std::vector<std::shared_ptr<Engine::GameObject>> holders;
    std::unique_ptr<UiImplementation::SocialHubView> view_;
    UiImplementation::PlaceholderWindow* menuWindow = nullptr;
};

TEST(SocialHub, TheFactionShowsTheChooseButtonTheBombOrThePeaceLook) {
    struct Case {
        std::optional<std::string> faction;
        std::vector<bool> shown;  // choose, war, peace
    };
    // A missing, empty or "NONE" faction shows the choose button, and exactly "WAR" the bomb. Any
    // other text falls through to peace, so even the lower-case "war" does.
    const Case cases[] = {
        {std::nullopt, {true, false, false}},         {std::string(""), {true, false, false}},
        {std::string("NONE"), {true, false, false}},  {std::string("WAR"), {false, true, false}},
        {std::string("PEACE"), {false, false, true}}, {std::string("war"), {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faction.value_or("(none)"));
        Hub hub;
        // Changing the data directly raises no event, which is why RefreshFaction is called next;
        // the Write further down needs no such call.
        hub.progression->data.Faction = c.faction;
        hub.view_->RefreshFaction();
        EXPECT_EQ(hub.Shown(), c.shown);
    }
    // A sign-up writes the progression: the holder changes at once.
    Hub hub;
    EXPECT_EQ(hub.Shown(), (std::vector<bool>{true, false, false}));
    auto signedUp = hub.progression->data;
    signedUp.Faction = "WAR";
    hub.progression->Write(signedUp);
    EXPECT_EQ(hub.Shown(), (std::vector<bool>{false, true, false}));
}

TEST(SocialHub, EnteringScrollsToTheTopAndSnappingWaitsForTheAutomaticScroll) {
    Hub hub;
    // Starts at the far end, so that the way to the top takes the full scroll and its middle can
    // be observed.
    hub.scroll->SetVerticalNormalizedPosition(0.0f);
    hub.Enter();
    EXPECT_TRUE(hub.view_->IsAutoScrolling());
    // 0.15 s of the 0.5 s scroll have passed, so it is still under way. The 12 frames further down
    // bring this to 0.75 s, past its end.
    hub.Frames(3);
    EXPECT_FALSE(hub.view_->IsSnapping());
    EXPECT_LT(hub.scroll->VerticalNormalizedPosition(), 1.0f);
    hub.Frames(12);
    EXPECT_FALSE(hub.view_->IsAutoScrolling());
    EXPECT_FLOAT_EQ(hub.scroll->VerticalNormalizedPosition(), 1.0f);
    // Resting on the menu's anchor: the snap onto it repeats.
    hub.Frames(2);
    EXPECT_TRUE(hub.view_->IsSnapping());
}

TEST(SocialHub, SnappingStartsOnlyWithinItsRangeOfAnAnchor) {
    struct Case {
        float position;
        bool snaps;
        float end;
    };
    // 0.5 is half the range away from both anchors and stays. 0.93 is 0.07 from the menu's anchor
    // at 1, and 0.05 is as far from the hub's at 0, so both are within 0.1 and end on their
    // anchor.
    for (const auto& c : {Case{0.5f, false, 0.5f}, Case{0.93f, true, 1.0f}, Case{0.05f, true, 0.0f}}) {
        SCOPED_TRACE(c.position);
        Hub hub;
        hub.Enter();
        // The scroll to the top has to finish first, or it would go on moving the view away from
        // the position set below.
        hub.Frames(15);
        // The player lets the view rest at a position after a drag.
        hub.scroll->OnBeginDrag({});
        hub.scroll->SetVerticalNormalizedPosition(c.position);
        hub.scroll->OnEndDrag({});
        hub.Frames(2);
        EXPECT_EQ(hub.view_->IsSnapping(), c.snaps);
        // Half a second is more than the 0.2 s that a snap takes, so the position read next is the
        // final one.
        hub.Frames(10);
        EXPECT_NEAR(hub.scroll->VerticalNormalizedPosition(), c.end, 1e-4f);
    }
}

TEST(SocialHub, ADragStopsTheRoutinesAndTheWheelCountsAsOne) {
    Hub hub;
    hub.Enter();
    hub.Frames(15);
    hub.view_->ScrollToHub();
    // After 0.1 s of a 0.5 s scroll the routine is still running, which the assertion on its id
    // makes sure of; otherwise the drag would have nothing to stop.
    hub.Frames(2);
    const auto routine = hub.view_->RoutineId();
    ASSERT_FALSE(hub.world.dispatcher->IsDone(routine));
    hub.scroll->OnBeginDrag({});
    // No frame is stepped in between: the drag ends the routine at once.
    EXPECT_TRUE(hub.world.dispatcher->IsDone(routine));
    hub.scroll->SetVerticalNormalizedPosition(0.5f);
    // Were the scroll still alive, these frames would carry the view away from 0.5, where no
    // anchor is in range.
    hub.Frames(10);
    EXPECT_FLOAT_EQ(hub.scroll->VerticalNormalizedPosition(), 0.5f);
    EXPECT_FALSE(hub.view_->IsSnapping());

    // The wheel near an anchor: no snap while it turns, a snap once it has been quiet.
    hub.scroll->OnEndDrag({});
    hub.Frames(12);
    Engine::UI::PointerEvent notch;
    notch.Scroll = -1.0f;
    // 0.08 is within the 0.1 range of the hub's anchor, so only the turning wheel can hold back
    // the snap.
    hub.scroll->SetVerticalNormalizedPosition(0.08f);
    hub.scroll->OnScroll(notch);
    hub.Frames(2);
    EXPECT_FALSE(hub.view_->IsSnapping());
    // 0.6 s have to cover both the quiet time after the last notch and the 0.2 s snap itself.
    hub.Frames(12);
    EXPECT_NEAR(hub.scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST(SocialHub, ALinkOpensOnlyItsListedAddressAndAFailureIsLogged) {
    CapturingLog log;
    std::vector<std::string> opened;
    const auto browser = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    const auto& links = UiImplementation::SocialHubLinkList::Default();
    EXPECT_TRUE(UiImplementation::OpenListedLink(links, "Website", browser));
    // The function takes ids, so a full address is just an unknown id: it returns false and the
    // browser is not called, as the single entry in `opened` confirms.
    EXPECT_FALSE(UiImplementation::OpenListedLink(links, "https://example.invalid", browser));
    ASSERT_EQ(opened.size(), 1u);
    // Finding the prefix with a search limited to position 0 means that the text starts with it.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    EXPECT_TRUE(log.Contains("No link https://example.invalid in the link list; nothing is opened"));
    // The id is listed, but this browser refuses. The result is false as well, and the log names
    // the address and not the id.
    EXPECT_FALSE(UiImplementation::OpenListedLink(links, "Devlog", [](const std::string&) { return false; }));
    EXPECT_TRUE(log.Contains("The page " + *links.GetLink("Devlog") + " could not be opened"));
    for (const auto& id : links.GetAllIds()) {
        // Every listed id has to lead to a link, since the result is dereferenced without a check.
        EXPECT_EQ(links.GetLink(id)->rfind("https://", 0), 0u) << id;
    }
}

// ---- The hub's sign-up panel ----

struct RecordingSubmitter final : Newsletter::IMailSubmitter {
    std::vector<std::vector<std::string>> calls;
    Newsletter::MailResultStream SubmitEmail(const std::string& email, const std::string& name,
                                             const std::string& lastName,
                                             const std::string& faction) override {
        // Each call is kept as address, first name, last name and side, in that order, so a test
        // can compare everything sent at once.
        calls.push_back({email, name, lastName, faction});
        // Never answered: the form does not wait for the service.
        return Quor::Reactive::ReplayStream<AsyncLoading::Result>::Create();
    }
};

// Two different colours, neither of them white, so that a blink that ends on the wrong colour does
// not pass as being at rest.
const glm::vec4 OutlineColour{0.4f, 0.5f, 0.7f, 1.0f};
const glm::vec4 FaceColour{0.2f, 0.3f, 0.4f, 1.0f};

// The panel's address field in its outline, the two side toggles, the popup with its two pictures,
// and the main menu and game windows it follows.
struct SignUpPanel {
    SignUpPanel() {
        node = world.scene->CreateObject("NewsletterPanel");
        auto outlineNode = node->CreateChild("MailOutline");
        outline = Shared(outlineNode->AddComponent<Engine::UI::Image>());
        // The resting colours are in place before the panel is built, so they are the ones it
        // finds on the images.
        outline->SetColor(OutlineColour);
        mail = Shared(outlineNode->CreateChild("MailField")->AddComponent<Engine::UI::InputField>());
        // The order fixes the indices used everywhere else: 0 is war and 1 is peace, for both the
        // faces and the toggles.
        for (const char* name : {"War", "Peace"}) {
            auto toggleNode = node->CreateChild(name);
            faces.push_back(Shared(toggleNode->AddComponent<Engine::UI::Image>()));
            faces.back()->SetColor(FaceColour);
            toggles.push_back(Shared(toggleNode->AddComponent<Engine::UI::Toggle>()));
        }
        popup = node->CreateChild("Popup");
        bomb = popup->CreateChild("Bomb");
        peace = popup->CreateChild("Peace");
        UiImplementation::NewsletterMainMenu::Parts parts{node,       mail,  outline, toggles[0],
                                                          toggles[1], popup, bomb,    peace};
        // The last service counts how often the sign-up's reward is unlocked.
        UiImplementation::NewsletterSignUp::Services services{
            world.dispatcher, world.frames, progression, submitter, nullptr, [this] { ++unlocks; }};
        panel = std::make_unique<UiImplementation::NewsletterMainMenu>(
            parts, services, UiImplementation::NewsletterSignUp::Look{});
        // The subscription lives in a member because the count has to go on for the whole test. It
        // is declared after `panel` and so released before it.
        submitted = panel->NotifyMailSubmitted().Subscribe([this] { ++raised; });
        menuWindow =
            &world.scene->CreateObject("MainMenu")->AddComponent<UiImplementation::PlaceholderWindow>();
        gameWindow = &world.scene->CreateObject("Game")->AddComponent<UiImplementation::PlaceholderWindow>();
    }
    // Kept apart from the constructor so that a test can change the progression before the panel
    // first reads it.
    void Start() { panel->Start(menuWindow, gameWindow); }
    void EnterMenu() { menuWindow->NotifyEnterTransitionFinished().Raise(*menuWindow); }
    void EnterGame() { gameWindow->NotifyEnterTransitionFinished().Raise(*gameWindow); }
    // The toggles are set independently, which lets a test leave both off, the state of a form
    // with no side chosen.
    void Fill(bool war, bool peaceSide, const std::string& address) {
        toggles[0]->SetIsOn(war);
        toggles[1]->SetIsOn(peaceSide);
        mail->SetText(address);
    }
    // Whether the outline, the war face and the peace face are off their resting colours a third
    // of the way into a blink.
    std::vector<bool> Blinking() {
        world.frames->StepFrames(4, 0.05f);
        return {outline->Color() != OutlineColour, faces[0]->Color() != FaceColour,
                faces[1]->Color() != FaceColour};
    }

    UiTestScene world;
    std::shared_ptr<HeldProgression> progression = std::make_shared<HeldProgression>();
    std::shared_ptr<RecordingSubmitter> submitter = std::make_shared<RecordingSubmitter>();
    std::shared_ptr<Engine::GameObject> node, popup, bomb, peace;
    std::shared_ptr<Engine::UI::Image> outline;
    std::shared_ptr<Engine::UI::InputField> mail;
    std::vector<std::shared_ptr<Engine::UI::Image>> faces;
    std::vector<std::shared_ptr<Engine::UI::Toggle>> toggles;
    std::unique_ptr<UiImplementation::NewsletterMainMenu> panel;
    Quor::Reactive::Subscription submitted;
    int unlocks = 0;
    int raised = 0;
    UiImplementation::PlaceholderWindow* menuWindow = nullptr;
    UiImplementation::PlaceholderWindow* gameWindow = nullptr;
};

TEST(NewsletterPanel, TheSideIsCheckedBeforeTheAddressAndOnlyTheFaultyFieldBlinks) {
    struct Case {
        bool war, peace;
        const char* mail;
        std::vector<bool> blinking;  // outline, war, peace
    };
    // The first two cases differ only in the address, one good and one bad, yet both blink just
    // the toggles: without a side the address is not judged. In the others a side is chosen, so
    // the address alone can be refused. "a.b@c" has a dot, but before the @.
    for (const Case& c :
         {Case{false, false, "a@b.co", {false, true, true}},
          Case{false, false, "not an address", {false, true, true}},
          Case{true, false, "ab", {true, false, false}}, Case{false, true, "a.b@c", {true, false, false}},
          // Passes the loose check but does not parse: the submitter could not send it.
          Case{true, false, "x@y@z.org", {true, false, false}}}) {
        SCOPED_TRACE(c.mail);
        SignUpPanel form;
        form.Start();
        form.Fill(c.war, c.peace, c.mail);
        form.panel->TrySubmitMailAddress();
        EXPECT_EQ(form.Blinking(), c.blinking);
        // A refused form leaves no trace: nothing is sent, stored or unlocked, and the popup stays
        // closed.
        EXPECT_TRUE(form.submitter->calls.empty());
        EXPECT_FALSE(form.progression->data.MailSubmitted);
        EXPECT_EQ(form.unlocks, 0);
        EXPECT_FALSE(form.popup->ActiveSelf());
        // With the 0.2 s already stepped by Blinking, 1.2 s have gone by, after which all three
        // colours have to be the original ones again.
        form.world.frames->StepFrames(20, 0.05f);
        EXPECT_EQ(form.Blinking(), (std::vector<bool>{false, false, false}));  // back at rest
    }
}

TEST(NewsletterPanel, ASignUpSendsTheAddressAsTypedWithoutNamesAndShowsTheChosenSide) {
    for (const bool war : {true, false}) {
        SCOPED_TRACE(war);
        SignUpPanel form;
        form.Start();
        form.Fill(war, !war, "  Ann@Example.org ");
        form.panel->TrySubmitMailAddress();
        const std::string side = war ? "WAR" : "PEACE";
        // The surrounding spaces and the capitals go out unchanged, and both name fields are
        // empty. One entry in the list means one submission.
        EXPECT_EQ(form.submitter->calls,
                  (std::vector<std::vector<std::string>>{{"  Ann@Example.org ", "", "", side}}));
        // The submitter's stream never gives a result, so the progression, the unlock and the
        // popup cannot depend on an answer.
        EXPECT_TRUE(form.progression->data.MailSubmitted);
        EXPECT_EQ(form.progression->data.Faction, side);
        EXPECT_EQ(form.unlocks, 1);
        EXPECT_EQ(form.raised, 1);
        EXPECT_TRUE(form.popup->ActiveSelf());
        EXPECT_EQ(form.bomb->ActiveSelf(), war);
        EXPECT_EQ(form.peace->ActiveSelf(), !war);
        // The panel stays with its popup until the menu is entered again, then never returns.
        EXPECT_TRUE(form.node->ActiveSelf());
        form.EnterMenu();
        EXPECT_FALSE(form.node->ActiveSelf());
        // A match lifts a suppression, so this round through the game shows that a sign-up hides
        // the panel by another rule that no match undoes.
        form.EnterGame();
        form.EnterMenu();
        EXPECT_FALSE(form.node->ActiveSelf());
    }
}

TEST(NewsletterPanel, CloseAllLastsUntilTheMenuAndSuppressUntilAMatchHasBeenShown) {
    SignUpPanel form;
    form.Start();
    EXPECT_TRUE(form.node->ActiveSelf());
    EXPECT_FALSE(form.popup->ActiveSelf());
    // Closing hides the panel at once but is forgotten at the next entry to the menu.
    form.panel->CloseAll();
    EXPECT_FALSE(form.node->ActiveSelf());
    form.EnterMenu();
    EXPECT_TRUE(form.node->ActiveSelf());

    form.panel->Suppress();
    EXPECT_FALSE(form.node->ActiveSelf());
    // Unlike after CloseAll, entering the menu is not enough here; the game window has to be
    // entered in between.
    form.EnterMenu();
    EXPECT_FALSE(form.node->ActiveSelf());
    form.EnterGame();
    EXPECT_FALSE(form.node->ActiveSelf());  // the match only lifts the suppression
    form.EnterMenu();
    EXPECT_TRUE(form.node->ActiveSelf());

    // A player who signed up earlier (from either form) is never offered the panel.
    SignUpPanel signedUp;
    // Set before Start, so the panel has to read the stored sign-up when it starts and not rely on
    // an event from its own form.
    signedUp.progression->data.MailSubmitted = true;
    signedUp.Start();
    EXPECT_FALSE(signedUp.node->ActiveSelf());
    signedUp.EnterGame();
    signedUp.EnterMenu();
    EXPECT_FALSE(signedUp.node->ActiveSelf());
}

}  // namespace
