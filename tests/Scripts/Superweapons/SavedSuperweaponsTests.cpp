#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Bots/IBotOverrides.h"
#include "CapturingLog.h"
#include "DrivenMatch.h"
#include "Game/Match/IGameSession.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"
#include "Rockets/Offenders/IOffender.h"
#include "Serialization/Base64.h"
#include "Serialization/SerializationRequest.h"
#include "SpatialTargetActions/ISpatialTargetAction.h"
#include "Superweapons/NationFire/INationFire.h"
#include "Superweapons/NationFire/INationsFireController.h"
#include "Superweapons/SuperweaponControllerProvider.h"
#include "engine/Random/RandomSource.h"
#include "mvrp/Serialization/Bytes.h"

// Every superweapon of this kind is saved with the match at any moment of its use and goes on
// where it was when the match is continued.
namespace Quorvel::Testing {
namespace {

using Rockets::WeaponType;
using Utilities::Logging::LogSeverity;
template <class T>
using Storage = Quor::MVRP::Storage::IEntitiesStorage<T>;

struct Played : GameSceneWorld {
    explicit Played(std::shared_ptr<Game::Session::IGameSessionDescription> description,
                    std::optional<std::string> saved = std::nullopt)
        : GameSceneWorld(std::move(description), [this, saved](Quor::DI::Container&) {
              if (saved) {
                  gameSave->WriteImmediate(Game::PersistentData::PersistentGameSave(*saved));
              }
          }) {
        for (int frame = 0; frame < 100 && !scene->Resolve<Game::GameDataSetup>()->IsFinished(); ++frame) {
            Step(0.0f);
        }
    }
    std::string Save() {
        root->Resolve<Serialization::SerializationRequest>()->Notify();
        return gameSave->Read().Base64GameData.value_or("");
    }
    std::shared_ptr<Superpowers::ISuperpower> Power(int player) {
        return scene->Resolve<Quor::MVRP::Storage::ISingletonStorage<Game::Session::IGameSession>>()
            ->Value()
            ->Players()[static_cast<std::size_t>(player)]
            ->Superpower();
    }
    void Fire(WeaponType type, int player, const glm::vec3& target) {
        const auto weapon = scene->Resolve<Superweapons::SuperweaponControllerProvider>()->Get(type);
        const auto action = weapon->Use(Power(player), target, nullptr);
        ASSERT_TRUE(action);
        weapon->NotifyUsed(action);
    }
    std::size_t Flying(WeaponType row) {
        std::size_t count = 0;
        for (const auto& o : scene->Resolve<Storage<Rockets::Offenders::IOffender>>()->Entities()) {
            count += o->OffenderData().Type() == row ? 1 : 0;
        }
        return count;
    }
    std::size_t Pods() {
        return scene->Resolve<Storage<SpatialTargetActions::ISpatialTargetAction>>()->Entities().size();
    }
    std::size_t Fires() {
        return scene->Resolve<Storage<Superweapons::NationFire::INationFire>>()->Entities().size();
    }
    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            Step();
        }
    }
};

// What is wrong with continuing `text`: refused, an error logged, or other bytes saved at once.
std::string ContinueFault(const std::string& text) {
    CapturingLog log;
    Played continued(ContinueDescription(text), text);
    std::string fault = continued.files->keptAside.empty() ? "" : "refused; ";
    for (const auto& message : log.Messages(LogSeverity::Error)) {
        fault += "logged \"" + message + "\"; ";
    }
    if (fault.empty()) {
        const auto again = continued.Save();
        if (again != text) {
            const auto x =
                Serialization::Base64::Decode(text).value_or(Quor::MVRP::Serialization::ByteBuffer{});
            const auto y =
                Serialization::Base64::Decode(again).value_or(Quor::MVRP::Serialization::ByteBuffer{});
            const auto at = std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin();
            fault = fmt::format("saved again as other bytes, first at byte {} of {}", at, x.size());
        }
    }
    return fault;
}

