/*
 * Reacts when an offender's flight reaches IMMINENCE_THRESHOLD, by posting a banner for the local
 * player and having a threatened nation fire an interceptor. Each offender added with a flight
 * action gets one callback on it, which runs Warn and then, unless the offender entered already
 * past the threshold, Defend. Both read the damage forecast at that moment, not at launch. The
 * local superpower may arrive after construction, and only the warning waits for it.
 */
#include "Rockets/ImminentImpactReactionService.h"

#include <algorithm>
#include <utility>

#include "Superpowers/SuperpowerExtensions.h"
#include "data-management/Generated/Tables.h"
#include "reactive/Event.h"

namespace Quorvel::Rockets {

using Offenders::IOffender;
using Variables = Quor::DataManagement::Generated::Tables::Variables::Instances;

ImminentImpactReactionService::ImminentImpactReactionService(Services services) : s_(std::move(services)) {
    local_ = Superpowers::SuperpowerExtensions::Find(*s_.superpowers, s_.localPower);
    if (!local_) {
        // The local power is not in the storage yet, so wait for it; the subscription ends itself
        // on the first match.
        superpowerAdded_ =
            s_.superpowers->Added().Subscribe([this](const std::shared_ptr<Superpowers::ISuperpower>& power) {
                if (!local_ && power && power->StaticData() &&
                    power->StaticData()->SuperpowerId() == s_.localPower) {
                    local_ = power;
                    superpowerAdded_.Dispose();
                }
            });
    }
    offenderAdded_ =
        s_.offenders->Added().Subscribe([this](const std::shared_ptr<IOffender>& o) { OnOffenderAdded(o); });
}

void ImminentImpactReactionService::Dispose() {
    superpowerAdded_.Dispose();
    offenderAdded_.Dispose();
}

void ImminentImpactReactionService::OnOffenderAdded(const std::shared_ptr<IOffender>& offender) {
    const auto action = offender ? offender->Action() : nullptr;
    if (!action) {
        return;
    }
    // Made here, with the offender, so that a defence never grows it.
    autoDefenders_.reserve(s_.superpowers->Entities().size());
    // Restored already past the threshold: its defence ran in the match that saved it, and a
    // second shot after the continue would change that match. The returning player is warned again.
    const bool defended = !(action->Progress() < IMMINENCE_THRESHOLD);
    // One callback for both, so the warning always comes before the defence.
    std::weak_ptr<IOffender> weak = offender;
    // The callback holds the offender weakly and checks the liveness token before using this. An
    // offender added at progress 0.5 gets both reactions at 0.8; one added at 0.8 or 0.85 is only
    // warned about.
    s_.callbacks->AddCallback(*action, IMMINENCE_THRESHOLD, [this, weak, defended, alive = alive_.Watch()] {
        if (const auto imminent = alive.Alive() ? weak.lock() : nullptr) {
            Warn(*imminent);
            if (!defended) {
                Defend(imminent);
            }
        }
    });
}

bool ImminentImpactReactionService::TargetsLocalPlayer(const IOffender& offender) const {
    // The points are not looked at: one listed country owned by the local player is enough, and an
    // empty forecast gives false.
    return std::any_of(offender.DamageDistribution().begin(), offender.DamageDistribution().end(),
                       [this](const auto& entry) {
                           const auto nation = s_.nations->GetNationByCountryId(entry.first);
                           return nation && nation->Owner() == s_.localPower;
                       });
}

void ImminentImpactReactionService::Warn(const IOffender& offender) {
    if (!local_ || !s_.announcer || !local_->Effects().Get<bool>(Variables::WARNINGS.Text()) ||
        offender.OwnerId() == s_.localPower || !TargetsLocalPlayer(offender)) {
        return;
    }
    s_.announcer->Post({});
}

void ImminentImpactReactionService::Defend(const std::shared_ptr<IOffender>& offender) {
    // An unset isTargeted counts as not targeted.
    if (s_.isTargeted && s_.isTargeted(*offender)) {
        return;
    }
    autoDefenders_.clear();
    for (const auto& power : s_.superpowers->Entities()) {
        if (power && power->StaticData() && power->Effects().Get<bool>(Variables::AUTO_DEFEND.Text())) {
            autoDefenders_.push_back(power->StaticData()->SuperpowerId());
        }
    }
    if (autoDefenders_.empty()) {
        return;
    }
    // Forecast order decides, not damage: with {3, 10} and {7, 40}, both owned by defending
    // powers, country 3's nation is asked first and 7's only if 3 cannot fire. The return after
    // Execute limits this to one interceptor in all, however many powers defend.
    for (const auto& [country, points] : offender->DamageDistribution()) {
        const auto nation = s_.nations->GetNationByCountryId(country);
        // The launching power's own nations are passed over, even if it defends automatically.
        if (!nation || nation->Owner() == offender->OwnerId() ||
            std::find(autoDefenders_.begin(), autoDefenders_.end(), nation->Owner()) ==
                autoDefenders_.end()) {
            continue;
        }
        const auto command = nation->ManualDefendCommand();
        if (command && command->CanExecute(offender)) {
            command->Execute(offender);
            return;
        }
    }
}

}  // namespace Quorvel::Rockets
