/*
 * Runs one HTTP request per exchange on libcurl without blocking the caller. Send moves the
 * request into a CurlExchange, whose constructor sets up a single transfer, and repeated Poll
 * calls advance it while AppendResponse collects the body. A setup failure, a transfer error or a
 * final status ends the exchange, after which Response can be read. The transport brackets all
 * this with libcurl's global start and cleanup.
 */
#include "Newsletter/CurlHttpTransport.h"

#include <curl/curl.h>

#include <stdexcept>

namespace Quorvel::Newsletter {

namespace {

constexpr long TimeoutSeconds = 30;
constexpr std::size_t MaxResponseBytes = 64 * 1024;

// Returning a count other than the one offered makes libcurl abort with a write error, which Poll
// then reports as NetworkError. With 65,000 bytes held, a chunk of 1,000 would make 66,000, above
// the limit of 65,536, so none of it is kept.
std::size_t AppendResponse(char* data, std::size_t size, std::size_t count, void* user) {
    auto* text = static_cast<std::string*>(user);
    const std::size_t bytes = size * count;
    if (text->size() + bytes > MaxResponseBytes) {
        return 0;  // a runaway answer ends the transfer
    }
    text->append(data, bytes);
    return bytes;
}

class CurlExchange final : public IHttpExchange {
public:
    explicit CurlExchange(HttpRequest request) : request_(std::move(request)) {
        easy_ = curl_easy_init();
        multi_ = curl_multi_init();
        if (easy_ == nullptr || multi_ == nullptr) {
            // The exchange is born finished: the first Poll returns true and the multi handle is
            // not touched. The destructor copes with whichever handle is null.
            Fail();
            return;
        }
        for (const auto& [name, value] : request_.Headers) {
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_URL, request_.Url.c_str());
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.Method.c_str());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        // libcurl keeps this pointer and does not copy the body, so the bytes must live in
        // request_ until the transfer ends. The explicit size lets the body contain zero bytes.
        // POSTFIELDS implies POST; CUSTOMREQUEST above puts the real method on the wire.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.Body.data());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.Body.size()));
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT, TimeoutSeconds);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, AppendResponse);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_.Text);
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
            Fail();
        }
    }
    // The easy handle leaves the multi handle before either is cleaned up, as libcurl requires.
    // The header list goes last because the easy handle refers to it without owning it.
    ~CurlExchange() override {
        if (multi_ != nullptr && easy_ != nullptr) {
            curl_multi_remove_handle(multi_, easy_);
        }
        if (easy_ != nullptr) {
            curl_easy_cleanup(easy_);
        }
        if (multi_ != nullptr) {
            curl_multi_cleanup(multi_);
        }
        curl_slist_free_all(headers_);
    }
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;

    bool Poll() override {
        if (done_) {
            return true;
        }
        int running = 0;
        if (curl_multi_perform(multi_, &running) != CURLM_OK) {
            Fail();
            return true;
        }
        int queued = 0;
        // The multi handle carries just this one transfer, so a DONE message can only be about
        // easy_. Status stays 0 when the transfer failed.
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            done_ = true;
            if (message->data.result != CURLE_OK) {
                response_.NetworkError = true;
            } else {
                curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.Status);
            }
        }
        return done_;
    }
    const HttpResponse& Response() const override { return response_; }

private:
    void Fail() {
        done_ = true;
        response_.NetworkError = true;
    }

    HttpRequest request_;
    HttpResponse response_;
    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
    curl_slist* headers_ = nullptr;
    bool done_ = false;
};

}  // namespace

CurlHttpTransport::CurlHttpTransport() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("libcurl cannot start");
    }
}

// Balances the successful init in the constructor; when that throws, this destructor does not run.
CurlHttpTransport::~CurlHttpTransport() {
    curl_global_cleanup();
}

std::unique_ptr<IHttpExchange> CurlHttpTransport::Send(HttpRequest request) {
    return std::make_unique<CurlExchange>(std::move(request));
}

}  // namespace Quorvel::Newsletter
