#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Newsletter/IMailSubmitter.h"
#include "Newsletter/MailData.h"
#include "reactive/CompositeDisposable.h"
#include "reactive/IDisposable.h"

namespace Quor::QuorTime::Coroutines {
class ICoroutineDispatcher;
}

namespace Quorvel::Newsletter {

// Keeps a sign-up in the pending file (owner-only, replaced atomically) until the service
// accepts it, retrying every interval of real time and again at the next start. A final
// refusal drops the file; the sign-up the forms recorded stays.
class MailSubmitterSentinel final : public IMailSubmitter, public Quor::Reactive::IDisposable {
public:
    MailSubmitterSentinel(std::shared_ptr<IMailSubmitter> submitter, std::filesystem::path fileName,
                          float retryIntervalMinutes,
                          std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher);
    ~MailSubmitterSentinel() override { Dispose(); }
    MailSubmitterSentinel(const MailSubmitterSentinel&) = delete;
    MailSubmitterSentinel& operator=(const MailSubmitterSentinel&) = delete;

    MailResultStream SubmitEmail(const std::string& email, const std::string& name,
                                 const std::string& lastName, const std::string& faction) override;
    void Dispose() override;

    bool IsRetryScheduled() const;

private:
    void OnResult(const AsyncLoading::Result& result, const MailData& data);
    void ScheduleRetry(MailData data);
    void StopRetry();
    void DeleteFile();

    std::shared_ptr<IMailSubmitter> submitter_;
    std::filesystem::path fileName_;
    float retryIntervalMinutes_;
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher_;
    std::int64_t retryJob_ = 0;
    Quor::Reactive::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Quorvel::Newsletter
