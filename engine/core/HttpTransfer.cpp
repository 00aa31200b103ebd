#include "HttpTransfer.h"

namespace eng {

namespace {
const long maxRedirects = 5;
} // namespace

HttpTransfer::HttpTransfer(HttpClient::Token token, const std::string& url, const HttpSettings& settings)
    : token_(token), url_(url), settings_(settings), easy_(curl_easy_init()) {}

HttpTransfer::~HttpTransfer() {
    if (multi_) {
        curl_multi_remove_handle(multi_, easy_);
    }
    if (easy_) {
        curl_easy_cleanup(easy_);
    }
}

bool HttpTransfer::start(CURLM* multi, std::string& error) {
    if (!easy_) {
        error = "could not make a transfer handle";
        return false;
    }
    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) {
            rc = curl_easy_setopt(easy_, option, value);
        }
    };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_HTTPGET, 1L);
    // The worker is not the main thread: libcurl must not use signals for time-outs.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, maxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) {
        // Replaces the bundle file only: the system's certificate folder stays trusted.
        set(CURLOPT_CAINFO, settings_.caFile.c_str());
    }
    set(CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMs);
    set(CURLOPT_TIMEOUT_MS, settings_.totalTimeoutMs);
    set(CURLOPT_LOW_SPEED_LIMIT, settings_.lowSpeedBytesPerSecond);
    set(CURLOPT_LOW_SPEED_TIME, settings_.lowSpeedSeconds);
    set(CURLOPT_WRITEFUNCTION, &HttpTransfer::onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, errorBuffer_);
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    if (rc != CURLE_OK) {
        error = std::string("could not set up the transfer: ") + curl_easy_strerror(rc);
        return false;
    }
    CURLMcode added = curl_multi_add_handle(multi, easy_);
    if (added != CURLM_OK) {
        error = std::string("could not start the transfer: ") + curl_multi_strerror(added);
        return false;
    }
    multi_ = multi;
    return true;
}

HttpResponse HttpTransfer::response(CURLcode result) {
    HttpResponse response;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.statusCode);
    if (result == CURLE_OK) {
        response.succeeded = true;
        response.body = std::move(body_);
        return response;
    }
    if (tooLarge_) {
        response.error =
            "the response body is larger than " + std::to_string(settings_.maxBodyBytes) + " bytes";
    } else {
        response.error = curl_easy_strerror(result);
        if (errorBuffer_[0] != '\0') {
            response.error += std::string(": ") + errorBuffer_;
        }
    }
    return response;
}

HttpTransfer* HttpTransfer::fromHandle(CURL* easy) {
    void* self = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &self);
    return static_cast<HttpTransfer*>(self);
}

size_t HttpTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    size_t bytes = size * count;
    if (bytes > transfer->settings_.maxBodyBytes - transfer->body_.size()) {
        // Any count other than `bytes` makes libcurl abort the transfer.
        transfer->tooLarge_ = true;
        return 0;
    }
    transfer->body_.insert(transfer->body_.end(), data, data + bytes);
    return bytes;
}

} // namespace eng
