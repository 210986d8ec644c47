/*
 * Fills the static progress fields from the store at start-up, then raises `stagesLoaded`, on
 * which the boot scene opens the main menu. The order matters: the worlds must be built before the
 * levels are read, because the recount and the opening of worlds run over `totalSets` and
 * `SetsInGame`, which are empty until then. Apart from loading, it recounts stars from the level
 * entries, animates coin displays, reads the loading tips and probes the connection.
 */
#include "progress/StagesParser.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/text/TextMesh.h"
#include "progress/Catalogue.h"
#include "progress/Download.h"
#include "progress/Progress.h"
#include "progress/StoredKeys.h"
#include "progress/StoredNumbers.h"
#include "ui/Labels.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"
#include "ui/PlaySounds.h"

namespace {

constexpr int lastTutorialStage = 3, lastShopStage = 2;
constexpr int tipCount = 22;
constexpr int counterSteps = 10;
constexpr float counterStepSeconds = 0.07f;

void loadBelongings() {
    StagesParser::currentMoney = storedNumber(StoredKeys::coins);
    StagesParser::currentBananas = storedNumber(StoredKeys::bananas);
    StagesParser::currentPoints = storedNumber(StoredKeys::points);
    Progress::storeTotals();

    const std::string powerUps = store().getString(StoredKeys::powerUps);
    // The positions must match `storePowerUps`: "3#1#0" is three double coins, one magnet and no
    // shield.
    StagesParser::powerup_doublecoins = numberInList(powerUps, 0);
    StagesParser::powerup_magnets = numberInList(powerUps, 1);
    StagesParser::powerup_shields = numberInList(powerUps, 2);
    Progress::storePowerUps();

    StagesParser::svekupovineGlava = store().getString(StoredKeys::ownedHats);
    StagesParser::svekupovineMajica = store().getString(StoredKeys::ownedShirts);
    StagesParser::svekupovineLedja = store().getString(StoredKeys::ownedBackpacks);
}

void loadPlayer() {
    const std::string tutorial = store().getString(StoredKeys::tutorial);
    // Same order as in `storeTutorial`: "3#1" is a finished tutorial and a shop that has been
    // opened.
    StagesParser::odgledaoTutorial = numberInList(tutorial, 0, 0, lastTutorialStage);
    StagesParser::otvaraoShopNekad = numberInList(tutorial, 1, 0, lastShopStage);
    StagesParser::lastLoggedUser = store().getString(StoredKeys::lastUser);
    // Progress that had yet to go up when the game was closed still has to, and so has a log-out's upload that was cut
    // short.
    using S = StagesParser;
    const int cloudState = store().getInt(StoredKeys::cloudState, S::InStep);
    // `LoggingOut`, or a number outside the enum such as 7, becomes `ChangedLocally`. The field is
    // set directly, so the store keeps the old value until the next `setCloudState`.
    S::ServerUpdate = cloudState == S::InStep || cloudState == S::Uploaded ? cloudState : S::ChangedLocally;
    StagesParser::jezikPromenjen = storedNumber(StoredKeys::languagePicked, 0, 1);
}

void loadLevels() {
    const std::string text = store().getString(StoredKeys::levels);
    // This also fills `unlockedWorlds`, which the repair below relies on.
    Progress::replaceLevels(parseLevels(text));

    // Only the opening of a world, or a win of the level before, opens a level: locked by damage, or by a game that
    // was killed between the two writes of an older version, it would stay so for good.
    for (int world = 0; world < worldCount; ++world) {
        const int first = levelIndex(world, 0);
        if (world > 0 && StagesParser::unlockedWorlds[world]) Progress::openLevel(first);
        // A level opened here has no star, so the repair does not run on: with level 5 won and 6
        // and 7 locked, 6 opens and 7 stays locked.
        for (int stage = 1; stage < stagesPerWorld; ++stage)
            if (Progress::level(first + stage - 1).isWon()) Progress::openLevel(first + stage);
    }
    // `openLevel` does not recount, so the worlds' records and `maxLevel` would still describe the
    // levels as they were before the repair.
    StagesParser::RecountTotalStars();

    Progress::setBonusChests(BonusChests(store().getString(StoredKeys::bonusChests)));
}

}  // namespace

void StagesParser::describe(Type<StagesParser>& type) {
    type.field("xmlName", &StagesParser::xmlName)
        .field("rateLink", &StagesParser::rateLink)
        .method("UgasiLoading", &StagesParser::UgasiLoading)
        .method("CallLoad", &StagesParser::CallLoad)
        .method("CallSave", &StagesParser::CallSave);
}