// The local superpower (player 0) fires every weapon of this kind at three opponents; the match
// is saved every two seconds while they fly, split, drop their pod and burn.
TEST(SavedSuperweapons, EachSaveDuringTheirUseContinuesAndSavesTheSameBytes) {
    Played match(NewMatchDescription(1, 3));
    // The opponents stand still, so no interception keeps a weapon from the ground it was aimed at.
    match.scene->Resolve<Bots::IBotOverrides>()->SetFreeze(true);
    const auto first = match.Power(1)->Capital()->Country()->Position();
    const auto second = match.Power(2)->Capital()->Country()->Position();
    std::shared_ptr<Nations::INation> taken;
    for (const auto& nation : match.Power(3)->Nations()) {
        if (!nation->IsCapital()) {
            taken = nation;
        }
    }
    ASSERT_TRUE(taken);
    for (const auto type : {WeaponType::Tsar, WeaponType::HypersonicMissile, WeaponType::CobaltBomb,
                            WeaponType::DirtyBomb, WeaponType::StealthBomber}) {
        match.Fire(type, 0, first);
    }
    match.Fire(WeaponType::Damascus, 0, second);
    match.Fire(WeaponType::Infiltrators, 0, taken->Country()->Position());

    struct Seen {
        bool children = false, pod = false, fire = false, bomber = false;
    } seen;
    std::vector<std::string> faults;
    for (int second = 2; second <= 44; second += 2) {
        match.Run(2.0f);
        const std::string text = match.Save();
        ASSERT_FALSE(text.empty()) << "the match ended at " << second << " s";
        if (const auto fault = ContinueFault(text); !fault.empty()) {
            faults.push_back(fmt::format("the save at {} s: {}", second, fault));
        }
        seen.children |= match.Flying(WeaponType::Damascus_CHILD) > 0;
        seen.pod |= match.Pods() > 0;
        seen.fire |= match.Fires() > 0;
        seen.bomber |= match.Flying(WeaponType::StealthBomber) > 0;
    }
    faults.resize(std::min<std::size_t>(faults.size(), 3));
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_TRUE(seen.children && seen.pod && seen.fire && seen.bomber)
        << seen.children << seen.pod << seen.fire << seen.bomber;
}

