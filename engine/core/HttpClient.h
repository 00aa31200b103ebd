#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct HttpSettings {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    size_t maxBodyBytes = 4 * 1024 * 1024;
    // A transfer slower than this many bytes a second for that many seconds is dropped.
    long lowSpeedBytesPerSecond = 512;
    long lowSpeedSeconds = 10;
    // Extra certificate authority file trusted besides the system's (tests use it).
    std::string caFile;
};

struct HttpResponse {
    std::string tag;        // the request's tag
    bool succeeded = false; // the transfer completed (whatever the status code)
    long statusCode = 0;    // HTTP status, 0 when no answer came
    std::vector<char> body;
    std::string error; // why it failed, empty on success
};

// GET requests done on a worker thread. Completions are handed to the frame
// thread: `dispatchCompleted()` (called by the frame loop at the start of each
// frame) runs them. Only https is spoken, certificates are verified.
class HttpClient {
public:
    using Token = uint64_t;
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpSettings settings = {});
    ~HttpClient(); // cancels what is running and joins the worker
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setSettings(const HttpSettings& settings);
    const HttpSettings& settings() const;

    // Starts a GET; the completion runs later on the frame thread, exactly once,
    // unless the request is cancelled first. Returns a token for cancel(). A body cap of the
    // request's own (0: none) lowers the settings' cap for it, so an oversized body is cut off
    // as it arrives.
    Token get(const std::string& url, const std::string& tag, Completion completion, size_t maxBodyBytes = 0);

    // After this the completion of `token` never runs.
    void cancel(Token token);

    // Runs the completions of finished requests (frame thread).
    void dispatchCompleted();

    // True while any request is queued, running or awaiting dispatch.
    bool busy() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
