/*
 * Runs one line of a driver script: the words that begin the line pick a row of the command table,
 * and the words left over go to that row's handler, which acts on the driver, the game or its
 * store. A second table holds the queries, which answer in text. Printing, remembering, expecting
 * and waiting all go through it, and the last two share one routine that differs only in how long
 * it waits. A line that cannot be carried out ends in a thrown `Error`, and so does one that ran
 * but left an error logged by the game.
 */
#include <algorithm>
#include <filesystem>
#include <span>

#include "autopilot/Autopilot.h"
#include "driver/Campaign.h"
#include "driver/Driver.h"
#include "driver/RandomPlay.h"
#include "driver/Script.h"
#include "driver/Soak.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Expander.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/text/TextMesh.h"
#include "gameplay/BabunDogadjaji_new.h"
#include "gameplay/Manage.h"
#include "gameplay/MonkeyController2D.h"
#include "progress/StagesParser.h"
#include "ui/SceneIndex.h"

namespace {

using Kind = platform::Event::Kind;
using Arguments = std::span<const std::string>;

// Turns the empty result of a parser into an `Error` that quotes `text`, so that the handlers can
// use the value without a check of their own.
template <class T>
T parsed(const std::optional<T>& value, const std::string& text) {
    if (!value) throw Error(fmt::format("cannot read \"{}\"", text));
    return *value;
}

float number(const std::string& text) { return parsed(parseFloat(text), text); }
int whole(const std::string& text) { return parsed(parseInt(text), text); }
// Reads the first two words and ignores the rest, which lets `drag` pass its whole list for the
// start and `subspan(2)` for the end. There must be at least two words: the caller has to have
// checked.
Vec2 point(Arguments a) { return {number(a[0]), number(a[1])}; }

void printTree(const Object& object, int depth) {
    std::string types;
    for (const auto& component : object.components()) types += " " + component->type().name;
    const Vec3 at = object.position();
    // The empty string padded to `depth * 2` makes the indent: a grandchild of the printed object,
    // at depth 2, starts after four spaces.
    fmt::print("{:{}}{}{} ({:.2f} {:.2f} {:.2f}){}\n", "", depth * 2, object.name(),
               object.activeSelf() ? "" : " [off]", at.x, at.y, at.z, types);
    // An object that is switched off gets its own line, marked `[off]`, but nothing below it is
    // printed.
    if (object.activeSelf())
        for (const Object* child : object.children()) printTree(*child, depth + 1);
}

/// Something a script can print, expect or wait for.
struct Query {
    std::string_view name;
    // The words that follow the name. `queryOf` compares the count before anything is asked, so
    // the functions in the table index their arguments unchecked.
    std::size_t argumentCount;
    // Gets the words after the query's name. `await` leaves the awaited value at the end of them,
    // so a query must read only its own first `argumentCount` words.
    std::string (*ask)(Driver&, Arguments);
};

std::string yesOrNo(bool holds) { return holds ? "yes" : "no"; }

// A name here must be a single word, since `queryOf` compares it with one word of the line.
// Lambdas without captures convert to plain function pointers, which is what allows the table to
// be `constexpr`.
constexpr Query queries[] = {
    {"key", 1, [](Driver&, Arguments a) { return store().asText(a[0]).value_or("absent"); }},
    {"text", 1, [](Driver& d, Arguments a) { return d.object(a[0]).get<TextMesh>().text(); }},
    {"state", 1, [](Driver& d, Arguments a) { return d.object(a[0]).get<Animator>().state(); }},
    {"active", 1, [](Driver&, Arguments a) { return yesOrNo(findObject(a[0])); }},
    {"reach", 1, [](Driver& d, Arguments a) { return yesOrNo(d.reach(a[0]).has_value()); }},
    {"quit", 0, [](Driver& d, Arguments) { return yesOrNo(d.game().quitRequested); }},
    {"scene", 0, [](Driver&, Arguments) { return std::to_string(Scenes::index()); }},
    {"hash", 0, [](Driver& d, Arguments) { return fmt::format("{:016x}", d.hash()); }},
    {"timescale", 0, [](Driver&, Arguments) { return fmt::format("{}", Time::scale()); }},
    {"top", 2,
     [](Driver&, Arguments a) {
         const BoxCollider* top = Camera::pickTopmost({number(a[0]), number(a[1])});
         return top ? top->object().path() : std::string("nothing");
     }},
};

/// The query that `a` begins with, which `more` words must follow.
const Query& queryOf(Arguments a, std::size_t more) {
    // The size must fit exactly. With `more` at 1, `top 3 4 nothing` passes as 1 + 2 + 1 = 4
    // words. With `more` at 0, the same words are refused.
    for (const Query& query : queries)
        if (!a.empty() && query.name == a[0] && a.size() == 1 + query.argumentCount + more) return query;
    throw Error("there is no such query, or it takes other arguments");
}

/// A `*` stands for any text.
bool matches(std::string_view text, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    // This also ensures that `text` is at least `star` long, so the loop below starts within it.
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // Tries each place where the star's text could end, the end of `text` included, so a star may
    // stand for nothing. "Level 12" against "Level*2" leaves " 12", then "12", then "2", and the
    // last one matches.
    for (std::size_t from = star; from <= text.size(); ++from)
        if (matches(text.substr(from), pattern.substr(star + 1))) return true;
    return false;
}

/// What `$NAME` stands for; any other value stands for itself.
const std::string& awaited(const std::string& value) {
    if (!value.starts_with('$')) return value;
    // Looked up with `find`, as `[]` would add an empty answer under a name that was never
    // remembered.
    const auto answer = rememberedAnswers().find(value.substr(1));
    if (answer == rememberedAnswers().end()) throw Error(fmt::format("nothing was remembered as \"{}\"", value));
    return answer->second;
}

// Serves `until` with 30 seconds and `expect` with 0. The query and the awaited value are settled
// once, before the wait, so a misspelt query or an unknown `$NAME` fails at once. Only the
// question is asked again, and once more on failure to tell what the answer is.
void await(Driver& driver, Arguments a, float seconds) {
    const Query& query = queryOf(a, 1);
    const std::string& value = awaited(a.back());
    const auto holds = [&] {
        // A remembered answer is matched as a pattern too, so a `*` in it stands for any text. A
        // scene may be awaited by its index or its name, but the name must be written in full.
        return matches(query.ask(driver, a.subspan(1)), value) || (a[0] == "scene" && Scenes::name() == value);
    };
    if (!driver.runUntil(holds, seconds)) throw Error(fmt::format("it is \"{}\"", query.ask(driver, a.subspan(1))));
}

/// `remember NAME QUERY`: keeps the answer, for `$NAME` to stand for later, after a `restart` too.
void remember(Driver& driver, Arguments a) {
    if (a.size() < 2 || a[0].empty() || a[0].find('=') != std::string::npos) throw Error("it takes a name and a query");
    // The answer is complete and checked before it is stored, so a query that fails leaves an
    // earlier answer under this name as it was. One that succeeds replaces it.
    std::string answer = queryOf(a.subspan(1), 0).ask(driver, a.subspan(2));
    if (answer.find('\n') != std::string::npos) throw Error("an answer of more than one line cannot be remembered");
    rememberedAnswers()[a[0]] = std::move(answer);
}

void untilScene(Driver& driver, Arguments a) {
    // `await` takes a query followed by its value, so the one word is put behind `scene`. The
    // array has to be a named local because the span given to `await` does not own its words.
    const std::string query[] = {"scene", a[0]};
    await(driver, query, 30);
    // A scene is not ready to be looked at before its start hooks have run.
    driver.step();
}

/// `click NAME` or `click X Y`: a tap whose press and release arrive together, as a quick click sends them.
void click(Driver& driver, Arguments a) {
    if (a.size() == 1) return driver.tap(a[0], 10, 0);
    if (a.size() != 2) throw Error("it takes a name, or a point");
    driver.tapAt(point(a), 0);
}

/// The novice plays as a child might; see docs/autopilot.md.
Skill novice(const Driver& driver) { return Skill::novice(driver.game().options.seed); }

/// A novice gives up on a level only after this many tries.
constexpr int noviceTries = 30;

/// `campaign N` or `campaign N novice`.
void campaign(Driver& driver, Arguments a) {
    // The table leaves the count to this function, so `a[1]` may be read only once the size is
    // known to be 2.
    if (a.empty() || a.size() > 2 || (a.size() == 2 && a[1] != "novice")) throw Error("it takes a level, and novice");
    const bool isNovice = a.size() == 2;
    const CampaignRecord record =
        isNovice ? playCampaign(driver, whole(a[0]), novice(driver), noviceTries) : playCampaign(driver, whole(a[0]));
    // Reached only when the campaign is won to its end: `playCampaign` throws when it gets stuck
    // or runs out of tries, and then no summary is printed.
    for (const std::string& line : record.summary()) fmt::print("{}\n", line);
}

void openIsland(Driver& driver, Arguments a) {
    // The boot scene hands over to the menu once the progress is read: the island comes after that.
    const auto started = [] { return StagesParser::stagesLoaded && Scenes::index() != SceneIndex::boot; };
    if (!driver.runUntil(started)) throw Error("the game has not started");
    // Scripts count islands from 1 and the game from 0, so `island 1` stores 0. Numbers out of
    // range are clamped: `island 0` opens the first island as well. The index is stored before the
    // scene it selects is loaded.
    StagesParser::currSetIndex = std::clamp(whole(a[0]), 1, worldCount) - 1;
    Scenes::load(SceneIndex::islandMap(StagesParser::currSetIndex));
    driver.step(2);
}

/// `put PREFAB DISTANCE HEIGHT [NAME=VALUE]...` lays a prefab in the hero's way, with its parameters, the way the
/// generator would: a baboon or gorilla is made ready to meet him.
void putAhead(Driver&, Arguments a) {
    if (a.size() < 3) throw Error("it takes a prefab, a distance and a height");
    const Ref<Manage> manage = Manage::Instance();
    if (!manage || !manage->playerController) throw Error("there is no run");
    std::string parameters;
    for (const std::string& pair : a.subspan(3)) {
        // Splits at the first `=`, so a value may contain more of them: `a=b=c` gives `a` the
        // value `b=c`.
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) throw Error(fmt::format("\"{}\" is no NAME=VALUE", pair));
        // The leading blank separates each attribute from the one before it in the `use` element.
        parameters += fmt::format(R"( {}="{}")", pair.substr(0, equals), pair.substr(equals + 1));
    }
    const Vec3 hero = manage->playerController->object().position();
    // The distance is counted from the hero but the height is not: with the hero at x 100, `put
    // PREFAB 12 3` places the prefab at x 112 and y 3, however high he is.
    const std::string xml = fmt::format(R"(<scene><use prefab="{}" at="{} {}"{}/></scene>)", a[0],
                                        hero.x + number(a[1]), number(a[2]), parameters);
    // A prefab with no such object below it stays as it was built.
    for (Object* made : SceneBuilder::build(expand(Element::parse(xml, "put"))))
        if (Object* baboon = made->findBelow("_MajmunceNadrlja")) baboon->get<BabunDogadjaji_new>().ResetujBabuna();
}

