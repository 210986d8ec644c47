/*
 * Foresees the hero's run frame by frame in a small copy of his state, so that plans can be tried
 * without touching the game. `observe` fills the copy from the real hero; then each `step` moves
 * it, lets it meet the things nearby and finally applies the finger. `enter` is the one way to
 * change the mode and clears what belonged to the old one. `score` gathers rewards and costs along
 * the way, and `used_` remembers the things that can no longer act.
 */
#include "autopilot/HeroModel.h"

#include "engine/core/Time.h"
#include "gameplay/MonkeyController2D.h"

namespace {

using Kind = Surroundings::Thing::Kind;

// The hero's rules, as docs/running.md gives them.
constexpr float dt = Time::frameSeconds;
constexpr float gravity = 100, runAcceleration = 300;
constexpr float firstBoost = 3, boostDecay = 0.085f;
constexpr int boostFrames = 60, lianaFrames = 36, springFrames = 45;
constexpr float glideDrag = 7.5f, wallDrag = 5;
constexpr float swoopSpeed = 75, wallJumpSpeed = 2500 * dt, stompSpeed = 1500 * dt, slamSpeed = 2500 * dt;
constexpr float halfWidth = 0.8f, height = 4.4f;
/// The highest step that the round feet roll over.
constexpr float stride = 0.6f;
/// The hero runs on, rather than falls, with ground this far ahead and at most this deep.
constexpr Vec2 groundAhead{4.4f, 3.2f};
constexpr Vec2 lianaSwing{9.8f, -4.4f}, lianaThrow{1000 * dt, 2500 * dt};
constexpr Vec2 springTop{0, 3}, springFlight{12, 19.2f};
constexpr float lianaPull = 0.25f, springExitSpeed = -10;

/// The model is never exact: it keeps this far from dangers, and counts only on what it overlaps by as much.
constexpr float margin = 0.3f;
// The scale makes a plan give up much to stay alive, less to keep the shield, and little to avoid
// a close pass. A gesture costs just enough to prefer the quieter of two like plans.
constexpr float deathCost = 20000, shieldCost = 1500, nearMissCost = 150, gestureCost = 1;
/// The far future is less certain.
constexpr float doubtPerFrame = 0.003f;

/// How far apart the hero, with his feet `at` the thing's place, and a box about it are; less than 0 where they
/// overlap.
float gapBetween(Vec2 at, const Rect& box) {
    // The largest of the four side distances. With the feet at (0, 0), a box from (2, 0) to (3, 1)
    // is 2 - 0.8 = 1.2 away; with the feet at (1.5, 0) the result is -0.3, an overlap.
    return std::max(
        {box.min.x - at.x - halfWidth, at.x - halfWidth - box.max.x, box.min.y - at.y - height, at.y - box.max.y});
}

}  // namespace

void HeroModel::observe(const MonkeyController2D& hero) {
    using State = MonkeyController2D::State;
    feet = hero.object().position();
    velocity = hero.body().velocity();
    const Mode seen = hero.state == State::lijana                        ? Mode::OnLiana
                      : hero.state == State::saZidaNaZid                 ? (hero.inAir ? Mode::OffWall : Mode::OnWall)
                      : hero.state != State::jumped                      ? Mode::Running
                      : hero.body().kind() == Rigidbody2D::Kind::Dynamic ? Mode::InAir
                                                                         : Mode::OnSpring;
    // Only a change enters the mode. While it stays the same, `frames_`, `anchor_` and `boosting`
    // live on from the model, as they are not read from the hero.
    if (seen != mode) {
        enter(seen);
        // Works back from the feet to the place that `ride` measures from.
        anchor_ = seen == Mode::OnLiana ? feet - Vec2(0, lianaSwing.y) : feet - springTop;
    }
    // These follow `enter`, which would otherwise reset the facing, the glide and the swoop just
    // read.
    facing = hero.moveForce < 0 ? -1.f : 1.f;
    gliding = hero.canGlide;
    swooping_ = hero.isSliding;
    topSpeed_ = hero.startSpeedX;
    wallSpeed_ = hero.startJumpSpeedX;
    takeOffSpeed_ = hero.maxSpeedY;
    mayJump_ = hero.KontrolisaniSkok;
    mayGlide_ = hero.Glide;
    maySwoop_ = hero.SlideNaDole;
    shielded_ = hero.activeShield;
    // Each plan counts from zero, and everything around can act again.
    score = 0;
    used_.reset();
}

// Tells which gestures are worth trying. Holding still or lifting is always possible, a swipe
// needs a glide, and a new press needs a lifted finger and a mode in which `obey` answers it.
bool HeroModel::canChangeTo(Finger next) const {
    if (next == finger || next == Finger::Up) return true;
    if (next == Finger::SwipedDown) return maySwoop_ && gliding;
    return finger == Finger::Up && mode != Mode::OnLiana && mode != Mode::OnSpring && mode != Mode::OffWall;
}

