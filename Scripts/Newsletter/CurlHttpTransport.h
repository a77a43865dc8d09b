#pragma once

#include "Newsletter/HttpTransport.h"

namespace Quorvel::Newsletter {

// Requests over libcurl's multi interface, stepped by Poll. Peer and host verification stay
// on; only http and https are allowed, redirects are not followed.
class CurlHttpTransport final : public IHttpTransport {
public:
    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    std::unique_ptr<IHttpExchange> Send(HttpRequest request) override;
};

}  // namespace Quorvel::Newsletter
