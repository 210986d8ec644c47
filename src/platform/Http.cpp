/*
 * Runs HTTP transfers through curl's multi interface. `send` turns a request into a `Transfer`,
 * registers it and hands back a shared `HttpReply`; each `poll` lets curl work, and curl feeds
 * `receive` meanwhile. When curl reports a transfer as ended, `State::finish` fills in the reply
 * and frees the handle. The reply is shared, so a caller may drop it early or keep it after the
 * client is gone.
 */
#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

constexpr const char* protocols = "http,https";
constexpr long mostRedirects = 5;

// The release function is part of the type, so the pointer needs no room for it; a null pointer is
// not released.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

std::string encodeForm(const HttpFields& form) {
    std::string text;
    // The fields ("a", "1 2") and ("b", "") become "a=1%202&b=".
    for (const auto& [name, value] : form) text += (text.empty() ? "" : "&") + urlEncode(name) + "=" + urlEncode(value);
    return text;
}

/// A line break in the method or a header would let its text pass for further headers.
bool wellFormed(const HttpRequest& request) {
    const auto oneLine = [](const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; };
    return oneLine(request.method) && std::ranges::all_of(request.headers, [&](const auto& header) {
               return oneLine(header.first) && oneLine(header.second);
           });
}

/// One request under way, with everything that curl borrows for it.
class Transfer {
public:
    // curl copies the strings set here, so `request` need not outlive the constructor. It keeps
    // `this` for `receive`, though, so a transfer must stay at one address, which holding it by
    // `unique_ptr` ensures.
    Transfer(const HttpRequest& request, std::shared_ptr<HttpReply> reply)
        : reply(std::move(reply)), room(request.maxReplyBytes) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, protocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : protocols);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a slow name lookup would block the game until the lookup ends.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        set(CURLOPT_USERAGENT, "Marrowvale");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);

        const bool hasContent = attachContent(request);
        if (!request.method.empty()) set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // With the verb alone curl would wait for a body that a HEAD answer does not have.
        if (request.method == "HEAD") set(CURLOPT_NOBODY, 1L);
        if (!hasContent && request.headers.empty()) set(CURLOPT_FOLLOWLOCATION, 1L);

        // A name without a value takes out the Expect header that curl may add to larger uploads,
        // which would make it wait for the server's consent before the body.
        addHeader("Expect:");
        for (const auto& [name, value] : request.headers) addHeader(std::string(name).append(": ").append(value));
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    CURL* handle() const { return easy.get(); }

    // A complete answer hands over its body whatever its status, so a 404 gives both the body and
    // "HTTP status 404". A broken transfer gives an error but no partial body.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        reply->status = static_cast<int>(status);
        if (result != CURLE_OK) {
            reply->error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
        } else {
            reply->body = std::move(received);
            if (status / 100 != 2) reply->error = fmt::format("HTTP status {}", status);
        }
        reply->done = true;
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    // The append returns the head of the list, which after the first line is the same pointer.
    // `reset` would free the list if it still held that pointer, so it is released first.
    void addHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    curl_mimepart* addPart(const std::string& name, const std::string& content) {
        curl_mimepart* part = curl_mime_addpart(parts.get());
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, content.data(), content.size());
        return part;
    }

    bool attachContent(const HttpRequest& request) {
        if (!request.files.empty()) {
            parts.reset(curl_mime_init(handle()));
            for (const auto& [name, value] : request.form) addPart(name, value);
            for (const HttpFile& file : request.files) {
                curl_mimepart* part = addPart(file.field, file.content);
                curl_mime_filename(part, file.fileName.c_str());
                curl_mime_type(part, file.contentType.c_str());
            }
            set(CURLOPT_MIMEPOST, parts.get());
            return true;
        }
        // An empty POST or PUT still counts as content, with a stated size of 0. The size must be
        // set before the copying option, which reads that many bytes, and the copy is needed
        // because `content` ends with this method.
        const std::string content = request.form.empty() ? request.body : encodeForm(request.form);
        if (content.empty() && request.method != "POST" && request.method != "PUT") return false;
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content.size()));
        set(CURLOPT_COPYPOSTFIELDS, content.data());
        return true;
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // With 100 bytes allowed, pieces of 60 and 50 end at the second, since 40 are left;
        // `finish` then sees CURLE_WRITE_ERROR.
        if (count > transfer.room) return CURL_WRITEFUNC_ERROR;
        transfer.room -= count;
        transfer.received.append(bytes, count);
        return count;
    }

    std::shared_ptr<HttpReply> reply;
    std::size_t room;
    std::string received;
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<curl_mime, curl_mime_free> parts;
    // Declared last so that it is destroyed first, while the headers and parts that it borrows
    // still exist.
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

}  // namespace

/// Made by the first request, so a game that stays offline never starts curl.
struct HttpClient::State {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;

    State() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    State(const State&) = delete;
    State& operator=(const State&) = delete;

    ~State() {
        while (!transfers.empty()) finish(transfers.begin()->first, CURLE_ABORTED_BY_CALLBACK);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // The handle must leave `multi` before the erase frees it, and the status is read from it
    // before both.
    void finish(CURL* handle, CURLcode result) {
        transfers.at(handle)->finish(result);
        curl_multi_remove_handle(multi, handle);
        transfers.erase(handle);
    }
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpReply> HttpClient::send(const HttpRequest& request) {
    if (!wellFormed(request)) {
        return std::make_shared<HttpReply>(HttpReply{.done = true, .error = "A header holds a line break"});
    }
    if (!state) state = std::make_unique<State>();
    auto reply = std::make_shared<HttpReply>();
    auto transfer = std::make_unique<Transfer>(request, reply);
    CURL* handle = transfer->handle();
    if (curl_multi_add_handle(state->multi, handle) == CURLM_OK) {
        state->transfers.emplace(handle, std::move(transfer));
    } else {
        transfer->finish(CURLE_FAILED_INIT);
    }
    return reply;
}

void HttpClient::poll(int waitMilliseconds) {
    if (!busy()) return;
    if (waitMilliseconds > 0) curl_multi_poll(state->multi, nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(state->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(state->multi, &count)) {
        if (message->msg == CURLMSG_DONE) state->finish(message->easy_handle, message->data.result);
    }
}

bool HttpClient::busy() const { return state && !state->transfers.empty(); }

std::string urlEncode(std::string_view text) {
    // `curl_easy_escape` takes a length of 0 to mean that it should measure the text itself, which
    // needs an ending zero that a view does not promise.
    if (text.empty()) return {};
    const Owned<char, curl_free> encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return encoded ? encoded.get() : "";
}

}  // namespace platform
