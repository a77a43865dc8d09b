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
    _services = std::move(services);
    if (!_parts.Slots.empty() && _parts.Slots.front()) {
        _defaultSlotColor = _parts.Slots.front()->Color();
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
    glm::vec3 position(0.0f);
    if (_services.Globe && nation.GraphId() >= 0 &&
        static_cast<std::size_t>(nation.GraphId()) < _services.Globe->Tiles().size()) {
        position = _services.Globe->Tiles()[static_cast<std::size_t>(nation.GraphId())]->ArsenalLocatorWorldPosition(
                       _services.Globe->Position()) *
                   1.02f;
    }
    auto& t = GetGameObject().GetTransform();
    t.SetPosition(position);
    const float length = glm::length(position);
    t.SetRotation(Engine::Rotations::LookRotation(length > 1e-5f ? -position / length : glm::vec3(0.0f)));
    _localSuperpower = _services.Superpowers ? Superpowers::SuperpowerExtensions::Find(*_services.Superpowers, nation.Owner())
                                             : nullptr;
    if (nation.Silos()) {
        OnSiloModified(*nation.Silos());
    }
}

void NationView::OnSiloModified(const NationSilos& silos) {
    std::size_t k = 0;
    const std::size_t count = std::min(_parts.Rockets.size(), _parts.Slots.size());
    for (const WeaponType type : {WeaponType::Cruise, WeaponType::IRBM, WeaponType::ICBM}) {
        const auto& silo = silos.GetRockets(type);
        const int level = _localSuperpower ? Superpowers::SuperpowerExtensions::GetRocketLevelIndex(*_localSuperpower, type) : 0;
        const auto sprite = _services.Repository ? _services.Repository->GetVisual(type, level).Sprite : nullptr;
        const std::pair<int, glm::vec4> groups[] = {
            {silo.Ready(), ReadyColor}, {silo.UnderConstruction(), ConstructionColor}, {silo.UnderDeconstruction(), DeconstructionColor}};
        for (const auto& [n, color] : groups) {
            for (int i = 0; i < n && k < count; ++i, ++k) {
                auto* rocket = _parts.Rockets[k];
                rocket->SetEnabled(true);
                rocket->SetSprite(sprite);
                rocket->SetColor(color);
                _parts.Slots[k]->SetColor(FilledSlotColor);
            }
        }
    }
    const std::size_t max = std::min<std::size_t>(count, static_cast<std::size_t>(std::max(_services.MaxSiloCapacity, 0)));
    for (; k < max; ++k) {
        _parts.Rockets[k]->SetEnabled(false);
        _parts.Slots[k]->SetColor(_defaultSlotColor);
    }
}

void NationView::OnSiloCapacityChanged(int capacity) {
    _siloCapacity = capacity;
    const std::size_t max = std::min<std::size_t>(_parts.Slots.size(), static_cast<std::size_t>(std::max(_services.MaxSiloCapacity, 0)));
    for (std::size_t i = 0; i < max; ++i) {
        _parts.Slots[i]->SetEnabled(static_cast<int>(i) < capacity);
    }
}

void NationView::SetActionType(GameActions::GameActionType type) {
    using GameActions::GameActionType;
    if (_parts.ActionSymbol) {
        _parts.ActionSymbol->SetText(std::string(GameActions::GameActionTypeExtensions::GetSymbol(type)));
    }
    if (_parts.RocketsArea) {
        _parts.RocketsArea->SetActive(type == GameActionType::Construct || type == GameActionType::Deconstruct ||
                                      type == GameActionType::None);
    }
    if (_parts.ProgressArea) {
        _parts.ProgressArea->SetActive(!(type == GameActionType::Defend || type == GameActionType::None ||
                                         type == GameActionType::Attack));
    }
}

void NationView::OnStarted() {
    if (_parts.ProgressArea) {
        _parts.ProgressArea->SetActive(true);
    }
}

void NationView::OnProgress(float progress) {
    if (_parts.ProgressBar) {
        _parts.ProgressBar->SetFillAmount(progress);
    }
}

void NationView::OnCompleted() {
    if (_parts.ProgressArea) {
        _parts.ProgressArea->SetActive(false);
    }
}

void NationView::OnInterrupted() { OnCompleted(); }

NationView& NationView::Build(Engine::GameObject& parent, std::shared_ptr<const Engine::UI::Font> iconFont, int maxSiloCapacity,
                              const Look& look) {
    using Engine::UI::Image;
    using Engine::UI::RectTransform;
    auto root = parent.CreateChild("Arsenal");
    root->GetTransform().SetLocalScale(glm::vec3(look.Scale));
    root->AddComponent<Engine::UI::Canvas>(Engine::UI::Canvas::RenderMode::WorldSpace);
    root->AddComponent<RectTransform>(glm::vec2(0.0f), glm::vec2(80.0f, 40.0f));
    Parts parts;
    auto rockets = root->CreateChild("Rockets");
    rockets->AddComponent<RectTransform>(glm::vec2(0.0f, 4.0f), glm::vec2(12.0f * static_cast<float>(maxSiloCapacity), 26.0f));
    parts.RocketsArea = rockets.get();
    for (int i = 0; i < maxSiloCapacity; ++i) {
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
    auto symbol = progress->CreateChild("Symbol");
    symbol->AddComponent<RectTransform>(glm::vec2(-32.0f, 0.0f), glm::vec2(16.0f, 16.0f));
    auto& text = symbol->AddComponent<Engine::UI::Text>();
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
