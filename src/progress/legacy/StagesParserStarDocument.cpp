/*
 * Loads the worlds and their stage stars from an XML document into `SetsInGame`, and writes the
 * stars back into a fresh copy of that document. Both directions begin with `readStarDocument`,
 * which tries up to three sources in turn and leaves its result empty if none has a text. A save
 * puts the new text in the store, where later reads find it ahead of the shipped document.
 */
#include "engine/Engine.h"
#include "platform/Files.h"
#include "progress/Download.h"
#include "progress/StagesParser.h"

namespace {

constexpr const char* documentKey = "starsandstages";
/// While this key exists, a document in the data folder is preferred.
constexpr const char* firstSaveKey = "firstSave18819";

std::string escaped(std::string_view text) {
    std::string result;
    // Special characters become numeric references: "a<b" turns into "a&#60;b".
    for (const char c : text) result += contains("<>&\"", {&c, 1}) ? fmt::format("&#{};", int{c}) : std::string(1, c);
    return result;
}

std::string toXml(const Element& element) {
    std::string xml = "<" + element.name;
    for (const auto& [name, value] : element.attributes) xml += fmt::format(" {}=\"{}\"", name, escaped(value));
    xml += ">" + escaped(element.text);
    for (const Element& child : element.children) xml += toXml(child);
    return xml + "</" + element.name + ">";
}

Set readWorld(const Element& element) {
    Set world(static_cast<int>(element.children.size()));
    world.StarRequirement = attribute(element, "req", 0);
    world.SetID = element.required("id");
    world.TotalStarsInStage = world.StagesOnSet * starsPerLevel;
    // Stages go by position: child 0 is stage 0, and a text that is no number gives `noData`.
    for (int stage = 0; stage < world.StagesOnSet; ++stage)
        world.SetStarOnStage(stage, parseInt(trim(element.children[stage].text)).value_or(Set::noData));
    return world;
}

}  // namespace

Routine StagesParser::readStarDocument(std::optional<Element>& document) {
    std::optional<std::string> text;
    if (store().has(firstSaveKey)) {
        const std::string path = Application::dataFolder() + "/" + xmlName;
        std::string why;
        text = platform::readFile(path, platform::mostFileBytes, &why);
        // A failed read is only logged; the store's text is tried next.
        if (!why.empty()) logDebug(fmt::format("The stars are not read from {}, since {}", path, why));
    }
    if (!text) text = store().asText(documentKey);
    if (!text) {
        Download shipped;
        co_await shipped.readStreamingData(xmlName);
        if (!shipped.error.empty()) {
            logDebug(fmt::format("Error se desio: {}, {}", shipped.error, xmlName));
            co_return;
        }
        text = shipped.text;
    }
    document = Element::parse(*text, xmlName);
}

Routine StagesParser::LoadStages() {
    // Stays false if no document is found, and the former sets are then left as they were.
    stagesLoaded = false;
    std::optional<Element> document;
    co_await readStarDocument(document);
    if (!document) co_return;

    SetsInGame.clear();
    totalStars = 0;
    for (const Element& world : document->children)
        totalStars += SetsInGame.emplace_back(readWorld(world)).TotalStarsInStage;
    totalSets = static_cast<int>(SetsInGame.size());
    stagesLoaded = true;
}

Routine StagesParser::SaveStages() {
    std::optional<Element> document;
    // Read again so that what isn't a stage text, such as `req` and `id`, is carried over into the
    // saved document.
    co_await readStarDocument(document);
    if (!document) co_return;

    for (std::size_t world = 0; world < SetsInGame.size(); ++world) {
        // `at` throws if the document has fewer worlds or stages than `SetsInGame`, and this
        // happens before anything is stored.
        std::vector<Element>& stages = document->children.at(world).children;
        for (int stage = 0; stage < SetsInGame[world].StagesOnSet; ++stage)
            stages.at(stage).text = std::to_string(SetsInGame[world].GetStarOnStage(stage));
    }
    // With this key gone, the next read skips the data folder, so a file there can't take
    // precedence over the text stored here.
    store().erase(firstSaveKey);
    store().setString(documentKey, toXml(*document));
    store().save();
    saving = true;
}
