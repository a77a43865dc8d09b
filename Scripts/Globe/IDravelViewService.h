#pragma once

#include <memory>

namespace Quorvel::Superpowers {
class ISuperpower;
}

namespace Quorvel::Globe {

// Shows on each tile how many of a superpower's Dravel rockets would reach it.
class IDravelViewService {
public:
    virtual ~IDravelViewService() = default;
    virtual void Enable(const std::shared_ptr<Superpowers::ISuperpower>& superpower) = 0;
    virtual void Disable() = 0;
};

}  // namespace Quorvel::Globe
