/*
 * Runs small scenes through the 2D physics and checks the callbacks, query results and movement
 * that come out. Feeler components write each callback into one shared text, and heardIn steps the
 * scene, then takes that text away, so a comparison covers only what happened since the last call.
 * The remaining tests read poses, velocities and hits directly.
 */
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace {

// Logs trigger and collision callbacks as "own name, event, other name", and lets a test act from
// inside a trigger callback through onEnter.
class Feeler : public Component {
public:
    // All Feelers share this text, so it also records the order in which different objects were
    // called.
    static inline std::string heard;
    std::function<void(Collider2D&)> onEnter = [](Collider2D&) {};

    void onTriggerEnter(Collider2D& other) override {
        hear("enter", other);
        onEnter(other);
    }
    void onTriggerExit(Collider2D& other) override { hear("exit", other); }
    // A normal with y above 0.9 leans less than about 26 degrees from straight up, which counts as
    // landing on something.
    void onCollisionEnter(const Collision2D& hit) override { hear(hit.normal.y > 0.9f ? "land" : "hit", hit.other); }
    void onCollisionExit(const Collision2D& hit) override { hear("part", hit.other); }

private:
    void hear(std::string_view what, const Collider2D& other) const {
        heard += fmt::format("{} {} {}; ", name(), what, other.name());
    }
};

class Physics : public EngineTest {
protected:
    // The type must be registered before build() can read a Feeler element.
    Physics() { types().add<Feeler>("Feeler"); }

    std::string heardIn(int frames = 2) {
        step(frames);
        return std::exchange(Feeler::heard, {});
    }

    // The offset puts the top at y = 0, so a circle of radius 0.5 rests at y = 0.5.
    const std::string floor = R"(<BoxCollider2D name="Floor" layer="Ground" size="400 2" offset="0 -1"/>)";
};

}  // namespace

TEST_F(Physics, TriggersNeedABodyOfAnyKind) {
    build(R"(<BoxCollider2D name="Zone" size="2" trigger="true"/>)");
    // With the empty kind the if attribute is false and no Rigidbody2D is made. Neither collider
    // then has a body, and the same moves must stay silent.
    for (const std::string kind : {"dynamic", "kinematic", "static", ""}) {
        Object& holder = build(fmt::format(R"(<object name="Holder" at="9 0">
            <Rigidbody2D if="{}" kind="{}" gravityScale="0"/><CircleCollider2D name="A"><Feeler/></CircleCollider2D>
          </object>)",
                                           !kind.empty(), kind));
        EXPECT_EQ(heardIn(), "");
        holder.setX(1);
        EXPECT_EQ(heardIn(), kind.empty() ? "" : "A enter Zone; ") << kind;
        // The holder stays at x = 1; the child alone moves to x = 6, outside the zone that ends at
        // x = 1. A collider moved below its body must be noticed too.
        holder.at("A").setLocalPosition({5, 0, 0});
        EXPECT_EQ(heardIn(), kind.empty() ? "" : "A exit Zone; ") << kind;
        holder.destroy();
    }
}

TEST_F(Physics, ATriggerTurnedSolidInsideAContactBeginsACollision) {
    // At y = 0.45 the circle reaches 0.05 into the floor, so the contact exists from the start and
    // the switches below happen inside it.
    auto& collider = build(R"(<CircleCollider2D name="A" at="0 0.45" trigger="true">
        <Rigidbody2D gravityScale="0.1"/><Feeler/></CircleCollider2D>)" +
                           floor)
                         .get<Collider2D>();
    EXPECT_EQ(heardIn(), "A enter Floor; ");
    collider.setTrigger(false);
    EXPECT_EQ(heardIn(30), "A exit Floor; A land Floor; ");
    collider.setTrigger(true);
    EXPECT_EQ(heardIn(), "A part Floor; A enter Floor; ");
}

TEST_F(Physics, AChangeOfLayerEndsWhatNoLongerMeets) {
    Object& ball = build(R"(<CircleCollider2D name="A" at="0 3"><Rigidbody2D/><Feeler/></CircleCollider2D>
                            <BoxCollider2D name="Crate" size="2" offset="0 1"/>)" +
                         floor);
    EXPECT_EQ(heardIn(30), "A land Crate; ");
    // The crate's top is at y = 2. On the new layer the ball no longer meets the crate, so the
    // contact ends without the two moving apart, and the ball falls through to the floor.
    ball.setLayer("MonkeyShadow");
    EXPECT_EQ(heardIn(30), "A part Crate; A land Floor; ");
}

