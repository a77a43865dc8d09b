/*
 * Draws a nation's rockets, silo slots and current action on a small world-space canvas. Build
 * creates the objects, Init supplies the services, and SetupForNation places the view and finds
 * the owner whose research decides the rocket sprites. After that, silo, capacity and action calls
 * each update their own elements. Rockets and Slots are parallel lists: the same index in both
 * means the same place in the row.
 */
#include "Nations/Visuals/NationView.h"

#include <glm/geometric.hpp>

#include "GameActions/GameActionTypeExtensions.h"
#include "Superpowers/SuperpowerExtensions.h"
#include "engine/Math/Rotations.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"

namespace Quorvel::Nations::Visuals {

using Rockets::WeaponType;

void NationView::Init(Services services) {
    services_ = std::move(services);
    // Has to run while the first slot still has its authored colour. Once OnSiloModified has
    // filled that slot, this would read FilledSlotColor and emptied slots would look filled.
    if (!parts_.Slots.empty() && parts_.Slots.front()) {
        defaultSlotColor_ = parts_.Slots.front()->Color();
    }
}

void NationView::SetActionVisible(bool value) {
    // The canvas holds the whole view; hiding it hides every element.
    if (auto* canvas = GetGameObject().GetComponent<Engine::UI::Canvas>()) {
        canvas->SetEnabled(value);
    }
}

bool NationView::IsActionVisible() const {
    auto* canvas = GetGameObject().GetComponent<Engine::UI::Canvas>();
    return canvas && canvas->Enabled();
}

void NationView::SetupForNation(const INation& nation) {
    // Without a globe, or with a graph id outside its tiles, the view stays at the origin.
    glm::vec3 position(0.0f);
    if (services_.Globe && nation.GraphId() >= 0 &&
        static_cast<std::size_t>(nation.GraphId()) < services_.Globe->Tiles().size()) {
        // The factor at the end moves the point 2% further from the world origin: distance 10
        // becomes 10.2.
        position =
            services_.Globe->Tiles()[static_cast<std::size_t>(nation.GraphId())]->ArsenalLocatorWorldPosition(
                services_.Globe->Position()) *
            1.02f;
    }
    auto& t = GetGameObject().GetTransform();
    t.SetPosition(position);
    const float length = glm::length(position);
    // Looks from the view towards the world origin. The length test avoids a division by zero when
    // the view is at the origin itself.
    t.SetRotation(Engine::Rotations::LookRotation(length > 1e-5f ? -position / length : glm::vec3(0.0f)));
    // This is the nation's owner, who need not be the player. It is set before the silos are
    // drawn, because OnSiloModified reads the rocket levels from it.
    localSuperpower_ = services_.Superpowers
                           ? Superpowers::SuperpowerExtensions::Find(*services_.Superpowers, nation.Owner())
                           : nullptr;
    if (nation.Silos()) {
        OnSiloModified(*nation.Silos());
    }
}

void NationView::OnSiloModified(const NationSilos& silos) {
    // Runs on across all types and states, so rockets stand side by side without gaps. With 2
    // cruise ready, 1 cruise under construction and 1 ICBM ready, places 0 and 1 get ReadyColor, 2
    // gets ConstructionColor and 3 gets ReadyColor.
    std::size_t k = 0;
    const std::size_t count = std::min(parts_.Rockets.size(), parts_.Slots.size());
    for (const WeaponType type : {WeaponType::Cruise, WeaponType::IRBM, WeaponType::ICBM}) {
        const auto& silo = silos.GetRockets(type);
        const int level =
            localSuperpower_ ? Superpowers::SuperpowerExtensions::GetRocketLevelIndex(*localSuperpower_, type)
                             : 0;
        const auto sprite =
            services_.Repository ? services_.Repository->GetVisual(type, level).Sprite : nullptr;
        const std::pair<int, glm::vec4> groups[] = {{silo.Ready(), ReadyColor},
                                                    {silo.UnderConstruction(), ConstructionColor},
                                                    {silo.UnderDeconstruction(), DeconstructionColor}};
        for (const auto& [n, color] : groups) {
            for (int i = 0; i < n && k < count; ++i, ++k) {
                auto* rocket = parts_.Rockets[k];
                rocket->SetEnabled(true);
                rocket->SetSprite(sprite);
                rocket->SetColor(color);
                parts_.Slots[k]->SetColor(FilledSlotColor);
            }
        }
    }
    // A negative limit is raised to 0 before the cast, which would otherwise make it a huge
    // unsigned number.
    const std::size_t max =
        std::min<std::size_t>(count, static_cast<std::size_t>(std::max(services_.MaxSiloCapacity, 0)));
    // Continues at the first unfilled place: with 4 rockets and a limit of 10, places 4 to 9 are
    // emptied.
    for (; k < max; ++k) {
        parts_.Rockets[k]->SetEnabled(false);
        parts_.Slots[k]->SetColor(defaultSlotColor_);
    }
}

void NationView::OnSiloCapacityChanged(int capacity) {
    siloCapacity_ = capacity;
    const std::size_t max = std::min<std::size_t>(
        parts_.Slots.size(), static_cast<std::size_t>(std::max(services_.MaxSiloCapacity, 0)));
    // With capacity 3 and a limit of 10, slots 0 to 2 are enabled and 3 to 9 disabled. Rocket
    // images keep their own enabled flag.
    for (std::size_t i = 0; i < max; ++i) {
        parts_.Slots[i]->SetEnabled(static_cast<int>(i) < capacity);
    }
}

void NationView::SetActionType(GameActions::GameActionType type) {
    using GameActions::GameActionType;
    if (parts_.ActionSymbol) {
        parts_.ActionSymbol->SetText(std::string(GameActions::GameActionTypeExtensions::GetSymbol(type)));
    }
    // Construct and Deconstruct show both areas, None only the rockets, Attack and Defend neither,
    // and other types only the progress area.
    if (parts_.RocketsArea) {
        parts_.RocketsArea->SetActive(type == GameActionType::Construct ||
                                      type == GameActionType::Deconstruct || type == GameActionType::None);
    }
    if (parts_.ProgressArea) {
        parts_.ProgressArea->SetActive(!(type == GameActionType::Defend || type == GameActionType::None ||
                                         type == GameActionType::Attack));
    }
}

void NationView::OnStarted() {
    if (parts_.ProgressArea) {
        parts_.ProgressArea->SetActive(true);
    }
}

void NationView::OnProgress(float progress) {
    if (parts_.ProgressBar) {
        parts_.ProgressBar->SetFillAmount(progress);
    }
}

void NationView::OnCompleted() {
    if (parts_.ProgressArea) {
        parts_.ProgressArea->SetActive(false);
    }
}

void NationView::OnInterrupted() {
    // Hides the progress area as completion does; the bar keeps its last fill.
    OnCompleted();
}

// The view keeps raw pointers to children created here, so they must live as long as it does. Init
// has to follow: until then there are no sprites and the capacity limit is 0.
NationView& NationView::Build(Engine::GameObject& parent, std::shared_ptr<const Engine::UI::Font> iconFont,
                              int maxSiloCapacity, const Look& look) {
    using Engine::UI::Image;
    using Engine::UI::RectTransform;
    auto root = parent.CreateChild("Arsenal");
    root->GetTransform().SetLocalScale(glm::vec3(look.Scale));
    root->AddComponent<Engine::UI::Canvas>(Engine::UI::Canvas::RenderMode::WorldSpace);
    root->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(80.0f, 40.0f));
    Parts parts;
    auto rockets = root->CreateChild("Rockets");
    rockets->AddComponent<RectTransform>(glm::vec2(0.0f, 4.0f),
                                         glm::vec2(12.0f * static_cast<float>(maxSiloCapacity), 26.0f));
    parts.RocketsArea = rockets.get();
    for (int i = 0; i < maxSiloCapacity; ++i) {
        // Centres the row on x = 0 in steps of 12: for 10 slots the first is at (0 - 4.5) * 12 =
        // -54 and the last at 54. A slot is 10 wide, leaving 2 between neighbours.
        const float x = (static_cast<float>(i) - static_cast<float>(maxSiloCapacity - 1) * 0.5f) * 12.0f;
        auto slot = rockets->CreateChild("Slot " + std::to_string(i));
        slot->AddComponent<RectTransform>(glm::vec2(x, 0.0f), glm::vec2(10.0f, 24.0f));
        auto& slotImage = slot->AddComponent<Image>();
        slotImage.SetColor(look.Slot);
        parts.Slots.push_back(&slotImage);
        auto rocket = slot->CreateChild("Rocket");
        rocket->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(8.0f, 22.0f));
        auto& rocketImage = rocket->AddComponent<Image>();
        rocketImage.SetEnabled(false);
        parts.Rockets.push_back(&rocketImage);
    }
    auto progress = root->CreateChild("Progress");
    progress->AddComponent<RectTransform>(glm::vec2(0.0f, -16.0f), glm::vec2(80.0f, 14.0f));
    parts.ProgressArea = progress.get();
    // As a child of the progress area, the symbol disappears whenever that area is hidden.
    auto symbol = progress->CreateChild("Symbol");
    symbol->AddComponent<RectTransform>(glm::vec2(-32.0f, 0.0f), glm::vec2(16.0f, 16.0f));
    auto& text = symbol->AddComponent<Engine::UI::Label>();
    text.SetFont(std::move(iconFont));
    text.SetFontSize(16.0f);
    text.SetColor(look.Symbol);
    parts.ActionSymbol = &text;
    auto back = progress->CreateChild("Bar");
    back->AddComponent<RectTransform>(glm::vec2(6.0f, 0.0f), glm::vec2(60.0f, 6.0f));
    back->AddComponent<Image>().SetColor(look.ProgressBack);
    auto fill = back->CreateChild("Fill");
    fill->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(60.0f, 6.0f));
    auto& bar = fill->AddComponent<Image>();
    bar.SetColor(look.Progress);
    bar.SetFillAmount(0.0f);
    parts.ProgressBar = &bar;
    progress->SetActive(false);
    return root->AddComponent<NationView>(std::move(parts));
}

}  // namespace Quorvel::Nations::Visuals