void HeroModel::step(Finger next, int frame, const Surroundings& around, std::span<const int> nearby) {
    // Counted first, so the first frame after `enter` is number 1.
    ++frames_;
    if (mode == Mode::OnLiana || mode == Mode::OnSpring)
        ride();
    else
        move(around);
    for (const int index : nearby)
        if (!used_[index]) meet(around.things[index], index, frame);
    // Comes last: a gesture shapes the movement from the next frame on.
    obey(next);
}

void HeroModel::enter(Mode next) {
    mode = next;
    frames_ = 0;
    boosting = gliding = swooping_ = false;
    // Walls keep the direction, because the jump off one turns it round; elsewhere he runs to the
    // right.
    if (next != Mode::OnWall && next != Mode::OffWall) facing = 1;
}

void HeroModel::ride() {
    if (mode == Mode::OnLiana) {
        const float share = static_cast<float>(frames_) / lianaFrames;
        // The point moves evenly while the feet close at least a quarter of the distance to it
        // each frame. At frame 18 the share is 0.5, so they go half the way towards x + 4.9; at
        // frame 36 they are exactly on it.
        feet = lerpClamped(feet, anchor_ + Vec2(lianaSwing.x * share, lianaSwing.y), std::max(share, lianaPull));
        if (frames_ < lianaFrames) return;
        velocity = lianaThrow;
    } else {
        const float share = static_cast<float>(frames_) / springFrames;
        // The height rises quickly and levels out: half-way through, 0.5 * 1.5 = 0.75 of the climb
        // is done, which puts him at (6, 15.15) from the anchor.
        feet = anchor_ + springTop + (springFlight - springTop) * Vec2(share, share * (2 - share));
        if (frames_ < springFrames) return;
        velocity = {topSpeed_, springExitSpeed};
    }
    enter(Mode::InAir);
}

void HeroModel::move(const Surroundings& around) {
    float drag = 0;
    if (mode == Mode::Running) {
        velocity.x = std::min(velocity.x + runAcceleration * dt, topSpeed_);
    } else if (mode != Mode::InAir) {
        // On a wall he keeps pressing against it, so `meetWalls` finds it again each frame, or
        // lets him go once it ends.
        velocity.x = facing * wallSpeed_;
        if (mode == Mode::OnWall) drag = wallDrag;
    } else if (boosting) {
        // The push is 3 in the first frame and loses 0.085 in each one after, until it reaches its
        // lowest, -0.06, in the 37th.
        velocity = {topSpeed_,
                    velocity.y + std::max(firstBoost - boostDecay * static_cast<float>(frames_ - 1), -0.06f)};
        boosting = frames_ <= boostFrames;
    } else if (gliding) {
        // Set again in every frame, so drag and gravity cannot build up or wear down a swoop.
        if (finger == Finger::SwipedDown) velocity = {topSpeed_, -swoopSpeed};
        if (mayGlide_) {
            velocity.x = topSpeed_;
            drag = glideDrag;
        }
    }
    velocity.y -= gravity * dt;
    // Gravity and drag balance at gravity / drag: a glide sinks at no more than about 13.3 when
    // settled, a slide down a wall at 20.
    velocity /= 1 + drag * dt;
    const Vec2 before = feet;
    feet += velocity * dt;
    meetWalls(before, around);
    meetFloor(before, around);
}

void HeroModel::meetWalls(Vec2 before, const Surroundings& around) {
    const float side = velocity.x < 0 ? -1.f : 1.f;
    for (const Rect& wall : around.bounceWalls) {
        // Shortened by a stride at both ends, so a low edge that the feet roll over is not taken
        // for a wall.
        const Rect body{feet + Vec2(-halfWidth, stride), feet + Vec2(halfWidth, height - stride)};
        // A wall whose centre lies behind him is ignored, or he would cling again to the one he
        // just left.
        if (!body.overlaps(wall) || (wall.centre().x - feet.x) * side < 0) continue;
        feet.x = (side > 0 ? wall.min.x : wall.max.x) - side * halfWidth;
        velocity.x = 0;
        return enter(Mode::OnWall);
    }
    // Ground that rises by more than a stride stops him, measured from the higher of his two
    // positions: 0.5 is rolled over, 0.7 holds him back.
    if (around.floorAt(feet.x + side * (halfWidth + margin)) > std::max(before.y, feet.y) + stride) {
        feet.x = before.x;
        velocity.x = 0;
    }
}

