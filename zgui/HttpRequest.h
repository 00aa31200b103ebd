#pragma once

#include "HttpClient.h"

#include <cstddef>
#include <memory>
#include <string>

namespace ZGUI {

// One GET over the engine's HTTP client, without blocking the frame loop: submitGet() starts it,
// getStatus() is polled once a frame, and once it is done the body is taken as a string or as bytes.
// Completions arrive on the frame thread and only store their result.
class HttpRequest {
public:
    // What getStatus() reports.
    enum Status { STATUS_IDLE = 0, STATUS_LOADING = 1, STATUS_DONE = 2, STATUS_FAILED = 3 };
    // How the body is kept: as a string (getContentsString) or as bytes (getContentsDataAndOwnership).
    enum Mode { MODE_STRING = 0, MODE_BYTES = 1 };

    HttpRequest();
    // A request still loading is cancelled: its completion never runs into a deleted object.
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Starts a GET of url through the current frame loop's client (which must outlive a request
    // that is loading) and returns at once; the status becomes loading. An earlier request still
    // loading is cancelled. An unknown mode, or no frame loop, fails at once: nothing is sent.
    void submitGet(const std::string& url, int mode);
    // Stores the mode; sends nothing and leaves the status as it is (no caller needs a POST).
    void submitPost(const std::string& url, const std::string& body, int mode);
    // Nothing to do: the completion stores the result. Callers call it once a frame before polling.
    void update() {}

    // A body larger than this many bytes fails the request; 0 (the default) leaves only the
    // engine's own cap.
    void setMaxBodyBytes(size_t bytes) { maxBodyBytes_ = bytes; }

    // STATUS_IDLE, STATUS_LOADING, STATUS_DONE or STATUS_FAILED.
    int getStatus() const;
    // The body received in string mode; empty before.
    std::string getContentsString() const { return stringBody_; }
    // Hands the byte body received in byte mode to the caller and forgets it: length becomes its
    // size. None and a length of 0 when there is none (not received, or already taken).
    std::unique_ptr<unsigned char[]> getContentsDataAndOwnership(int& length);

private:
    enum class State { Idle, Loading, Failed, Done };

    void onHttpRequestCompleted(const eng::HttpResponse& response);
    void fail(const std::string& why);
    void cancelPending();

    State state_ = State::Idle;
    std::string stringBody_;
    int byteLength_ = 0;
    std::unique_ptr<unsigned char[]> byteBody_;
    int mode_ = MODE_STRING;
    size_t maxBodyBytes_ = 0;
    eng::HttpClient* client_ = nullptr; // the client of the request loading; not owned
    eng::HttpClient::Token token_ = 0;
};

} // namespace ZGUI
