/*
 * Runs eng::HttpClient against a local HTTPS server and a mute TCP port, and checks the body,
 * status, tag, error text and thread that reach its completions. A test queues requests with get()
 * and then plays the frame loop, calling dispatchCompleted() until the recorded call count or
 * busy() changes. Results are written into Outcome objects held by reference, so an Outcome has to
 * stay in place while its request can still complete. Time limits on the loops turn a lost
 * completion into a failed check instead of a hang.
 */
#include "HttpClient.h"
#include "HttpsTestServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using eng::HttpClient;
using eng::HttpResponse;
using eng::HttpSettings;
using namespace std::chrono_literals;

namespace {

// What a completion saw.
struct Outcome {
    int calls = 0;
    HttpResponse response;
    std::thread::id thread;
};

// The returned lambda holds a reference, not a copy, so `outcome` must not move or die before the
// completion runs or is cancelled. Calls are counted rather than flagged, so a completion that
// runs twice shows up as 2.
HttpClient::Completion recordInto(Outcome& outcome) {
    return [&outcome](const HttpResponse& response) {
        ++outcome.calls;
        outcome.response = response;
        outcome.thread = std::this_thread::get_id();
    };
}

std::string text(const std::vector<char>& body) {
    return std::string(body.begin(), body.end());
}

// True when the response failed for libcurl's reason `code`.
bool failedWith(const HttpResponse& response, CURLcode code) {
    // The client may wrap libcurl's message in text of its own, so the message only has to occur
    // somewhere in the error.
    return !response.succeeded && response.error.find(curl_easy_strerror(code)) != std::string::npos;
}

// Runs frames (dispatchCompleted and a short sleep) until `done` or `limit`; returns done().
bool pumpUntil(HttpClient& client, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    // The steady clock keeps the limit right even if the system time is changed meanwhile.
    auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the first dispatch, so one that already holds runs no frame
    // at all.
    while (!done() && std::chrono::steady_clock::now() < end) {
        client.dispatchCompleted();
        std::this_thread::sleep_for(5ms);
    }
    // Asked once more, because the last dispatch before the deadline may have brought the awaited
    // completion.
    return done();
}

// Runs frames for `span` whatever arrives.
void pumpFor(HttpClient& client, std::chrono::milliseconds span) {
    // A condition that is never true makes the loop use up the whole span, and the false it
    // returns is expected.
    pumpUntil(
        client, [] { return false; }, span);
}

// A TCP port on 127.0.0.1 that takes connections (the kernel's backlog) and never says a word.
class SilentListener {
public:
    // The port is left at 0 in the address, so the kernel picks a free one and getsockname() reads
    // it back. accept() is never called: the kernel completes the TCP handshake for the backlog,
    // so a client connects and then waits in vain for a TLS reply. If any step fails, port_ stays
    // 0, which the user of the class has to check.
    SilentListener() : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            listen(fd_, 8) == 0 && getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~SilentListener() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// GoogleTest builds a new fixture for every test, so each one talks to its own server.
class HttpClientTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a server that did not start is
    // reported once with its reason.
    void SetUp() override { ASSERT_TRUE(server.started()) << server.failure(); }

    // Settings that accept the test server's certificate by naming its CA file; the other fields
    // keep their defaults for a test to change.
    HttpSettings trusting() const {
        HttpSettings settings;
        settings.caFile = server.caFile();
        return settings;
    }

    // Fetches `url` and waits for its completion (at most 20 s).
    Outcome fetch(HttpClient& client, const std::string& url) {
        Outcome outcome;
        client.get(url, "fetch", recordInto(outcome));
        // EXPECT rather than ASSERT, because GoogleTest's fatal checks return without a value and
        // this function has to return an Outcome.
        EXPECT_TRUE(pumpUntil(
            client, [&] { return outcome.calls > 0; }, 20s))
            << url;
        EXPECT_EQ(outcome.calls, 1) << url;
        return outcome;
    }

