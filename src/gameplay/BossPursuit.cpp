#include "gameplay/BossPursuit.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "gameplay/BossScript.h"
#include "gameplay/MonkeyController2D.h"

namespace {

/// Units a second.
constexpr float gainSpeed = 2, fallBackSpeed = 2.5f, climbSpeed = 45, panSpeed = 10;
constexpr float halfWidth = 4.5f;
/// A hero slower than this is held up.
constexpr float crawlSpeed = 4;
constexpr float secondsToStopRunning = 0.25f;
/// Its origin is above its feet, and it looks for the ground ahead of them, from high up.
constexpr float originHeight = 1, lookAhead = 1.5f, lookFromAbove = 30, lookDepth = 300;

}  // namespace

void BossPursuit::describe(Type<BossPursuit>& type) {
    type.field("gap", &BossPursuit::fullGap).method("shakeGround", &BossPursuit::shakeGround);
}

void BossPursuit::onAwake() { gap = fullGap; }

void BossPursuit::onLateUpdate() {
    const float seconds = Time::delta();
    if (!at("Boss 1").active() || seconds == 0) return;
    const MonkeyController2D& hero = *MonkeyController2D::Instance();
    const bool chasing = get<BossScript>().isChasing();
    frameEntrance(*hero.cameraTarget, !chasing);
    if (!chasing) return;

    const Vec2 prey = hero.object().position();
    auto& model = get<Animator>("Boss 1");

    if (hero.state == MonkeyController2D::State::completed && !hero.inAir) {
        get<Rigidbody2D>().setKind(Rigidbody2D::Kind::Static);
        if (!model.isIn("Beaten")) model.play("Beaten");
        return followGround(prey.y);
    }

    const bool advancing = prey.x - std::exchange(lastHeroX, prey.x) > crawlSpeed * seconds;
    heldUp = advancing ? 0 : heldUp + seconds;
    const bool gaining = !advancing && !hero.isOutOfPlay() && !hero.invincible;
    gap = gaining ? moveTowards(gap, 0, gainSpeed * seconds) : moveTowards(gap, fullGap, fallBackSpeed * seconds);
    object().setX(prey.x - gap);
    followGround(prey.y);
    model.play(hero.killed ? "Gloat" : heldUp > secondsToStopRunning ? "Creep" : "Run");
}

void BossPursuit::frameEntrance(Object& focus, bool entering) {
    Vec3 place = focus.localPosition();
    if (!usualFocusX) usualFocusX = place.x;
    const float showsBoss = Camera::main().view().size().x / 2 - fullGap - halfWidth;
    place.x =
        moveTowards(place.x, entering ? std::min(*usualFocusX, showsBoss) : *usualFocusX, panSpeed * Time::delta());
    focus.setLocalPosition(place);
}

void BossPursuit::followGround(float heroY) {
    static const LayerMask ground = layerMask("Ground");
    const Vec2 place = object().position();
    const Vec2 from{place.x + lookAhead, std::max(place.y, heroY) + lookFromAbove};
    if (const Hit2D hit = Physics2D::linecast(from, from - Vec2(0, lookDepth), ground))
        object().setY(moveTowards(place.y, hit.point.y + originHeight, climbSpeed * Time::delta()));
}

void BossPursuit::shakeGround() { Camera::main().get<Animator>().restart("CameraShakeTrasGround"); }
