#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// A web server on a free port of this machine, which answers one request at a time from a thread of its own.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path with its query, still encoded.
        std::string target;
        /// Names are in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Response {
        int status = 200;
        std::string body{};
        std::map<std::string, std::string> headers{};
        /// Holds the connection open and says nothing, like a server that has hung.
        bool never = false;
        /// Sends half the body and closes the connection, like a server that falls over as it answers.
        bool cutShort = false;
    };

    using Handler = std::function<Response(const Request&)>;

    /// The handler runs on the server's thread.
    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string url(const std::string& target = {}) const;
    /// Everything received so far, oldest first.
    std::vector<Request> requests() const;

private:
    void serve();
    /// False when the connection is to stay open.
    bool answer(int connection);

    Handler handler;
    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<Request> received;
    std::thread thread;
};

}  // namespace support
