#pragma once

#include <memory>

#include "Analytics/AnalyticsManager.h"
#include "UiSystem/Framework/UiManager.h"
#include "reactive/IDisposable.h"

namespace Quorvel::Analytics {

// Reports the screen event of each window that becomes current (the one current at construction
// at once); windows outside the table report nothing.
class UIWindowAnalytics final : public Quor::Reactive::IDisposable {
public:
    UIWindowAnalytics(std::shared_ptr<UiSystem::UiManager> manager, std::shared_ptr<IAnalyticsApi> analytics);
    ~UIWindowAnalytics() override { Dispose(); }

    void Dispose() override;

private:
    void OnWindowChanged(UiSystem::IWindowController* window);

    std::shared_ptr<UiSystem::UiManager> manager_;
    std::shared_ptr<IAnalyticsApi> analytics_;
    Quor::Reactive::HandlerId following_ = 0;
};

}  // namespace Quorvel::Analytics
