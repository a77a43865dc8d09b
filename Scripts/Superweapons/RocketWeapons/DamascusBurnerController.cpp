/*
 * Breaks a rocket up in flight into children whose impacts set nations on fire. The main rocket's
 * progress drives it: once past the split point, the children are launched from there and the main
 * flight is interrupted. The impact watch on the children then hands the countries they damaged to
 * the fire controller. The launch row is stretched beforehand, so that the table's delivery time
 * is the time to the split and not to the target.
 */
#include "Superweapons/RocketWeapons/DamascusBurnerController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "GameActions/GameActionExtensions.h"
#include "Rockets/Offenders/RocketsUtility.h"
#include "logging/QuorLog.h"
#include "reactive/Changes.h"

namespace Quorvel::Superweapons::RocketWeapons {

using GameActions::GameActionState;
using GameActions::GameActionType;
using Rockets::WeaponType;
using Headers = Quor::DataManagement::Generated::Tables::DamascusBurner::Headers;
constexpr auto DAMASCUS = Quor::DataManagement::Generated::Tables::DAMASCUS_BURNER;

namespace {

// The table's row with its level-0 delivery time divided by the split progress.
Rockets::OffenderData DividedRow(const Rockets::OffenderData& row, float splitProgress) {
    Rockets::OffenderData::Values values{row.Type(),          row.Trajectory(),    row.HitPoints(),
                                         row.MinGlobeRange(), row.MaxGlobeRange(), row.DeliveryTime(),
                                         row.ImpactRadius(),  row.EvadeChance(),   row.CountryDamage()};
    // Guarantees an element 0 for the division below; a row without times gets 0 and stays at 0.
    if (values.DeliveryTime.empty()) {
        values.DeliveryTime.push_back(0.0f);
    }
    // With 10 s in the table and a split at 0.8 the whole flight lasts 12.5 s, and 0.8 of it is
    // passed after 10 s. The divisor must be above 0; times of higher levels stay as they are.
    values.DeliveryTime[0] /= splitProgress;
    return Rockets::OffenderData(std::move(values));
}

// A child lasts its row's time give or take the variation; the variation is held below that
// time, so no child lasts 0 s or less.
float HeldVariation(float variation, float childTime) {
    // For a child's flight of 4 s a variation of 3 passes unchanged, while 5 is cut to just under
    // 4, which leaves the shortest child the smallest positive time.
    const float most = std::max(0.0f, childTime - SuperweaponValues::SmallestPositive);
    if (variation <= most) {
        return variation;
    }
    Utilities::Logging::QuorLog::Error(fmt::format(
        "\"ChildTravelTimeVariation\" of \" DamascusBurner\" is {}, as long as a child's flight of {} s "
        "or longer: read as {}",
        variation, childTime, most));
    return most;
}

}  // namespace

// Members are initialized in the order of their declaration, whatever the order written here:
// splitProgress_ has to be declared before mainRow_, and childRow_ before childDeliveryTime_,
// since the later ones read the earlier.
DamascusBurnerController::DamascusBurnerController(
    const Services& services, const SuperweaponValues& values,
    const std::shared_ptr<OffenderImpactWatch::Storage>& offenders,
    std::shared_ptr<NationFire::INationsFireController> nationsFire,
    std::shared_ptr<Engine::IRandomSource> random)
    : RocketSuperweaponController(WeaponType::Damascus, services, values),
      splitProgress_(values.Positive(DAMASCUS, Headers::SPLIT_PROGRESS)),
      childrenCount_(std::max(0, values.Int(DAMASCUS, Headers::CHILDREN_COUNT))),
      childTimeVariation_(values.NotNegative(DAMASCUS, Headers::CHILD_TRAVEL_TIME_VARIATION)),
      childAngleVariation_(values.Float(DAMASCUS, Headers::CHILD_ANGLE_VARIATION)),
      mainRow_(DividedRow(LaunchRow(), splitProgress_)),
      childRow_(&OffenderRow(*services.Rows, WeaponType::Damascus_CHILD)),
      childDeliveryTime_(SuperweaponValues::AtLeastSmallest(childRow_->DeliveryTimeAt(0),
                                                            "The delivery time of Damascus_CHILD")),
      nationsFire_(std::move(nationsFire)),
      random_(std::move(random)),
      shrapnels_(offenders, WeaponType::Damascus_CHILD, [this](Rockets::Offenders::IOffender& child) {
          // Only the keys of the damage distribution matter here; the fire controller gets the
          // countries in the distribution's order, and the points under each are not used.
          std::vector<int> graphIds;
          graphIds.reserve(child.DamageDistribution().size());
          for (const auto& [graphId, points] : child.DamageDistribution()) {
              graphIds.push_back(graphId);
          }
          if (nationsFire_) {
              nationsFire_->SetNationsOnFire(graphIds);
          }
      }) {
    // Needs childDeliveryTime_, and must be done before the first split draws a travel time from
    // the variation.
    childTimeVariation_ = HeldVariation(childTimeVariation_, childDeliveryTime_);
    // mainRow_ was computed from the previous launch row, so the division is applied once.
    SetLaunchRow(mainRow_);
    // Subscribed last, so that a rocket reported from here on meets a fully set up controller.
    added_ = offenders->Added().Subscribe(
        [this](const std::shared_ptr<Rockets::Offenders::IOffender>& o) { OnAdded(o); });
}

float DamascusBurnerController::EffectRange() const {
    // The spread is turned from degrees into radians, and the impact radius is added as radians:
    // 10 degrees and a radius of 0.05 give about 0.225.
    return childAngleVariation_ * 0.017453292f + childRow_->ImpactRadius();
}

void DamascusBurnerController::OnAdded(const std::shared_ptr<Rockets::Offenders::IOffender>& offender) {
    // Children are offenders as well; this type test keeps them from being watched and split in
    // turn.
    if (!offender || offender->OffenderData().Type() != WeaponType::Damascus) {
        return;
    }
    const auto action = offender->Action();
    if (!action || GameActions::IsFinished(action->State())) {
        return;
    }
    const int key = action->Id();
    std::weak_ptr<Rockets::Offenders::IOffender> weak = offender;
    auto split = [this, weak](float progress) {
        const auto main = weak.lock();
        const auto flight = main ? main->Action() : nullptr;
        // With a split at 0.8, a progress of exactly 0.8 still waits and 0.81 splits. Asking for a
        // started flight keeps one that has already ended from splitting.
        if (!flight || progress <= splitProgress_ || flight->State() != GameActionState::Started) {
            return;
        }
        // Comes before the interrupt, while the flight it takes the owner from is still running.
        SplitIntoChunks(*main);
        // The main rocket itself never hits.
        flight->Interrupt();
    };
    auto& watch = rockets_.Renew(key);
    // Drops the watch of a flight that ended by itself or was cancelled, so entries don't pile up
    // over a match.
    watch += GameActions::GameActionExtensions::SubscribeToState(
        *action, {GameActionState::Completed, GameActionState::Cancelled},
        [this, key](GameActions::IGameAction&) { rockets_.End(key); });
    // The property is found by its name, so the action must expose a float called "Progress".
    watch += Quor::Reactive::SubscribeToChanges<float>(action->GetProperty<float>("Progress"), split);
    // A rocket saved past its split (it splits in the step that passes it) splits at once.
    split(action->Progress());
}

void DamascusBurnerController::SplitIntoChunks(Rockets::Offenders::IOffender& main) {
    // Sampled at the split progress and not at the current one: a step from 0.78 to 0.83 still
    // starts the children at 0.8, however coarse the steps are.
    const glm::vec3 splitPoint = main.Trajectory().Sample(splitProgress_);
    const int owner = main.Action()->Owner();
    // A count of 0 launches nothing, yet the caller interrupts the main rocket all the same.
    for (int i = 0; i < childrenCount_; ++i) {
        Rockets::Offenders::LaunchData launch;
        launch.Start = splitPoint;
        // Each child draws its own offset around the main rocket's destination, and draws it
        // before its travel time; swapping the two changes the outcome of the same random
        // sequence.
        launch.Destination =
            Rockets::Offenders::RocketsUtility::AddSpread(main.Destination(), childAngleVariation_, *random_);
        launch.SuperpowerId = owner;
        launch.OffenderData = childRow_;
        launch.CrashState = GameActionState::Cancelled;
        // Maps a draw from 0..1 to -1..1: 0.25 gives -0.5, which with a variation of 2 s makes a 6
        // s flight last 5 s.
        const float variation = (random_->Value() * 2.0f - 1.0f) * childTimeVariation_;
        launch.Actions = {{owner, childDeliveryTime_ + variation, GameActionType::Attack}};
        launch.Level = 0;
        Launcher().Launch(launch);
    }
}

void DamascusBurnerController::Dispose() {
    // New rockets are shut out first, then the watches on flying ones go; children still in the
    // air after this set no fires.
    added_ = {};
    rockets_.Clear();
    shrapnels_.Dispose();
}

}  // namespace Quorvel::Superweapons::RocketWeapons
