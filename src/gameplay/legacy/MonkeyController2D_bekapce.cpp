/*
 * Drives the side-scrolling hero through a state machine: `onUpdate` senses the surroundings and
 * reads input, `onPhysicsStep` moves the body, and the contact callbacks change state on walls,
 * ground, enemies, pickups and lianas. The three meet in shared members: the sensing flags from
 * `castLines` decide what a later contact means, and `jump`, `swoosh` and `jumpHolding` are set by
 * input for the physics step to act on. Both deaths and the finish lock the pause button through
 * `leavePlay` and end in a state that reads no input. Timed work, such as following a liana,
 * failing a run or bringing a pickup back, runs in coroutines beside this.
 */
#include "gameplay/legacy/MonkeyController2D_bekapce.h"

#include <array>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/CameraFollow2D_new.h"
#include "gameplay/HeroButton.h"
#include "gameplay/LianaAnimationEvent.h"
#include "gameplay/Manage.h"
#include "gameplay/RunWithSpeed.h"
#include "ui/PlaySounds.h"

namespace {

constexpr std::string_view wallStop_State = "WallStop", wallStopFromJump_State = "WallStop_From_Jump";
constexpr std::string_view glideLoop_State = "Glide_Loop", grab_State = "Grab";

constexpr float swipeOfScreenHeight = 1 / 8.f;
constexpr float shieldBounce = 1100, lianaThrowX = 200, lianaThrowY = 2500, lianaFollow = 0.2f;
constexpr float respawnSeconds = 1.5f, finishSeconds = 1.25f, starsDelay = 1.75f, failAfterSpikes = 0.5f;
constexpr float wallReach = 3.5f;
constexpr float preBounceDrag = 5, ledgeBraking = 0.2f;
constexpr int bananaPoints = 200, diamondPoints = 50;

// `tapIsForHero` compares these names whole, so an object renamed in the scene stops blocking the
// jump beneath it. Tutorial objects need no entry, since they are matched by a part of their name.
constexpr auto runningButtons = std::to_array<std::string_view>(
    {"Pause", "HoleButtonsPlay_Pause", "Buy Button", "ButtonMain_NoMoreLives", "HoleButtonsRestart_Pause"});
constexpr auto lianaAndWallButtons =
    std::to_array<std::string_view>({"ButtonPause", "PauseHolePlay", "PauseHoleShop", "PauseHoleFreeCoins",
                                     "PowersCardShield", "PowersCardMagnet", "PowersCardCoinx2"});

struct PowerUp {
    std::string_view name;
    int code;
};
// `collect` compares these names exactly. It sends the code as it stands to grant a power, and
// `touchEnemy` sends the shield's code negated when the shield is spent.
constexpr PowerUp powerUps[] = {{"Magnet_collect", Manage::Magnet},
                                {"BananaCoinX2_collect", Manage::DoubleCoins},
                                {"Shield_collect", Manage::Shield}};

}  // namespace

void MonkeyController2D_bekapce::describe(Type<MonkeyController2D_bekapce>& type) {
    using Self = MonkeyController2D_bekapce;
    type.base<HeroController>()
        .field("jumpForce", &Self::jumpForce)
        .field("gravity", &Self::gravity)
        .field("Zaustavljanje", &Self::Zaustavljanje)
        .field("neTrebaDaProdje", &Self::neTrebaDaProdje)
        .field("trailTime", &Self::trailTime)
        .field("izrazitiPad", &Self::izrazitiPad)
        .field("zutiGlowSwooshVisoki", &Self::zutiGlowSwooshVisoki);
    type.method("OtkaciMajmuna", &Self::OtkaciMajmuna)
        .method("majmunUtepan", &Self::majmunUtepan)
        .method("majmunUtepanULetu", &Self::majmunUtepanULetu)
        .method("CallShake", &Self::CallShake)
        .method("climb", &Self::climb)
        .method("snappingProcess", &Self::snappingProcess)
        .method("ProceduraPenjanja", &Self::ProceduraPenjanja)
        .method("shakeCamera", &Self::shakeCamera);
}

