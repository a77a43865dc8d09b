/*
 * Exercises the curl-backed transport over real loopback sockets. One test starts a small threaded
 * server per canned answer, sends a PUT, polls the exchange until it is done, then compares the
 * status with the answer and the raw request text with what was asked for. The other aims at a
 * port that was just given back and expects a network error. The server's thread fills the
 * received text and leaves it alone once it starts answering, so the test reads it after the
 * exchange has finished.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "Newsletter/CurlHttpTransport.h"

namespace {

using Quorvel::Newsletter::CurlHttpTransport;
using Quorvel::Newsletter::HttpRequest;

// Serves one request on 127.0.0.1 with a fixed answer and keeps what it received.
class OneShotServer {
public:
    explicit OneShotServer(std::string answer) : answer_(std::move(answer)) {
        // The port stays zero in the value-initialised address, so bind picks a free one;
        // getsockname then reads back which. The thread starts last, because Serve uses the socket
        // and must find it listening.
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(socket_, 1);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~OneShotServer() {
        // Serve blocks in accept until a client connects, so a server needs one connection before
        // it is destroyed. The listening socket is closed after the join, when the thread no
        // longer uses it.
        thread_.join();
        ::close(socket_);
    }
    // The thread holds a pointer to this object, so it must not be copied.
    OneShotServer(const OneShotServer&) = delete;
    OneShotServer& operator=(const OneShotServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::string& Received() const { return received_; }

private:
    void Serve() {
        const int client = ::accept(socket_, nullptr, nullptr);
        char buffer[4096];
        while (true) {
            // A read may return any part of the request, so completeness is worked out again after
            // each one: the blank line must have come, and after it as many bytes as
            // Content-Length tells. For the 26-byte body used below that is end + 4 + 26.
            const std::size_t end = received_.find("\r\n\r\n");
            if (end != std::string::npos) {
                const std::size_t length = received_.find("Content-Length: ");
                // 16 is the length of "Content-Length: "; stoul stops at the carriage return after
                // the digits. Without the header the body counts as empty.
                const std::size_t body =
                    length == std::string::npos ? 0 : std::stoul(received_.substr(length + 16));
                if (received_.size() >= end + 4 + body) {
                    break;
                }
            }
            const ssize_t n = ::read(client, buffer, sizeof(buffer));
            if (n <= 0) {
                break;
            }
            received_.append(buffer, static_cast<std::size_t>(n));
        }
        (void)!::write(client, answer_.data(), answer_.size());
        ::close(client);
    }

    std::string answer_;
    std::string received_;
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
};

bool RunUntilDone(Quorvel::Newsletter::IHttpExchange& exchange) {
    // 2000 polls with 5 ms between them give up after roughly ten seconds, so a stuck exchange
    // fails the test instead of hanging it.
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
        // Made anew for each answer, since a server accepts a single connection.
        OneShotServer server(answer);
        const auto exchange =
            transport.Send(HttpRequest{"PUT",
                                       server.Url() + "/3.0/lists/l/members/AB",
                                       {{"Content-Type", "application/json"}, {"Authorization", "apikey k"}},
                                       R"({"email_address":"a@b.co"})"});
        ASSERT_TRUE(RunUntilDone(*exchange));
        EXPECT_FALSE(exchange->Response().NetworkError);
        EXPECT_EQ(exchange->Response().Status, status);
        const std::string& received = server.Received();
        // rfind from position 0 can match just at the start, so this is a prefix check.
        EXPECT_EQ(received.rfind("PUT /3.0/lists/l/members/AB HTTP/1.1\r\n", 0), 0u) << received;
        EXPECT_NE(received.find("\r\nContent-Type: application/json\r\n"), std::string::npos);
        EXPECT_NE(received.find("\r\nAuthorization: apikey k\r\n"), std::string::npos);
        EXPECT_EQ(received.substr(received.find("\r\n\r\n") + 4), R"({"email_address":"a@b.co"})");
    }
}

TEST(CurlTransportTests, NoServerIsANetworkError) {
    int port = 0;
    {
        // Binds without listening to learn a free port and closes the socket again, so that
        // nothing should answer there.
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

}  // namespace
