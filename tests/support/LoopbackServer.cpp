/*
 * Serves HTTP over a loopback socket, with one thread that accepts a connection, reads the whole
 * request, records it, asks the handler and writes the reply before it takes the next. The list of
 * requests is shared with the test's thread and guarded by the mutex. Shutting down the listener
 * makes the accept call fail, which ends the loop and lets the destructor join the thread.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace support {
namespace {

using Request = LoopbackServer::Request;

// A closed connection, an error and the receive timeout all give false, and the caller gives up on
// the request.
bool receiveMore(int connection, std::string& bytes) {
    std::array<char, 4096> block;
    const ssize_t count = ::recv(connection, block.data(), block.size(), 0);
    if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    return count > 0;
}

Request parseHead(const std::string& head) {
    Request request;
    std::istringstream lines(head);
    std::string version;
    lines >> request.method >> request.target >> version;
    // Skipping white space passes over the line feed left by the line before and the space after
    // the colon. The last value has no carriage return and ends with the text.
    for (std::string name, value;
         std::getline(lines >> std::ws, name, ':') && std::getline(lines >> std::ws, value, '\r');) {
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        request.headers[name] = value;
    }
    return request;
}

std::optional<Request> readRequest(int connection) {
    constexpr std::string_view endOfHead = "\r\n\r\n";
    std::string bytes;
    while (bytes.find(endOfHead) == std::string::npos) {
        if (!receiveMore(connection, bytes)) return std::nullopt;
    }
    const std::size_t headSize = bytes.find(endOfHead);
    Request request = parseHead(bytes.substr(0, headSize));
    // The block that completed the head may hold the start of the body too. With a length of 10
    // and 4 bytes here, the loop below waits for 6 more.
    request.body = bytes.substr(headSize + endOfHead.size());
    const auto length = request.headers.find("content-length");
    while (length != request.headers.end() && request.body.size() < std::stoul(length->second)) {
        if (!receiveMore(connection, request.body)) return std::nullopt;
    }
    return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler)
    : handler(std::move(handler)), listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, which asks the system for a free one; getsockname then tells which it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(listener, generic, size) != 0 || ::listen(listener, SOMAXCONN) != 0 ||
        ::getsockname(listener, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    // Started last, since serve uses the listener at once.
    thread = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener, SHUT_RDWR);
    // The thread has to be done with the listener before it is closed, or the number could be
    // reused while accept still holds it.
    thread.join();
    ::close(listener);
}

std::string LoopbackServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port) + target;
}

std::vector<Request> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex);
    return received;
}

void LoopbackServer::serve() {
    std::vector<int> unanswered;
    for (int connection = 0; (connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // A client that stops halfway through its request must not keep the server from closing.
        const timeval patience{.tv_sec = 2, .tv_usec = 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (answer(connection)) {
            ::close(connection);
        } else {
            // Kept open until the server stops, so that the client goes on waiting and does not
            // see a close.
            unanswered.push_back(connection);
        }
    }
    for (const int connection : unanswered) ::close(connection);
}

bool LoopbackServer::answer(int connection) {
    const auto request = readRequest(connection);
    // An incomplete request is not recorded, and its connection is closed without a reply.
    if (!request) return true;
    {
        const std::lock_guard lock(mutex);
        // Recorded before the reply goes out, so a client that has its answer finds the request in
        // the list.
        received.push_back(*request);
    }
    const Response response = handler(*request);
    if (response.never) return false;

    std::ostringstream text;
    text << "HTTP/1.1 " << response.status << " Status\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers) text << name << ": " << value << "\r\n";
    // Announces the full size even when the body is cut: of 10 bytes, 10 are promised and 5 sent,
    // so the client can tell that some are missing.
    text << "Content-Length: " << response.body.size() << "\r\n\r\n"
         << (response.cutShort ? response.body.substr(0, response.body.size() / 2) : response.body);
    ::send(connection, text.view().data(), text.view().size(), MSG_NOSIGNAL);
    return true;
}

}  // namespace support
