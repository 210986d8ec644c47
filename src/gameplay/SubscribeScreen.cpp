/*
 * Runs the mailing-list offer as a cycle: subscribe opens the keyboard, onUpdate waits until it is
 * no longer open, takeAddress checks the text, and postToServer stores and sends it. `keyboard`
 * decides who gets the frame: while it is set, readInput is not called. The button returns after a
 * cancelled entry, an address without "@" or a failed sending, and stays hidden after a successful
 * one.
 */
#include "gameplay/SubscribeScreen.h"

#include "engine/Engine.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "progress/Download.h"
#include "ui/Labels.h"
#include "ui/OnScreenKeyboard.h"

namespace {

constexpr const char* uploadPath = "/content/Quonbarrow/";
/// Of the server's answer, in characters.
constexpr std::size_t longestShownAnswer = 160;

/// Where addresses go; empty when the settings name no host.
std::string uploadUrl() { return Download::addressOn("mailing_list_host", uploadPath); }

// Decodes one UTF-8 character, which must not be empty. The mask strips the length bits from the
// first byte, and each later byte adds six bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
char32_t codePoint(std::string_view character) {
    const auto first = static_cast<unsigned char>(character.front());
    char32_t code = character.size() == 1 ? first : first & (0x7f >> character.size());
    for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3f);
    return code;
}

std::string shortened(std::string_view text) {
    std::vector<std::string> kept = characters(trim(text));
    // Cut by whole characters, so a multi-byte one is not split.
    kept.resize(std::min(kept.size(), longestShownAnswer));
    return join(kept, "");
}

}  // namespace

std::string SubscribeScreen::GetBytes(std::string_view text) {
    constexpr char32_t basicPlaneEnd = 0x10000, highSurrogate = 0xd800, lowSurrogate = 0xdc00;
    std::string bytes;
    const auto add = [&](char32_t unit) { bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)}; };
    for (const std::string& character : characters(text)) {
        const char32_t code = codePoint(character);
        if (code < basicPlaneEnd) {
            add(code);
        } else {
            // A code beyond the basic plane becomes two units: 0x1F600 less 0x10000 is 0xF600,
            // whose upper bits 0x3D give 0xD83D, and the low ten bits 0x200 give 0xDE00.
            add(highSurrogate + ((code - basicPlaneEnd) >> 10));
            add(lowSurrogate + (code & 0x3ff));
        }
    }
    return bytes;
}

void SubscribeScreen::onStart() {
    invalidMail = sceneObject("IncorrectMail");
    invalidMail->setActive(false);
    button = sceneObject("Button_Subscribe");
    button->setActive(takesAddresses());
}

bool SubscribeScreen::takesAddresses() { return !uploadUrl().empty(); }

void SubscribeScreen::onUpdate() {
    if (!keyboard)
        readInput();
    else if (keyboard->status() != OnScreenKeyboard::Status::Open)
        takeAddress();
}

void SubscribeScreen::subscribe() {
    button->setActive(false);
    setLabel("MAIL", "");
    keyboard = findComponent<OnScreenKeyboard>();
    keyboard->open(mail);
}

void SubscribeScreen::takeAddress() {
    // Emptied before anything else, so that both ways out of here return the frames to readInput.
    const Ref<OnScreenKeyboard> closed = std::exchange(keyboard, nullptr);
    if (closed->status() == OnScreenKeyboard::Status::Cancelled) return button->setActive(true);

    mail = trim(closed->text());
    const bool valid = contains(mail, "@");
    logDebug(valid ? "The mail address is accepted" : "The mail address has no @");
    invalidMail->setActive(!valid);
    button->setActive(!valid);
    if (valid) start(postToServer());
}

Routine SubscribeScreen::postToServer() {
    co_await endOfFrame();
    const std::string payload = GetBytes(mail);
    // The copy is written before the sending and so remains even if that fails. Without a data
    // folder it is skipped.
    if (!Application::dataFolder().empty())
        platform::writeFileAtomically(Application::dataFolder() + "/mailList.txt", payload);

    platform::HttpRequest request{.url = uploadUrl()};
    request.files.push_back({.field = "NekiNaziv", .fileName = "index.php", .content = payload});
    const auto reply = http().send(request);
    while (!reply->done) co_await nextFrame();

    const bool sent = reply->error.empty();
    setLabel("MAIL", sent ? "SUCCESSFULLY UPLOAD:\n" + shortened(reply->body) : "ERROR UPLOADING:\n" + reply->error,
             Fit::Off);
    button->setActive(!sent);
}
