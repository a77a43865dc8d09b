/*
 * Checks the UI tools one area at a time: scroll helpers, text reveal, localization tables,
 * command controls, button graphics, the blink tween and the icon library. Tests that need objects
 * build their own UiTestScene, so no scene state passes from one to the next. Anything that takes
 * time is started on the dispatcher or by activating an object, and then moves only when the test
 * steps frames. ScrollView and the Reveal fixture hold the set-up that several tests share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CapturingLog.h"
#include "Hotkeys/ConfigurableCommand.h"
#include "TemporaryFolder.h"
#include "UITools/CommandSelectable.h"
#include "UITools/ExtendableButton.h"
#include "UITools/IconLibrary.h"
#include "UITools/LocalizedText.h"
#include "UITools/TextReveal.h"
#include "UITools/UIExtensions.h"
#include "UITools/UITweens.h"
#include "UiTestScene.h"
#include "engine/Random/RandomSource.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"

namespace {

using namespace Quorvel;
using Engine::Localization::LanguageData;
using Engine::Localization::LanguageSource;
using Engine::Localization::LocalizationManager;
using Engine::UI::Label;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;
using Testing::CapturingLog;
using Testing::UiTestScene;
using UITools::TextReveal;
using UITools::UIExtensions;

// Binary mode writes the bytes as given, including line ends and bytes that are not valid text.
// The temporary stream closes at the end of the statement, so the file is complete before anyone
// loads it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A vertical scroll view of 200 x 200 with content of the given height holding one item.
struct ScrollView {
    // The scrollable range is the content height less the 200 of the view: 600 leaves 400, while
    // 200 or less leaves nothing to scroll.
    explicit ScrollView(UiTestScene& world, float contentHeight, float itemY) {
        auto canvas = world.scene->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        auto view = canvas->CreateChild("View");
        view->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(200.0f, 200.0f));
        scroll = &view->AddComponent<ScrollRect>();
        auto content = view->CreateChild("Content");
        auto& contentNode =
            content->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(200.0f, contentHeight));
        // Anchors and pivot sit at the top centre, so the content hangs from the view's top edge
        // and greater height extends it downwards.
        contentNode.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        contentNode.SetPivot({0.5f, 1.0f});
        auto item = content->CreateChild("Item");
        itemNode = &item->AddComponent<RectTransform>(glm::vec2(0.0f, itemY), glm::vec2(200.0f, 20.0f));
        scroll->SetContent(&contentNode);
        scroll->SetAxes(false, true);
        // Comes last, because clamping needs the content and the axes to be set.
        view->GetComponent<ScrollRect>()->Clamp();
    }
    // Both pointers are non-owning. The components belong to the scene's objects, so the world
    // must outlive this struct.
    ScrollRect* scroll;
    RectTransform* itemNode;
};

// The range is 200 - 200 = 0 in one case and 150 - 200 = -50 in the other, so dividing a distance
// by it would give infinity or a wrong sign. The helpers have to return exactly 0 or the present
// position instead.
TEST(ScrollHelpers, ContentThatFitsTheViewDoesNotMove) {
    // Content as high as the view, and lower than it; the item off the view's centre.
    for (const float height : {200.0f, 150.0f}) {
        SCOPED_TRACE(height);
        UiTestScene world;
        ScrollView fits(world, height, -60.0f);
        const float before = fits.scroll->VerticalNormalizedPosition();
        const float normalized = UIExtensions::NormalizeScrollDistance(*fits.scroll, 1, 30.0f);
        EXPECT_EQ(normalized, 0.0f);
        const float target = UIExtensions::VerticalPositionForCenterOn(fits.scroll, *fits.itemNode);
        EXPECT_EQ(target, before);
        UIExtensions::ScrollToCenter(fits.scroll, *fits.itemNode);
        EXPECT_EQ(fits.scroll->VerticalNormalizedPosition(), before);
    }
}

// Position 1 is the top and 0 the bottom, so moving towards an item lower down must give a smaller
// value. An item 5000 down would ask for a position far below 0 and is held at 0.
TEST(ScrollHelpers, CentringMovesTowardsTheChildAndStaysInRange) {
    UiTestScene world;
    // 600 high: 400 can scroll. An item 500 below the content's top lies below the view.
    ScrollView tall(world, 600.0f, 0.0f);
    tall.itemNode->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    tall.itemNode->SetAnchoredPosition({0.0f, -500.0f});
    tall.scroll->SetVerticalNormalizedPosition(1.0f);
    const float target = UIExtensions::VerticalPositionForCenterOn(tall.scroll, *tall.itemNode);
    EXPECT_LT(target, 1.0f);
    EXPECT_GE(target, 0.0f);
    // One far below the content's end goes no further than the bottom.
    tall.itemNode->SetAnchoredPosition({0.0f, -5000.0f});
    EXPECT_FLOAT_EQ(UIExtensions::VerticalPositionForCenterOn(tall.scroll, *tall.itemNode), 0.0f);
    // The second argument is an axis index; one that names no axis throws instead of reading past
    // the vector.
    EXPECT_THROW(UIExtensions::NormalizeScrollDistance(*tall.scroll, 3, 1.0f), std::out_of_range);
}

TEST(ScrollHelpers, RoutinesOfNoDurationEndAtOnceAndTheTargetIsTakenAtTheStart) {
    UiTestScene world;
    ScrollView tall(world, 600.0f, 0.0f);
    tall.scroll->SetVerticalNormalizedPosition(0.0f);
    // Starts from 0 and is checked without a frame being stepped, so the routine must have jumped
    // to the top inside Run.
    world.dispatcher->Run(UIExtensions::ScrollToTopRoutine(
        std::static_pointer_cast<ScrollRect>(tall.scroll->shared_from_this()), 0.0f, {}, world.frames));
    EXPECT_FLOAT_EQ(tall.scroll->VerticalNormalizedPosition(), 1.0f);

    tall.itemNode->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    tall.itemNode->SetAnchoredPosition({0.0f, -500.0f});
    // Worked out while the item is 500 down, to compare with where the routine ends after the item
    // has moved.
    const float target = UIExtensions::VerticalPositionForCenterOn(tall.scroll, *tall.itemNode);
    Engine::AnimationCurve linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
    world.dispatcher->Run(UIExtensions::CenterOnChildRoutine(
        std::static_pointer_cast<ScrollRect>(tall.scroll->shared_from_this()),
        std::static_pointer_cast<RectTransform>(tall.itemNode->shared_from_this()), 1.0f, linear,
        world.frames));
    world.frames->Step(0.5f);
    // Moves the item halfway through the 1 s routine. A routine that looked the target up again
    // would end elsewhere. The four steps that follow bring the total to 2.5 s, well past its end.
    tall.itemNode->SetAnchoredPosition({0.0f, -100.0f});
    world.frames->StepFrames(4, 0.5f);
    EXPECT_FLOAT_EQ(tall.scroll->VerticalNormalizedPosition(), target);
}

// The typing sound as the reveal asks for it.
struct RecordingLetters final : Audio::ILettersSFXPlayer {
    // std::to_string writes six decimals, so a delay of 0.25 is recorded as "long 0.250000".
    void PlayLongClip(float delay) override { played.push_back("long " + std::to_string(delay)); }
    void PlayShortClip(float delay) override { played.push_back("short " + std::to_string(delay)); }
    bool IsPlayingLongClip() const override { return false; }
    std::vector<std::string> played;
};

struct Reveal : ::testing::Test {
    UiTestScene world;
    std::shared_ptr<RecordingLetters> letters = std::make_shared<RecordingLetters>();
    std::shared_ptr<LocalizationManager> localization = std::make_shared<LocalizationManager>();
    Label* label = nullptr;
    TextReveal* reveal = nullptr;
    int finished = 0;
    // Declared last and so destroyed first, before the counter its callback increments.
    Quor::Reactive::Subscription onFinished;

    // English is added first and no language is chosen, so tests start in English. The source has
    // to be added before the manager is initialised.
    Reveal() {
        auto source = std::make_shared<LanguageSource>(std::vector<LanguageData>{});
        source->AddLanguage({"English", "en"}, {{"Greeting", "Hello world"}});
        source->AddLanguage({"German", "de"}, {{"Greeting", "Guten Tag, Welt"}});
        localization->AddSource(source);
        localization->InitializeIfNeeded();
    }
    // Builds the text object while it is inactive and activates it at the end, which starts the
    // reveal. A second call makes another object; label and reveal then point to the new one,
    // while finished and letters go on collecting.
    void Make(const std::string& text, TextReveal::Settings settings, const std::string& term = {}) {
        auto object = world.scene->CreateObject("Text");
        object->SetActive(false);
        object->AddComponent<RectTransform>();
        label = &object->AddComponent<Label>();
        label->SetText(text);
        // With a term the label's text comes from the localization and replaces the text passed
        // in.
        if (!term.empty()) {
            object->AddComponent<UITools::LocalizedText>(term, localization);
        }
        // The random source has a fixed seed, so the wrong letters are the same on every run.
        reveal = &object->AddComponent<TextReveal>(
            settings, TextReveal::Services{world.dispatcher, world.loop, letters, localization,
                                           std::make_shared<Engine::RandomSource>(3)});
        // Subscribed before activation, so that an early finish is not missed.
        onFinished = reveal->Finished().Subscribe([this] { ++finished; });
        object->SetActive(true);
    }
};

// The first setting is the delay and the third the number of wrong letters. At 0.1 s the delay of
// 0.5 s is still running; six more steps reach 0.7 s, and the whole text appears with a single
// finish.
TEST_F(Reveal, WithoutWrongLettersTheTextIsShownWholeAfterTheDelay) {
    Make("Missiles ready", {0.5f, 0.1f, 0, false});
    EXPECT_EQ(label->ShownCharacterCount(), 0);
    world.frames->Step(0.1f);
    EXPECT_EQ(finished, 0);
    world.frames->StepFrames(6, 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->ShownCharacterCount(), label->CharacterCount());
}

// Tests both sides of the limit: 20 characters still get the short clip, 21 the long one. The
// sound is asked for with the reveal's own delay of 0.25 s.
TEST_F(Reveal, TheLongClipIsForTextsLongerThanTwentyCharacters) {
    Make(std::string(20, 'a'), {0.25f, 0.1f, 0, false});
    world.frames->Step(0.1f);
    Make(std::string(21, 'a'), {0.25f, 0.1f, 0, false});
    world.frames->Step(0.1f);
    EXPECT_EQ(letters->played, (std::vector<std::string>{"short 0.250000", "long 0.250000"}));
}

// With two wrong letters at 0.1 s each, a letter takes about 0.2 s. One character is shown after
// the first two steps, and a further 0.2 s brings the count to two.
TEST_F(Reveal, LettersFlickerInTurnAndDisablingShowsAllAndFinishes) {
    Make("ab c", {0.0f, 0.1f, 2, false});
    world.frames->Step(0.05f);
    world.frames->Step(0.15f);
    EXPECT_EQ(label->ShownCharacterCount(), 1);
    world.frames->StepFrames(2, 0.1f);
    EXPECT_EQ(label->ShownCharacterCount(), 2);
    EXPECT_EQ(finished, 0);
    // Disabling completes the reveal within this call: the finish is counted and all characters
    // are shown without another frame.
    label->GetGameObject().SetActive(false);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->ShownCharacterCount(), label->CharacterCount());
    EXPECT_FALSE(reveal->Revealing());
}

// Finished is not raised for an empty text, so a caller must not wait for it without checking the
// text first.
TEST_F(Reveal, AnEmptyTextRaisesNothing) {
    Make("", {0.0f, 0.1f, 2, false});
    world.frames->StepFrames(10, 0.1f);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(reveal->Revealing());
}

// The new text has 15 characters where the old had 11, so the reveal must take its length afresh.
// The 4 s that follow are enough for it, and the finish is raised once, not once per text.
TEST_F(Reveal, ALanguageChangeDuringTheRevealGoesOnWithTheNewText) {
    Make("", {0.0f, 0.1f, 1, false}, "Greeting");
    EXPECT_EQ(label->GetText(), "Hello world");
    world.frames->StepFrames(4, 0.1f);
    localization->SetCurrentLanguage("German");
    EXPECT_EQ(label->GetText(), "Guten Tag, Welt");
    world.frames->StepFrames(40, 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->ShownCharacterCount(), label->CharacterCount());
}

// The last setting ties the waits to scaled time. At scale 0 a full second of frames brings no
// finish; at scale 1 the same second is enough for two letters.
TEST_F(Reveal, TimeDependentWaitsStopWhileTheMatchIsPaused) {
    Make("ab", {0.0f, 0.1f, 1, true});
    world.time->SetTimeScale(0.0f);
    world.frames->StepFrames(10, 0.1f);
    EXPECT_EQ(finished, 0);
    world.time->SetTimeScale(1.0f);
    world.frames->StepFrames(10, 0.1f);
    EXPECT_EQ(finished, 1);
}

TEST(Localization, AMissingTermShowsItsKeyAndIsLoggedOnce) {
    LocalizationManager localization;
    auto source = std::make_shared<LanguageSource>(std::vector<LanguageData>{});
    source->AddLanguage({"English", "en"}, {{"Known", "Known text"}});
    localization.AddSource(source);
    localization.InitializeIfNeeded();
    // Created after initialisation, so the error count covers the lookups alone.
    CapturingLog log;
    EXPECT_EQ(localization.GetTranslation("Known"), "Known text");
    EXPECT_EQ(localization.GetTranslation("Tabellenblatt1/Nothing"), "Tabellenblatt1/Nothing");
    EXPECT_EQ(localization.GetTranslation("Tabellenblatt1/Nothing"), "Tabellenblatt1/Nothing");
    // The key was asked for twice and gives one error, so a label that refreshes often does not
    // flood the log.
    EXPECT_EQ(log.Messages(Utilities::Logging::LogSeverity::Error).size(), 1u);
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    EXPECT_FALSE(localization.SetCurrentLanguage("Klingon"));
}

TEST(Localization, BrokenTablesAreLoggedAndEnglishStandsIn) {
    // Pairs the contents of a broken table with a part of the message it must cause.
    struct Case {
        const char* text;
        const char* reason;
    };
    const std::vector<Case> broken{
        {"@language German\n@code de\nKey without text\n", "line 3 is not"},
        {"@language German\n@code de\nA = 1\nA = 2\n", "repeats the term A"},
        {"A = 1\n", "names no language"},
        {"@language German\n@code de\nA = bad \\q escape\n", "line 3 is not"},
        {"@language German\n@code de\nA = \xff\n", "not UTF-8"},
    };
    for (const auto& c : broken) {
        Testing::TemporaryFolder folder;
        // The doubled backslashes are C++ escapes: the file holds a backslash and n in A, and two
        // backslashes in B. Loading turns them into a line break and a single backslash.
        WriteText(folder.Path() / "English.terms",
                  "# English\n@language English\n@code en\nA = One\\nTwo\nB = back\\\\slash\n");
        WriteText(folder.Path() / "German.terms", c.text);
        // Has to exist before LoadFolder, or errors reported while loading would be missed.
        CapturingLog log;
        LocalizationManager localization;
        localization.AddSource(LanguageSource::LoadFolder(folder.Path()));
        localization.InitializeIfNeeded();
        bool reported = false;
        for (const auto& m : log.Messages(Utilities::Logging::LogSeverity::Error)) {
            // The file name and the reason must stand in the same message; two separate errors
            // holding one each do not count.
            reported |= m.find("German.terms is broken") != std::string::npos &&
                        m.find(c.reason) != std::string::npos;
        }
        EXPECT_TRUE(reported) << c.text;
        // The broken file is dropped as a whole, so German is neither listed nor selectable, while
        // the good file beside it still loads.
        EXPECT_EQ(localization.GetAllLanguages(), std::vector<std::string>{"English"});
        EXPECT_FALSE(localization.SetCurrentLanguage("German"));
        EXPECT_EQ(localization.GetTranslation("A"), "One\nTwo");
        EXPECT_EQ(localization.GetTranslation("B"), "back\\slash");
    }
}

// Without a command the button is disabled. With one it takes the command's state at Init and
// again on each notification.
TEST(CommandControls, AButtonFollowsItsCommandAndStopsFollowingAReplacedOne) {
    UiTestScene world;
    auto object = world.scene->CreateObject("Button");
    auto& button = object->AddComponent<Engine::UI::Button>();
    auto& control = object->AddComponent<UITools::CommandButton>();
    bool allowed = false;
    int runs = 0;
    auto command = std::make_shared<Hotkeys::ConfigurableCommand>([&] { ++runs; }, [&] { return allowed; });

    control.Init(nullptr);
    EXPECT_FALSE(button.Interactable());
    control.Init(command);
    EXPECT_FALSE(button.Interactable());
    allowed = true;
    // The command reads allowed through a reference, but the button does not poll it; without this
    // call it would stay disabled.
    command->NotifyCanExecuteChanged();
    EXPECT_TRUE(button.Interactable());
    button.Click();
    EXPECT_EQ(runs, 1);

    auto other = std::make_shared<Hotkeys::ConfigurableCommand>([] {}, [] { return true; });
    // Replacing the command must end the link to the old one. Its later notification, now saying
    // false, leaves the button enabled, and the click runs the new command, so runs stays at 1.
    control.Init(other);
    allowed = false;
    command->NotifyCanExecuteChanged();
    EXPECT_TRUE(button.Interactable());
    button.Click();
    EXPECT_EQ(runs, 1);
}

TEST(CommandControls, AToggleExecutesOnEveryChange) {
    UiTestScene world;
    auto object = world.scene->CreateObject("Toggle");
    auto& toggle = object->AddComponent<Engine::UI::Toggle>();
    auto& control = object->AddComponent<UITools::CommandToggle>(UITools::StateChangeBehaviour::Ignore);
    int runs = 0;
    // A null condition counts as permission to execute: switching on and switching off each run
    // the command, giving two.
    control.Init(std::make_shared<Hotkeys::ConfigurableCommand>([&] { ++runs; }, nullptr));
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(runs, 2);
}

TEST(ButtonGraphics, AGraphicColoursItselfByTheButtonStateOrRemovesItself) {
    UiTestScene world;
    ColorPalette::ColorPalettePreset palette;
    Engine::UI::ColorBlock block;
    block.NormalColor = {0.1f, 0.2f, 0.3f, 1.0f};
    block.DisabledColor = {0.4f, 0.4f, 0.4f, 0.5f};
    palette.AddBlock(ColorPalette::ColorBlockEntry("Ui.Button", block));

    auto object = world.scene->CreateObject("Button");
    auto& button = object->AddComponent<UITools::ExtendableButton>();
    auto child = object->CreateChild("Icon");
    auto& image = child->AddComponent<Engine::UI::Image>();
    auto graphic = std::make_shared<UITools::ButtonGraphic>("Ui.Button");
    // The palette is given before the graphic is added, because adding it colours the image at
    // once.
    graphic->Init(palette);
    child->AddComponent(graphic);
    EXPECT_EQ(image.Color(), block.NormalColor);
    button.SetInteractable(false);
    EXPECT_EQ(image.Color(), block.DisabledColor);

    CapturingLog log;
    auto plain = world.scene->CreateObject("Plain");
    // A plain Button is not enough; the graphic looks for an ExtendableButton among its parents.
    plain->AddComponent<Engine::UI::Button>();
    auto lone = plain->CreateChild("Lone");
    lone->AddComponent<Engine::UI::Image>();
    // The test keeps its own pointer, so it can still ask whether the graphic was destroyed after
    // the object has let it go.
    auto orphan = std::make_shared<UITools::ButtonGraphic>("Ui.Button");
    lone->AddComponent(orphan);
    EXPECT_TRUE(log.Contains("No ExtendableButton component in parent of Lone!"));
    EXPECT_TRUE(orphan->IsDestroyed());
    EXPECT_EQ(lone->GetComponent<UITools::ButtonGraphic>(), nullptr);
}

// The curve is the blend between the two colours: 0 gives start and 1 gives target. Five steps of
// 0.1 s reach its peak at 0.5 s; six more pass the end at 1 s, where the curve is back at 0.
TEST(Blink, ReachesTheTargetColourAtTheCurvesPeakAndEndsOnTheStart) {
    UiTestScene world;
    auto object = world.scene->CreateObject("Image");
    auto& image = object->AddComponent<Engine::UI::Image>();
    const glm::vec4 start(0.0f, 0.0f, 0.0f, 1.0f), target(1.0f, 1.0f, 1.0f, 1.0f);
    Engine::AnimationCurve peak({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    world.dispatcher->Run(
        UITools::UITweens::Blink(std::static_pointer_cast<Engine::UI::Graphic>(image.shared_from_this()),
                                 world.frames, 1.0f, start, target, peak));
    world.frames->StepFrames(5, 0.1f);
    EXPECT_EQ(image.Color(), target);
    world.frames->StepFrames(6, 0.1f);
    EXPECT_EQ(image.Color(), start);
}

// Both resources define the same key. The later sprite replaces the earlier one, and the key is
// listed once. An unknown key gives null and a log line instead of an exception.
TEST(IconLibrary, LaterResourcesWinAndUnknownKeysWarn) {
    auto first = std::make_shared<Engine::Sprite>(Engine::Sprite{"first", nullptr});
    auto second = std::make_shared<Engine::Sprite>(Engine::Sprite{"second", nullptr});
    UITools::IconLibrary library({UITools::IconsResource("A", {{"ui_upgrade_slower_time", first}}),
                                  UITools::IconsResource("B", {{"ui_upgrade_slower_time", second}})});
    EXPECT_EQ(library.GetIcon("ui_upgrade_slower_time"), second);
    EXPECT_EQ(library.GetAllKeys(), std::vector<std::string>{"ui_upgrade_slower_time"});
    CapturingLog log;
    EXPECT_EQ(library.GetIcon("ui_nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Trying to get non-existing icon: ui_nothing"));
}

}  // namespace
