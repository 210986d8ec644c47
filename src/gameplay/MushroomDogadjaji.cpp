/*
 * Answers the hero's touch on a mushroom. onTriggerEnter accepts a hero who is jumping or running,
 * rests the collider, and for a jumper picks one of two outcomes by `tip`: a single poisoned push,
 * or a routine that carries him along an animated child object. That routine shares
 * `mushroomJumped` and the hero's state with his controller and checks both each frame to learn
 * whether something else has taken over.
 */
#include "gameplay/MushroomDogadjaji.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Type.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/PlaySounds.h"

namespace {

using HeroState = MonkeyController2D::State;

constexpr float restSeconds = 1;
constexpr Vec2 poisonPush{1000, 1000};
constexpr Color poisonedSky{0.82f, 0.07f, 0.75f, 1};

}  // namespace

void MushroomDogadjaji::describe(Type<MushroomDogadjaji>& type) {
    // The registered name must match the string that onTriggerEnter hands to invoke.
    type.choice("tip", &MushroomDogadjaji::tip, "Feder Bunika")
        .method("UkljuciColliderOpet", &MushroomDogadjaji::UkljuciColliderOpet);
}

void MushroomDogadjaji::onTriggerEnter(Collider2D& other) {
    if (!other.hasTag("Monkey")) return;
    const auto hero = MonkeyController2D::Instance();
    if (hero->state != HeroState::jumped && hero->state != HeroState::running) return;
    get<Collider2D>().setEnabled(false);
    invoke("UkljuciColliderOpet", restSeconds);
    // A running hero uses up the mushroom for restSeconds but gets no bounce.
    if (hero->state == HeroState::running) return;

    playSound(PlaySounds::Play_MushroomBounce);
    get<Animator>().play("Blong");
    if (tip == Tip::Bunika)
        poison(*hero);
    else
        start(DelayAndBounce(hero));
}

void MushroomDogadjaji::poison(MonkeyController2D& hero) {
    // Clearing the velocity first keeps the speed of the fall out of the launch.
    hero.body().setVelocity({0, 0});
    hero.body().addForce(poisonPush);
    Camera::main().get<Animator>().play("CameraMovePoisonMushroom");
    sceneObject("Background").get<Renderer>().color = poisonedSky;
}

Routine MushroomDogadjaji::DelayAndBounce(Ref<MonkeyController2D> hero) {
    auto& flight = get<Animation>("BounceObj");
    hero->object().setXY(at("Goal").position());
    // Kinematic, so that physics does not compete with the position copied from the flight object
    // below.
    hero->body().setKinematic(true);
    hero->body().setDrag(0);
    hero->mushroomJumped = true;
    hero->animator->play(MonkeyController2D::fall_State);
    flight.play("MonkeyBounceFromMushroom");

    while (true) {
        co_await nextFrame();
        if (!flight.isPlaying()) co_return;
        if (!hero->mushroomJumped || hero->state != HeroState::jumped) break;
        hero->object().setXY(flight.object().position());
    }
    // A tap, a liana, a death or the finish has taken over. Only a liana goes on carrying the hero.
    flight.stop();
    hero->mushroomJumped = false;
    if (hero->state != HeroState::lijana) hero->body().setKinematic(false);
}

void MushroomDogadjaji::UkljuciColliderOpet() { get<Collider2D>().setEnabled(true); }