void MonkeyController2D_bekapce::onAwake() {
    HeroController::onAwake();
    // Stays null when the model's parent has no animator, so each use of `parentAnim` tests it
    // first.
    parentAnim = majmun->up().tryGet<Animator>();
}

void MonkeyController2D_bekapce::onStart() {
    HeroController::onStart();
    tempForce = jumpForce;
    // The flag is static and outlives the scene, so a death in an earlier run would leave it false
    // without this line.
    canRespawnThings = true;
    if (Object* found = object().findBelow("Trail")) trail = found->tryGet<TrailRenderer>();
}

// Sensing, then input. A popup over the paused game takes presses that are not the hero's.
void MonkeyController2D_bekapce::onUpdate() {
    placeShadow(shadowFrom());
    senseGround();
    // Shadow and sensing still run while time stands still; everything below is input and waits
    // until time moves.
    if (Time::delta() == 0) return;

    // The order keeps one press from being read twice. A press that turns running into jumped
    // comes after the air check, so the air reader first sees it in the next frame. The `else`
    // below does the same for a bounce that enters `saZidaNaZid`.
    if (state == State::jumped) readAirInput();
    if (state == State::running) readRunningInput();
    if (state == State::lijana) readLianaInput();
    if (state == State::preNegoDaSeOdbije)
        readPreBounceInput();
    else if (state == State::saZidaNaZid)
        readWallInput();
}

void MonkeyController2D_bekapce::senseGround() {
    if (startSpustanje) {
        lowerCameraTarget();
    } else {
        if (animator->isIn(fall_State) && animator->getBool("Falling")) animator->setBool("Falling", false);
        if (animator->isIn(glideLoop_State)) lookAround(60, 10);
    }
    // Counts frames down after a take-off, and the ground test resumes only at zero.
    // `landsFromJump` reads the same counter.
    if (proveraGround > 0)
        --proveraGround;
    else
        testGround();
    castLines();
}

// Refreshes all the sensing flags in one go. The contact callbacks read them later, so they act on
// the latest cast and not on the moment of contact.
void MonkeyController2D_bekapce::castLines(LayerMask alsoInFront) {
    const LayerMask walls = layerMask("WallHit"), solid = layerMask("Ground Platform");
    const auto wallAhead = [&](float height) {
        return static_cast<bool>(
            Physics2D::linecast(feet() + Vec2(halfWidth, height), feet() + Vec2(wallReach, height), walls));
    };
    CheckWallHitNear = wallAhead(2.5f);
    CheckWallHitNear_low = wallAhead(0);
    triggerCheckDown = finds({halfWidth, 2.5f, -0.5f}, solid);
    sensePlatforms(alsoInFront);
    proveriTerenIspredY = finds({4.4f, 1.2f, -3.2f}, solid);
    downHit = finds({0.2f, 0.1f, -0.65f}, solid);
    // The depth follows the camera's size, so a change of zoom also changes which drops count as
    // having ground below.
    spustanjeRastojanje = finds({2.3f, 1.25f, -Camera::main().size}, solid);
}

// Rolls only on frames whose number divides by `everyFrames`. With 300 and 25 that means frames
// 300, 600 and so on, with about one chance in four each. The pace counts frames, so it follows
// the frame rate.
void MonkeyController2D_bekapce::lookAround(int everyFrames, int chance) {
    if (Time::frameCount() % everyFrames == 0 && gameRandom().range(1, 100) <= chance) start(turnHead(0.1f));
}

std::string MonkeyController2D_bekapce::RaycastFunction(Vec2 screenPoint) const {
    return Camera::main().pickName(screenPoint);
}

