/*
 * Reads pointer, touches and space bar, with one reader each for air, ground, liana and wall. The
 * readers mostly leave requests in flags such as jumpHolding and swoosh, which the physics step
 * carries out. startY and duzinaPritiskaZaSkok remember where and when a press began, and swipes,
 * glides and held jumps are measured from them. tapIsForHero keeps taps on the interface from
 * moving the hero.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/HeroButton.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/PlaySounds.h"

#include <array>

namespace {

constexpr float swipeOfScreenHeight = 1 / 16.f;
constexpr float boostForVoice = 1.5f;
constexpr float voiceDelay = 0.35f;
/// A quick click can press and release within one frame, and still lifts the hero as a tenth of a second's press does.
/// Half a frame short of that, so that the sixth step after the press is always the last.
constexpr float shortestHeldJump = 0.1f - Time::frameSeconds / 2;

constexpr auto interfaceButtons =
    std::to_array<std::string_view>({"Pause Button", "Play Button_Pause", "Buy Button", "ButtonMain_NoMoreLives",
                                     "Restart Button_Pause", "Menu Button_Pause"});

}  // namespace

// The interface lies in front: the main camera is asked only when the interface camera hits
// nothing.
std::string MonkeyController2D::RaycastFunction(Vec2 screenPoint) const {
    const BoxCollider* hit = guiCamera->pick(screenPoint);
    return hit ? hit->name() : Camera::main().pickName(screenPoint);
}

bool MonkeyController2D::tapIsForHero() const {
    // The space bar is not about what the pointer happens to rest on.
    if (!input().pointerDown) return true;
    const std::string tapped = RaycastFunction(input().pointer);
    return std::ranges::find(interfaceButtons, tapped) == interfaceButtons.end() && !contains(tapped, "Tutorial") &&
           !contains(tapped, "Power_");
}

// On a screen 800 high, a swipe needs more than 50: from startY 400 down to 340 is enough. With
// startY at 0 the difference cannot be positive for a pointer on the screen, which is how other
// methods switch the swipe off.
bool MonkeyController2D::swipedDown() const {
    return SlideNaDole && input().pointerHeld && startY - input().pointer.y > Screen::size().y * swipeOfScreenHeight;
}

// Starts the clip at once, but the movement itself waits for swoopIfAsked in the next step in the
// air.
void MonkeyController2D::requestSwoop() {
    swoosh = isSliding = true;
    animator->play(swoosh_State);
}

void MonkeyController2D::readAirInput() {
    readDoubleJump();
    readGlideAndSwoop();

    if (KontrolisaniSkok) {
        // The exchange lets the voice sound once, until something clears pustenVoiceJump.
        if (korakce < boostForVoice && !std::exchange(pustenVoiceJump, true)) PustiVoiceJump();
        if (heldJumpIsOver() && Time::now() - duzinaPritiskaZaSkok > shortestHeldJump) {
            endHeldJump();
            endGlide();
        }
    }
    setDust(false);
}

void MonkeyController2D::readGlideAndSwoop() {
    if (!SlideNaDole && !Glide) return;
    const auto& touches = input().touches;
    if (input().pointerDown || input().keyDown(Key::Space)) {
        duzinaPritiskaZaSkok = Time::now();
        startY = input().pointer.y;
        canGlide = true;
        // A press during a mushroom's flight hands the body back to physics early.
        if (std::exchange(mushroomJumped, false)) body().setKinematic(false);
    } else if (HeroButton::released() || (touches.size() == 1 && touches[0].phase == Touch::Phase::Ended) ||
               (canGlide && !HeroButton::held())) {  // The last: let go during a pause.
        startY = 0;
        // Only a real release lifts the ban on gliding, not a press that got lost in a pause.
        if (HeroButton::released()) disableGlide = false;
        body().setDrag(0);
        animator->setBool("Glide", false);
        endGlide();
    }

    if (swipedDown()) {
        if (isHighAboveGround()) {
            // Remembered until the landing, which then plays the strong impact.
            powerfullImpact = true;
            zutiGlowSwooshVisoki->setActive(true);
        }
        requestSwoop();
    }
    if (HeroButton::held() && Glide && canGlide && !disableGlide) {
        spreadArms();
        body().setVelocity({maxSpeedX, body().velocity().y});
        trail->time = trailTime;
        soundGlide();
    }
}

void MonkeyController2D::readRunningInput() {
    if (KontrolisaniSkok && HeroButton::pressed() && tapIsForHero()) {
        takeOff({maxSpeedX, maxSpeedY});
        grounded = false;
        jumpHolding = true;
        // Holds back the landing test while he is still close to the ground he leaves.
        proveraGround = groundTestPause;
        if (PlaySounds::soundOn) invoke("PustiVoiceJump", voiceDelay);
    }
    if (HeroButton::released() || Time::now() - duzinaPritiskaZaSkok > holdSecondsOnGround) endHeldJump();
    setDust(true);
}

void MonkeyController2D::readLianaInput() {
    if (HeroButton::pointerPressed() && heCanJump && tapIsForHero()) {
        // A press on the left half may become a swipe down, so it only notes its height. One on
        // the right half lets go at once.
        if (const int middle = Screen::width() / 2; input().pointer.x < static_cast<float>(middle)) {
            startY = input().pointer.y;
        } else {
            startY = 0;
            animator->play(jump_State);
            OtkaciMajmuna();
        }
    }
    if (swipedDown()) {
        // Must come before requestSwoop, whose clip replaces the jump clip started here.
        SpustiMajmunaSaLijaneBrzo();
        requestSwoop();
    }
    if (input().pointerUp) startY = 0;
}

void MonkeyController2D::readWallInput() {
    if (input().pointerDown && heCanJump && !inAir && tapIsForHero()) jumpOffWall();
}
