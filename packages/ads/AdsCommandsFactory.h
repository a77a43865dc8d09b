/*
 * Builds the commands behind ad buttons. Create with callbacks alone returns what the injected
 * factory makes; with an event id it wraps such a command in AnalyticsDecorator, which checks,
 * reports and then executes. The decorator keeps no readiness of its own, so listeners see the
 * same executability with or without it.
 */
#pragma once

#include <memory>

#include "ads/IAdsCommandFactory.h"
#include "ads/WatchAdsCommand.h"
#include "analytics/IAnalyticsApi.h"

namespace Quorvel::Ads {

class AdsCommandsFactory final : public IAdsCommandFactory {
public:
    // Executing reports the event, then runs the wrapped command; both only when it can
    // execute. Executability and its change notifications are the wrapped command's.
    class AnalyticsDecorator final : public Quor::MVRP::Command::ICommand {
    public:
        AnalyticsDecorator(std::shared_ptr<Quor::MVRP::Command::ICommand> command,
                           Analytics::AnalyticsEventID eventID,
                           std::shared_ptr<Analytics::IAnalyticsApi> analyticsApi)
            : command_(std::move(command)), eventID_(eventID), analyticsApi_(std::move(analyticsApi)) {}

        // Handlers are registered with the wrapped command itself, so the id returned here belongs
        // to that command, and the unsubscribe below passes it back there.
        Quor::Reactive::HandlerId SubscribeCanExecuteChanged(
            Quor::MVRP::Command::CommandChangeNotification handler) override {
            return command_->SubscribeCanExecuteChanged(std::move(handler));
        }
        void UnsubscribeCanExecuteChanged(Quor::Reactive::HandlerId id) override {
            command_->UnsubscribeCanExecuteChanged(id);
        }
        void Execute() override;
        bool CanExecute() override { return command_->CanExecute(); }

    private:
        // Must not be null: each method above forwards to it unchecked.
        std::shared_ptr<Quor::MVRP::Command::ICommand> command_;
        Analytics::AnalyticsEventID eventID_;
        std::shared_ptr<Analytics::IAnalyticsApi> analyticsApi_;
    };

    // Without analytics services (`analyticsApi` null) the events are dropped.
    AdsCommandsFactory(std::shared_ptr<WatchAdsCommand::Factory> factory,
                       std::shared_ptr<Analytics::IAnalyticsApi> analyticsApi)
        : factory_(std::move(factory)), analyticsApi_(std::move(analyticsApi)) {}

    std::shared_ptr<Quor::MVRP::Command::ICommand> Create(Analytics::AnalyticsEventID eventID,
                                                          AdsCallbacks callbacks) override;
    std::shared_ptr<Quor::MVRP::Command::ICommand> Create(AdsCallbacks callbacks) override;

private:
    // A WatchAdsCommand asks for its ad in its constructor, so making one already sends a request,
    // before anything is executed.
    std::shared_ptr<WatchAdsCommand::Factory> factory_;
    std::shared_ptr<Analytics::IAnalyticsApi> analyticsApi_;
};

}  // namespace Quorvel::Ads
