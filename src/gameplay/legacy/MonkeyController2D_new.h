#pragma once

#include "gameplay/legacy/MonkeyController2D_bekapce.h"

/// The oldest hero: the backup hero without the trail, the powerful swoop and the pause between ground tests. Its
/// held jump gains height in every drawn frame, its wall jump rises straight up, it knows three power-ups only and
/// keeps none of them for later, and it climbs a ledge once it has snapped to one.
class MonkeyController2D_new : public MonkeyController2D_bekapce {
public:
    static void describe(Type<MonkeyController2D_new>& type);

private:
    void onStart() override;

    float shadowFrom() const override { return 2.5f; }
    void senseGround() override;
    void readHeldJump() override;
    void tapJump() override;
    void readSwoop() override;
    void glide() override { spreadArms(); }
    void moveInAir() override;
    float wallJumpPush() const override { return 0; }
    bool landsFromJump() const override { return !collider().isTrigger() && triggerCheckDownTrigger; }
    void resolveImpact() override {}
    float shieldBounceX() const override { return body().velocity().x; }
    bool collect(Collider2D& item) override;
    void enterPlatform(Object& platform) override;
    void leavePlatform(Object& platform) override;
    std::string_view killStars() const override { return "HolderKillStars"; }

    /// The upward speed at the tap jump.
    float startVelY = 0;
};