    goo_test::HttpsTestServer server;
};

TEST_F(HttpClientTest, DeliversBodiesWhateverTheStatusCode) {
    struct Case {
        std::string path;
        long status;
        std::string body;
    };
    // Any complete HTTP answer counts as a success, so the 404 arrives with its body and an empty
    // error. The redirect is followed and reports the final 200, not the status of the hop. An
    // empty body is a success too.
    const Case cases[] = {
        {"/hello", 200, "hello goo"},
        {"/nothing-here", 404, "not here"},
        {"/redirect/hello", 200, "hello goo"},
        {"/bytes/0", 200, ""},
    };
    // One client serves all the cases in turn, so data left over from an earlier answer would
    // show, for example "hello goo" in the empty body of the last case.
    HttpClient client(trusting());
    for (const Case& c : cases) {
        Outcome outcome;
        client.get(server.url(c.path), "tag " + c.path, recordInto(outcome));
        ASSERT_TRUE(pumpUntil(
            client, [&] { return outcome.calls > 0; }, 20s))
            << c.path;
        EXPECT_EQ(outcome.calls, 1) << c.path;
        EXPECT_TRUE(outcome.response.succeeded) << c.path << ": " << outcome.response.error;
        EXPECT_EQ(outcome.response.statusCode, c.status) << c.path;
        EXPECT_EQ(text(outcome.response.body), c.body) << c.path;
        EXPECT_EQ(outcome.response.tag, "tag " + c.path);
        EXPECT_EQ(outcome.response.error, "") << c.path;
        EXPECT_EQ(outcome.thread, std::this_thread::get_id()) << c.path;
    }
    EXPECT_FALSE(client.busy());
}

TEST_F(HttpClientTest, CompletionsRunOnlyInDispatch) {
    HttpClient client(trusting());
    Outcome outcome;
    client.get(server.url("/hello"), "t", recordInto(outcome));
    std::this_thread::sleep_for(500ms); // the answer is in by now, but no frame has run
    EXPECT_EQ(outcome.calls, 0);
    // A request whose answer has arrived still counts as busy until its completion has run.
    EXPECT_TRUE(client.busy());
    ASSERT_TRUE(pumpUntil(
        client, [&] { return outcome.calls > 0; }, 20s));
    EXPECT_FALSE(client.busy());
}

TEST_F(HttpClientTest, RunsSeveralRequestsSideBySide) {
    HttpClient client(trusting());
    const size_t sizes[] = {1, 100, 5000, 70000, 300000, 0, 12};
    // Sized in full before the first get(): growing the vector later would move the elements and
    // leave the recorders with dangling references.
    std::vector<Outcome> outcomes(std::size(sizes));
    for (size_t i = 0; i < std::size(sizes); ++i) {
        client.get(server.url("/bytes/" + std::to_string(sizes[i])), std::to_string(sizes[i]),
                   recordInto(outcomes[i]));
    }
    // Waiting on busy() instead of on the call counts also checks that it does not turn false
    // while a completion is still due.
    ASSERT_TRUE(pumpUntil(
        client, [&] { return !client.busy(); }, 30s));
    for (size_t i = 0; i < std::size(sizes); ++i) {
        EXPECT_EQ(outcomes[i].calls, 1);
        EXPECT_TRUE(outcomes[i].response.succeeded) << outcomes[i].response.error;
        // Tag and expected size come from the same number, so swapped answers are caught: the
        // request tagged "5000" must hold 5000 bytes, not 300000.
        EXPECT_EQ(outcomes[i].response.tag, std::to_string(sizes[i]));
        EXPECT_EQ(outcomes[i].response.body.size(), sizes[i]);
    }
}

TEST_F(HttpClientTest, RefusesOtherSchemesWithoutTouchingTheNetwork) {
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(server.port()) + "/hello",
        "ftp://127.0.0.1/file",
        "file:///etc/hostname",
        "",
        "https://",
        "hello",
    };
    HttpClient client(trusting());
    for (const std::string& url : urls) {
        Outcome outcome;
        client.get(url, "refused", recordInto(outcome));
        client.dispatchCompleted(); // the very next frame: nothing went to the worker
        EXPECT_EQ(outcome.calls, 1) << url;
        EXPECT_FALSE(outcome.response.succeeded) << url;
        // Status 0 stands for no HTTP answer at all.
        EXPECT_EQ(outcome.response.statusCode, 0) << url;
        EXPECT_NE(outcome.response.error, "") << url;
        EXPECT_EQ(outcome.response.tag, "refused");
    }
}