bool MonkeyController2D_bekapce::tapIsForHero(bool onLianaOrWall) const {
    // With no pointer press in this frame there is nothing to pick, so a press from another source
    // passes as the hero's.
    if (!input().pointerDown) return true;
    const std::string tapped = RaycastFunction(input().pointer);
    const auto contains = [&](const auto& names) { return std::ranges::find(names, tapped) != names.end(); };
    return !(onLianaOrWall ? contains(lianaAndWallButtons) : contains(runningButtons)) &&
           !::contains(tapped, "Tutorial");
}

bool MonkeyController2D_bekapce::swipedDown() const {
    // Screen y grows upwards, so a downward drag gives a positive difference. On a screen 800 high
    // the limit is 100: a drag from 500 to 390 counts, and one to 400 does not, as the comparison
    // is strict.
    return SlideNaDole && startY - endY > Screen::size().y * swipeOfScreenHeight;
}

void MonkeyController2D_bekapce::readAirInput() {
    if (readDoubleJump() && parentAnim) parentAnim->play("DoubleJumpRotate");
    readGlideAndSwoop();
    if (KontrolisaniSkok) readHeldJump();
    setDust(false);
}

// Follows one press from start to end: the press records where a swipe begins and allows a glide,
// the release undoes both, and the frames between decide on swoop or glide.
void MonkeyController2D_bekapce::readGlideAndSwoop() {
    if (!SlideNaDole && !Glide) return;
    const auto& touches = input().touches;
    if (HeroButton::pressed()) {
        duzinaPritiskaZaSkok = Time::now();
        startY = input().pointer.y;
        canGlide = true;
    } else if (HeroButton::released() || (touches.size() == 1 && touches[0].phase == Touch::Phase::Ended)) {
        if (HeroButton::released()) disableGlide = false;
        endY = startY = 0;
        body().setDrag(0);
        animator->setBool("Glide", false);
        endGlide();
    }
    if (!HeroButton::held()) return;
    endY = input().pointer.y;
    if (swipedDown()) readSwoop();
    if (Glide && canGlide && !disableGlide) glide();
}

void MonkeyController2D_bekapce::readSwoop() {
    // Height is judged at the moment of the swipe. The flag and the glow then last until
    // `resolveImpact` turns them into the heavy landing.
    if (isHighAboveGround()) {
        powerfullImpact = true;
        zutiGlowSwooshVisoki->setActive(true);
    }
    swoosh = true;
    animator->play(swoosh_State);
}

void MonkeyController2D_bekapce::glide() {
    spreadArms();
    // Only the forward speed is set; the fall keeps its own speed, so slowing it is left to
    // `spreadArms`.
    body().setVelocity({maxSpeedX, body().velocity().y});
    // Refilled on each gliding frame because `endGlide` starts a fade of the trail.
    if (trail) trail->time = trailTime;
}

void MonkeyController2D_bekapce::readHeldJump() {
    // Until the hold is over nothing changes, and `moveInAir` keeps boosting for as long as
    // `jumpHolding` is set.
    if (!heldJumpIsOver()) return;
    jumpControlled = jumpHolding = false;
    tempForce = jumpForce;
    endGlide();
}

void MonkeyController2D_bekapce::endGlide() {
    canGlide = false;
    // A trail already down to zero starts no new fade, so landing without a glide costs nothing
    // here.
    if (trail && trail->time > 0) start(nestaniTrail(trail));
}

void MonkeyController2D_bekapce::readRunningInput() {
    lookAround(300, 25);
    const bool pressed = HeroButton::pressed() && tapIsForHero(false);
    if (pressed && KontrolisaniSkok) {
        neTrebaDaProdje = false;
        tapJump();
    } else if (pressed) {
        // Without the controlled jump the press changes the pose and the state, and nothing lifts the hero.
        neTrebaDaProdje = false;
        state = State::jumped;
        soundTakeOff();
        jump = inAir = true;
        showTakeOff();
    }
    // Letting go, or holding longer than `holdSecondsOnGround`, clears both flags. With
    // `jumpHolding` gone, `moveInAir` adds no more lift.
    if (KontrolisaniSkok && (HeroButton::released() || Time::now() - duzinaPritiskaZaSkok > holdSecondsOnGround))
        jumpControlled = jumpHolding = false;
    setDust(true);
}

