#include "HttpClient.h"

#include "CurlGlobal.h"
#include "HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace eng {

namespace {

// How long the worker sleeps when nothing wakes it; new work and cancels wake it at once.
const int idleWaitMs = 1000;

bool isHttpsUrl(const std::string& url) {
    const std::string scheme = "https://";
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

HttpResponse failure(const std::string& error) {
    HttpResponse response;
    response.error = error;
    return response;
}

// Removes the entry of a request from a list; false when it has none there.
template <class List> bool eraseRequest(List& list, HttpClient::Token token) {
    auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.token == token; });
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

} // namespace

struct HttpClient::Impl {
    // A request whose completion is still due.
    struct Pending {
        std::string tag;
        Completion completion;
    };
    // A request waiting for the worker to start it.
    struct Queued {
        Token token;
        std::string url;
        HttpSettings settings;
    };
    // A response waiting for dispatchCompleted().
    struct Finished {
        Token token;
        HttpResponse response;
        uint64_t order; // counts responses queued, from 1
    };

    explicit Impl(HttpSettings initial);
    ~Impl();

    // The worker's loop: starts queued transfers, drops cancelled ones, runs the rest.
    void run();
    // Queues a response for dispatch unless its request was cancelled meanwhile.
    void finish(Token token, HttpResponse response);
    // Queues a response for dispatch; the mutex is held.
    void queueFinished(Token token, HttpResponse response);
    void wakeWorker();

    HttpSettings settings; // frame thread only; each request takes a copy

    mutable std::mutex mutex; // guards everything below
    Token lastToken = 0;
    std::unordered_map<Token, Pending> pending;
    std::deque<Queued> queued;
    std::vector<Token> cancelledRunning;
    std::deque<Finished> finished;
    uint64_t lastFinished = 0;
    bool stopping = false;
    // The length of `finished`, readable without the lock: a frame with nothing finished
    // dispatches without taking it.
    std::atomic<size_t> finishedCount{0};

    CURLM* multi = nullptr; // set before the worker starts, freed after it stops
    std::thread worker;
};

HttpClient::Impl::Impl(HttpSettings initial) : settings(std::move(initial)) {
    if (!CurlGlobal::ready()) {
        return;
    }
    multi = curl_multi_init();
    if (!multi) {
        return;
    }
    try {
        worker = std::thread(&Impl::run, this);
    } catch (const std::system_error&) {
        // No worker: every request fails at once (see get()).
    }
}

HttpClient::Impl::~Impl() {
    // Nothing dispatches any more, so the completions left are only destroyed.
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    if (worker.joinable()) {
        wakeWorker();
        worker.join();
    }
    if (multi) {
        curl_multi_cleanup(multi);
    }
}

void HttpClient::Impl::wakeWorker() {
    curl_multi_wakeup(multi);
}

void HttpClient::Impl::finish(Token token, HttpResponse response) {
    std::lock_guard<std::mutex> lock(mutex);
    if (pending.count(token) != 0) {
        queueFinished(token, std::move(response));
    }
}

void HttpClient::Impl::queueFinished(Token token, HttpResponse response) {
    finished.push_back(Finished{token, std::move(response), ++lastFinished});
    finishedCount.store(finished.size(), std::memory_order_release);
}

void HttpClient::Impl::run() {
    std::unordered_map<Token, std::unique_ptr<HttpTransfer>> active;
    for (;;) {
        std::deque<Queued> starting;
        std::vector<Token> dropping;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping) {
                break;
            }
            starting.swap(queued);
            dropping.swap(cancelledRunning);
        }
        for (Queued& request : starting) {
            auto transfer = std::make_unique<HttpTransfer>(request.token, request.url, request.settings);
            std::string error;
            if (transfer->start(multi, error)) {
                active.emplace(request.token, std::move(transfer));
            } else {
                finish(request.token, failure(error));
            }
        }
        for (Token token : dropping) {
            active.erase(token);
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            HttpTransfer* transfer = HttpTransfer::fromHandle(message->easy_handle);
            Token token = transfer->token();
            HttpResponse response = transfer->response(message->data.result);
            active.erase(token); // `message` is not valid past this
            finish(token, std::move(response));
        }
        curl_multi_poll(multi, nullptr, 0, idleWaitMs, nullptr);
    }
}

HttpClient::HttpClient(HttpSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

HttpClient::~HttpClient() = default;

void HttpClient::setSettings(const HttpSettings& settings) {
    impl_->settings = settings;
}

const HttpSettings& HttpClient::settings() const {
    return impl_->settings;
}

HttpClient::Token HttpClient::get(const std::string& url, const std::string& tag, Completion completion,
                                  size_t maxBodyBytes) {
    Token token = 0;
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        token = ++impl_->lastToken;
        impl_->pending.emplace(token, Impl::Pending{tag, std::move(completion)});
        if (!isHttpsUrl(url)) {
            impl_->queueFinished(token, failure("refused: only https URLs are fetched"));
        } else if (!impl_->worker.joinable()) {
            impl_->queueFinished(token, failure("the HTTP client could not start"));
        } else {
            HttpSettings settings = impl_->settings;
            if (maxBodyBytes != 0 && maxBodyBytes < settings.maxBodyBytes) {
                settings.maxBodyBytes = maxBodyBytes;
            }
            impl_->queued.push_back(Impl::Queued{token, url, settings});
            queued = true;
        }
    }
    if (queued) {
        impl_->wakeWorker();
    }
    return token;
}

void HttpClient::cancel(Token token) {
    Impl::Pending dropped; // destroyed once the lock is released
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        auto found = impl_->pending.find(token);
        if (found == impl_->pending.end()) {
            return;
        }
        dropped = std::move(found->second);
        impl_->pending.erase(found);

        // Not started yet, or done but not handed out: nothing more to stop.
        if (eraseRequest(impl_->queued, token) || eraseRequest(impl_->finished, token)) {
            return;
        }
        impl_->cancelledRunning.push_back(token);
    }
    impl_->wakeWorker();
}

void HttpClient::dispatchCompleted() {
    // Only the responses waiting now run, so that responses caused by
    // completions (a refused URL, say) wait for the next frame instead of
    // running on without end.
    if (impl_->finishedCount.load(std::memory_order_acquire) == 0) {
        return; // a response finishing now waits for the next frame
    }
    uint64_t last = 0;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        last = impl_->lastFinished;
    }
    for (;;) {
        Impl::Pending request;
        HttpResponse response;
        {
            std::lock_guard<std::mutex> lock(impl_->mutex);
            auto& finished = impl_->finished;
            if (finished.empty() || finished.front().order > last) {
                return;
            }
            Impl::Finished next = std::move(finished.front());
            finished.pop_front();
            impl_->finishedCount.store(finished.size(), std::memory_order_release);
            auto found = impl_->pending.find(next.token);
            if (found == impl_->pending.end()) {
                continue;
            }
            request = std::move(found->second);
            impl_->pending.erase(found);
            response = std::move(next.response);
        }
        // Run without the lock: a completion may start or cancel requests.
        response.tag = request.tag;
        if (request.completion) {
            request.completion(response);
        }
    }
}

bool HttpClient::busy() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return !impl_->pending.empty();
}

} // namespace eng
