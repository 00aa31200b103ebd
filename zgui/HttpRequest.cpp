/*
 * Runs one HTTP GET at a time and keeps its outcome for polling. submitGet() drops a running
 * request, records the mode and hands the client a callback; on completion
 * onHttpRequestCompleted() checks the response and stores the body before the state becomes done.
 * Failures go through fail(), which logs the reason and sets the failed state.
 */
#include "HttpRequest.h"

#include "FrameLoop.h"
#include "KCore.h"

#include <cstring>
#include <limits>

namespace ZGUI {

namespace {

const char* const kTag = "GET test1";

bool isSuccessCode(long code) {
    return code >= 200 && code <= 299;
}

} // namespace

HttpRequest::HttpRequest() = default;

HttpRequest::~HttpRequest() {
    cancelPending();
}

// Leaves state_ as it was, so submitGet() has to set a new state on each of its paths.
void HttpRequest::cancelPending() {
    if (state_ == State::Loading && client_) {
        client_->cancel(token_);
    }
    client_ = nullptr;
    token_ = 0;
}

void HttpRequest::submitGet(const std::string& url, int mode) {
    cancelPending();
    mode_ = mode;
    if (mode != MODE_STRING && mode != MODE_BYTES) {
        // Nothing could take such a body: fail now instead of loading for ever.
        fail("unknown body mode " + std::to_string(mode));
        return;
    }
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    if (!frameLoop) {
        fail("no HTTP client");
        return;
    }
    state_ = State::Loading;
    client_ = &frameLoop->http();
    // The callback holds this object's address, which is why the destructor cancels a request that
    // is still loading.
    token_ = client_->get(
        url, kTag,
        [this](const eng::HttpResponse& response) {
            // The client forgets the request once it completes: nothing is left to cancel.
            client_ = nullptr;
            token_ = 0;
            onHttpRequestCompleted(response);
        },
        maxBodyBytes_);
}

void HttpRequest::submitPost(const std::string&, const std::string&, int mode) {
    mode_ = mode;
}

int HttpRequest::getStatus() const {
    switch (state_) {
    case State::Idle:
        return STATUS_IDLE;
    case State::Loading:
        return STATUS_LOADING;
    case State::Done:
        return STATUS_DONE;
    case State::Failed:
        return STATUS_FAILED;
    }
    return STATUS_FAILED;
}

std::unique_ptr<unsigned char[]> HttpRequest::getContentsDataAndOwnership(int& length) {
    length = byteLength_;
    byteLength_ = 0;
    return std::move(byteBody_);
}

void HttpRequest::fail(const std::string& why) {
    KCore::logMessage("response failed");
    KCore::logMessage("error buffer: %s", why.c_str());
    state_ = State::Failed;
}

void HttpRequest::onHttpRequestCompleted(const eng::HttpResponse& response) {
    if (!response.tag.empty()) {
        KCore::logMessage("%s completed", response.tag.c_str());
    }
    KCore::logMessage("response code: %ld", response.statusCode);
    if (!response.succeeded) {
        fail(response.error);
        return;
    }
    // An error page is not the resource asked for.
    if (!isSuccessCode(response.statusCode)) {
        fail("HTTP status " + std::to_string(response.statusCode));
        return;
    }
    const size_t size = response.body.size();
    // The second limit holds even with no cap set, because the byte length is kept and handed out
    // as an int.
    if ((maxBodyBytes_ != 0 && size > maxBodyBytes_) || size > size_t(std::numeric_limits<int>::max())) {
        fail("the body of " + std::to_string(size) + " bytes is over the cap");
        return;
    }
    if (mode_ == MODE_BYTES) {
        byteLength_ = int(size);
        // An empty body still gets a non-null array, which tells it apart from a body that is
        // missing or already taken. The copy is skipped then, since the source pointer of an empty
        // body may be null.
        byteBody_ = std::make_unique<unsigned char[]>(size);
        if (size != 0) {
            std::memcpy(byteBody_.get(), response.body.data(), size);
        }
    } else {
        stringBody_.assign(response.body.begin(), response.body.end());
    }
    // Set last, so a done state means the body is already in place.
    state_ = State::Done;
}

} // namespace ZGUI
