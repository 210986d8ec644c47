#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/HeroButton.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/PlaySounds.h"

#include <array>

namespace {

constexpr float swipeOfScreenHeight = 1 / 16.f;
/// A swoop from higher than this above the ground is a powerful one.
constexpr float powerfulHeight = 20;
constexpr float glideDrag = 7.5f;
constexpr float holdSecondsInAir = 1, holdSecondsOnGround = 2;
constexpr float firstBoost = 3, boostForVoice = 1.5f;
constexpr float voiceDelay = 0.35f;
constexpr int takeOffPuffs = 20;

constexpr auto interfaceButtons =
    std::to_array<std::string_view>({"Pause Button", "Play Button_Pause", "Buy Button", "ButtonMain_NoMoreLives",
                                     "Restart Button_Pause", "Menu Button_Pause"});

void soundTakeOff() {
    playSound(PlaySounds::Stop_Run);
    playSound(PlaySounds::Play_Jump);
}

}  // namespace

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

bool MonkeyController2D::swipedDown() const {
    return SlideNaDole && input().pointerHeld && startY - input().pointer.y > Screen::size().y * swipeOfScreenHeight;
}

void MonkeyController2D::requestSwoop() {
    swoosh = isSliding = true;
    animator->play(swoosh_State);
}

void MonkeyController2D::readAirInput() {
    if (DupliSkok && mozeDaSkociOpet && hasJumped) readDoubleJump();
    readGlideAndSwoop();

    if (KontrolisaniSkok) {
        if (korakce < boostForVoice && !std::exchange(pustenVoiceJump, true)) PustiVoiceJump();
        if (jumpControlled && (!HeroButton::held() || Time::now() - duzinaPritiskaZaSkok > holdSecondsInAir)) {
            endHeldJump();
            endGlide();
        }
    }
    setDust(false);
}

void MonkeyController2D::readDoubleJump() {
    const auto& touches = input().touches;
    if (HeroButton::pressed())
        soundTakeOff();
    else if (touches.size() > 1 && touches[1].phase == Touch::Phase::Began)
        disableGlide = true;
    else
        return;
    doubleJump = true;
    swoosh = false;
    animator->setBool("DoubleJump", true);
    animator->setBool("Glide", false);
    body().setDrag(0);
}

void MonkeyController2D::readGlideAndSwoop() {
    if (!SlideNaDole && !Glide) return;
    const auto& touches = input().touches;
    if (input().pointerDown || input().keyDown(Key::Space)) {
        duzinaPritiskaZaSkok = Time::now();
        startY = input().pointer.y;
        canGlide = true;
        if (std::exchange(mushroomJumped, false)) body().setKinematic(false);
    } else if (HeroButton::released() || (touches.size() == 1 && touches[0].phase == Touch::Phase::Ended) ||
               (canGlide && !HeroButton::held())) {  // The last: let go during a pause.
        startY = 0;
        if (HeroButton::released()) disableGlide = false;
        body().setDrag(0);
        animator->setBool("Glide", false);
        endGlide();
    }

    if (swipedDown()) {
        const Vec2 from = groundCheck->position();
        if (!Physics2D::linecast(from, from - Vec2(0, powerfulHeight), whatIsGround)) {
            powerfullImpact = true;
            zutiGlowSwooshVisoki->setActive(true);
        }
        requestSwoop();
    }
    if (HeroButton::held() && Glide && canGlide && !disableGlide) {
        if (!animator->getBool("Glide")) animator->play(glide_start_State);
        animator->setBool("Glide", true);
        body().setVelocity({maxSpeedX, body().velocity().y});
        body().setDrag(glideDrag);
        trail->time = trailTime;
        soundGlide();
    }
}

void MonkeyController2D::readRunningInput() {
    if (KontrolisaniSkok && HeroButton::pressed() && tapIsForHero()) {
        state = State::jumped;
        grounded = false;
        inAir = jumpControlled = jumpHolding = true;
        proveraGround = groundTestPause;
        korakce = firstBoost;
        duzinaPritiskaZaSkok = Time::now();
        body().setVelocity({maxSpeedX, maxSpeedY});
        soundTakeOff();
        if (PlaySounds::soundOn) invoke("PustiVoiceJump", voiceDelay);
        showTakeOff();
    }
    if (HeroButton::released() || Time::now() - duzinaPritiskaZaSkok > holdSecondsOnGround) endHeldJump();
    setDust(true);
}

void MonkeyController2D::showTakeOff() {
    animator->play(jump_State);
    animator->setBool("Landing", false);
    particleSkok->emit(takeOffPuffs);
}

void MonkeyController2D::readLianaInput() {
    if (HeroButton::pointerPressed() && heCanJump && tapIsForHero()) {
        if (const int middle = Screen::width() / 2; input().pointer.x < static_cast<float>(middle)) {
            startY = input().pointer.y;
        } else {
            startY = 0;
            animator->play(jump_State);
            OtkaciMajmuna();
        }
    }
    if (swipedDown()) {
        SpustiMajmunaSaLijaneBrzo();
        requestSwoop();
    }
    if (input().pointerUp) startY = 0;
}

void MonkeyController2D::readWallInput() {
    if (!input().pointerDown || !heCanJump || inAir || !tapIsForHero()) return;
    jump = inAir = true;
    soundTakeOff();
    showTakeOff();
    klizanje->stop();
    body().setDrag(0);
    turnRound();
}
