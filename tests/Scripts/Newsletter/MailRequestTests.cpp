/*
 * Checks how a typed sign-up becomes an HTTP request and how the answer to it is judged, with a
 * fake transport in place of the network. It starts with the pieces, the address hash, the JSON
 * body and the two address checks, and goes on to the submitter that joins them and the settings
 * file it depends on. The submitter tests share a fixture, and an answer has to be queued before
 * the sign-up it is meant for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CapturingLog.h"
#include "FakeTransport.h"
#include "Newsletter/MailParseExtension.h"
#include "Newsletter/MailSettings.h"
#include "Newsletter/MailchimpRequest.h"
#include "Newsletter/MailchimpSubmitter.h"
#include "TemporaryFolder.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Storage/FileSystem.h"
#include "time/Coroutines/CoroutineDispatcher.h"

namespace {

using Quor::QuorTime::Coroutines::CoroutineDispatcher;
using Quorvel::Newsletter::MailchimpSubmitter;
using Quorvel::Newsletter::MailParseExtension;
using Quorvel::Newsletter::MailSettings;

constexpr const char* Key = "0123456789abcdef0123456789abcdef-us6";

// Names under .invalid are reserved and never resolve, so a request that got past the fake
// transport would reach nobody.
MailSettings Settings() {
    return MailSettings{Key, "list42", "https://{dc}.api.example.invalid"};
}

// The address is in lower case already. The submitter test further down expects this same digest
// from mixed-case input.
TEST(MailRequestTests, SubscriberHashIsUpperHexMd5OfTheAddress) {
    EXPECT_EQ(Quorvel::Newsletter::SubscriberHash("urist@example.com"), "5DC77433F1F3489D1F194C57724A1686");
}

TEST(MailRequestTests, BodyIsCompactJsonWithEveryValueEscaped) {
    EXPECT_EQ(Quorvel::Newsletter::SubscribeBody("a@b.co", "Ann \"Q\" Ren\xc3\xa9", "L\\ee\t\x01",
                                                 "QVX_ANDROID", "WAR", "de"),
              R"({"email_address":"a@b.co","status_if_new":"subscribed","status":"subscribed",)"
              "\"merge_fields\":{\"FNAME\":\"Ann \\\"Q\\\" Ren\xc3\xa9\","
              R"("LNAME":"L\\ee\t\u0001","SIGNUP":"QVX_ANDROID",)"
              R"("FACTION":"WAR","SELECT2":"de"}})");
}

TEST(MailRequestTests, LooseCheckLooksOnlyAfterTheLastAt) {
    struct Case {
        const char* text;
        bool correct;
    };
    for (const Case c : {Case{"a@b.c", true}, Case{"a.b@c", false}, Case{"x@y@z.org", true},
                         Case{"x@y.org@z", false}, Case{"ab", false}, Case{"", false}, Case{"@.", true}}) {
        EXPECT_EQ(MailParseExtension::IsCorrectMail(c.text), c.correct) << c.text;
    }
}

// Surrounding blanks and a display name are stripped and the letter case is kept. Refused are a
// second @, a space or a leading dot before the @, an empty name, a domain part that is empty or
// starts with a hyphen, and an unclosed bracket.
TEST(MailRequestTests, ParserTakesTheMailboxOrRefuses) {
    struct Case {
        const char* text;
        const char* address;  // nullptr: refused
    };
    for (const Case c : {Case{"  Urist@Example.COM \t", "Urist@Example.COM"},
                         Case{"Urist McHammer <urist@example.com>", "urist@example.com"},
                         Case{"x@y@z.org", nullptr}, Case{"a b@c.org", nullptr}, Case{".a@c.org", nullptr},
                         Case{"a@-c.org", nullptr}, Case{"a@c..org", nullptr}, Case{"Name <a@c.org", nullptr},
                         Case{"@c.org", nullptr}, Case{"a+tag@sub.c.org", "a+tag@sub.c.org"}}) {
        const auto parsed = MailParseExtension::TryParseAddress(c.text);
        if (c.address == nullptr) {
            EXPECT_FALSE(parsed.has_value()) << c.text;
        } else {
            // The fallback text turns an unexpected refusal into a readable mismatch instead of an
            // exception.
            EXPECT_EQ(parsed.value_or("<refused>"), c.address) << c.text;
        }
    }
}

// GoogleTest builds a new fixture for each test, so queued answers and recorded requests do not
// carry over.
class SubmitterTest : public ::testing::Test {
protected:
    std::shared_ptr<Quorvel::Engine::FrameLoop> frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    // Built from frames, so it has to stay declared after it: members are initialised in order of
    // declaration.
    std::shared_ptr<CoroutineDispatcher> dispatcher = std::make_shared<CoroutineDispatcher>(frames);
    std::shared_ptr<Quorvel::Testing::FakeTransport> transport =
        std::make_shared<Quorvel::Testing::FakeTransport>();
    Quorvel::Testing::CapturingLog log;

    // The language is fixed to "en", which shows up as SELECT2 in the body. Passing nullopt gives
    // a submitter that is not configured.
    MailchimpSubmitter Make(std::optional<MailSettings> settings) {
        return MailchimpSubmitter(dispatcher, std::move(settings), transport,
                                  [] { return std::string("en"); });
    }
};

TEST_F(SubmitterTest, RequestHashesTheParsedLowerCasedAddressAndSendsTheMailbox) {
    const auto submitter = Make(Settings());
    for (const char* typed : {" Urist@Example.COM ", "Urist <URIST@example.com>"}) {
        const auto request = submitter.BuildRequest(typed, "Urist", "", "PEACE");
        ASSERT_TRUE(request.has_value()) << typed;
        EXPECT_EQ(request->Method, "PUT");
        EXPECT_EQ(
            request->Url,
            "https://us6.api.example.invalid/3.0/lists/list42/members/5DC77433F1F3489D1F194C57724A1686");
        const std::vector<std::pair<std::string, std::string>> headers{
            {"Content-Type", "application/json"}, {"Authorization", std::string("apikey ") + Key}};
        EXPECT_EQ(request->Headers, headers);
        EXPECT_NE(request->Body.find(R"("FNAME":"Urist","LNAME":"","SIGNUP":"QVX_ANDROID","FACTION":"PEACE",)"
                                     R"("SELECT2":"en")"),
                  std::string::npos);
    }
    // Only the hash uses lower case; the body keeps the case as typed. The quotes in the searched
    // text also prove that the blanks were trimmed.
    EXPECT_NE(
        submitter.BuildRequest(" Urist@Example.COM ", "", "", "WAR")->Body.find("\"Urist@Example.COM\""),
        std::string::npos);
}

TEST_F(SubmitterTest, WithoutSettingsNothingIsSentAndTheResultIsAFinalError) {
    auto submitter = Make(std::nullopt);
    EXPECT_FALSE(submitter.IsConfigured());
    const auto stream = submitter.SubmitEmail("a@b.co", "", "", "WAR");
    // The result is there at once, without a frame being stepped.
    ASSERT_TRUE(stream->Latest().has_value());
    EXPECT_EQ(stream->Latest()->Status(), Quorvel::AsyncLoading::Status::Error);
    EXPECT_TRUE(Quorvel::Newsletter::IsPermanentFailure(*stream->Latest()));
    EXPECT_FALSE(stream->IsCompleted());
    EXPECT_TRUE(transport->Requests.empty());
    EXPECT_TRUE(log.Contains("Mail not submitted: not configured"));
}

TEST_F(SubmitterTest, OutcomesAreLoggedWithoutKeyOrAnswer) {
    auto submitter = Make(Settings());
    // Answers are used up in the order queued: 200 for the first sign-up, 400 for the second, the
    // network error for the third.
    transport->Answer(200, "{\"email_address\":\"secret-echo\"}");
    transport->Answer(400, "secret-echo");
    transport->NetworkError();
    const auto ok = submitter.SubmitEmail("a@b.co", "", "", "WAR");
    const auto refused = submitter.SubmitEmail("a@b.co", "", "", "WAR");
    const auto lost = submitter.SubmitEmail("a@b.co", "", "", "WAR");
    EXPECT_EQ(ok->Latest()->Status(), Quorvel::AsyncLoading::Status::Ok);
    EXPECT_TRUE(ok->IsCompleted());
    // A 400 is final and a lost connection is not, which decides whether a retry makes sense. Only
    // the accepted sign-up completes its stream.
    EXPECT_TRUE(Quorvel::Newsletter::IsPermanentFailure(*refused->Latest()));
    EXPECT_FALSE(refused->IsCompleted());
    EXPECT_EQ(lost->Latest()->Status(), Quorvel::AsyncLoading::Status::Error);
    EXPECT_FALSE(Quorvel::Newsletter::IsPermanentFailure(*lost->Latest()));
    EXPECT_TRUE(log.Contains("Mail not submitted: http error-400"));
    EXPECT_TRUE(log.Contains("Mail not submitted: network error"));
    for (const auto& line : log.Messages()) {
        EXPECT_EQ(line.find("secret-echo"), std::string::npos) << line;
        // Sixteen digits of the key are enough to match, so a key cut in half would be caught as
        // well.
        EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
        EXPECT_EQ(line.find("apikey"), std::string::npos) << line;
    }
}

TEST(MailSettingsTests, FileIsCheckedBeforeItNamesAHost) {
    Quorvel::Testing::TemporaryFolder folder;
    const auto file = folder / MailSettings::FileName;
    EXPECT_FALSE(MailSettings::Load(file).has_value());  // absent: not configured, no error
    // The values are pasted into the JSON unescaped, so they must not contain quotes or
    // backslashes.
    auto write = [&](const std::string& key, const std::string& host) {
        Quorvel::Engine::FileSystem::WriteFileAtomically(
            file, R"({"ApiKey":")" + key + R"(","ListId":"list42","ApiHost":")" + host + R"("})");
    };
    write(Key, "https://{dc}.api.example.invalid");
    ASSERT_TRUE(MailSettings::Load(file).has_value());
    EXPECT_EQ(MailSettings::Load(file)->BaseUrl(), "https://us6.api.example.invalid");
    // Created after the loads above, so the count at the end covers the refused files alone, one
    // line for each.
    Quorvel::Testing::CapturingLog log;
    // The text after the dash becomes part of the host name, so it may not hold dots, be in upper
    // case or be empty. A key that is too short and a host without https are refused as well.
    for (const auto& [key, host] :
         {std::pair<std::string, std::string>{"0123456789abcdef0123456789abcdef-us6.evil.example",
                                              "https://{dc}.x"},
          {"0123456789abcdef0123456789abcdef-US6", "https://{dc}.x"},
          {"0123456789abcdef0123456789abcdef-", "https://{dc}.x"},
          {"short-us6", "https://{dc}.x"},
          {Key, "http://{dc}.api.example.invalid"}}) {
        write(key, host);
        EXPECT_FALSE(MailSettings::Load(file).has_value()) << key << " " << host;
    }
    EXPECT_EQ(log.Messages().size(), 5u);
}

}  // namespace
