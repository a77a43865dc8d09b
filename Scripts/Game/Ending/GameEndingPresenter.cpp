/*
 * Gathers the closing figures of a match from several storages and hands them to the ending
 * window. The constructor subscribes to the window's entered and exited events; entering computes
 * the statistics afresh and starts the impact replay, exiting stops it. A missing service is not
 * an error: its figures are worked out from zeros or left at their defaults. The arithmetic behind
 * most figures is left to MatchStatistics, which gets raw counts from here.
 */
#include "Game/Ending/GameEndingPresenter.h"

#include <utility>

#include "Game/Ending/MatchStatistics.h"

namespace Quorvel::Game::Ending {

GameEndingPresenter::GameEndingPresenter(Services services) : services_(std::move(services)) {
    if (services_.Window) {
        entered_ = services_.Window->Entered().Subscribe([this] { OnEntered(); });
        exited_ = services_.Window->Exited().Subscribe([this] {
            if (services_.Impacts) {
                services_.Impacts->StopPresentingImpacts();
            }
        });
    }
}

void GameEndingPresenter::Dispose() {
    entered_.Dispose();
    exited_.Dispose();
}

UiSystem::EndingStatistics GameEndingPresenter::Statistics() const {
    UiSystem::EndingStatistics statistics;
    int countries = 0;
    int destroyed = 0;
    if (services_.Countries) {
        for (const auto& country : services_.Countries->Entities()) {
            ++countries;
            destroyed += country->WasDestroyed() ? 1 : 0;
        }
    }
    statistics.NationsDestroyed = MatchStatistics::NationsDestroyed(destroyed, countries);

    // City i of the storage is entry i of the authored list.
    std::uint64_t total = 0;
    std::uint64_t lost = 0;
    if (services_.Cities && services_.CitiesData) {
        const auto& list = services_.CitiesData->Cities();
        std::size_t index = 0;
        for (const auto& city : services_.Cities->Entities()) {
            // Cities beyond the end of the authored list have no population to look up, so they
            // are left out of both sums.
            if (index >= list.size()) {
                break;
            }
            // Negative populations count as 0, since casting them to unsigned would turn them into
            // huge numbers. With 100, -5 and 50 and only the third city destroyed, total is 150
            // and lost is 50.
            const auto population =
                static_cast<std::uint64_t>(list[index].Population > 0 ? list[index].Population : 0);
            total += population;
            lost += city->IsDestroyed() ? population : 0;
            ++index;
        }
    }
    statistics.Casualties = MatchStatistics::Casualties(lost, total, services_.WorldPopulation);

    int impacts = 0;
    if (auto history = services_.HitHistory ? services_.HitHistory->Value() : nullptr) {
        impacts = static_cast<int>(history->HitHistory().Count());
    }
    statistics.Megatons = MatchStatistics::Megatons(impacts, countries);

    const auto playTime = services_.PlayTime ? services_.PlayTime->Value() : nullptr;
    statistics.TimePlayed = MatchStatistics::TimePlayed(playTime ? playTime->PlayTime() : 0.0f);
    statistics.UnlockPercentage = MatchStatistics::UnlockPercentage(
        services_.AchievementsProgress ? services_.AchievementsProgress() : 0.0f);

    const auto match = services_.Matches ? services_.Matches->Value() : nullptr;
    if (const auto description = match ? match->Description() : nullptr) {
        if (const auto superpower = services_.Superpowers
                                        ? services_.Superpowers->GetById(description->SelectedSuperpower())
                                        : nullptr) {
            statistics.SuperpowerTerm = "Tabellenblatt1/" + superpower->Name();
            statistics.SuperpowerIcon = superpower->Icon();
        }
        // Depends on the match description only, so the enemies are counted even when the
        // superpower is not found.
        statistics.EnemyCount = static_cast<int>(description->BotsSetup().size());
    }
    return statistics;
}

void GameEndingPresenter::OnEntered() {
    services_.Window->ShowStatistics(Statistics());
    if (!services_.Impacts) {
        return;
    }
    std::vector<Rockets::Offenders::HitHistoryEntry> impacts;
    if (auto history = services_.HitHistory ? services_.HitHistory->Value() : nullptr) {
        impacts = history->HitHistory().Items();
    }
    // Without a history the list is empty; passing it on still matters, because PresentImpacts
    // first stops a replay left from before.
    services_.Impacts->PresentImpacts(std::move(impacts));
}

}  // namespace Quorvel::Game::Ending