void StagesParser::onAwake() {
    instance = this;
    object().setName("StagesParserManager");
    object().keepAcrossScenes();
    rateLink = config().text("rate_url", rateLink);

    loadBelongings();
    // Every language's catalogue asks the same prices. The run shows them from its first start, shop or no shop.
    takePrices(loadCatalogue(std::string(defaultLanguage)));
    loadPlayer();
    buildWorlds();
    loadLevels();
    // Watched televisions are forgotten at every start, and the one save below covers all the
    // worlds.
    for (int world = 0; world < worldCount; ++world) store().erase(StoredKeys::watchedVideos(world));
    store().save();

    // Set only now, when every field above is filled. The probe is not waited for, so `internetOn`
    // may still be false when the menu opens.
    stagesLoaded = true;
    start(probeConnection());
}

void StagesParser::buildWorlds() {
    // Read before the loop, since the star requirement of each world depends on it.
    tour = store().getInt(StoredKeys::tour, 1);
    totalSets = worldCount;
    totalStars = levelCount * starsPerLevel;
    // Every stage begins at `noData`; the stars arrive with the recount in `loadLevels`.
    SetsInGame.assign(worldCount, Set(stagesPerWorld));
    for (int world = 0; world < worldCount; ++world) {
        SetsInGame[world].SetID = std::to_string(world + 1);
        SetsInGame[world].TotalStarsInStage = stagesPerWorld * starsPerLevel;
        SetsInGame[world].StarRequirement = starRequirement(tour, world);
        trenutniNivoNaOstrvu[world] = storedNumber(StoredKeys::islandStage(world), 1, stagesPerWorld);
    }
}

void StagesParser::RecountTotalStars() {
    // Each sum restarts from 0, so the recount can be repeated without counting a star twice.
    currentStarsNEW = 0;
    for (int world = 0; world < totalSets; ++world) {
        Set& record = SetsInGame.at(world);
        maxLevelNaOstrvu.at(world) = 0;
        record.CurrentStarsInStageNEW = 0;
        for (int stage = 0; stage < record.StagesOnSet; ++stage) {
            const int index = levelIndex(world, stage);
            const LevelEntry entry = Progress::level(index);
            record.SetStarOnStage(stage, entry.stars);
            // A locked level holds the `locked` mark in place of stars, which must not enter the
            // sum. Levels pass in rising order, so the last open one leaves its number in
            // `maxLevel`.
            if (entry.isOpen()) {
                record.CurrentStarsInStageNEW += entry.stars;
                maxLevel = entry.number;
            }
            // Gaps do not matter: stars on the first, second and fifth stage give 5.
            if (entry.isWon()) maxLevelNaOstrvu[world] = stage + 1;
            PointsPoNivoima[index] = entry.points;
            StarsPoNivoima[index] = entry.stars;
        }
        currentStarsNEW += record.CurrentStarsInStageNEW;
    }
}

Routine StagesParser::moneyCounter(int kolicina, Ref<TextMesh> moneyText, bool hasOutline) {
    if (kolicina > 0) playSound(PlaySounds::Play_CoinsSpent);
    // An amount of 255 gives steps of 25: ten of them take 0.7 seconds, and the last 5 coins come
    // with the final `setNumber`. An amount of 7 gives a step of 0, which skips the loop.
    const int step = kolicina / counterSteps;
    // The count goes on from what the label shows. If that is no number, it starts from the total
    // before the change, as `currentMoney` already holds the new one.
    long long shown = parseInt(moneyText->text()).value_or(currentMoney - kolicina);
    // Absolute values let a negative amount count down by the same rule.
    for (int left = kolicina; step != 0 && std::abs(left) >= std::abs(step); left -= step) {
        shown += step;
        if (hasOutline)
            setLabel(*moneyText, std::to_string(shown), Fit::Off);
        else
            moneyText->setText(std::to_string(shown));
        co_await wait(counterStepSeconds);
        // The label may have gone with its scene during the wait.
        if (!moneyText) co_return;
    }
    setNumber(*moneyText, currentMoney);
}

void StagesParser::UcitajLoadingPoruke() {
    const Element tips = Resources::text("LoadingBackground/Loading" + LanguageManager::chosenLanguage);
    for (int position = 0; const Element& tip : tips.children) {
        // Both lists are filled in the same order, so an index pairs a text with its picture. A
        // tip without the attribute gets picture 1, and only the first 22 texts are taken.
        RedniBrojSlike.push_back(attribute(tip, "redniBroj", 1));
        if (position++ < tipCount) LoadingPoruke.push_back(tip.text);
    }
}

void StagesParser::UgasiLoading() {
    // A scene without the holder is left as it is.
    if (const Object* holder = findObject("Loading Buffer HOLDER")) holder->child(0).setActive(false);
}

Routine StagesParser::probeConnection() {
    const std::string address = config().text("probe_url");
    Download reply;
    if (!address.empty()) co_await reply.fetch(address);
    // With no address set nothing is fetched, and the untouched reply, having no error, counts as
    // online.
    internetOn = reply.error.empty();
}
