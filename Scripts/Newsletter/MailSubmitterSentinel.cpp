/*
 * Wraps another submitter so that a sign-up outlasts failed attempts and restarts. SubmitEmail
 * writes the data to the pending file, forwards it and subscribes to the outcome; OnResult then
 * either deletes the file or schedules a retry, which calls SubmitEmail again. There is one file,
 * one retry job and one set of subscriptions, so a new sign-up replaces the one before it.
 */
#include "Newsletter/MailSubmitterSentinel.h"

#include "engine/Frame/Routine.h"
#include "engine/Storage/FileSystem.h"
#include "logging/QuorLog.h"
#include "time/Coroutines/ICoroutineDispatcher.h"

namespace Quorvel::Newsletter {

namespace {

using Utilities::Logging::QuorLog;

constexpr std::uintmax_t MaxPendingBytes = 64 * 1024;

// Does nothing but wait; the work of the retry is in the done callback given to the dispatcher.
Engine::Routine WaitRealSeconds(float seconds) {
    co_yield Engine::WaitForSeconds{seconds};
}

}  // namespace

MailSubmitterSentinel::MailSubmitterSentinel(
    std::shared_ptr<IMailSubmitter> submitter, std::filesystem::path fileName, float retryIntervalMinutes,
    std::shared_ptr<Quor::QuorTime::Coroutines::ICoroutineDispatcher> dispatcher)
    : submitter_(std::move(submitter)),
      fileName_(std::move(fileName)),
      retryIntervalMinutes_(retryIntervalMinutes),
      dispatcher_(std::move(dispatcher)) {
    // A file left by an earlier run means its sign-up was not settled, so it is sent again at
    // once. This may run in the constructor body because all members, alive_ included, are
    // initialised by then.
    if (!Engine::FileSystem::Exists(fileName_)) {
        return;
    }
    std::optional<MailData> saved;
    try {
        const auto bytes = Engine::FileSystem::ReadWholeFile(fileName_, MaxPendingBytes);
        saved = ParseMailData(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& failure) {
        // A file that cannot be read or parsed is dropped, otherwise it would fail again at each
        // start.
        DeleteFile();
        QuorLog::Error("Error reading saved mail data");
        QuorLog::Fatal(failure.what());
        return;
    }
    SubmitEmail(saved->Email, saved->Name, saved->LastName, saved->Faction);
}

MailResultStream MailSubmitterSentinel::SubmitEmail(const std::string& email, const std::string& name,
                                                    const std::string& lastName, const std::string& faction) {
    // The old retry and subscription go first, so that a late result of an earlier attempt cannot
    // delete the file written below for this one.
    StopRetry();
    subscriptions_.Clear();
    const MailData data{email, name, lastName, faction};
    try {
        Engine::FileSystem::WriteFileAtomically(fileName_, ToJson(data));
    } catch (const std::exception& failure) {
        // The attempt goes on; only a retry after a restart is lost.
        QuorLog::Error(std::string("The pending sign-up cannot be written: ") + failure.what());
    }
    // The caller's stream covers this attempt alone. Retries open streams of their own, whose
    // results reach just this object.
    MailResultStream stream = submitter_->SubmitEmail(email, name, lastName, faction);
    std::weak_ptr<bool> alive = alive_;
    subscriptions_.Add(stream->Subscribe(Quor::Reactive::StreamObserver<AsyncLoading::Result>{
        [this, alive, data](const AsyncLoading::Result& result) {
            if (!alive.expired()) {
                OnResult(result, data);
            }
        },
        [](std::exception_ptr) {}, nullptr}));
    return stream;
}

void MailSubmitterSentinel::OnResult(const AsyncLoading::Result& result, const MailData& data) {
    if (result.Status() == AsyncLoading::Status::Ok) {
        DeleteFile();
        StopRetry();
        subscriptions_.Clear();
    } else if (IsPermanentFailure(result)) {
        QuorLog::Warning("Mail sign-up dropped: " + result.ExceptionText());
        DeleteFile();
        StopRetry();
        subscriptions_.Clear();
    } else {
        ScheduleRetry(data);
    }
}

void MailSubmitterSentinel::ScheduleRetry(MailData data) {
    // Keeps at most one retry waiting.
    StopRetry();
    // Expires when alive_ is destroyed with the sentinel, which tells the callback not to use
    // this.
    std::weak_ptr<bool> alive = alive_;
    // The new attempt starts from the done callback, once the waiting job has ended.
    retryJob_ = dispatcher_->Run(WaitRealSeconds(retryIntervalMinutes_ * 60.0f),
                                 [this, alive, data = std::move(data)](std::int64_t) {
                                     if (!alive.expired()) {
                                         // The job has ended, so its id is cleared before
                                         // SubmitEmail calls StopRetry, which would otherwise stop
                                         // a finished job.
                                         retryJob_ = 0;
                                         SubmitEmail(data.Email, data.Name, data.LastName, data.Faction);
                                     }
                                 });
}

bool MailSubmitterSentinel::IsRetryScheduled() const {
    return retryJob_ != 0 && !dispatcher_->IsDone(retryJob_);
}

void MailSubmitterSentinel::StopRetry() {
    if (retryJob_ != 0) {
        dispatcher_->Stop(retryJob_);
        retryJob_ = 0;
    }
}

void MailSubmitterSentinel::DeleteFile() {
    try {
        Engine::FileSystem::RemoveFile(fileName_);
    } catch (const std::exception& failure) {
        // A failed deletion is logged and goes no further; if the file stays, the next start sends
        // the sign-up again.
        QuorLog::Error(std::string("The pending sign-up cannot be deleted: ") + failure.what());
    }
}

// The pending file is left in place on purpose of the restart path: an unsettled sign-up is picked
// up by the next constructor. Repeated calls do no harm, as the job id is zero after the first.
void MailSubmitterSentinel::Dispose() {
    if (dispatcher_) {
        StopRetry();
    }
    subscriptions_.Clear();
}

}  // namespace Quorvel::Newsletter
