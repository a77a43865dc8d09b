/*
 * Tests that a continued match burns its saved impacts into the charred-earth texture. A first
 * world gets ten impacts and is saved, then a second world is built from that save with a blitter
 * that records each stamp. The recorded stamps are compared with the impacts, before and after one
 * new impact is added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../VisualEffects/RecordingBlitter.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"
#include "Rockets/Offenders/IOffendersHitHistory.h"
#include "Serialization/SerializationRequest.h"
#include "VisualEffects/GlobeEffects/GlobePainters.h"

namespace Quorvel::Testing {
namespace {

using History = Quor::MVRP::Storage::ISingletonStorage<Rockets::Offenders::IOffendersHitHistory>;

// Steps frames until the set-up reports that it is finished, but at most 100, so a set-up that
// hangs fails a later check instead of looping forever.
void RunSetUp(GameSceneWorld& world) {
    for (int frame = 0; frame < 100 && !world.scene->Resolve<Game::GameDataSetup>()->IsFinished(); ++frame) {
        world.Step();
    }
}

TEST(ImpactReplay, AContinuedMatchCharsEverySavedImpactInOrderBeforeAnyNewOne) {
    std::vector<Rockets::Offenders::HitHistoryEntry> impacts;
    for (int i = 0; i < 10; ++i) {
        const float angle = 0.3f * static_cast<float>(i);
        // Each impact has its own point and radius, from (5, 1, 0) with 0.05 up to 0.14 for the
        // tenth, so two swapped stamps cannot pass for each other.
        impacts.push_back(
            {glm::vec3(5.0f * std::cos(angle), 1.0f, 5.0f * std::sin(angle)), 0.05f + 0.01f * i, true});
    }
    std::string saved;
    {
        GameSceneWorld first(NewMatchDescription(1, 1));
        RunSetUp(first);
        auto history = first.scene->Resolve<History>()->Value();
        for (const auto& impact : impacts) {
            history->HitHistory().Add(impact);
        }
        // Saving is asked for by notification, and the save record is read straight afterwards
        // while the first world still exists.
        first.root->Resolve<Serialization::SerializationRequest>()->Notify();
        saved = first.gameSave->Read().Base64GameData.value_or("");
    }
    ASSERT_FALSE(saved.empty());

    auto blitter = std::make_shared<RecordingBlitter>();
    auto description = std::make_shared<Game::Session::GameSessionDescription>(
        1, false, std::vector<Game::Session::RemotePlayerSetup>{}, saved, std::vector<int>{},
        std::vector<Rockets::WeaponType>{}, glm::vec3(0.0f));
    // The recorder is bound while the world is built, because the replay happens during set-up and
    // a later swap would record none of it.
    GameSceneWorld continued(description, [&](Quor::DI::Container& c) {
        c.Bind<Engine::IBlitter>().FromInstance(std::static_pointer_cast<Engine::IBlitter>(blitter));
    });
    RunSetUp(continued);
    const auto& charred =
        *continued.scene->Resolve<VisualEffects::GlobeEffects::CharredEarthPainter>()->Texture().Target();
    const auto& surface =
        *continued.scene->Resolve<VisualEffects::GlobeEffects::GlobePainter>()->Texture().Target();
    auto stamps = blitter->StampsInto(charred);
    ASSERT_EQ(stamps.size(), impacts.size());
    for (std::size_t i = 0; i < impacts.size(); ++i) {
        // Points are compared exactly, so the save must keep every bit of them.
        EXPECT_EQ(glm::vec3(stamps[i].Position), impacts[i].Point) << i;
        EXPECT_FLOAT_EQ(stamps[i].Size, impacts[i].Radius) << i;
    }
    EXPECT_TRUE(blitter->StampsInto(surface).empty()) << "the replay chars only";

    const Rockets::Offenders::HitHistoryEntry next{glm::vec3(0.0f, 5.0f, 0.0f), 0.2f, true};
    // No frame is stepped between this and the check, so adding to the history must stamp at once.
    continued.scene->Resolve<History>()->Value()->HitHistory().Add(next);
    stamps = blitter->StampsInto(charred);
    ASSERT_EQ(stamps.size(), impacts.size() + 1);
    EXPECT_EQ(glm::vec3(stamps.back().Position), next.Point) << "a new impact follows the saved ones";
}

}  // namespace
}  // namespace Quorvel::Testing
