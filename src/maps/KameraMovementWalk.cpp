/*
 * Moves the hero over the island map in coroutines. startWalk replaces a walk in progress with a
 * new one, which first leaves a chest he may be in, then follows the waypoints from
 * monkeyCurrentLevelIndex to monkeyDestinationLevelIndex. The current index is updated on the way,
 * so an interrupted walk can be taken up again. televizorNaMapi and kretanjeDoKovcega choose how
 * the walk ends: with a video offer, in a chest or at a level. Each of these endings waits until
 * no popup is open.
 */
#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "gameplay/MissionManager.h"
#include "maps/KameraMovement.h"
#include "progress/StagesParser.h"
#include "ui/PlaySounds.h"

namespace {

/// How the hero is turned in each sector, clockwise from down-right.
constexpr std::array<Vec3, 8> angles{{{18, 102, 336},
                                      {48, 154, 358},
                                      {30, 232, 25},
                                      {12, 258, 31},
                                      {350, 293, 37},
                                      {349, 3, 5},
                                      {344, 45, 337},
                                      {5, 91, 348}}};
constexpr int sectorCount = angles.size();
constexpr float sectorDegrees = 45, firstSectorDegrees = 22;
constexpr float turnPerFrame = 0.2f;
/// In units a frame.
constexpr float slowest = 0.065f, fastest = 1;
/// A walk that ends at the waypoint it starts from is as fast as one of this many.
constexpr int waypointsOfStandstill = 4;

constexpr const char* walk = "KretanjeMajmunceta";
/// "Steps to the chest".
constexpr const char* chestSteps = "Koraci do kovcega";

// The result is a child index, which is what the monkey indices hold, and not a level number.
int indexOfChild(const Object& parent, const std::function<bool(const std::string&)>& named) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (named(parent.child(i).name())) return i;
    return -1;
}

}  // namespace

int KameraMovement::GetMapLevelIndex(int value) const {
    // A name that is not a number gives an empty optional, which equals no value, so televisions
    // are passed over.
    return indexOfChild(*izmedjneTacke, [&](const std::string& name) { return parseInt(name) == value; });
}

int KameraMovement::GetWatchVideoIndex(std::string_view tvsuffix) const {
    const std::string wanted = fmt::format("tvtv{}", tvsuffix);
    return indexOfChild(*izmedjneTacke, [&](const std::string& name) { return contains(name, wanted); });
}

// Works in the hero's own axes, so the sector is relative to how his holder is turned. Adding 360
// keeps the number positive, so that the cast rounds down and the remainder is a valid index.
// Straight down is 90 degrees clockwise: (90 + 360 - 22) / 45 is 9.5, cut to 9, which gives sector
// 1. A target at the hero's own position has no direction and gives -1.
int KameraMovement::findAngleDir(const Object& start, Vec3 target) {
    const Vec3 direction = glm::inverse(start.rotation()) * (target - start.position());
    if (direction == Vec3(0)) return -1;
    const float clockwise = -glm::degrees(std::atan2(direction.y, direction.x));
    return static_cast<int>((clockwise + 360 - firstSectorDegrees) / sectorDegrees) % sectorCount;
}

// Counts from 1 to 8 and then starts again at 1.
void KameraMovement::UvecavajBrojac() { angleIndex = angleIndex % sectorCount + 1; }

// The zero vector stands for "no saved position"; enterChest sets it and the next walk clears it.
bool KameraMovement::heroInChest() { return StagesParser::pozicijaMajmuncetaNaMapi != Vec3(0); }

void KameraMovement::startWalk() {
    // Two walks at once would both move the hero and change the indices.
    stop(walk);
    animator->play("Running");
    start(KretanjeMajmunceta(), walk);
}

void KameraMovement::stopWalk() {
    stop(walk);
    stand();
}

void KameraMovement::stand() {
    majmunceSeMrda = false;
    animator->play("Idle");
    PlaySounds::Stop_Run();
}