TEST_F(Physics, CallbacksComeInSceneOrderAndMayTakeObjectsAway) {
    // A brings the only body, so B, C and D, which overlap one another as well, report nothing
    // among themselves. A's Feeler is disabled and is still called.
    Object& a =
        build(R"(<CircleCollider2D name="A"><Rigidbody2D kind="kinematic"/><Feeler enabled="false"/></CircleCollider2D>
        <each vars="n" in="B; C; D"><CircleCollider2D name="{n}" trigger="true"><Feeler/></CircleCollider2D></each>)");
    a.get<Feeler>().onEnter = [](Collider2D& other) {
        if (other.name() != "B") return;
        sceneObject("C").setActive(false);
        other.object().destroy();
    };
    // B still hears its own enter although A has just destroyed it, while C, switched off before
    // its turn, is left out and D follows as usual.
    EXPECT_EQ(heardIn(), "A enter B; B enter A; A enter D; D enter A; ");
    driver.object("C").setActive(true);
    EXPECT_EQ(heardIn(), "A enter C; C enter A; ");
}

TEST_F(Physics, QueriesSeeThePresentPoseAndWhatTheyStartIn) {
    Object& cup =
        build(R"(<PolygonCollider2D name="Cup" layer="Ground" points="0 0, 0 4, 1 4, 1 1, 3 1, 3 4, 4 4, 4 0"/>)");
    // The cup is hollow between x = 1 and x = 3 down to y = 1, so the line passes the rim at y = 4
    // and hits the inner bottom.
    EXPECT_NEAR(Physics2D::linecast({2, 9}, {2, -9}).point.y, 1, 1e-4f);
    // A line that starts inside the wall reports its own start as the hit.
    EXPECT_EQ(Physics2D::linecast({0.5f, 2}, {0.5f, 3}).point, Vec2(0.5f, 2));
    // The walls are 1 away from (2, 3) on both sides, so 0.9 misses and 1.1 touches.
    EXPECT_FALSE(Physics2D::overlapCircle({2, 3}, 0.9f));
    EXPECT_TRUE(Physics2D::overlapCircle({2, 3}, 1.1f));
    EXPECT_FALSE(Physics2D::linecast({2, 9}, {2, -9}, layerMask("Platform")));

    Object& holder = Object::create("Holder");
    cup.setParent(&holder);
    holder.setLocalScale({-2, 2, 1});
    holder.setY(5);
    // No step() comes between the change and the query. World x = -4 is x = 2 in the cup, whose
    // inner bottom now lies at 5 + 2 * 1 = 7; the normal must point up despite the mirrored x.
    const Hit2D hit = Physics2D::linecast({-4, 20}, {-4, 0});
    EXPECT_NEAR(hit.point.y, 7, 1e-4f);
    EXPECT_EQ(hit.normal, Vec2(0, 1));
}

TEST_F(Physics, AFastBodyKeepsItsSpeedAndStopsAtTheFloor) {
    auto& body =
        build(R"(<CircleCollider2D name="A" at="0 50"><Rigidbody2D gravityScale="0"/></CircleCollider2D>)" + floor)
            .get<Rigidbody2D>();
    // Multiplying by the frame rate makes one frame of this force change the speed by 300.
    body.addForce({0, -300 * Time::framesPerSecond});
    step(4);
    // Four frames cover about 20 units, or 5 a frame. That is more than the floor's thickness of
    // 2, so checking end positions alone could miss the floor.
    EXPECT_NEAR(body.object().position().y, 30, 2.5f);
    EXPECT_NEAR(body.velocity().y, -300, 0.1f);
    step(10);
    EXPECT_NEAR(body.object().position().y, 0.5f, 0.05f);
}

TEST_F(Physics, NothingCatchesOnSeamsButAWallStillStops) {
    // Twenty tiles of width 3.1 make a flat top at y = 0 from x = 0 to 62, with a seam every 3.1
    // units. The wall's near side is at x = 60.
    build(R"(<repeat var="i" from="0" to="19">
               <PolygonCollider2D name="Tile" at="{i * 3.1} 0" points="0 0, 3.1 0, 3.1 -2, 2 -0.5, 1 -0.5, 0 -2"/>
             </repeat>
             <BoxCollider2D name="Wall" at="61 2" size="2 4"/>)");
    for (const std::string shape :
         {R"(BoxCollider2D size="2")", R"(BoxCollider2D size="2" radius="0.4")", R"(CircleCollider2D radius="1")"}) {
        Object& runner =
            build(fmt::format(R"(<object name="A" at="1 1"><Rigidbody2D/><{} material="0 0"/></object>)", shape));
        auto& body = runner.get<Rigidbody2D>();
        body.setVelocity({17, 0});
        // These frames must end before the runner meets the wall, or the speed check fails; the 30
        // frames after the loop bring it there.
        for (int frame = 0; frame < 200; ++frame) {
            step();
            ASSERT_NEAR(body.velocity().x, 17, 0.05f) << shape << " at " << runner.position().x;
            ASSERT_NEAR(runner.position().y, 1, 0.03f) << shape;
        }
        step(30);
        // Each shape reaches 1 to the right of its centre, so it stops at 60 - 1 = 59.
        EXPECT_NEAR(runner.position().x, 59, 0.05f) << shape;
        runner.destroy();
        step();
    }
}
