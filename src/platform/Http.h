#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// One file of a multipart form.
struct HttpFile {
    std::string field{};
    std::string fileName{};
    std::string contentType = "application/octet-stream";
    std::string content{};
};

/// What is sent is `files` and `form` as a multipart form, else `form` URL-encoded, else `body`.
struct HttpRequest {
    /// Left empty, it is POST when there is something to send and GET otherwise.
    std::string method{};
    std::string url{};
    HttpFields headers{};
    std::string body{};
    HttpFields form{};
    std::vector<HttpFile> files{};
    float timeoutSeconds = 20;
    std::size_t maxReplyBytes = std::size_t{8} << 20;
};

struct HttpReply {
    bool done = false;
    /// 0 when no server answered.
    int status = 0;
    /// Once done, empty only for a complete 2xx answer. It never repeats the path or query of the address.
    std::string error{};
    std::string body{};
};

/// Runs http and https requests side by side on the calling thread. Certificates are verified.
/// Redirects are followed only for requests with no headers or content, which have no secret to carry elsewhere.
class HttpClient {
public:
    HttpClient();
    /// Requests still under way end with an error.
    ~HttpClient();

    /// Starts a request. The reply is filled in by a later `poll`, or at once if the request cannot be made.
    std::shared_ptr<const HttpReply> send(const HttpRequest& request);
    /// Moves the requests on, waiting at most that long for the network.
    void poll(int waitMilliseconds = 0);
    bool busy() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string urlEncode(std::string_view text);

}  // namespace platform