void MonkeyController2D_bekapce::tapJump() {
    takeOff({maxSpeedX, maxSpeedY});
    grounded = false;
    jumpHolding = true;
    // Restarts the countdown in `senseGround`. Without it, a touch of the platform just left could
    // pass `landsFromJump` and end the jump at once.
    proveraGround = groundTestPause;
}

void MonkeyController2D_bekapce::readLianaInput() {
    povrsinaZaClick = 0;
    if (input().pointerDown && input().pointer.x > povrsinaZaClick && heCanJump && tapIsForHero(true)) {
        // The left half of the screen begins a swipe and the right half lets go with a throw. On a
        // screen 1280 wide, a press at 639 starts a swipe and one at 640 throws.
        if (input().pointer.x < static_cast<float>(Screen::width()) / 2)
            startY = input().pointer.y;
        else
            OtkaciMajmuna();
    }
    if (SlideNaDole && input().pointerHeld) {
        endY = input().pointer.y;
        if (swipedDown()) {
            // A swipe drops the hero without the throw, then goes straight into the swoop.
            SpustiMajmunaSaLijaneBrzo();
            swoosh = true;
            animator->play(swoosh_State);
        }
    }
    if (input().pointerUp) startY = endY = 0;
}

void MonkeyController2D_bekapce::readPreBounceInput() {
    // The member `saZidaNaZid` is a separate flag from the state of the same name: it permits the
    // bounce, and the state says the bounce is under way.
    if (!saZidaNaZid || !(input().pointerDown || input().keyDown(Key::Space))) return;
    jump = true;
    // Removes the drag that `onPhysicsStep` puts on while he slides down, which would otherwise
    // damp the leap.
    body().setDrag(0);
    state = State::saZidaNaZid;
    showTakeOff();
    animator->setBool("WallStop", false);
}

void MonkeyController2D_bekapce::readWallInput() {
    if (!input().pointerDown || !heCanJump || inAir || !tapIsForHero(true)) return;
    neTrebaDaProdje = false;
    jumpOffWall();
}

void MonkeyController2D_bekapce::onPhysicsStep() {
    // There is no hook for a lasting trigger contact, so the ledge's brake looks at what the hero touches.
    for (const Collider2D* other : collider().touching())
        if (other->isTrigger() && other->hasTag("GrabLedge"))
            body().setVelocity({0, moveTowards(body().velocity().y, 0.f, ledgeBraking)});

    switch (state) {
        case State::wasted: pushForward(); break;
        case State::preNegoDaSeOdbije:
            moveBetweenWalls(wallJumpPush());
            // Drag is added only once he is really falling, so any upward speed left when he meets
            // the wall is not damped.
            if (body().velocity().y < -0.01f) body().setDrag(preBounceDrag);
            break;
        case State::saZidaNaZid: moveBetweenWalls(wallJumpPush()); break;
        case State::running: runOn(); break;
        case State::jumped: moveInAir(); break;
        case State::completed:
            pushForward();
            if (triggerCheckDown && !animator->isIn(run_State)) animator->play(run_State);
            break;
        // On the liana the body is kinematic and the follow routine places it, so no movement is
        // applied here.
        default: break;
    }
}

void MonkeyController2D_bekapce::moveInAir() {
    if (jumpHolding) boostJump(maxSpeedX);
    swoopIfAsked();
    // A controlled jump opens the way to a second one. The step that performs the double jump
    // skips this, so it does not grant another straight away.
    if (!doubleJumpIfAsked() && jumpControlled) hasJumped = mozeDaSkociOpet = true;
}

