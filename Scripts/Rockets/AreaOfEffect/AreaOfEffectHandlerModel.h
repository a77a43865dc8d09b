/*
 * Keeps a handler's owner id and type, fixed at construction, next to two replaceable commands
 * that it merely stores and hands out; running them is left to whoever reads them.
 */
#pragma once

#include <memory>
#include <utility>

#include "Rockets/AreaOfEffect/IAreaOfEffectHandler.h"
#include "mvrp/Model/Model.h"

namespace Quorvel::Rockets::AreaOfEffect {

// Created with its owner and type; the commands are set afterwards.
class AreaOfEffectHandlerModel final
    : public Quor::MVRP::Model::Model<AreaOfEffectHandlerModel, IAreaOfEffectHandler> {
public:
    explicit AreaOfEffectHandlerModel(int id = 0, int owner = 0,
                                      AreaOfEffectType type = AreaOfEffectType::IronDome)
        : Model(id), owner_(owner), type_(type) {
        // The list is empty, so unlike the zone model this one registers no member as a data
        // stream: replacing a command is a plain assignment that announces nothing from here.
        RegisterDataStreams({});
    }

    int Owner() const override { return owner_; }
    AreaOfEffectType Type() const override { return type_; }
    std::shared_ptr<OffenderCommand> EnterHandler() const override { return enter_; }
    void SetEnterHandler(std::shared_ptr<OffenderCommand> value) override { enter_ = std::move(value); }
    std::shared_ptr<OffenderCommand> LeaveHandler() const override { return leave_; }
    void SetLeaveHandler(std::shared_ptr<OffenderCommand> value) override { leave_ = std::move(value); }

private:
    int owner_;
    AreaOfEffectType type_;
    std::shared_ptr<OffenderCommand> enter_;
    std::shared_ptr<OffenderCommand> leave_;
};

}  // namespace Quorvel::Rockets::AreaOfEffect
