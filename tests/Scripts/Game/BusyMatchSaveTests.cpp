#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "CapturingLog.h"
#include "DrivenMatch.h"
#include "Game/Scene/GameDataSetup.h"
#include "GameSceneWorld.h"
#include "PersistentData/GameSaveDataManager.h"
#include "Serialization/Base64.h"
#include "Serialization/SerializationRequest.h"

// A busy match saves often: on every focus loss, suspension and quit. Every save it writes, at
// any moment of it, must continue, since a continue refuses a saved match whose references do not
// resolve: a save that names a model already gone would cost the player the match.
namespace Quorvel::Testing {
namespace {

using Utilities::Logging::LogSeverity;

struct BusyCase {
    std::uint32_t seed;
    int opponents;
    int minutes;
    // The local superpower strikes with its Dravel ability whenever it is ready.
    bool dravel;
};

void PrintTo(const BusyCase& c, std::ostream* os) {
    *os << "seed " << c.seed << ", " << c.opponents + 1 << " superpowers, " << c.minutes << " min"
        << (c.dravel ? ", Dravel strikes" : "");
}

struct Save {
    int second;
    std::string text;
};

struct Played {
    std::vector<Save> saves;
    int strikes = 0;
};

// Saves every 20 game seconds, and every 5 in the busy middle (minutes 2 to 6), where rockets
// are in flight, nations fall and countries change hands between the saves.
Played PlayAndSave(const BusyCase& c) {
    constexpr int FramesPerSecond = 60;
    DrivenMatch match(c.seed, c.opponents, c.dravel);
    Played played;
    for (int frame = 1; frame <= c.minutes * 60 * FramesPerSecond; ++frame) {
        match.Drive();
        match.world.Step(DrivenMatch::Frame);
        const int second = frame / FramesPerSecond;
        if (frame % FramesPerSecond == 0 &&
            (second % 20 == 0 || (second > 120 && second < 360 && second % 5 == 0))) {
            played.saves.push_back({second, match.Save()});
        }
    }
    played.strikes = match.strikes;
    return played;
}

// Where two saved texts first differ, in their decoded bytes.
std::string FirstDifference(const std::string& a, const std::string& b) {
    const auto x = Serialization::Base64::Decode(a).value_or(Quor::MVRP::Serialization::ByteBuffer{});
    const auto y = Serialization::Base64::Decode(b).value_or(Quor::MVRP::Serialization::ByteBuffer{});
    const auto at = std::mismatch(x.begin(), x.end(), y.begin(), y.end());
    return fmt::format("{} and {} bytes, first differing at byte {}", x.size(), y.size(),
                       at.first - x.begin());
}

// What is wrong with continuing `text`, or nothing: it is refused, its set-up does not finish,
// it logs an error, or saving it at once gives other bytes.
std::string ContinueFault(const std::string& text) {
    CapturingLog log;
    GameSceneWorld continued(ContinueDescription(text), [&text](Quor::DI::Container& c) {
        c.Resolve<Quorvel::PersistentData::IPersistentDataAccess<Game::PersistentData::PersistentGameSave>>()
            ->WriteImmediate(Game::PersistentData::PersistentGameSave(text));
    });
    const auto setup = continued.scene->Resolve<Game::GameDataSetup>();
    // The set-up's frames let no game time pass.
    for (int frame = 0; frame < 100 && !setup->IsFinished(); ++frame) {
        continued.Step(0.0f);
    }
    std::string fault;
    if (!continued.files->keptAside.empty()) {
        fault += "refused; ";
    } else if (!setup->IsFinished()) {
        fault += "the set-up did not finish; ";
    }
    for (const auto severity : {LogSeverity::Error, LogSeverity::Fatal}) {
        for (const auto& message : log.Messages(severity)) {
            fault += "logged \"" + message + "\"; ";
        }
    }
    if (fault.empty()) {
        continued.root->Resolve<Serialization::SerializationRequest>()->Notify();
        const std::string again = continued.gameSave->Read().Base64GameData.value_or("");
        if (again != text) {
            fault += "saved again as other bytes (" + FirstDifference(text, again) + ")";
        }
    }
    return fault;
}

class BusyMatchSaves : public testing::TestWithParam<BusyCase> {};

TEST_P(BusyMatchSaves, EachContinuesWholeAndSavesTheSameBytesAtOnce) {
    const auto played = PlayAndSave(GetParam());
    if (GetParam().dravel) {
        EXPECT_GT(played.strikes, 0) << "the match saw no Dravel strike";
    }
    std::vector<std::string> faults;
    for (const auto& save : played.saves) {
        ASSERT_FALSE(save.text.empty()) << "no save at " << save.second << " s";
        if (const auto fault = ContinueFault(save.text); !fault.empty()) {
            faults.push_back(fmt::format("the save at {} s: {}", save.second, fault));
        }
    }
    // The first few tell the cause; a fault usually stays in every later save.
    const std::size_t faulty = faults.size();
    faults.resize(std::min<std::size_t>(faulty, 3));
    EXPECT_EQ(faults, std::vector<std::string>{})
        << faulty << " of " << played.saves.size() << " saves do not continue whole";
}

INSTANTIATE_TEST_SUITE_P(DrivenMatch, BusyMatchSaves,
                         testing::Values(BusyCase{24, 11, 10, false}, BusyCase{24, 11, 10, true},
                                         BusyCase{5, 3, 10, true}, BusyCase{91, 6, 10, true}),
                         [](const testing::TestParamInfo<BusyCase>& info) {
                             return fmt::format("Seed{}Of{}Superpowers{}", info.param.seed,
                                                info.param.opponents + 1, info.param.dravel ? "Dravel" : "");
                         });

}  // namespace
}  // namespace Quorvel::Testing
