/*
 * Runs the curl transport against a real socket on the loopback address, so the bytes of a request
 * and the reading of an answer are checked without an outside network. A small server plays
 * scripted answers on its own thread while the test thread polls the exchange or steps the frame
 * loop. The received requests are the state both threads share, behind a mutex. The tests go from
 * a single exchange, through a port where nobody listens, to the sentinel's retry over the same
 * transport.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Newsletter/CurlHttpTransport.h"
#include "Newsletter/MailSubmitterSentinel.h"
#include "Newsletter/MailchimpSubmitter.h"
#include "TemporaryFolder.h"
#include "engine/Frame/FrameLoop.h"
#include "engine/Storage/FileSystem.h"
#include "time/Coroutines/CoroutineDispatcher.h"

namespace {

using Quorvel::Newsletter::CurlHttpTransport;
using Quorvel::Newsletter::HttpRequest;

// Serves one request per scripted answer on 127.0.0.1, in order, and keeps what it received.
class LoopbackServer {
public:
    // Socket, port and listening are all set up before the constructor returns, so Url() can be
    // used at once. A client that connects before the thread reaches accept waits in the listen
    // queue.
    explicit LoopbackServer(std::vector<std::string> answers) : answers_(std::move(answers)) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port asked for is 0 and the kernel picks a free one; getsockname then
        // reads back which one it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(socket_, 1);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            for (const auto& answer : answers_) {
                Serve(answer);
            }
        });
    }
    ~LoopbackServer() {
        // Unblocks a wait for a request that never came (a failed test).
        ::shutdown(socket_, SHUT_RDWR);
        // The join comes before the close, so the thread cannot call accept on a descriptor number
        // that was already released. After the shutdown accept fails, the read on -1 ends the loop
        // in Serve, and the thread runs through its remaining answers and returns.
        thread_.join();
        ::close(socket_);
    }
    // The thread works on this very object through its captured pointer, and the descriptor must
    // be closed once, so copies are ruled out.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The requests answered so far, whole.
    std::vector<std::string> Received() const {
        // Copies under the lock, so the caller can index the result while the server thread goes
        // on appending.
        const std::lock_guard lock(mutex_);
        return received_;
    }

private:
    // Reads one request whole, records it, then answers and closes. A request is whole once the
    // blank line and the announced body are in: with the blank line at offset 180 and a
    // Content-Length of 26, that is 180 + 4 + 26 = 210 bytes. A client that hangs up early is
    // recorded with what it sent.
    void Serve(const std::string& answer) {
        const int client = ::accept(socket_, nullptr, nullptr);
        std::string received;
        char buffer[4096];
        while (true) {
            const std::size_t end = received.find("\r\n\r\n");
            if (end != std::string::npos) {
                const std::size_t length = received.find("Content-Length: ");
                // The searched text is 16 characters long, and stoul stops at the carriage return
                // after the digits. Without the header the body counts as empty.
                const std::size_t body =
                    length == std::string::npos ? 0 : std::stoul(received.substr(length + 16));
                if (received.size() >= end + 4 + body) {
                    break;
                }
            }
            const ssize_t n = ::read(client, buffer, sizeof(buffer));
            if (n <= 0) {
                break;
            }
            received.append(buffer, static_cast<std::size_t>(n));
        }
        {
            // Recorded before the answer is written, so a test that has seen the answer is sure to
            // find its request in Received().
            const std::lock_guard lock(mutex_);
            received_.push_back(std::move(received));
        }
        (void)!::write(client, answer.data(), answer.size());
        ::close(client);
    }

    std::vector<std::string> answers_;
    // Guards received_ alone. answers_ needs no lock, as it is filled before the thread starts and
    // not changed afterwards.
    mutable std::mutex mutex_;
    std::vector<std::string> received_;
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Polls up to 2000 times with 5 ms between, so a stuck exchange fails the test after about ten
// seconds instead of hanging it.
bool RunUntilDone(Quorvel::Newsletter::IHttpExchange& exchange) {
    for (int i = 0; i < 2000; ++i) {
        if (exchange.Poll()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(CurlTransportTests, SendsTheRequestAsBuiltAndReadsTheStatus) {
    CurlHttpTransport transport;
    for (const auto& [answer, status] :
         {std::pair<std::string, long>{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", 200},
          {"HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n", 503}}) {
        // A fresh server, and so a fresh port, for each answer, while the transport is reused for
        // both exchanges.
        LoopbackServer server({answer});
        const auto exchange =
            transport.Send(HttpRequest{"PUT",
                                       server.Url() + "/3.0/lists/l/members/AB",
                                       {{"Content-Type", "application/json"}, {"Authorization", "apikey k"}},
                                       R"({"email_address":"a@b.co"})"});
        ASSERT_TRUE(RunUntilDone(*exchange));
        // A 503 is still an answer: NetworkError stays false and the code arrives in Status.
        EXPECT_FALSE(exchange->Response().NetworkError);
        EXPECT_EQ(exchange->Response().Status, status);
        ASSERT_EQ(server.Received().size(), 1u);
        const std::string received = server.Received()[0];
        // rfind with position 0 can match only at the very start, so this is a "starts with"
        // check.
        EXPECT_EQ(received.rfind("PUT /3.0/lists/l/members/AB HTTP/1.1\r\n", 0), 0u) << received;
        EXPECT_NE(received.find("\r\nContent-Type: application/json\r\n"), std::string::npos);
        EXPECT_NE(received.find("\r\nAuthorization: apikey k\r\n"), std::string::npos);
        EXPECT_EQ(received.substr(received.find("\r\n\r\n") + 4), R"({"email_address":"a@b.co"})");
    }
}

TEST(CurlTransportTests, NoServerIsANetworkError) {
    int port = 0;
    {
        // Borrows a free port from the kernel and gives it back without ever listening on it, so
        // the connection below is refused.
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), size);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        ::close(probe);
    }
    CurlHttpTransport transport;
    const auto exchange =
        transport.Send(HttpRequest{"PUT", "http://127.0.0.1:" + std::to_string(port) + "/x", {}, "{}"});
    ASSERT_TRUE(RunUntilDone(*exchange));
    EXPECT_TRUE(exchange->Response().NetworkError);
}

// The whole road over a real socket: the pending file is written, a 503 schedules a retry, the
// retry after the interval is accepted and the file is gone.
TEST(CurlTransportTests, SentinelRetriesOverTheLoopbackUntilTheServiceAccepts) {
    // Declared first and so destroyed last, after the sentinel and transport that talk to it.
    LoopbackServer server(
        {"HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"});
    Quorvel::Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / ".mailSubmissionData";
    auto frames = std::make_shared<Quorvel::Engine::FrameLoop>();
    auto dispatcher = std::make_shared<Quor::QuorTime::Coroutines::CoroutineDispatcher>(frames);
    auto submitter = std::make_shared<Quorvel::Newsletter::MailchimpSubmitter>(
        dispatcher,
        Quorvel::Newsletter::MailSettings{"0123456789abcdef0123456789abcdef-us6", "list42", server.Url()},
        std::make_shared<CurlHttpTransport>(), [] { return std::string("en"); });
    Quorvel::Newsletter::MailSubmitterSentinel sentinel(submitter, file, 5.0f, dispatcher);
    // Frames of a hundredth of a second until the condition holds (or ten seconds of real time).
    const auto pump = [&](auto condition) {
        // Frame time and real time both have to pass: the frames drive the coroutines, the sleep
        // lets the socket work. At most 2000 * 0.01 = 20 seconds of frame time go by, far short of
        // the retry interval.
        for (int i = 0; i < 2000 && !condition(); ++i) {
            frames->StepFrames(1, 0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    };

    sentinel.SubmitEmail("ann@example.org", "Ann", "", "PEACE");
    // Holds before any frame is stepped, so the file is written within SubmitEmail itself.
    EXPECT_TRUE(Quorvel::Engine::FileSystem::Exists(file));
    ASSERT_TRUE(pump([&] { return sentinel.IsRetryScheduled(); }));
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_TRUE(Quorvel::Engine::FileSystem::Exists(file));

    // The interval is 5 minutes, or 300 seconds. One frame of 299 must not send the retry; 2 more
    // make 301 and must.
    frames->StepFrames(1, 299.0f);
    EXPECT_EQ(server.Received().size(), 1u);
    frames->StepFrames(1, 2.0f);
    ASSERT_TRUE(pump([&] { return !Quorvel::Engine::FileSystem::Exists(file); }));
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    // The retry repeats the first request byte for byte, headers included.
    EXPECT_EQ(received[0], received[1]);
    EXPECT_EQ(received[1].rfind("PUT /3.0/lists/list42/members/", 0), 0u) << received[1];
    EXPECT_FALSE(sentinel.IsRetryScheduled());
}

}  // namespace
