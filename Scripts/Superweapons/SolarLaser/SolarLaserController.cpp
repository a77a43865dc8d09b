#include "Superweapons/SolarLaser/SolarLaserController.h"

#include <utility>

#include "Superweapons/EmptyAction.h"
#include "data-management/Generated/Tables.h"
#include "utilities/Math/VectorMath.h"

namespace Quorvel::Superweapons::SolarLaser {

SolarLaserController::SolarLaserController(Slots slots, const SuperweaponValues& values,
                                           std::shared_ptr<Factory> factory, std::shared_ptr<Storage> storage,
                                           SolarLaserHandler::Factory handlers)
    : TableSuperweaponController(Rockets::WeaponType::SolarLaser, std::move(slots), values),
      effectRange_(values.Float(Quor::DataManagement::Generated::Tables::SOLAR_LASER,
                                Quor::DataManagement::Generated::Tables::SolarLaser::Headers::DAMAGE_RADIUS) *
                   Quor::QuorUtilities::Science::VectorMath::Deg2Rad),
      factory_(std::move(factory)),
      storage_(std::move(storage)),
      handlerFactory_(std::move(handlers)) {
    added_ =
        storage_->Added().Subscribe([this](const std::shared_ptr<ISolarLaser>& laser) { OnAdded(laser); });
    removed_ = storage_->Removed().Subscribe([this](const std::shared_ptr<ISolarLaser>& laser) {
        if (!laser) {
            return;
        }
        if (const auto it = handlers_.find(laser->Id()); it != handlers_.end()) {
            const auto handler = std::move(it->second);
            handlers_.erase(it);
            handler->Dispose();
        }
    });
}

void SolarLaserController::OnAdded(const std::shared_ptr<ISolarLaser>& laser) {
    if (!laser) {
        return;
    }
    auto handler = handlerFactory_.Create(laser);
    auto& slot = handlers_[laser->Id()];
    if (slot) {
        slot->Dispose();
    }
    slot = handler;
    handler->Start();
}

SolarLaserHandler* SolarLaserController::HandlerOf(int modelId) const {
    const auto it = handlers_.find(modelId);
    return it == handlers_.end() ? nullptr : it->second.get();
}

std::shared_ptr<GameActions::IGameAction> SolarLaserController::UseImpl(
    const std::shared_ptr<Superpowers::ISuperpower>& superpower, const glm::vec3& target,
    const std::shared_ptr<Engine::GameObject>&) {
    factory_->Create(superpower, target);
    return EmptyAction::Create(superpower->StaticData() ? superpower->StaticData()->SuperpowerId() : -1);
}

void SolarLaserController::Dispose() {
    added_ = {};
    removed_ = {};
    auto handlers = std::move(handlers_);
    handlers_.clear();
    for (auto& [id, handler] : handlers) {
        handler->Dispose();
    }
}

}  // namespace Quorvel::Superweapons::SolarLaser