TEST_F(HttpClientTest, RefusesUntrustedCertificatesInsecureRedirectsAndLongChains) {
    // These settings lack the server's CA file, so the TLS handshake fails on a certificate that
    // cannot be verified.
    HttpClient client(HttpSettings{});
    Outcome untrusted = fetch(client, server.url("/hello"));
    EXPECT_TRUE(failedWith(untrusted.response, CURLE_PEER_FAILED_VERIFICATION)) << untrusted.response.error;

    // Later requests take the new settings: with the certificate trusted the same URL works.
    client.setSettings(trusting());
    EXPECT_TRUE(fetch(client, server.url("/hello")).response.succeeded);

    std::string fiveHops = "/hello";
    // Puts five "/redirect" parts in front of "/hello", one for each hop. Five hops must succeed,
    // and the sixth added in the table below must fail, which pins the limit at exactly five.
    for (int i = 0; i < 5; ++i) {
        fiveHops = "/redirect" + fiveHops;
    }
    EXPECT_TRUE(fetch(client, server.url(fiveHops)).response.succeeded);
    const std::pair<std::string, CURLcode> refused[] = {
        {"/redirect-http", CURLE_UNSUPPORTED_PROTOCOL},
        {"/redirect" + fiveHops, CURLE_TOO_MANY_REDIRECTS},
    };
    for (const auto& [path, reason] : refused) {
        Outcome outcome = fetch(client, server.url(path));
        EXPECT_TRUE(failedWith(outcome.response, reason)) << path << ": " << outcome.response.error;
        EXPECT_TRUE(outcome.response.body.empty()) << path;
    }
}

// The two URLs stall at different points: the first connects but gets no TLS reply, the second
// finishes the handshake and then waits for the answer. libcurl reports the same code for a
// connect and a total time-out, so the check does not tell which limit ended the request.
TEST_F(HttpClientTest, GivesUpOnServersThatNeverAnswer) {
    SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    const std::string urls[] = {
        "https://127.0.0.1:" + std::to_string(silent.port()) + "/hello", // no TLS handshake
        server.url("/slow/30000"),                                       // no HTTP answer
    };
    HttpSettings settings = trusting();
    settings.connectTimeoutMs = 1000;
    settings.totalTimeoutMs = 1000;
    HttpClient client(settings);
    for (const std::string& url : urls) {
        Outcome outcome;
        client.get(url, "slow", recordInto(outcome));
        ASSERT_TRUE(pumpUntil(
            client, [&] { return outcome.calls > 0; }, 10s))
            << url;
        EXPECT_TRUE(failedWith(outcome.response, CURLE_OPERATION_TIMEDOUT))
            << url << ": " << outcome.response.error;
    }
}

TEST_F(HttpClientTest, StopsAtTheBodySizeCap) {
    struct Case {
        size_t bytes;
        bool fits;
    };
    // The cap is inclusive: 10000 bytes pass and 10001 fail. A body over the cap is a failed
    // request with an empty body, not a shortened one.
    const Case cases[] = {{10000, true}, {10001, false}, {2000000, false}};
    HttpSettings settings = trusting();
    settings.maxBodyBytes = 10000;
    HttpClient client(settings);
    for (const Case& c : cases) {
        Outcome outcome = fetch(client, server.url("/bytes/" + std::to_string(c.bytes)));
        EXPECT_EQ(outcome.response.succeeded, c.fits) << c.bytes;
        if (c.fits) {
            EXPECT_EQ(outcome.response.body.size(), c.bytes);
        } else {
            EXPECT_TRUE(outcome.response.body.empty()) << c.bytes;
            EXPECT_NE(outcome.response.error.find("larger than 10000 bytes"), std::string::npos)
                << outcome.response.error;
        }
    }
}

// The last argument of get() is a cap for that request alone. It can tighten the client's limit
// but not raise it: 10001 bytes under a cap of 20000 still fail against maxBodyBytes of 10000.
TEST_F(HttpClientTest, ARequestsOwnCapCutsItsBodyOffAsItArrives) {
    HttpSettings settings = trusting();
    settings.maxBodyBytes = 10000;
    HttpClient client(settings);
    const struct {
        size_t cap, bytes;
        bool fits;
    } cases[] = {{5000, 5000, true}, {5000, 5001, false}, {20000, 10001, false}}; // the lower cap holds
    for (const auto& c : cases) {
        Outcome outcome;
        client.get(server.url("/bytes/" + std::to_string(c.bytes)), "capped", recordInto(outcome), c.cap);
        ASSERT_TRUE(pumpUntil(
            client, [&] { return outcome.calls > 0; }, 10s));
        EXPECT_EQ(outcome.response.succeeded, c.fits) << c.bytes;
        EXPECT_EQ(outcome.response.body.size(), c.fits ? c.bytes : 0) << c.bytes;
    }
}

