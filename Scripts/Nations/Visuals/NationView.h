#pragma once

#include <array>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "GameActions/GameActionType.h"
#include "GameActions/IGameActionView.h"
#include "Globe/IGlobeInfo.h"
#include "Nations/INation.h"
#include "Nations/NationSilos.h"
#include "Rockets/IWeaponVisualsRepository.h"
#include "Superpowers/ISuperpower.h"
#include "engine/Pooling/ComponentPool.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Font.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "mvrp/Storage/IStorage.h"

namespace Quorvel::Nations::Visuals {

// The small arsenal display standing on a nation's tile: a rocket miniature per slot (ready,
// being built, being dismantled), the slots the nation's capacity gives, the current action's
// icon glyph and its progress bar.
class NationView final : public Engine::Component, public GameActions::IGameActionView {
public:
    using Pool = Engine::Pooling::ComponentPool<NationView>;

    static constexpr glm::vec4 ReadyColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 ConstructionColor{0.0f, 0.5f, 1.0f, 1.0f};
    static constexpr glm::vec4 DeconstructionColor{1.0f, 0.46078432f, 0.007843138f, 1.0f};
    static constexpr glm::vec4 FilledSlotColor{0.0f, 0.0f, 0.0f, 1.0f};

    struct Parts {
        std::vector<Engine::UI::Image*> Rockets;
        std::vector<Engine::UI::Image*> Slots;
        Engine::GameObject* RocketsArea = nullptr;
        Engine::GameObject* ProgressArea = nullptr;
        Engine::UI::Image* ProgressBar = nullptr;
        Engine::UI::Label* ActionSymbol = nullptr;
    };
    struct Services {
        std::shared_ptr<Quor::MVRP::Storage::IEntitiesStorage<Superpowers::ISuperpower>> Superpowers;
        std::shared_ptr<const Rockets::IWeaponVisualsRepository> Repository;
        std::shared_ptr<const Globe::IGlobeInfo> Globe;
        int MaxSiloCapacity = 0;
    };

    explicit NationView(Parts parts) : parts_(std::move(parts)) {}

    // Injection: the services, and the default slot colour from the first slot as it is now.
    void Init(Services services);

    void SetActionVisible(bool value);
    void SetupForNation(const INation& nation);
    void OnSiloModified(const NationSilos& silos);
    void OnSiloCapacityChanged(int capacity);
    void SetActionType(GameActions::GameActionType type);

    void OnStarted() override;
    void OnProgress(float progress) override;
    void OnCompleted() override;
    void OnInterrupted() override;

    const Parts& Elements() const { return parts_; }
    bool IsActionVisible() const;

    // The authored look of the arsenal template.
    struct Look {
        glm::vec4 Slot{1.0f, 1.0f, 1.0f, 0.3f};
        glm::vec4 ProgressBack{0.0f, 0.0f, 0.0f, 0.55f};
        glm::vec4 Progress{1.0f, 0.85f, 0.3f, 1.0f};
        glm::vec4 Symbol{1.0f};
        float Scale = 0.006f;  // world units per layout unit
    };
    // A view built under `parent` from the layout of the arsenal template.
    static NationView& Build(Engine::GameObject& parent, std::shared_ptr<const Engine::UI::Font> iconFont,
                             int maxSiloCapacity, const Look& look);

private:
    Parts parts_;
    Services services_;
    glm::vec4 defaultSlotColor_{1.0f};
    int siloCapacity_ = 0;
    std::shared_ptr<Superpowers::ISuperpower> localSuperpower_;
};

}  // namespace Quorvel::Nations::Visuals