// Contacts.

void MonkeyController2D_bekapce::onCollisionEnter(const Collision2D& collision) {
    const Collider2D& other = collision.other;
    if (other.hasTag(bounceWallTag)) {
        if (state == State::preNegoDaSeOdbije) return;
        // Only a runner with a wall sensed ahead at the upper height stops against it and waits
        // for the bounce. A contact in the air, or one with the low line alone, becomes a slide.
        if (state != State::running || !CheckWallHitNear) {
            slideOnWall();
        } else {
            klizanje->stop();
            animator->setBool("WallStop", true);
            animator->play(wallStop_State);
            state = State::preNegoDaSeOdbije;
            setDust(false);
        }
    } else if (other.hasTag(groundTag)) {
        stopLoweringCamera();
        if (state == State::saZidaNaZid) {
            faceRight();
            klizanje->stop();
            // Coming down from a wall, he may land with another one in front. Either line is
            // enough to make him wait for a bounce, where running on would push him into it.
            if (CheckWallHitNear || CheckWallHitNear_low) {
                animator->setBool("WallStop", true);
                animator->play(wallStopFromJump_State);
                state = State::preNegoDaSeOdbije;
                trava->stop();
            } else {
                landIntoRunning();
                animator->play(run_State);
            }
        } else if (state == State::jumped) {
            playSound(PlaySounds::Play_Landing);
            oblak->play();
            // A contact too soon after take-off ends here and leaves him in the air. The sound and
            // the dust puff above have played by then.
            if (!landsFromJump()) return;
            resolveImpact();
            jumpSpeedX = startJumpSpeedX;
            animator->setBool("Landing", true);
            landIntoRunning();
        }
    } else if (other.hasTag("Enemy")) {
        touchEnemy(other.object());
    }
}

void MonkeyController2D_bekapce::resolveImpact() {
    grounded = true;
    // Reads and clears the flag in one step, so the shake, the burst and the vibration happen once
    // for each heavy landing.
    if (!std::exchange(powerfullImpact, false)) return;
    zutiGlowSwooshVisoki->setActive(false);
    Camera::main().get<Animator>().play("CameraShakeTrasGround");
    izrazitiPad->play();
    Application::vibrate();
}

// The common way back to running, from the air and from a wall. It wipes what a jump leaves
// behind: flags, drag, the glide's trail and the swipe positions, so a drag begun in the air
// cannot count as a swipe in the next jump.
void MonkeyController2D_bekapce::landIntoRunning() {
    mozeDaSkociOpet = disableGlide = canGlide = false;
    for (const char* flag : {"Jump", "DoubleJump", "Glide"}) animator->setBool(flag, false);
    body().setDrag(0);
    state = State::running;
    endGlide();
    playSound(PlaySounds::Play_Run);
    startY = endY = 0;
    inAir = hasJumped = false;
}

void MonkeyController2D_bekapce::onCollisionExit(const Collision2D& collision) {
    const Collider2D& other = collision.other;
    // A jump has already changed the state to jumped, so a runner who loses the ground here has
    // not jumped.
    if (other.hasTag(groundTag) && state == State::running) {
        neTrebaDaProdje = false;
        // Short gaps are ignored: he falls only if there is ground neither ahead nor under the
        // front foot. The argument is true when no ground lies within the camera's depth either.
        if (!proveriTerenIspredY && !downHit) fallOffEdge(!spustanjeRastojanje);
    } else if (other.hasTag(bounceWallTag)) {
        body().setDrag(0);
        trava->stop();
        animator->play(fall_State);
        animator->setBool("Landing", false);
    }
}

