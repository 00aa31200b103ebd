/*
 * Runs requests against a local HTTPS server and follows them from submit to their final status. A
 * submit returns at once with the request loading, and the answer arrives while the test pumps, so
 * a test submits, calls finish and then reads the body. The server is shared by the whole suite,
 * while each test has its own frame loop and so its own HTTP settings.
 */
#include "HttpRequest.h"

#include "FrameLoop.h"
#include "HeadlessFrameLoop.h"
#include "HttpPump.h"
#include "HttpsTestServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using ZGUI::HttpRequest;
using namespace std::chrono_literals;

namespace {

class HttpRequestTest : public ::testing::Test {
protected:
    // Started once for all tests and reached through the static pointer; the matching teardown
    // deletes it after the last one.
    static void SetUpTestSuite() { server = new goo_test::HttpsTestServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }

    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test talks to a server that
        // did not start.
        ASSERT_TRUE(server->started()) << server->failure();
        // Changes a copy of the current settings, so the others keep their values. The server's
        // own CA file lets its certificate be verified, and the time-out of one second keeps the
        // slow case short.
        eng::HttpSettings settings = frameLoop->http().settings();
        settings.caFile = server->caFile();
        settings.totalTimeoutMs = 1000;
        frameLoop->http().setSettings(settings);
    }

    // Polls until the request leaves loading; its final status.
    static int finish(HttpRequest& request) {
        // The limit of 10 seconds is far above the request's time-out of 1 second, so a request
        // should settle by itself. If it does not, the loading status is returned and the caller's
        // check fails.
        goo_test::pumpHttpUntil([&] { return request.getStatus() != HttpRequest::STATUS_LOADING; }, 10s);
        return request.getStatus();
    }

    static goo_test::HttpsTestServer* server;
    goo_test::HeadlessFrameLoop frameLoop;
};

goo_test::HttpsTestServer* HttpRequestTest::server = nullptr;

TEST_F(HttpRequestTest, GoesFromIdleToLoadingToDoneAndAPostChangesNothing) {
    HttpRequest request;
    EXPECT_EQ(request.getStatus(), HttpRequest::STATUS_IDLE);
    request.submitGet(server->url("/hello"), HttpRequest::MODE_STRING);
    EXPECT_EQ(request.getStatus(), HttpRequest::STATUS_LOADING);
    ASSERT_EQ(finish(request), HttpRequest::STATUS_DONE);
    EXPECT_EQ(request.getContentsString(), "hello goo");

    // Checked without pumping: the earlier result stays and the request does not go back to
    // loading.
    request.submitPost(server->url("/hello"), "body", HttpRequest::MODE_BYTES);
    EXPECT_EQ(request.getStatus(), HttpRequest::STATUS_DONE);
}

TEST_F(HttpRequestTest, EmptyBodyIsDoneInBothModes) {
    HttpRequest text;
    text.submitGet(server->url("/bytes/0"), HttpRequest::MODE_STRING);
    ASSERT_EQ(finish(text), HttpRequest::STATUS_DONE);
    EXPECT_EQ(text.getContentsString(), "");

    HttpRequest bytes;
    bytes.submitGet(server->url("/bytes/0"), HttpRequest::MODE_BYTES);
    ASSERT_EQ(finish(bytes), HttpRequest::STATUS_DONE);
    int length = -1;
    // An empty body is a non-null buffer of length 0, which tells it apart from the null of a
    // failed request.
    EXPECT_NE(bytes.getContentsDataAndOwnership(length), nullptr);
    EXPECT_EQ(length, 0);
}

TEST_F(HttpRequestTest, ByteBodyIsTakenOnce) {
    HttpRequest request;
    request.submitGet(server->url("/bytes/5000"), HttpRequest::MODE_BYTES);
    ASSERT_EQ(finish(request), HttpRequest::STATUS_DONE);
    int length = 0;
    // The buffer moves to the caller, so the request no longer has it and the second call below
    // gives null. That call also sets length back from 5000 to 0.
    std::unique_ptr<unsigned char[]> body = request.getContentsDataAndOwnership(length);
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(length, 5000);
    EXPECT_EQ(body[0], 'x');
    EXPECT_EQ(body[4999], 'x');

    EXPECT_EQ(request.getContentsDataAndOwnership(length), nullptr);
    EXPECT_EQ(length, 0);
}

TEST_F(HttpRequestTest, FailuresLeaveNoBody) {
    struct Case {
        const char* name;
        const char* path;
        int mode;
        size_t cap;
    };
    // The capped case is one byte short, 4999 against 5000, and so marks the limit from the other
    // side of BodyAtTheCapIsDone. Mode 2 is neither of the two modes; its path is one that
    // succeeds elsewhere, so the mode alone makes it fail.
    const Case cases[] = {
        {"not found", "/missing", HttpRequest::MODE_STRING, 0},
        {"redirect to plain http", "/redirect-http", HttpRequest::MODE_STRING, 0},
        {"body over the cap", "/bytes/5000", HttpRequest::MODE_BYTES, 4999},
        {"no answer before the time-out", "/slow/8000", HttpRequest::MODE_STRING, 0},
        {"unknown mode", "/hello", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        // Set before the submit, so that it applies to this request.
        request.setMaxBodyBytes(c.cap);
        request.submitGet(server->url(c.path), c.mode);
        EXPECT_EQ(finish(request), HttpRequest::STATUS_FAILED);
        EXPECT_EQ(request.getContentsString(), "");
        // Starts at -1, so the 0 expected below shows that the call wrote it.
        int length = -1;
        EXPECT_EQ(request.getContentsDataAndOwnership(length), nullptr);
        EXPECT_EQ(length, 0);
    }
}

TEST_F(HttpRequestTest, BodyAtTheCapIsDone) {
    HttpRequest request;
    // The cap is inclusive: a body of exactly 5000 bytes still passes.
    request.setMaxBodyBytes(5000);
    request.submitGet(server->url("/bytes/5000"), HttpRequest::MODE_STRING);
    EXPECT_EQ(finish(request), HttpRequest::STATUS_DONE);
}

TEST_F(HttpRequestTest, RequestDeletedWhileLoadingIsNeverCompleted) {
    auto request = std::make_unique<HttpRequest>();
    request->submitGet(server->url("/slow/200"), HttpRequest::MODE_STRING);
    // Destroyed before any pumping, so the answer cannot have been delivered yet.
    request.reset();
    // A completion into the deleted object would be caught by the address sanitizer.
    goo_test::pumpHttpFor(400ms);
    // The abandoned transfer must not linger in the HTTP service either.
    EXPECT_FALSE(frameLoop->http().busy());
}

TEST_F(HttpRequestTest, NewSubmitReplacesTheOneStillLoading) {
    HttpRequest request;
    request.submitGet(server->url("/slow/200"), HttpRequest::MODE_STRING);
    request.submitGet(server->url("/bytes/3"), HttpRequest::MODE_STRING);
    ASSERT_EQ(finish(request), HttpRequest::STATUS_DONE);
    // Keeps pumping after the second answer, so that a late one from the replaced request would
    // have time to arrive and overwrite "xxx".
    goo_test::pumpHttpFor(400ms);
    EXPECT_EQ(request.getContentsString(), "xxx");
}

} // namespace
