/*
 * Makes watch commands through the injected factory and, when given an event id, wraps them so
 * that executing reports it.
 */
#include "ads/AdsCommandsFactory.h"

namespace Quorvel::Ads {

void AdsCommandsFactory::AnalyticsDecorator::Execute() {
    // Checked before the event is triggered, so an attempt that cannot show an ad is not reported.
    if (!command_->CanExecute()) {
        return;
    }
    if (analyticsApi_) {
        analyticsApi_->TriggerEvent(eventID_);
    }
    command_->Execute();
}

std::shared_ptr<Quor::MVRP::Command::ICommand> AdsCommandsFactory::Create(Analytics::AnalyticsEventID eventID,
                                                                          AdsCallbacks callbacks) {
    return std::make_shared<AnalyticsDecorator>(Create(std::move(callbacks)), eventID, analyticsApi_);
}

std::shared_ptr<Quor::MVRP::Command::ICommand> AdsCommandsFactory::Create(AdsCallbacks callbacks) {
    return factory_->Create(std::move(callbacks));
}

}  // namespace Quorvel::Ads
