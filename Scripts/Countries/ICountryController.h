#pragma once

#include <memory>

#include "Countries/ICountry.h"

namespace Quorvel::Countries {

class ICountryController {
public:
    virtual ~ICountryController() = default;
    // The country of that graph id, or null.
    virtual std::shared_ptr<ICountry> GetCountry(int id) = 0;
    virtual void DealDamage(int id, float damage) = 0;
    // Gives the country the hit points of a new nation of the superpower and frees it.
    virtual std::shared_ptr<ICountry> PrepareForNation(int countryId, bool asCapital, int superpowerId) = 0;
    virtual void StunCountry(int countryId, float duration) = 0;
    virtual void BlockPermanently(int countryId) = 0;
};

// Creates the countries of a new match.
class ICountryInitialization {
public:
    virtual ~ICountryInitialization() = default;
    virtual void Initialize() = 0;
};

// A developer switch: while Immortal, the controller deals no damage and blocks nothing.
class ICountryCheats {
public:
    virtual ~ICountryCheats() = default;
    virtual bool Immortal() const = 0;
    virtual void SetImmortal(bool value) = 0;
};

}  // namespace Quorvel::Countries