// The shield is tested before anything else, so a shielded touch costs the shield and never the
// run. After that `killed` keeps a second enemy from starting another death.
void MonkeyController2D_bekapce::touchEnemy(Object& enemy) {
    if (activeShield) {
        // The enemy that took the shield stays harmless for the rest of the run.
        enemy.get<Collider2D>().setEnabled(false);
        activeShield = false;
        manage->send("ApplyPowerUp", -Manage::Shield);
        // In the air the hit throws him on and up; a runner keeps his pace untouched.
        if (state != State::running) body().addForce({shieldBounceX(), shieldBounce});
        return;
    }
    if (killed) return;
    if (state == State::running) {
        body().setVelocity(Vec2(0));
        killed = true;
        oblak->play();
        majmunUtepan();
    } else {
        start(FallDownAfterSpikes());
    }
}

void MonkeyController2D_bekapce::onTriggerEnter(Collider2D& other) {
    if (other.hasTag("Barrel")) {
        other.object().child(0).get<Animator>().play("BarrelBoom");
        return;
    }
    // Pickups are recognised by name before any of the tags below, so an object that matches a
    // pickup's name is never also treated as ground or enemy.
    if (collect(other)) return;
    if (other.hasTag("Finish")) {
        // Switched off first, so the finish cannot be reported twice. The camera then stops
        // following sideways while the completed state carries the hero on.
        other.setEnabled(false);
        cameraFollow->cameraFollowX = false;
        invoke("NotifyManagerForFinish", finishSeconds);
        leavePlay();
        state = State::completed;
    } else if (other.hasTag(groundTag)) {
        enterPlatform(other.object());
    } else if (other.hasTag("Enemy")) {
        // An enemy met as a trigger is spent by the first touch, with or without a shield.
        other.setEnabled(false);
        touchEnemy(other.object());
    } else if (other.hasTag("0_Plan")) {
        other.get<RunWithSpeed>().setEnabled(true);
    } else if (other.hasTag("SaZidaNaZid")) {
        passWallMarker();
    } else if (other.hasTag("GrabLedge")) {
        if (!downHit) other.setEnabled(false);
    } else if (other.hasTag("Lijana")) {
        grabLiana(other);
    }
}

void MonkeyController2D_bekapce::enterPlatform(Object& platform) {
    // While his own collider is a trigger the hero passes through platforms. It turns solid when
    // he comes down on one, or in `leavePlatform` once he is clear of it.
    if (collider().isTrigger() && comesDownOn(platform)) collider().setTrigger(false);
}

void MonkeyController2D_bekapce::onTriggerExit(Collider2D& other) {
    if (other.hasTag(groundTag)) leavePlatform(other.object());
}

void MonkeyController2D_bekapce::leavePlatform(Object& platform) {
    if (collider().isTrigger() && isClearOf(platform)) collider().setTrigger(false);
}

// Pickups: by their exact names, and back in a moment whatever has happened meanwhile.

bool MonkeyController2D_bekapce::collect(Collider2D& item) {
    const std::string& name = item.name();
    if (const auto* powerUp = std::ranges::find(powerUps, name, &PowerUp::name); powerUp != std::end(powerUps)) {
        manage->send("ApplyPowerUp", powerUp->code);
        // The shield is also noted here because `touchEnemy` asks this flag and not the manager.
        if (powerUp->code == Manage::Shield) activeShield = true;
    } else if (name == "Banana_collect") {
        Manage::points += bananaPoints;
    } else if (name == "Dijamant_collect") {
        Manage::points += diamondPoints;
    } else if (name == "Srce_collect") {
        // A scene without a life manager gives no life, but the heart still counts as collected
        // and hides.
        if (Object* lives = findObject("LifeManager")) lives->send("AddLife");
    } else {
        // False tells `onTriggerEnter` that this was no pickup and that it should go on to the
        // tags.
        return false;
    }
    start(reappearItem(item.object()));
    return true;
}

void MonkeyController2D_bekapce::hide(Object& item) { item.setActive(false); }

Routine MonkeyController2D_bekapce::reappearItem(Ref<Object> item) {
    hide(*item);
    co_await wait(respawnSeconds);
    // The item may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (item) item->setActive(true);
}