void HeroModel::meetFloor(Vec2 before, const Surroundings& around) {
    float floor = around.floorAt(feet.x);
    // The round feet still find hold on an edge beside them.
    for (const float beside : {around.floorAt(feet.x - margin), around.floorAt(feet.x + halfWidth)})
        if (beside > floor + stride && beside <= before.y + stride) floor = beside;
    // A top carries him only if he was above it before this frame, give or take 0.1, so he can
    // rise through a platform from below.
    for (const auto* tops : {&around.platforms, &around.bounceWalls})
        for (const Rect& top : *tops)
            if (feet.x > top.min.x - margin && feet.x < top.max.x + margin && before.y >= top.max.y - 0.1f)
                floor = std::max(floor, top.max.y);

    if (feet.y <= floor && (mode == Mode::Running || velocity.y <= 0)) {
        // On the ground he still clings to a wall that has just stopped him, which the zero speed
        // shows. With any sideways speed left, he has lost the wall and runs.
        if (mode != Mode::Running && (mode != Mode::OnWall || velocity.x != 0)) enter(Mode::Running);
        feet.y = floor;
        velocity.y = 0;
    } else if (mode == Mode::Running && feet.y > floor + stride &&
               around.floorAt(feet.x + groundAhead.x) < feet.y - groundAhead.y) {
        // Over a gap with ground 4.4 ahead he stays in `Running` even while he drops, and can
        // therefore still jump.
        enter(Mode::InAir);
    }
}

// Dangers he overlaps at the outset have already had their effect and must not be charged to every
// plan alike. It has to follow `observe`, which clears the marks.
void HeroModel::passOver(const Surroundings& around) {
    for (std::size_t i = 0; i < around.things.size(); ++i) {
        const Surroundings::Thing& thing = around.things[i];
        if ((thing.kind == Kind::Hazard || thing.kind == Kind::Enemy) &&
            gapBetween(feet - thing.place(0), thing.box) < 0)
            used_.set(i);
    }
}

void HeroModel::meet(const Surroundings::Thing& thing, int index, int frame) {
    // The hero has already moved in this step, so the thing is taken where it will be at the end
    // of the frame.
    const Vec2 place = thing.place(frame + 1), at = feet - place;
    const auto gapTo = [&](const Rect& box) { return gapBetween(at, box); };
    // Off the ground, coming down with his head above the enemy's shoulders, or rising with his feet above them, he
    // stomps it, whatever of it he touches; else a touch of either is a fight.
    const bool enemy = thing.kind == Kind::Enemy;
    const float shoulders = thing.head.min.y + margin;
    const bool stomps = enemy && mode != Mode::Running && (velocity.y < 0 ? at.y + height : at.y) > shoulders;
    const float gap = enemy ? std::min(gapTo(thing.head), gapTo(thing.box)) : gapTo(thing.box);
    if (gap > margin) return;
    // After 100 frames a reward or a danger counts for 0.7 of its worth.
    const float certainty = 1 - doubtPerFrame * static_cast<float>(frame);

    if ((thing.kind == Kind::Hazard || thing.kind == Kind::Enemy) && !stomps) {
        score -= nearMissCost * certainty;
        // A near miss is not marked as used, so it costs again in each frame spent that close.
        if (gap > -margin) return;
        // The shield is spent by the first hit; the next one costs as much as death.
        score -= (std::exchange(shielded_, false) ? shieldCost : deathCost) * certainty;
    } else if (gap > -margin || (thing.kind == Kind::Spring && mode != Mode::InAir)) {
        return;
    } else if (thing.kind == Kind::Liana || thing.kind == Kind::Spring) {
        enter(thing.kind == Kind::Liana ? Mode::OnLiana : Mode::OnSpring);
        anchor_ = place;
    } else {
        score += thing.worth * certainty;
        if (stomps) {
            velocity = {topSpeed_, swooping_ ? -slamSpeed : stompSpeed};
            // The glide is over though the finger may still be down: it takes a new press to glide
            // again.
            gliding = false;
        }
    }
    // Whatever got this far has acted and does so only once, be it a fight, a reward or a ride.
    used_.set(index);
}

void HeroModel::obey(Finger next) {
    // A finger that stays as it was does nothing more, so holding a press does not jump again on
    // landing.
    if (std::exchange(finger, next) == next) return;
    score -= gestureCost;
    if (next == Finger::Up) {
        boosting = gliding = false;
    } else if (next == Finger::SwipedDown) {
        swooping_ = gliding;
    } else if (mode == Mode::Running && mayJump_) {
        // `enter` clears the boost, so it has to come before the boost is set.
        enter(Mode::InAir);
        boosting = true;
        velocity = {topSpeed_, takeOffSpeed_};
    } else if (mode == Mode::InAir) {
        gliding = mayGlide_ || maySwoop_;
    } else if (mode == Mode::OnWall) {
        enter(Mode::OffWall);
        facing = -facing;
        velocity.y = velocity.y < takeOffSpeed_ ? wallJumpSpeed : takeOffSpeed_;
    }
}
