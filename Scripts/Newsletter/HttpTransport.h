#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvel::Newsletter {

struct HttpRequest {
    std::string Method;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
};

struct HttpResponse {
    // No answer from the server (no connection, a broken TLS handshake, a timeout).
    bool NetworkError = false;
    long Status = 0;
    std::string Text;
};

// One request under way. Poll never blocks.
class IHttpExchange {
public:
    virtual ~IHttpExchange() = default;
    // True once the exchange has ended; Response is valid from then on.
    virtual bool Poll() = 0;
    virtual const HttpResponse& Response() const = 0;
};

class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;
    virtual std::unique_ptr<IHttpExchange> Send(HttpRequest request) = 0;
};

}  // namespace Quorvel::Newsletter
