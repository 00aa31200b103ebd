#pragma once

#include "HttpClient.h"

#include <curl/curl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// One GET on a libcurl easy handle, run by a multi handle: the options that
// keep it to verified https, its time-outs and the body size cap.
class HttpTransfer {
public:
    // Prepares a transfer of `url`; nothing is sent until start().
    HttpTransfer(HttpClient::Token token, const std::string& url, const HttpSettings& settings);
    ~HttpTransfer(); // takes the handle off its multi handle and frees it
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Sets the options and adds the transfer to `multi` (kept, not owned).
    // False, with the reason in `error`, when the transfer could not be set up.
    bool start(CURLM* multi, std::string& error);

    // The response of a transfer that libcurl reported done with `result`;
    // the body moves into it. The tag is left for the caller to fill.
    HttpResponse response(CURLcode result);

    HttpClient::Token token() const { return token_; }

    // The transfer that owns `easy`, a handle made by this class.
    static HttpTransfer* fromHandle(CURL* easy);

private:
    static size_t onBody(char* data, size_t size, size_t count, void* self);

    HttpClient::Token token_;
    std::string url_;
    HttpSettings settings_;
    CURL* easy_;
    CURLM* multi_ = nullptr;
    std::vector<char> body_;
    bool tooLarge_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

} // namespace eng