// Deaths.

void MonkeyController2D_bekapce::stopGameplayMusic() {
    if (PlaySounds::isPlaying(PlaySounds::BackgroundMusic_Gameplay))
        playSound(PlaySounds::Stop_BackgroundMusic_Gameplay);
    playSound(PlaySounds::Play_Level_Failed_Popup);
}

void MonkeyController2D_bekapce::leavePlay() {
    if (const Object* pause = findObject("Pause"))
        if (auto* button = pause->tryGet<BoxCollider>()) button->setEnabled(false);
}

// The state changes to wasted, which has no input reader, while `onPhysicsStep` goes on calling
// `pushForward`. The failed screen waits in `slowDownAndFail` until he has come to rest.
void MonkeyController2D_bekapce::majmunUtepan() {
    canRespawnThings = false;
    animator->speed = animatorSpeed;
    state = State::wasted;
    leavePlay();
    animator->play("Death1");
    start(slowDownAndFail());
    setDust(false);
    maxSpeedX = 0;
    stopGameplayMusic();
}

Routine MonkeyController2D_bekapce::slowDownAndFail() {
    co_await slowDown();
    manage->send("showFailedScreen");
    cameraFollow->stopFollow = true;
    body().setKinematic(true);
    co_await wait(starsDelay);
    // The path comes from a virtual method, so a derived hero can name its own stars. The object
    // must exist under the hero, as the result is used without a test.
    object().findBelow(killStars())->setActive(true);
}

void MonkeyController2D_bekapce::majmunUtepanULetu() { start(FallDownAfterSpikes()); }

// The death in flight has no slowing down: the body is halted and made kinematic, so physics no
// longer drops him and the fall is played by the parent's animator. The failed screen follows half
// a second later.
Routine MonkeyController2D_bekapce::FallDownAfterSpikes() {
    canRespawnThings = false;
    animator->speed = animatorSpeed;
    stopGameplayMusic();
    body().setVelocity(Vec2(0));
    killed = true;
    oblak->play();
    animator->play(spikedeath_State);
    if (parentAnim) parentAnim->play("FallDown");
    state = State::wasted;
    leavePlay();
    setDust(false);
    maxSpeedX = 0;
    body().setKinematic(true);
    co_await wait(failAfterSpikes);
    manage->send("showFailedScreen");
    cameraFollow->stopFollow = true;
}

// The liana.

void MonkeyController2D_bekapce::grabLiana(Collider2D& liana) {
    // A vine of this game names its grip; an older one holds it as its first child.
    const auto* grip = liana.object().tryGet<LianaAnimationEvent>();
    // Without a grip from the component, the liana must have at least one child.
    grabLianaTransform = grip && grip->lijanaTarget ? grip->lijanaTarget : Ref<Object>(liana.object().child(0));
    lijana = true;
    state = State::lijana;
    // Keeps the same liana from catching him again as he lets go; nothing here turns it back on.
    liana.setEnabled(false);
    body().setKinematic(true);
    maxSpeedX = jumpSpeedX = 0;
    if (const Object* holder = liana.object().parent())
        if (auto* rotation = holder->tryGet<Animator>()) rotation->play("RotateLianaHolder");
    animator->play(lijana_State);
    // The handle is kept so that the release can stop this routine.
    start(pratiLijanaTarget(grabLianaTransform, lianaFollow), lianaRoutine);
}

// Undoes `grabLiana`. The follow routine has to stop, or it would go on pulling the hero back to
// the grip, and the speeds zeroed by the grab must return, or he would drop without moving
// forward.
void MonkeyController2D_bekapce::SpustiMajmunaSaLijaneBrzo() {
    lijana = false;
    Component::stop(lianaRoutine);
    state = State::jumped;
    cameraFollow->cameraFollowX = true;
    maxSpeedX = startSpeedX;
    jumpSpeedX = startJumpSpeedX;
    object().setParent(nullptr);
    object().setRotation(Quat(1, 0, 0, 0));
    body().setKinematic(false);
    animator->play(jump_State);
}