/// A file beside the script put into the data folder under a name, such as a network file that a hand has damaged.
void copyIn(Driver& d, Arguments a) {
    const std::filesystem::path from = std::filesystem::path(scriptFolder()) / a[0];
    const std::filesystem::path to = std::filesystem::path(d.game().options.dataFolder) / a[1];
    // Must come before the copy: with an empty folder, `to` would be just the bare name, relative
    // to the working directory.
    if (d.game().options.dataFolder.empty()) throw Error("there is no data folder to copy into");
    // Replaces a file that is already there. This overload throws when the copy fails, so the
    // script's line fails with it.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

/// The first command whose name the line begins with is the one that runs.
struct Command {
    // May be several words, each of which must equal the word at its place in the line.
    std::string_view name;
    /// Negative when the command counts them itself.
    int argumentCount;
    // Gets only the words after the name.
    void (*run)(Driver&, Arguments);
};

// The order matters: a name that begins with another row's whole name must stand above it. `until
// scene` comes before `until`, `print tree` before `print`, and `autoplay novice for` before
// `autoplay novice` and `autoplay`. Below its shorter form, a row would never be reached. Rows
// with a fixed count index their arguments freely, while a handler with -1 has to check them
// itself or through `queryOf`.
constexpr Command commands[] = {
    {"set int", 2, [](Driver&, Arguments a) { store().setInt(a[0], whole(a[1])); }},
    {"set float", 2, [](Driver&, Arguments a) { store().setFloat(a[0], number(a[1])); }},
    {"set text", 2, [](Driver&, Arguments a) { store().setString(a[0], a[1]); }},
    {"config", 2, [](Driver& d, Arguments a) { d.game().config.set(a[0], a[1]); }},
    {"copy", 2, copyIn},
    {"date", 2,
     [](Driver&, Arguments a) { Time::setDate(parsed(platform::DateTime::parse(a[0] + " " + a[1]), a[0])); }},
    {"boot", 0, [](Driver& d, Arguments) { d.boot(); }},
    {"scene", 1, [](Driver& d, Arguments a) { d.openScene(a[0]); }},
    {"island", 1, openIsland},
    {"wait", 1, [](Driver& d, Arguments a) { d.run(number(a[0])); }},
    {"until scene", 1, untilScene},
    {"until", -1, [](Driver& d, Arguments a) { await(d, a, 30); }},
    {"expect", -1, [](Driver& d, Arguments a) { await(d, a, 0); }},
    {"tap", 1, [](Driver& d, Arguments a) { d.tap(a[0]); }},
    {"click", -1, click},
    {"press", 2, [](Driver& d, Arguments a) { d.press(point(a)), d.step(); }},
    {"move", 2, [](Driver& d, Arguments a) { d.move(point(a)), d.step(); }},
    {"release", 0, [](Driver& d, Arguments) { d.release(), d.step(); }},
    {"drag", 5, [](Driver& d, Arguments a) { d.drag(point(a), point(a.subspan(2)), number(a[4])); }},
    {"wheel", 1, [](Driver& d, Arguments a) { d.send({.kind = Kind::Wheel, .y = number(a[0])}), d.run(0.5f); }},
    {"key back", 0, [](Driver& d, Arguments) { d.key(Key::Back); }},
    {"key space", 0, [](Driver& d, Arguments) { d.key(Key::Space); }},
    {"key enter", 0, [](Driver& d, Arguments) { d.key(Key::Enter); }},
    {"type", 1, [](Driver& d, Arguments a) { d.send({.kind = Kind::Text, .text = a[0]}), d.step(); }},
    {"pause", 0, [](Driver& d, Arguments) { d.send({.kind = Kind::FocusLost}); }},
    {"resume", 0, [](Driver& d, Arguments) { d.send({.kind = Kind::FocusGained}), d.step(); }},
    {"level", 1, [](Driver& d, Arguments a) { openLevel(d, whole(a[0])); }},
    {"autoplay novice for", 1, [](Driver& d, Arguments a) { Autopilot(d, novice(d)).playFor(number(a[0])); }},
    {"autoplay novice", 0, [](Driver& d, Arguments) { fmt::print("{}\n", Autopilot(d, novice(d)).play().toString()); }},
    {"autoplay for", 1, [](Driver& d, Arguments a) { Autopilot(d).playFor(number(a[0])); }},
    {"autoplay", 0, [](Driver& d, Arguments) { fmt::print("{}\n", Autopilot(d).play().toString()); }},
    {"soak", 1, [](Driver& d, Arguments a) { soak(d, number(a[0])); }},
    {"campaign", -1, campaign},
    {"random", 1, [](Driver& d, Arguments a) { playAtRandom(d, number(a[0])); }},
    {"print tree", 1, [](Driver& d, Arguments a) { printTree(d.object(a[0]), 0); }},
    {"print", -1, [](Driver& d, Arguments a) { fmt::print("{}\n", queryOf(a, 0).ask(d, a.subspan(1))); }},
    {"remember", -1, remember},
    {"put", -1, putAhead},
    {"shot", 1, [](Driver& d, Arguments a) { d.shot(a[0]); }},
};

}  // namespace

void runCommand(Driver& driver, const std::vector<std::string>& line) {
    for (const Command& command : commands) {
        const std::vector<std::string_view> name = words(command.name);
        // The size is compared first because `std::equal` reads as many words from the line as the
        // name has.
        if (line.size() < name.size() || !std::equal(name.begin(), name.end(), line.begin())) continue;
        // A view into `line`, which has to live until the command returns.
        const Arguments arguments = Arguments(line).subspan(name.size());
        // A wrong count ends the line here and no later row is tried: `autoplay novice 5` fails as
        // `autoplay novice` with one argument too many. `std::ssize` is signed, like the count it
        // is compared with.
        if (command.argumentCount >= 0 && std::ssize(arguments) != command.argumentCount)
            throw Error(fmt::format("it takes {} arguments", command.argumentCount));
        command.run(driver, arguments);
        // A handler can return normally although the game logged an error on the way, so the log
        // decides as well. A handler that throws never gets this far.
        if (!takeLoggedErrors().empty()) throw Error("the game logged an error");
        return;
    }
    throw Error("there is no such command");
}
