/*
 * Sends a sign-up to the mailing service and reports the outcome through a stream. SubmitEmail
 * refuses at once when settings, transport or a parsable address is missing; otherwise
 * BuildRequest makes the PUT, the transport starts it, and the Exchange routine polls it from the
 * dispatcher. Failures are sorted into MailRefused and plain runtime_error, and IsPermanentFailure
 * later reads that distinction back from the result.
 */
#include "Newsletter/MailchimpSubmitter.h"

#include <exception>

#include "Newsletter/MailParseExtension.h"
#include "Newsletter/MailchimpRequest.h"
#include "engine/Frame/Routine.h"
#include "logging/QuorLog.h"
#include "text/Ascii.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Newsletter {

namespace {

using AsyncLoading::Result;
using Utilities::Logging::QuorLog;

Result Refused(const std::string& why) {
    return Result(std::make_exception_ptr(MailRefused(why)));
}

Result Retryable(const std::string& why) {
    return Result(std::make_exception_ptr(std::runtime_error(why)));
}

// Network errors, server errors and "too many requests" may pass later; any other refusal will not.
bool IsRetryableStatus(long status) {
    return status >= 500 || status == 429;
}

// The parameters are taken by value so that the coroutine owns the exchange and shares the stream
// while it is suspended; references could dangle after the first yield.
Engine::Routine Exchange(std::unique_ptr<IHttpExchange> exchange, MailResultStream stream) {
    while (!exchange->Poll()) {
        // One Poll per frame keeps the transfer moving without holding up the frame.
        co_yield Engine::NextFrame{};
    }
    const HttpResponse& response = exchange->Response();
    if (response.NetworkError) {
        QuorLog::Warning("Mail not submitted: network error");
        stream->OnNext(Retryable("network error"));
    } else if (response.Status >= 400) {
        QuorLog::Warning("Mail not submitted: http error-" + std::to_string(response.Status));
        const std::string why = "http error " + std::to_string(response.Status);
        // 503 and 429 give a retryable error, 404 a final one. Neither branch completes the
        // stream, in line with the contract of MailResultStream.
        stream->OnNext(IsRetryableStatus(response.Status) ? Retryable(why) : Refused(why));
    } else {
        QuorLog::Info("MailChimp — Subscribe success " + std::to_string(response.Status));
        stream->OnNext(Result::CreateOk());
        stream->OnCompleted();
    }
}

}  // namespace

bool IsPermanentFailure(const AsyncLoading::Result& result) {
    if (result.Status() != AsyncLoading::Status::Error || !result.Exception()) {
        return false;
    }
    try {
        // An exception_ptr reveals its type only by being rethrown. MailRefused derives from
        // runtime_error, so the plain runtime_error made by Retryable does not match the first
        // handler and counts as temporary.
        std::rethrow_exception(result.Exception());
    } catch (const MailRefused&) {
        return true;
    } catch (...) {
        return false;
    }
}

MailchimpSubmitter::MailchimpSubmitter(
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher,
    std::optional<MailSettings> settings, std::shared_ptr<IHttpTransport> transport,
    LanguageCode languageCode)
    : dispatcher_(std::move(dispatcher)),
      settings_(std::move(settings)),
      transport_(std::move(transport)),
      languageCode_(std::move(languageCode)) {
    // Unusable settings are treated like absent ones, so IsConfigured tells the truth and BaseUrl
    // is not empty when BuildRequest uses it.
    if (settings_ && !settings_->Problem().empty()) {
        settings_.reset();
    }
}

std::optional<HttpRequest> MailchimpSubmitter::BuildRequest(const std::string& email, const std::string& name,
                                                            const std::string& lastName,
                                                            const std::string& faction) const {
    const auto address = MailParseExtension::TryParseAddress(email);
    if (!address || !settings_) {
        return std::nullopt;
    }
    HttpRequest request;
    request.Method = "PUT";
    request.Url = settings_->BaseUrl() + "/3.0/lists/" + settings_->ListId + "/members/" +
                  SubscriberHash(Text::ToLowerAscii(*address));
    request.Headers = {{"Content-Type", "application/json"},
                       {"Authorization", "apikey " + settings_->ApiKey}};
    // An empty std::function would throw when called, hence the test. The temporary string it
    // returns lives until SubscribeBody has finished with its view.
    request.Body =
        SubscribeBody(*address, name, lastName, SOURCE, faction, languageCode_ ? languageCode_() : "");
    return request;
}

MailResultStream MailchimpSubmitter::SubmitEmail(const std::string& email, const std::string& name,
                                                 const std::string& lastName, const std::string& faction) {
    auto stream = Quor::Reactive::ReplayStream<Result>::Create();
    // Refusals are put in the stream before it is returned, so the caller sees them only because
    // the stream replays them to later subscribers.
    if (!settings_ || !transport_) {
        QuorLog::Warning("Mail not submitted: not configured");
        stream->OnNext(Refused("not configured"));
        return stream;
    }
    auto request = BuildRequest(email, name, lastName, faction);
    // Settings were checked above, so an empty request can only mean an address that did not
    // parse.
    if (!request) {
        QuorLog::Warning("Mail not submitted: the address does not parse");
        stream->OnNext(Refused("the address does not parse"));
        return stream;
    }
    // The routine shares the stream with the caller and delivers the result there.
    dispatcher_->Run(Exchange(transport_->Send(std::move(*request)), stream));
    return stream;
}

}  // namespace Quorvel::Newsletter
