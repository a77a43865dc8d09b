#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Newsletter/HttpTransport.h"
#include "Newsletter/IMailSubmitter.h"
#include "Newsletter/MailSettings.h"

namespace Quor::QuorTime::Coroutines {
class ICoroutineDispatcher;
}

namespace Quorvel::Newsletter {

// Sends one sign-up per call to the mailing service: a PUT of the member, keyed by the MD5 of
// its address. Without settings it sends nothing and every call is a final Error ("not
// configured"). The key, the authorization header and the service's answer (which echoes
// the member's data) are never logged.
class MailchimpSubmitter final : public IMailSubmitter {
public:
    static constexpr const char* SOURCE = "QVX_ANDROID";

    using LanguageCode = std::function<std::string()>;

    MailchimpSubmitter(std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher,
                       std::optional<MailSettings> settings, std::shared_ptr<IHttpTransport> transport,
                       LanguageCode languageCode);

    bool IsConfigured() const { return settings_.has_value(); }

    MailResultStream SubmitEmail(const std::string& email, const std::string& name,
                                 const std::string& lastName, const std::string& faction) override;

    // The request for one sign-up; empty when the address does not parse.
    std::optional<HttpRequest> BuildRequest(const std::string& email, const std::string& name,
                                            const std::string& lastName, const std::string& faction) const;

private:
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher_;
    std::optional<MailSettings> settings_;
    std::shared_ptr<IHttpTransport> transport_;
    LanguageCode languageCode_;
};

}  // namespace Quorvel::Newsletter