// A busy match in which, every few seconds, a drawn superpower uses a drawn weapon of this kind
// at a drawn enemy nation: every save of it continues whole and saves the same bytes.
TEST(SavedSuperweapons, ABusyMatchFullOfThemSavesWholeEveryTime) {
    constexpr int FramesPerSecond = 60;
    constexpr WeaponType Weapons[] = {
        WeaponType::Tsar,     WeaponType::HypersonicMissile, WeaponType::CobaltBomb,  WeaponType::DirtyBomb,
        WeaponType::Damascus, WeaponType::StealthBomber,     WeaponType::Infiltrators};
    DrivenMatch match(17, 6);
    const auto provider = match.world.scene->Resolve<Superweapons::SuperweaponControllerProvider>();
    const auto powers = match.world.scene->Resolve<Storage<Superpowers::ISuperpower>>();
    Engine::RandomSource draw(17);
    int uses = 0;
    std::vector<std::string> faults;
    for (int frame = 1; frame <= 4 * 60 * FramesPerSecond; ++frame) {
        match.Drive();
        if (frame % (3 * FramesPerSecond) == 0) {
            const auto& all = powers->Entities();
            const auto user = all[static_cast<std::size_t>(draw.Range(0, static_cast<int>(all.size())))];
            std::vector<std::shared_ptr<Nations::INation>> targets;
            for (const auto& nation : match.nations->Entities()) {
                if (nation->Owner() != user->StaticData()->SuperpowerId()) {
                    targets.push_back(nation);
                }
            }
            if (!targets.empty()) {
                const auto weapon = provider->Get(Weapons[draw.Range(0, 7)]);
                const auto& target =
                    targets[static_cast<std::size_t>(draw.Range(0, static_cast<int>(targets.size())))];
                if (const auto action = weapon->Use(user, target->Country()->Position(), nullptr)) {
                    weapon->NotifyUsed(action);
                    ++uses;
                }
            }
        }
        match.world.Step(DrivenMatch::Frame);
        if (frame % (5 * FramesPerSecond) == 0) {
            if (const auto fault = ContinueFault(match.Save()); !fault.empty()) {
                faults.push_back(fmt::format("the save at {} s: {}", frame / FramesPerSecond, fault));
            }
        }
    }
    EXPECT_GT(uses, 40);
    faults.resize(std::min<std::size_t>(faults.size(), 3));
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Continued with the infiltrator on its way home and its pod on the ground: no second pod is
// dropped, and the pod still takes its country.
TEST(SavedSuperweapons, AContinuedPodStillConquersAndTheAircraftHomeDropsNoOther) {
    std::string text;
    int target = -1;
    {
        Played match(NewMatchDescription(1, 2));
        for (const auto& nation : match.Power(2)->Nations()) {
            if (!nation->IsCapital()) {
                target = nation->GraphId();
                match.Fire(WeaponType::Infiltrators, 0, nation->Country()->Position());
            }
        }
        ASSERT_NE(target, -1);
        while (match.Pods() == 0) {
            match.Run(0.25f);
        }
        match.Run(1.0f);
        ASSERT_EQ(match.Flying(WeaponType::Infiltrators), 1u) << "on its way home";
        text = match.Save();
    }
    Played continued(ContinueDescription(text), text);
    EXPECT_EQ(continued.Pods(), 1u);
    const auto nations = continued.scene->Resolve<Nations::INationsController>();
    EXPECT_EQ(nations->GetNationByCountryId(target)->Owner(),
              continued.Power(2)->StaticData()->SuperpowerId());
    continued.Run(6.0f);
    ASSERT_TRUE(nations->GetNationByCountryId(target));
    EXPECT_EQ(nations->GetNationByCountryId(target)->Owner(),
              continued.Power(0)->StaticData()->SuperpowerId());
    continued.Run(30.0f);
    EXPECT_EQ(continued.Pods(), 0u) << "no second pod";
    EXPECT_EQ(continued.Flying(WeaponType::Infiltrators), 0u) << "home";
}

// The saved match with the nation of every saved fire replaced by an id no record has. The fires
// are the last saved kind of 8-byte records; only the grudges (16 bytes each) follow them.
std::string WithFiresOfAGoneNation(const std::string& text) {
    namespace Bytes = Quor::MVRP::Serialization::Bytes;
    auto bytes = *Serialization::Base64::Decode(text);
    std::size_t at = 17 + 20 * static_cast<std::size_t>(Bytes::IntAt(bytes, 13));
    std::size_t lastBlock = bytes.size();
    while (at < bytes.size()) {
        const std::int32_t count = Bytes::IntAt(bytes, at + 4);
        if (count > 0 && Bytes::IntAt(bytes, at + 8 + 4) == 8) {
            lastBlock = at;
        }
        at += 8;
        for (std::int32_t i = 0; i < count; ++i) {
            at += 8 + static_cast<std::size_t>(Bytes::IntAt(bytes, at + 4));
        }
    }
    if (lastBlock == bytes.size()) {
        return std::string();
    }
    const std::int32_t fires = Bytes::IntAt(bytes, lastBlock + 4);
    std::size_t record = lastBlock + 8;
    for (std::int32_t i = 0; i < fires; ++i) {
        // "BurningAction", then "Nation".
        const std::size_t nation = record + 8 + 4;
        Bytes::SetIntAt(bytes, nation, 0x7fff0000);
        record += 8 + static_cast<std::size_t>(Bytes::IntAt(bytes, record + 4));
    }
    return fires > 0 ? Serialization::Base64::Encode(bytes) : std::string();
}

// A saved fire of a nation the match does not hold is refused with the rest of the load.
TEST(SavedSuperweapons, AFireOfANationTheSaveDoesNotHoldRefusesTheLoad) {
    std::string text;
    {
        Played match(NewMatchDescription(1, 2));
        match.scene->Resolve<Superweapons::NationFire::INationsFireController>()->SetNationsOnFire(
            {match.Power(1)->Capital()->GraphId()});
        ASSERT_EQ(match.Fires(), 1u);
        text = WithFiresOfAGoneNation(match.Save());
    }
    ASSERT_FALSE(text.empty());
    CapturingLog log;
    Played continued(ContinueDescription(text), text);
    EXPECT_EQ(continued.files->keptAside, std::vector<std::string>{"GameSave"});
    EXPECT_EQ(continued.Fires(), 0u);
}

}  // namespace
}  // namespace Quorvel::Testing
