/*
 * Replaces single steps of the backup hero's frame and physics work. Input methods change the
 * speed at once or leave a flag for a later step: readSwoop() sets `swoosh`, and moveInAir() turns
 * it into a force. While the collider is a trigger the hero passes through platforms, and
 * enterPlatform() and leavePlatform() make it solid again.
 */
#include "gameplay/legacy/MonkeyController2D_new.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/HeroButton.h"
#include "gameplay/Manage.h"

namespace {

constexpr float boostDecay = 0.085f, swoopForce = 3000, platformSlack = 0.5f;

struct PowerUp {
    std::string_view name;
    int code;
};
constexpr PowerUp powerUps[] = {
    {"Magnet", Manage::Magnet}, {"Banana_Coin_X2", Manage::DoubleCoins}, {"Banana_Shield", Manage::Shield}};

}  // namespace

void MonkeyController2D_new::describe(Type<MonkeyController2D_new>& type) { type.base<MonkeyController2D_bekapce>(); }

void MonkeyController2D_new::onStart() {
    MonkeyController2D_bekapce::onStart();
    trail = nullptr;
}

void MonkeyController2D_new::senseGround() {
    // Each request flag is cleared as it is read, so one request starts one routine even though
    // this method runs again and again.
    if (std::exchange(snappingToClimb, false)) start(snappingProcess());
    if (std::exchange(grab, false)) start(ProceduraPenjanja());
    if (startSpustanje) lowerCameraTarget();
    if (animator->isIn("DoubleJump_Start") && animator->getBool("DoubleJump")) animator->setBool("DoubleJump", false);
    if (animator->isIn(fall_State) && animator->getBool("Falling")) animator->setBool("Falling", false);
    if (animator->isIn("Glide_Loop")) lookAround(60, 10);
    testGround();
    castLines(layerMask("Ground"));
}

void MonkeyController2D_new::tapJump() {
    startVelY = body().velocity().y;
    takeOff({body().velocity().x, startVelY + maxSpeedY});
}

// In the frame, not the physics step: the higher the frame rate, the higher the jump.
void MonkeyController2D_new::readHeldJump() {
    if (HeroButton::held() && jumpControlled) {
        // The gain shrinks by 0.085 per call until it is no longer positive: a `korakce` of 0.2
        // adds 0.2, then 0.115, then 0.03.
        body().setVelocity({body().velocity().x, body().velocity().y + korakce});
        if (korakce > 0) korakce -= boostDecay;
    }
    if (!heldJumpIsOver()) return;
    jumpControlled = canGlide = false;
    tempForce = jumpForce;
}

void MonkeyController2D_new::readSwoop() {
    swoosh = true;
    animator->play(swoosh_State);
}

void MonkeyController2D_new::moveInAir() {
    if (std::exchange(swoosh, false)) body().addForce({body().velocity().x, -swoopForce});
    if (!doubleJumpIfAsked() && jumpControlled) hasJumped = mozeDaSkociOpet = true;
}

bool MonkeyController2D_new::collect(Collider2D& item) {
    // An unknown name returns false before anything is sent or hidden, so the caller can tell that
    // the item was not taken.
    const auto* powerUp = std::ranges::find(powerUps, item.name(), &PowerUp::name);
    if (powerUp == std::end(powerUps)) return false;
    manage->send("ApplyPowerUp", powerUp->code);
    if (powerUp->code == Manage::Shield) activeShield = true;
    hide(item.object());
    return true;
}

void MonkeyController2D_new::enterPlatform(Object& platform) {
    // The slack lets feet slightly below the platform's position count as on it: for a platform at
    // 2.0, feet at 1.6 pass and feet at 1.5 do not.
    if (collider().isTrigger() && platform.position().y < feet().y + platformSlack && triggerCheckDownTrigger &&
        triggerCheckDownBehind)
        collider().setTrigger(false);
}

void MonkeyController2D_new::leavePlatform(Object& platform) {
    if (!collider().isTrigger() || feet().y <= platform.position().y) return;
    collider().setTrigger(false);
    neTrebaDaProdje = false;
}
