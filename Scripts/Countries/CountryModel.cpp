/*
 * Holds one country's hit points, state and stun action and keeps them consistent. Changes pass
 * through SetHitPoints, which clamps, and SetState, which records the previous state and the
 * destroyed flag; DealDamage and SetPermanentlyBlocked build on both. Loading uses the same
 * setters, so the order of the saved entries affects the result.
 */
#include "Countries/CountryModel.h"

#include <cstdint>
#include <string>
#include <utility>

#include "Serialization/SavedReference.h"
#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Serialization/Bytes.h"

namespace Quorvel::Countries {

namespace MS = Quor::MVRP::Serialization;

CountryModel::CountryModel(int id, int graphId, glm::vec3 position, float maxHitPoints,
                           std::shared_ptr<const Globe::IGlobeInfo> globe,
                           std::shared_ptr<ActionReferences> actionReferences)
    : SerializableModel(id), graphId_(graphId), position_(position), globe_(std::move(globe)) {
    _maxHitPoints.SetValue(maxHitPoints);
    if (globe_) {
        _hitPoints.SetValue(maxHitPoints);
    }
    BuildSavedEntries(actionReferences);
    RegisterDataStreams({Quor::MVRP::Model::Single("_maxHitPoints", &_maxHitPoints),
                         Quor::MVRP::Model::Single("_hitPoints", &_hitPoints),
                         Quor::MVRP::Model::Single("_wasDestroyed", &_wasDestroyed),
                         Quor::MVRP::Model::Single("_permanentlyBlocked", &_permanentlyBlocked),
                         Quor::MVRP::Model::Single("_state", &_state),
                         Quor::MVRP::Model::Single("_stunAction", &_stunAction),
                         Quor::MVRP::Model::Single("_isSelected", &_isSelected),
                         Quor::MVRP::Model::Single("_isBusy", &_isBusy)});
}

// MaxHitPoints precedes HitPoints because SetHitPoints clamps: 3 read against a maximum of 0 would
// become 0. LastState follows State because SetState overwrites lastState_.
void CountryModel::BuildSavedEntries(const std::shared_ptr<ActionReferences>& actionReferences) {
    Save({"GraphId", [this] { return MS::Bytes::OfInt(graphId_); },
          [this](MS::ByteArrayConverter& c) {
              const int graphId = c.ReadInt();
              if (globe_) {
                  const auto& tiles = globe_->Tiles();
                  if (graphId < 0 || static_cast<std::size_t>(graphId) >= tiles.size()) {
                      throw Quor::MVRP::Exceptions::QuorMVRPException("A saved country names tile " +
                                                                      std::to_string(graphId) +
                                                                      ", which the globe does not have");
                  }
                  position_ = tiles[static_cast<std::size_t>(graphId)]->WorldPosition(globe_->Position());
              }
              // Assigned only after the tile check, so a rejected id leaves both the old id and
              // the old position.
              graphId_ = graphId;
          }});
    Save({"MaxHitPoints", [this] { return MS::Bytes::OfFloat(MaxHitPoints()); },
          [this](MS::ByteArrayConverter& c) { SetMaxHitPoints(c.ReadFloat()); }});
    Save({"HitPoints", [this] { return MS::Bytes::OfFloat(HitPoints()); },
          [this](MS::ByteArrayConverter& c) { SetHitPoints(c.ReadFloat()); }});
    Save("WasDestroyed", _wasDestroyed);
    Save({"PermanentlyBlocked", [this] { return MS::Bytes::OfBool(PermanentlyBlocked()); },
          [this](MS::ByteArrayConverter& c) { SetPermanentlyBlocked(c.ReadBool()); }});
    Save({"State", [this] { return MS::Bytes::OfInt(static_cast<std::int32_t>(State())); },
          [this](MS::ByteArrayConverter& c) { SetState(ReadState(c)); }});
    Save("LastState", lastState_);
    Save(
        Serialization::SavedReference<GameActions::IGameAction>("StunAction", actionReferences, _stunAction));
}

CountryState CountryModel::ReadState(MS::ByteArrayConverter& c) {
    return Quor::QuorUtilities::DataUtilities::EnumUtils::FromInt<CountryState>(c.ReadInt());
}

void CountryModel::SetMaxHitPoints(float value) {
    const float old = _maxHitPoints.Value();
    _maxHitPoints.SetValue(value);
    // Current health keeps its share of the maximum: 2 of 4 becomes 3 of 6. An old maximum of 0
    // has no share to keep, and the guard avoids dividing by it.
    if (old != 0.0f) {
        _hitPoints.SetValue(value / old * _hitPoints.Value());
    }
}

// With a maximum of 5, 7 is stored as 5 and -2 as 0. Reaching 0 here does not change the state;
// that is left to the callers.
void CountryModel::SetHitPoints(float value) {
    const float max = _maxHitPoints.Value();
    _hitPoints.SetValue(value < 0.0f ? 0.0f : (value > max ? max : value));
}

// Looks at the present state only, unlike WasDestroyed, which stays set after the country is freed
// again.
bool CountryModel::IsDestroyed() const {
    const CountryState state = State();
    return state == CountryState::Destroyed || state == CountryState::DirtyBomb;
}

// Blocking is one-way: false is ignored, and true also empties the hit points.
void CountryModel::SetPermanentlyBlocked(bool value) {
    if (!value) {
        return;
    }
    _permanentlyBlocked.SetValue(true);
    SetHitPoints(0.0f);
    SetState(CountryState::DirtyBomb);
}

void CountryModel::SetState(CountryState value) {
    const CountryState current = State();
    // Setting the same state again must not touch lastState_, or a repeated Cobalt would erase the
    // state to return to.
    if (value == current) {
        return;
    }
    // Recorded before the property changes, so a handler of the change already reads the right
    // LastState.
    lastState_ = current;
    _state.SetValue(value);
    if (value == CountryState::Destroyed || value == CountryState::DirtyBomb) {
        _wasDestroyed.SetValue(true);
    }
}

void CountryModel::DealDamage(float damage) {
    // Written as a negation so that NaN is rejected along with zero and negative damage.
    if (!(damage > 0.0f)) {
        return;
    }
    SetHitPoints(HitPoints() - damage);
    // The margin absorbs float rounding: 1 hit point less 0.995 leaves about 0.005, which counts
    // as destroyed.
    if (HitPoints() <= HEALTH_EPSILON) {
        SetState(PermanentlyBlocked() ? CountryState::DirtyBomb : CountryState::Destroyed);
    }
}

std::string CountryModel::ToString() const {
    return "Country " + std::to_string(graphId_) + ": " +
           Quor::QuorUtilities::DataUtilities::EnumUtils::NameOrNumber(State());
}

}  // namespace Quorvel::Countries
