#pragma once

#include <memory>

#include "di/IInstaller.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel::Diplomacy {

// The match's side of the diplomacy on screen: the treaty lines, drawn with the globe lines
// (their line objects made under `linesParent`; none without it), and the world diplomacy's
// presenter, made at once and bound when the match's models exist. Installed by the game scene
// after the diplomacy, the globe effects and the HUD's widgets.
class DiplomacyViewInstaller final : public Quor::DI::IInstaller {
public:
    explicit DiplomacyViewInstaller(std::weak_ptr<Engine::GameObject> linesParent = {})
        : linesParent_(std::move(linesParent)) {}
    void InstallBindings(Quor::DI::Container& container) override;

private:
    std::weak_ptr<Engine::GameObject> linesParent_;
};

}  // namespace Quorvel::Diplomacy