void MonkeyController2D_bekapce::OtkaciMajmuna() {
    SpustiMajmunaSaLijaneBrzo();
    // The force must come after the release, because a kinematic body does not respond to forces.
    body().addForce({lianaThrowX, lianaThrowY});
}

// Ledges.

void MonkeyController2D_bekapce::climb() { start(MoveUp(0)); }

Routine MonkeyController2D_bekapce::MoveUp(float /*unused*/) {
    const Vec3 target = object().position() + Vec3(2, 1.85f, 0);
    // The step itself grows, counted in frames: 0, then 0.03, then 0.06. The way is about 2.72
    // long and is covered by the fourteenth pass; the remaining passes hold him at the target.
    for (float t = 0; t < 1; t += 0.03f) {
        object().setPosition(moveTowards(object().position(), target, t));
        co_await nextFrame();
    }
}

Routine MonkeyController2D_bekapce::ClimbLedge(Ref<Object> target, float /*unused*/) {
    co_await nextFrame();
    // Gives up if the ledge has gone or his feet are not yet above it; only a completed climb
    // returns him to running.
    if (!target || feet().y <= target->position().y) co_return;
    body().setVelocity(Vec2(0));
    body().setKinematic(false);
    stop = mozeDaSkociOpet = disableGlide = hasJumped = false;
    for (const char* flag : {"Jump", "DoubleJump", "Glide"}) animator->setBool(flag, false);
    animator->setBool("Landing", true);
    state = State::running;
    playSound(PlaySounds::Play_Run);
}

Routine MonkeyController2D_bekapce::snappingProcess() {
    for (float t = 0;; t += 0.25f * Time::delta()) {
        const Vec3 at = object().position();
        // Ends when either axis is within 0.01 or after about 0.08 seconds, since `t` gains a
        // quarter of each frame's time. At 60 frames a second that allows five moves, each a
        // quarter of the remaining gap, which leaves about 24 percent of it. The grab follows
        // whichever limit ended the loop.
        if (t >= 0.02f || std::abs(at.x - colliderForClimb.x) < 0.01f || std::abs(at.y - colliderForClimb.y) < 0.01f)
            break;
        object().setXY(lerpClamped(Vec2(at), Vec2(colliderForClimb), 0.25f));
        co_await nextFrame();
    }
    grab = true;
    animator->play(grab_State);
}

Routine MonkeyController2D_bekapce::ProceduraPenjanja() {
    // The loop below ends at once if the grab animation is not playing, so the animator gets a
    // moment to enter it.
    co_await wait(0.01f);
    while (animator->isIn(grab_State)) {
        // The exchange is evaluated only past 82 percent, and lets the move to the landing point
        // happen once even if the grab state lasts for more frames.
        if (animator->normalizedTime() > 0.82f && !std::exchange(helper_disableMoveAfterGrab, true)) {
            animator->play(run_State);
            co_await endOfFrame();
            object().setXY(Vec2(sceneObject("GrabLanding").position()));
        }
        co_await nextFrame();
    }
    // Control returns only after the grab animation has ended: the collider and physics come back
    // on, and the helper flag is cleared for the next ledge.
    state = State::running;
    collider().setEnabled(true);
    body().setKinematic(false);
    helper_disableMoveAfterGrab = mozeDaSkociOpet = inAir = hasJumped = false;
    for (const char* flag : {"Jump", "DoubleJump", "Glide", "WallStop"}) animator->setBool(flag, false);
    animator->setBool("Landing", true);
    body().setDrag(0);
    maxSpeedX = startSpeedX;
    playSound(PlaySounds::Play_Run);
}

Routine MonkeyController2D_bekapce::shakeCamera() { co_await nextFrame(); }
