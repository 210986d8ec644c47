#pragma once

#include "gameplay/BaboonBehaviour.h"

class KillTheBaboon;

/// "Baboon events": a baboon or a gorilla. It sits with its two colliders on a child of the body, "BaboonReal", and is
/// switched off and unseen until it is reset. See docs/encounters.md.
class BabunDogadjaji_new : public BaboonBehaviour {
public:
    static void describe(Type<BabunDogadjaji_new>& type);

    /// "Reset the baboon": arms a pooled enemy for a new placement.
    void ResetujBabuna();
    /// "Switch the baboon off".
    void PogasiBabuna();
    /// "Interaction": a body contact, which kills a protected hero's enemy or an unprotected hero.
    void Interakcija();
    /// The kill from above.
    void killBaboonStuff();
    /// The head zone has touched `hero`.
    void touchHead(const Collider2D& hero);

    void onTriggerEnter(Collider2D& other) override;
    void onCollisionEnter(const Collision2D& collision) override;

    /// Idle kinds: "spear", "beating on the chest".
    bool koplje = false, udaranjePoGrudi = false, boomerang = false;

private:
    static constexpr float runSpeed = 17;

    void onAwake() override;
    void onUpdate() override;
    void onPhysicsStep() override;

    Object& body() const { return object().up(); }
    void setShown(bool shown);
    void showShadow(bool shown);
    void dropToGround(Object& shadow, float lift) const;
    void startBehaviour();
    void touch(Collider2D& other);
    /// A stomp or a fight.
    void meetHero(const Collider2D& hero);
    /// The hero's landing blast is out, over its body.
    bool caughtInBlast() const;
    void stopMoving();
    void die(bool standing);
    void yieldToProtectedHero();
    void strike();
    void countKill() const;
    Routine bounceHero();
    Routine destroyBabun();

    /// "Put the baboon out after its fall".
    void UgasiBabunaPoslePada();
    /// "Switch the colliders on again".
    void UkljuciCollidereOpet() { setBodyColliders(true); }
    /// "Turn round", and "turn round vertically".
    void ObrniSe();
    void ObrniSeVertikalno() { pravacFly = -pravacFly; }
    /// "Let the jump rip": a jumping enemy jumps again.
    void OdvaliJump() { fireEvent = true; }
    void ignoreEvent() {}

    /// The stomp zone.
    Ref<KillTheBaboon> reqHeight;
    /// "Shadow".
    Ref<Object> senka;
    Ref<Object> baboonShadow;
    /// "Spear".
    Ref<Object> Koplje;
    Ref<Object> Boomerang;

    Vec3 baboonRealOrgPos{0};
    /// "Direction" of the patrol, and of the flight.
    Vec2 pravac{-1, 0}, pravacFly{0, 1};
    /// The patrol, the flight or the run is on.
    bool patrolinjo = false, flyinjo = false, runinjo = false;
    /// "Switched off".
    bool ugasen = true;
    /// The kill comes from the shock of the hero's landing, which gives no bounce.
    bool impact = false;
    bool isGorilla = false, runTurnedOff = false, dead = false;
};
