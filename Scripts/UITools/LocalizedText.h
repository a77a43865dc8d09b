#pragma once

#include <memory>
#include <string>

#include "engine/Localization/LocalizationManager.h"
#include "engine/Scene/Component.h"
#include "reactive/Subscription.h"

namespace Quorvel::UITools {

// The term key of a localized text ("Tabellenblatt1/" and the term).
std::string Localized(std::string_view term);

// Shows a term on the label next to it, in the current language, again whenever the
// language changes. A term the language lacks shows its key (and is logged once).
class LocalizedText final : public Engine::Component {
public:
    LocalizedText(std::string term, std::shared_ptr<Engine::Localization::LocalizationManager> localization)
        : term_(std::move(term)), localization_(std::move(localization)) {}

    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override { languageChanged_.Dispose(); }

private:
    std::string term_;
    std::shared_ptr<Engine::Localization::LocalizationManager> localization_;
    Quor::Reactive::Subscription languageChanged_;
};

}  // namespace Quorvel::UITools
