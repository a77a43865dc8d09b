/*
 * Replaces the network in tests. Send records the request and at once pairs it with the front of
 * the script, so an answer has to be queued before the request it is meant for. The caller then
 * polls the returned exchange as it would a real one.
 */
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Newsletter/HttpTransport.h"

namespace Quorvel::Testing {

// Answers each request with the next scripted response on its first poll; requests beyond
// the script stay in flight.
class FakeTransport final : public Newsletter::IHttpTransport {
public:
    std::vector<Newsletter::HttpRequest> Requests;
    std::deque<Newsletter::HttpResponse> Script;

    void Answer(long status, std::string text = "{}") { Script.push_back({false, status, std::move(text)}); }
    void NetworkError() { Script.push_back({true, 0, {}}); }

    std::unique_ptr<Newsletter::IHttpExchange> Send(Newsletter::HttpRequest request) override {
        Requests.push_back(std::move(request));
        auto exchange = std::make_unique<Exchange>();
        // With an empty script done stays false for good: an answer queued later goes to the next
        // Send, not to this exchange.
        if (!Script.empty()) {
            exchange->response = Script.front();
            exchange->done = true;
            Script.pop_front();
        }
        return exchange;
    }

private:
    struct Exchange final : Newsletter::IHttpExchange {
        Newsletter::HttpResponse response;
        bool done = false;
        bool Poll() override { return done; }
        const Newsletter::HttpResponse& Response() const override { return response; }
    };
};

}  // namespace Quorvel::Testing
