#include "ads/AdsCommandsFactory.h"

namespace Quorvel::Ads {

void AdsCommandsFactory::AnalyticsDecorator::Execute() {
    if (!_command->CanExecute()) {
        return;
    }
    if (_analyticsApi) {
        _analyticsApi->TriggerEvent(_eventID);
    }
    _command->Execute();
}

std::shared_ptr<Quor::MVRP::Command::ICommand> AdsCommandsFactory::Create(Analytics::AnalyticsEventID eventID,
                                                                          AdsCallbacks callbacks) {
    return std::make_shared<AnalyticsDecorator>(Create(std::move(callbacks)), eventID, _analyticsApi);
}

std::shared_ptr<Quor::MVRP::Command::ICommand> AdsCommandsFactory::Create(AdsCallbacks callbacks) {
    return _factory->Create(std::move(callbacks));
}

}  // namespace Quorvel::Ads
