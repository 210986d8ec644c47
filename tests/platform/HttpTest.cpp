/*
 * Drives the HTTP client against a loopback server that scripts redirects, errors, large bodies
 * and silence. Sending returns a shared reply at once, and only polling the client moves it on, so
 * most tests go through a fixture method that polls until the reply is done.
 */
#include "platform/Http.h"

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"

namespace platform {
namespace {

using namespace std::string_literals;
using support::LoopbackServer;

class Http : public testing::Test {
protected:
    // Static, so that it can also serve a second server built inside a test.
    static LoopbackServer::Response route(const LoopbackServer::Request& request) {
        if (request.target == "/missing") return {.status = 404, .body = "no such page"};
        if (request.target == "/large") return {.body = std::string(100'000, 'x')};
        if (request.target == "/hung") return {.never = true};
        if (request.target == "/moved") return {.status = 302, .headers = {{"Location", "/"}}};
        if (request.target == "/to-file") return {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
        return {.body = "hello"};
    }

    // The loop has no limit of its own; a request that gets no answer ends only through its
    // timeout.
    HttpReply fetch(HttpRequest request) {
        const auto reply = client.send(std::move(request));
        while (!reply->done) client.poll(20);
        return *reply;
    }

    LoopbackServer server{route};
    HttpClient client;
};

TEST_F(Http, SendsEachKindOfContent) {
    // The s suffix keeps all three bytes; a plain literal would end at the zero.
    const std::string binary = "a\0b"s;
    EXPECT_EQ(fetch({.url = server.url("/?q=" + urlEncode("a b&é"))}).body, "hello");
    fetch({.method = "PUT", .url = server.url(), .headers = {{"X-Token", "7"}}, .body = binary});
    // No method is named here or in the next request; the form alone makes both a POST.
    fetch({.url = server.url(), .form = {{"name", "a&b=c"}, {"empty", ""}}});
    fetch({.url = server.url(), .form = {{"caption", "hi"}}, .files = {{"photo", "me.png", "image/png", binary}}});

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].method + seen[0].target, "GET/?q=a%20b%26%C3%A9");
    EXPECT_EQ(seen[1].method + seen[1].headers.at("x-token") + seen[1].body, "PUT7" + binary);
    EXPECT_EQ(seen[2].method + seen[2].body, "POSTname=a%26b%3Dc&empty=");
    EXPECT_TRUE(seen[3].headers.at("content-type").starts_with("multipart/form-data"));
    EXPECT_NE(seen[3].body.find("name=\"caption\"\r\n\r\nhi\r\n"), std::string::npos);
    EXPECT_NE(seen[3].body.find("\"me.png\"\r\nContent-Type: image/png\r\n\r\n" + binary), std::string::npos);
}

TEST_F(Http, OnlyACompleteSuccessHasNoError) {
    const struct {
        HttpRequest request;
        bool succeeds;
        // The status is kept even when the request fails: a body one byte over its limit reports
        // 200 with an empty body. A redirect is not followed when the request carries its own
        // header, nor when it leads to a file. Zero means that no answer came.
        int status;
        std::string body;
    } cases[] = {
        {{.url = server.url("/moved")}, true, 200, "hello"},
        {{.url = server.url("/moved"), .headers = {{"X-Token", "secret"}}}, false, 302, ""},
        {{.url = server.url("/missing")}, false, 404, "no such page"},
        {{.url = server.url("/large"), .maxReplyBytes = 100'000}, true, 200, std::string(100'000, 'x')},
        {{.url = server.url("/large"), .maxReplyBytes = 99'999}, false, 200, ""},
        {{.url = server.url("/hung"), .timeoutSeconds = 0.05f}, false, 0, ""},
        {{.url = server.url("/to-file")}, false, 302, ""},
        {{.url = server.url(), .headers = {{"X-Name", "a\r\nX-Admin: 1"}}}, false, 0, ""},
        {{.url = "file:///etc/passwd"}, false, 0, ""},
        {{.url = LoopbackServer(route).url("/closed")}, false, 0, ""},
        {{.url = ""}, false, 0, ""},
    };
    // The server behind /closed was a temporary that is gone by now, so that request finds nobody
    // listening.
    for (const auto& [request, succeeds, status, body] : cases) {
        SCOPED_TRACE(request.url);
        const HttpReply reply = fetch(request);
        EXPECT_EQ(reply.error.empty(), succeeds) << reply.error;
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.body, body);
    }
    EXPECT_FALSE(client.busy());
}

TEST_F(Http, AHungRequestHoldsUpNoOtherAndEndsWithItsClient) {
    // Both requests share one client, so polling for the second also polls this one, which must
    // stay pending.
    const auto hung = client.send({.url = server.url("/hung")});
    EXPECT_EQ(fetch({.url = server.url()}).body, "hello");
    EXPECT_FALSE(hung->done);
    EXPECT_TRUE(client.busy());

    // The temporary client is destroyed at the end of this statement. The reply outlives it and
    // must be marked done, with an error, or whoever waits on it would wait forever.
    const auto orphan = HttpClient().send({.url = server.url("/hung")});
    EXPECT_TRUE(orphan->done);
    EXPECT_NE(orphan->error, "");
}

}  // namespace
}  // namespace platform
