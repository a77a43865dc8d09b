/*
 * Registers the player's options and, when a data folder is given, the newsletter submitter. Both
 * come from factories that resolve their services from the container passed to them, not while
 * InstallBindings runs. The submitter is layered: a sentinel wraps the Mailchimp submitter, which
 * is given a curl transport.
 */
#include "Application/UtilitiesInstaller.h"

#include "Newsletter/CurlHttpTransport.h"
#include "Newsletter/MailSubmitterSentinel.h"
#include "Newsletter/MailchimpSubmitter.h"
#include "PersistentData/PreferencesOptionsContainer.h"
#include "di/Container.h"
#include "engine-utilities/LanguageCodeExtensions.h"
#include "engine/Localization/LocalizationManager.h"
#include "engine/Storage/IPreferencesStore.h"
#include "logging/QuorLog.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Application {

void UtilitiesInstaller::InstallBindings(Quor::DI::Container& container) {
    container.BindInterfaces<Game::PersistentData::PreferencesOptionsContainer>()
        .As<Game::PersistentData::IOptionsContainer>()
        .AsSingle([width = screenWidth_, height = screenHeight_](Quor::DI::Container& c) {
            return std::make_shared<Game::PersistentData::PreferencesOptionsContainer>(
                c.Resolve<Engine::IPreferencesStore>(), width, height);
        });
    // An empty path, the constructor's default, leaves the mail submitter unbound by this
    // installer.
    if (persistentDataPath_.empty()) {
        return;
    }
    container.Bind<Newsletter::MailSubmitterSentinel>()
        .As<Newsletter::IMailSubmitter>()
        .As<Quor::Reactive::IDisposable>()
        .AsSingle([folder = persistentDataPath_](Quor::DI::Container& c) {
            auto dispatcher = c.Resolve<Quor::QuorTime::Coroutines::ICoroutineDispatcher>();
            // Held weakly so the submitter does not keep the localization manager alive. The
            // language is looked up at each call, and "en" stands in when the manager was not
            // bound or is gone.
            std::weak_ptr<Engine::Localization::LocalizationManager> localization =
                c.TryResolve<Engine::Localization::LocalizationManager>();
            auto submitter = std::make_shared<Newsletter::MailchimpSubmitter>(
                dispatcher, Newsletter::MailSettings::Load(folder / Newsletter::MailSettings::FileName),
                std::make_shared<Newsletter::CurlHttpTransport>(), [localization] {
                    const auto shared = localization.lock();
                    return shared ? Utilities::LanguageCodeExtensions::
                                        GetCurrentLanguageTwoLetterISOLanguageCode(*shared)
                                  : std::string("en");
                });
            // Missing settings are only reported; the sentinel is still built, so IMailSubmitter
            // can be resolved either way.
            if (!submitter->IsConfigured()) {
                Utilities::Logging::QuorLog::Info(
                    "Newsletter sign-up is not configured: nothing will be sent");
            }
            return std::make_shared<Newsletter::MailSubmitterSentinel>(
                submitter, folder / ".mailSubmissionData", 5.0f, dispatcher);
        })
        .NonLazy();
}

}  // namespace Quorvel::Application