TEST_F(HttpClientTest, DropsATransferSlowerThanTheFloor) {
    HttpSettings settings = trusting();
    // The total limit of 60 s lies far beyond the 10 s wait below, so it cannot be what ends this
    // request. libcurl uses the time-out code for transfers that are too slow as well.
    settings.totalTimeoutMs = 60000;
    settings.lowSpeedSeconds = 1;
    HttpClient client(settings);
    Outcome outcome;
    client.get(server.url("/slow/30000"), "slow", recordInto(outcome));
    // Long before the total time-out: the floor of bytes a second is not met for a second.
    ASSERT_TRUE(pumpUntil(
        client, [&] { return outcome.calls > 0; }, 10s));
    EXPECT_TRUE(failedWith(outcome.response, CURLE_OPERATION_TIMEDOUT)) << outcome.response.error;
}

// Cancels requests at different stages: straight after get(), during the transfer, after the
// answer came in but before a dispatch, and after a refusal that has not been delivered yet.
TEST_F(HttpClientTest, CancelledRequestsNeverComplete) {
    HttpClient client(trusting());
    Outcome queued, running, answered, refused;
    HttpClient::Token queuedToken = client.get(server.url("/slow/1000"), "queued", recordInto(queued));
    client.cancel(queuedToken);
    HttpClient::Token runningToken = client.get(server.url("/slow/1000"), "running", recordInto(running));
    HttpClient::Token answeredToken = client.get(server.url("/hello"), "answered", recordInto(answered));
    HttpClient::Token refusedToken = client.get("http://127.0.0.1/", "refused", recordInto(refused));
    std::this_thread::sleep_for(500ms); // the slow one is under way, the others are in
    client.cancel(runningToken);
    client.cancel(answeredToken);
    client.cancel(refusedToken);
    client.cancel(refusedToken); // twice, and tokens never given, are harmless
    client.cancel(0);
    client.cancel(12345);
    // Cancelling takes effect at once: the client is idle although no frame has run since the
    // requests were made.
    EXPECT_FALSE(client.busy());

    // A request that does complete shows that the client still works after the cancels and that
    // the frames below really deliver.
    Outcome control;
    client.get(server.url("/hello"), "control", recordInto(control));
    ASSERT_TRUE(pumpUntil(
        client, [&] { return control.calls > 0; }, 20s));
    pumpFor(client, 1000ms); // past the time the slow ones would have answered
    EXPECT_EQ(queued.calls + running.calls + answered.calls + refused.calls, 0);
    EXPECT_FALSE(client.busy());
}

TEST_F(HttpClientTest, CompletionsMayCancelAndStartRequests) {
    HttpClient client(trusting());
    Outcome second, started;
    // Declared before the first get() because that completion captures it by reference. The real
    // token is assigned before any dispatch, so the completion cancels the right request.
    HttpClient::Token secondToken = 0;
    int firstCalls = 0;
    // These http URLs are refused without network traffic, so both completions are ready for the
    // first dispatch and run in a known order.
    client.get("http://first/", "first", [&](const HttpResponse&) {
        ++firstCalls;
        client.cancel(secondToken);
        client.get("http://started/", "started", recordInto(started));
    });
    secondToken = client.get("http://second/", "second", recordInto(second));

    // Runs "first", which cancels "second" although both were due in this same frame. The request
    // it starts is held over, so a completion that keeps starting refused requests cannot trap one
    // dispatch in an endless loop.
    client.dispatchCompleted();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(started.calls, 0); // it waits for the next frame
    client.dispatchCompleted();
    EXPECT_EQ(started.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_FALSE(client.busy());
}

TEST_F(HttpClientTest, DestroyingTheClientDropsEverythingPromptly) {
    // Lives outside the block below, so the recorders' references stay valid until the client is
    // gone.
    std::vector<Outcome> outcomes(5);
    auto started = std::chrono::steady_clock::now();
    {
        HttpClient client(trusting());
        // Fills all outcomes but the last with slow requests; the last is a refusal still waiting
        // for a dispatch that never comes.
        for (size_t i = 0; i + 1 < outcomes.size(); ++i) {
            client.get(server.url("/slow/20000"), "slow", recordInto(outcomes[i]));
        }
        client.get("http://127.0.0.1/", "refused", recordInto(outcomes.back()));
        std::this_thread::sleep_for(300ms);
    }
    // The server would take 20 s to answer, so staying under 5 s proves that the destructor
    // abandons running transfers instead of waiting for them.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    for (const Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.calls, 0);
    }
}

} // namespace
