/*
 * Keeps one scratch copy per country that callers can damage while the real country stays as it
 * is. The repository fills its map at the first Create and then follows the storage's events. Each
 * Create refreshes the copy before handing it out, so two requests for one country share an object
 * and the second wipes what was imagined through the first.
 */
#include "Bots/Perception/CountryImaginaryState.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "reactive/Event.h"

namespace Quorvel::Bots::Perception {

CountryImaginaryState::CountryImaginaryState(std::shared_ptr<Countries::ICountry> imagined)
    : imagined_(std::move(imagined)) {
    Refresh();
}

CountryImaginaryState& CountryImaginaryState::Refresh() {
    graphId_ = imagined_->GraphId();
    position_ = imagined_->Position();
    maxHitPoints_ = imagined_->MaxHitPoints();
    hitPoints_ = imagined_->HitPoints();
    wasDestroyed_ = imagined_->WasDestroyed();
    isDestroyed_ = imagined_->IsDestroyed();
    permanentlyBlocked_ = imagined_->PermanentlyBlocked();
    // From here on the fields get fixed values instead of the real ones, so a destroyed country
    // reads IsDestroyed() true and State() Free.
    isBusy_ = false;
    isSelected_ = false;
    lastState_ = Countries::CountryState::Free;
    state_ = Countries::CountryState::Free;
    stunAction_ = nullptr;
    return *this;
}

void CountryImaginaryState::DealDamage(float damage) {
    hitPoints_ -= damage;
    // The negated test also catches NaN. Damage of 4 on 10 points leaves 6; damage of 10 leaves 0
    // and destroys the copy.
    if (!(hitPoints_ > 0.0f)) {
        hitPoints_ = 0.0f;
        wasDestroyed_ = true;
        isDestroyed_ = true;
        state_ = Countries::CountryState::Destroyed;
    }
}

CountryImaginaryState::Repository::Repository(std::shared_ptr<CountryStorage> countries)
    : countriesStorage_(std::move(countries)) {}

CountryImaginaryState::Repository::~Repository() = default;

void CountryImaginaryState::Repository::EnsureMap() {
    if (made_) {
        return;
    }
    made_ = true;
    for (const auto& country : countriesStorage_->Entities()) {
        if (country) {
            countries_[country->GraphId()] = std::make_shared<CountryImaginaryState>(country);
        }
    }
    // Countries already stored come from the loop above, later ones from this event. Both handlers
    // capture this, so they must not outlive the repository.
    added_ =
        countriesStorage_->Added().Subscribe([this](const std::shared_ptr<Countries::ICountry>& country) {
            countries_[country->GraphId()] = std::make_shared<CountryImaginaryState>(country);
        });
    removed_ =
        countriesStorage_->Removed().Subscribe([this](const std::shared_ptr<Countries::ICountry>& country) {
            countries_.erase(country->GraphId());
        });
}

// The reference points into the map and dies when the country is removed; a caller that keeps the
// copy longer should hold its own shared_ptr.
const std::shared_ptr<CountryImaginaryState>& CountryImaginaryState::Repository::Create(
    const Countries::ICountry& real) {
    EnsureMap();
    const auto found = countries_.find(real.GraphId());
    if (found == countries_.end()) {
        throw std::out_of_range("No imagined country for graph id " + std::to_string(real.GraphId()));
    }
    found->second->Refresh();
    return found->second;
}

// Copies already made stay in the map, and Create still serves them.
void CountryImaginaryState::Repository::Dispose() {
    added_.Dispose();
    removed_.Dispose();
}

}  // namespace Quorvel::Bots::Perception
