/*
 * Checks that a sign-up stays on disk until the service accepts it or refuses it for good.
 * Submitting writes the pending file and sends the request; a passing failure keeps the file and
 * schedules a retry, while acceptance or a final refusal deletes it. A sentinel made later over
 * the same file takes up what was left. Time moves only when a test steps frames, so the
 * five-minute waits cost no real waiting.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "CapturingLog.h"
#include "FakeTransport.h"
#include "Newsletter/MailData.h"
#include "Newsletter/MailSubmitterSentinel.h"
#include "Newsletter/MailchimpSubmitter.h"
#include "TemporaryFolder.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Storage/FileSystem.h"
#include "time/Coroutines/CoroutineDispatcher.h"

namespace {

using Quor::QuorTime::Coroutines::CoroutineDispatcher;
using Quorvel::Engine::FileSystem::Exists;
using Quorvel::Newsletter::MailData;
using Quorvel::Newsletter::MailSubmitterSentinel;

// 300 frames of one second. The tests wait 299 to stay short of a retry and 301 to be past it.
constexpr float RetryMinutes = 5.0f;

class SentinelTest : public ::testing::Test {
protected:
    Quorvel::Testing::TemporaryFolder folder;
    // Uses folder, so it must stay declared after it.
    std::filesystem::path file = folder / ".mailSubmissionData";
    std::shared_ptr<Quorvel::Engine::FrameLoop> frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    std::shared_ptr<CoroutineDispatcher> dispatcher = std::make_shared<CoroutineDispatcher>(frames);
    std::shared_ptr<Quorvel::Testing::FakeTransport> transport =
        std::make_shared<Quorvel::Testing::FakeTransport>();
    Quorvel::Testing::CapturingLog log;

    // Works like a start of the game: each call gives a new sentinel over the same file and
    // transport. The constructor already reads the pending file and may send it, so a test that
    // expects this must prepare the file and the answer first.
    std::unique_ptr<MailSubmitterSentinel> Make() {
        auto submitter = std::make_shared<Quorvel::Newsletter::MailchimpSubmitter>(
            dispatcher,
            Quorvel::Newsletter::MailSettings{"0123456789abcdef0123456789abcdef-us6", "list42",
                                              "https://{dc}.api.example.invalid"},
            transport, [] { return std::string("en"); });
        return std::make_unique<MailSubmitterSentinel>(submitter, file, RetryMinutes, dispatcher);
    }
    std::string Pending() const {
        const auto bytes = Quorvel::Engine::FileSystem::ReadWholeFile(file);
        return std::string(bytes.begin(), bytes.end());
    }
    // Real seconds, a second a frame.
    void Wait(int seconds) { frames->StepFrames(seconds, 1.0f); }
};

TEST_F(SentinelTest, FailedSignUpWaitsInAPrivateFileAndIsRetriedUntilAccepted) {
    // Made before the stale file is written; otherwise the constructor would find "stale", fail to
    // parse it and delete it.
    auto sentinel = Make();
    // A copy left readable by others (an older version, a restored backup) is replaced by a new
    // private file, not rewritten in place.
    Quorvel::Engine::FileSystem::WriteFileAtomically(file, std::string("stale"));
    // Sets the mode explicitly, so the check for 0600 below starts from a known, wider one.
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    transport->Answer(503);
    sentinel->SubmitEmail("a@b.co", "Ann", "Lee", "WAR");
    EXPECT_EQ(Pending(), R"({"Email":"a@b.co","Name":"Ann","LastName":"Lee","Faction":"WAR"})");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    EXPECT_TRUE(sentinel->IsRetryScheduled());

    // Queued for the retry: a lost connection keeps the file and schedules the next attempt, just
    // as the 503 did.
    transport->NetworkError();
    Wait(299);
    EXPECT_EQ(transport->Requests.size(), 1u);
    Wait(2);
    EXPECT_EQ(transport->Requests.size(), 2u);
    EXPECT_TRUE(Exists(file));
    EXPECT_TRUE(sentinel->IsRetryScheduled());

    // 429 counts as passing, unlike the 400 and 404 tested below, so a fourth request follows and
    // gets the 200.
    transport->Answer(429);
    transport->Answer(200);
    // The second request went out around second 300, so the next two fall due near 600 and 900.
    // This wait ends at 299 + 2 + 601 = 902.
    Wait(601);
    EXPECT_EQ(transport->Requests.size(), 4u);
    EXPECT_FALSE(Exists(file));
    EXPECT_FALSE(sentinel->IsRetryScheduled());
}

TEST_F(SentinelTest, SecondQuickSignUpReplacesTheFirst) {
    auto sentinel = Make();
    sentinel->SubmitEmail("first@b.co", "", "", "WAR");  // left in flight
    // Queued only after the first request went out unanswered, so the 500 goes to the second
    // sign-up.
    transport->Answer(500);
    const auto second = sentinel->SubmitEmail("second@b.co", "", "", "PEACE");
    EXPECT_NE(Pending().find("second@b.co"), std::string::npos);
    EXPECT_EQ(Pending().find("first@b.co"), std::string::npos);
    transport->Answer(200);
    Wait(301);
    // The two sign-ups and a single retry, which carries the second address. The first one gets no
    // retry of its own.
    ASSERT_EQ(transport->Requests.size(), 3u);
    EXPECT_NE(transport->Requests[2].Body.find("second@b.co"), std::string::npos);
    EXPECT_FALSE(Exists(file));
}

TEST_F(SentinelTest, RefusalsThatNoRetryMendsDropTheFile) {
    struct Case {
        const char* email;
        long status;  // 0: the request is never built
    };
    // The last two addresses have a dot after the last @ but are refused by the parser, so they
    // fail before anything is sent.
    for (const Case c :
         {Case{"a@b.co", 400}, Case{"a@b.co", 404}, Case{"x@y@z.org", 0}, Case{"a b@c.org", 0}}) {
        auto sentinel = Make();
        // The transport is shared by all rows, so each row counts from where the one before it
        // stopped.
        const std::size_t before = transport->Requests.size();
        // An answer queued for a request that is never built would stay behind for a later one.
        if (c.status != 0) {
            transport->Answer(c.status, "echo of the member");
        }
        const auto stream = sentinel->SubmitEmail(c.email, "", "", "WAR");
        EXPECT_EQ(stream->Latest()->Status(), Quorvel::AsyncLoading::Status::Error) << c.email;
        EXPECT_FALSE(Exists(file)) << c.email << " " << c.status;
        EXPECT_FALSE(sentinel->IsRetryScheduled()) << c.email << " " << c.status;
        Wait(301);
        EXPECT_EQ(transport->Requests.size(), before + (c.status != 0 ? 1 : 0));
        // Nothing to resubmit at the next start.
        Make();
        EXPECT_EQ(transport->Requests.size(), before + (c.status != 0 ? 1 : 0));
    }
}

TEST_F(SentinelTest, PendingFileIsResubmittedAtStart) {
    Quorvel::Engine::FileSystem::WriteFileAtomically(
        file, Quorvel::Newsletter::ToJson(MailData{"a@b.co", "Ann", "Lee", "PEACE"}));
    // Has to come before Make(), which sends the saved sign-up from the constructor; no frame is
    // stepped here.
    transport->Answer(200);
    auto sentinel = Make();
    ASSERT_EQ(transport->Requests.size(), 1u);
    EXPECT_NE(transport->Requests[0].Body.find(R"("FNAME":"Ann","LNAME":"Lee")"), std::string::npos);
    EXPECT_FALSE(Exists(file));
}

TEST_F(SentinelTest, CorruptPendingFileIsDeletedWithTwoLogLines) {
    // JSON that breaks off, JSON that is not an object, and an object whose Name is a number.
    for (const char* content :
         {"{\"Email\":", "[]", R"({"Email":"a@b.co","Name":3,"LastName":"","Faction":""})"}) {
        Quorvel::Engine::FileSystem::WriteFileAtomically(file, std::string(content));
        // The log lives as long as the fixture, so without this the lines of earlier rounds would
        // add to the counts.
        log.Clear();
        auto sentinel = Make();
        EXPECT_FALSE(Exists(file)) << content;
        EXPECT_TRUE(transport->Requests.empty()) << content;
        EXPECT_EQ(log.Messages(Quorvel::Utilities::Logging::LogSeverity::Error),
                  std::vector<std::string>{"Error reading saved mail data"});
        EXPECT_EQ(log.Messages(Quorvel::Utilities::Logging::LogSeverity::Fatal).size(), 1u);
    }
}

TEST_F(SentinelTest, DisposeStopsRetriesAndKeepsTheFile) {
    auto sentinel = Make();
    transport->Answer(503);
    sentinel->SubmitEmail("a@b.co", "", "", "WAR");
    // The 503 has already scheduled a retry, and this cancels it. The file stays, so the sign-up
    // is not lost: a sentinel made later can resubmit it.
    sentinel->Dispose();
    Wait(301);
    EXPECT_EQ(transport->Requests.size(), 1u);
    EXPECT_TRUE(Exists(file));
}

}  // namespace
