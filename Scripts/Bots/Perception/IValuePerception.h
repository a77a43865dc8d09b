#pragma once

#include <cmath>

namespace Quorvel::Bots::Perception {

// Orders two figures as floats do when sorted: a NaN is below every number and equal to
// another NaN.
inline int CompareFigures(float own, float other) {
    const bool ownNaN = std::isnan(own);
    const bool otherNaN = std::isnan(other);
    if (ownNaN || otherNaN) {
        return ownNaN == otherNaN ? 0 : (ownNaN ? -1 : 1);
    }
    return own < other ? -1 : (own > other ? 1 : 0);
}

// The common face of every value a bot gives to what it sees or might do: three figures and
// their overall worth, which orders values.
class IValuePerception {
public:
    virtual ~IValuePerception() = default;
    // Defense + Offense + Production unless a kind says otherwise.
    virtual float Overall() const = 0;
    virtual float Defense() const = 0;
    virtual float Offense() const = 0;
    virtual float Production() const = 0;
    // Own Overall against the other's: negative when smaller, 0 when equal, positive when larger.
    virtual int CompareTo(const IValuePerception& other) const {
        return CompareFigures(Overall(), other.Overall());
    }
};

}  // namespace Quorvel::Bots::Perception