Routine KameraMovement::KretanjeMajmunceta() {
    majmunceSeMrda = true;
    const int waypoints = std::abs(monkeyCurrentLevelIndex - monkeyDestinationLevelIndex);
    // Longer walks go faster. The speed is worked out once, from the frame time at the start: at
    // 1/60 s a frame, 12 waypoints give 0.2 units a frame, while 3 give 0.05, which is raised to
    // 0.065.
    const float speed = std::clamp(Time::delta() * (waypoints ? waypoints : waypointsOfStandstill), slowest, fastest);

    if (heroInChest()) {
        // The steps lead into the chest, so he takes them from last to first to come out.
        for (int step = kovcegNaPocetku->at(chestSteps).childCount() - 1; step >= 0; --step)
            co_await walkTo(kovcegNaPocetku->at(chestSteps).child(step).position(), speed);
        StagesParser::pozicijaMajmuncetaNaMapi = Vec3(0);
    }
    co_await walkAlongPath(speed);

    // Tested before the chest. If a television interrupts a walk to a chest, kretanjeDoKovcega
    // stays set and the resumed walk still ends there.
    if (std::exchange(televizorNaMapi, false)) {
        stand();
        co_await waitUntil([] { return makniPopup == None; });
        offerVideo();
    } else if (kretanjeDoKovcega) {
        co_await enterChest(speed);
    } else {
        co_await arriveAtLevel();
    }
}

Routine KameraMovement::walkTo(Vec3 target, float speed, int frames) {
    // May be -1 when he is already at the target, but then the loop does not run and the angle is
    // not looked up.
    const int sector = findAngleDir(*holderMajmun, target);
    // A negative frame count does not reach zero here, so it sets no limit.
    while (holderMajmun->position() != target && frames-- != 0) {
        if (!PlaySounds::isPlaying(PlaySounds::Run)) playSound(PlaySounds::Play_Run);
        holderMajmun->setPosition(moveTowards(holderMajmun->position(), target, speed));
        co_await nextFrame();
        majmun->setRotation(lerpClamped(majmun->rotation(), fromEuler(angles.at(sector)), turnPerFrame));
    }
}

Routine KameraMovement::walkAlongPath(float speed) {
    const int end = monkeyDestinationLevelIndex, direction = monkeyCurrentLevelIndex < end ? 1 : -1;
    // Both ends are included: from 5 to 3 he visits 5, 4 and 3. If start and end are the same, the
    // loop runs once.
    for (int i = monkeyCurrentLevelIndex; i != end + direction; i += direction) {
        const Object& waypoint = izmedjneTacke->child(i);
        monkeyCurrentLevelIndex = i;
        // A television stops him if it is still active, he was not told to pass it, and he is not
        // already standing on it.
        const bool stops = contains(waypoint.name(), "tvtv") && waypoint.active() && !prejasiTelevizor &&
                           waypoint.position() != holderMajmun->position();
        if (!stops) {
            co_await walkTo(waypoint.position(), speed);
            continue;
        }
        trenutniTelevizor = waypoint.name().back() - '0';
        // Takes a single step towards the television, not the whole way.
        co_await walkTo(waypoint.position(), speed, 1);
        televizorNaMapi = true;
        // The next walk then starts at the waypoint after this television.
        monkeyCurrentLevelIndex = i + direction;
        co_return;
    }
}

Routine KameraMovement::enterChest(float speed) {
    for (int step = 0; step < trenutniKovceg->at(chestSteps).childCount(); ++step)
        co_await walkTo(trenutniKovceg->at(chestSteps).child(step).position(), speed);
    stand();
    co_await waitUntil([] { return makniPopup == None; });

    leaving_ = true;
    StagesParser::bonusLevel = true;
    // The player may have tapped a chest out of reach on the way.
    StagesParser::bonusName = chestOfSavedPosition = trenutniKovceg->name();
    StagesParser::bonusID = ChestName(StagesParser::bonusName).number;
    // Taken after the last step, since the next walk leaves from here and goes back over the same
    // steps.
    StagesParser::pozicijaMajmuncetaNaMapi = holderMajmun->position();
    worldOfSavedPosition = world();
    for (float t = 0; t < 1; t += Time::delta()) {
        object().setXY(lerpClamped(Vec2(object().position()), Vec2(holderMajmun->position()), t));
        co_await nextFrame();
    }
    // The loop stops before t reaches 1, so this puts the camera exactly in place.
    centreOn(object());
    kretanjeDoKovcega = false;
    start(closeDoorAndPlay());
    MissionManager::OdrediMisiju(StagesParser::currentLevel - 1, true);
}

Routine KameraMovement::arriveAtLevel() {
    stand();
    // A glide still going on would pull against the camera move below.
    pan.stop();
    const Vec2 target = clearView(holderMajmun->position());
    for (float t = 0;; t += Time::delta()) {
        if (Vec2(object().position()) == target || t > 1) break;
        object().setXY(lerpClamped(Vec2(object().position()), target, t));
        co_await nextFrame();
    }
    // The player may have opened the shop while he walked.
    co_await waitUntil([] { return makniPopup == None; });
    chooseLevel();
}
