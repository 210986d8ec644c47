/*
 * Builds small scenes from markup, lets a clip player run for a counted number of frames and
 * compares the animated sprite with values worked out by hand. The tests get their scene from
 * rig(), which makes the player, a Listener beside it and a sprite below it, and points `hand` at
 * that sprite. step() then moves time on by sixtieths of a second, so 15 frames are a quarter of a
 * one-second clip.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace {

class Listener : public Component {
public:
    // Clip events give their method as text, so `note` has to be registered under that name.
    static void describe(Type<Listener>& type) { type.method("note", &Listener::note); }

    // Joined without separators, so one string shows both the order and the number of the event
    // calls.
    std::string heard;
    // Starts as a lambda that does nothing, because onLateUpdate() calls it unchecked and an empty
    // std::function would throw.
    std::function<void()> late = [] {};

private:
    void note(std::string text) { heard += text; }
    void onLateUpdate() override { late(); }
};

class Clips : public EngineTest {
protected:
    Clips() { types().add<Listener>("Listener"); }

    // The Player type also picks the element's tag, so the same clips can go to either player. A
    // second call builds another rig and moves `hand` to the new sprite.
    template <class Player = Animator>
    Player& rig(std::string_view clips, std::string_view fields = {}) {
        Object& root = build(fmt::format(R"(<object name="Rig"><{0} {1}>{2}</{0}><Listener/>
            <object name="Arm"><Sprite name="Hand" at="1 2 3" image="white"/></object></object>)",
                                         std::is_same_v<Player, Animator> ? "Animator" : "Animation", fields, clips));
        hand = root.at("Arm/Hand");
        return root.get<Player>();
    }

    Ref<Object> hand;
};

}  // namespace

// The sprite rests at 1 2 3, and axes without a track keep that. In the third case frame 29 is
// just short of the step at 0.5 s, so x is still 0. In the seventh, z is on its way back from 8 to
// the first key at 0.75 s, hence 4.
TEST_F(Clips, KeysGiveTheirValues) {
    const struct {
        std::string track;
        int frames;
        Vec3 position;
    } cases[] = {
        {R"(x="0; 8" ease="linear")", 15, {2, 2, 3}},
        {R"(x="0: 0; 50% in: 8")", 15, {2, 2, 3}},
        {R"(x="0: 0; 0.5 step: 8")", 29, {0, 2, 3}},
        {R"(position="0 0; 4 6")", 90, {4, 6, 3}},
        {R"(offset="wave 0 5" loop="true")", 75, {1, 7, 3}},
        {R"(y="10 wave 5" loop="true" phase="0.5")", 15, {1, 5, 3}},
        {R"(z="0: 0; 0.5: 8" ease="linear" loop="true")", 45, {1, 2, 4}},
        {R"(x="0; 8" ease="linear" cycles="2")", 45, {4, 2, 3}},
    };
    for (const auto& [track, frames, position] : cases) {
        rig(fmt::format(R"(<clip name="A" length="1" of="Hand" {}/>)", track));
        step(frames);
        EXPECT_LT(glm::distance(hand->localPosition(), position), 1e-3f) << track;
    }
}

// B animates y alone, so whatever A set on the other properties must fall back to the rest values,
// or stay if the clips hold.
TEST_F(Clips, WhatAStateDoesNotAnimateReturnsToRestUnlessHeld) {
    for (const bool hold : {false, true}) {
        auto& animator = rig(fmt::format(R"(<clips hold="{}">
            <clip name="A" of="Hand" x="9" alpha="0.5" active="false" sprite="fx/star"/><clip name="B" of="Hand" y="7"/>
          </clips>)",
                                         hold));
        step();
        animator.play("B");
        EXPECT_EQ(animator.state(), "B");
        step();
        EXPECT_EQ(hand->localPosition(), Vec3(hold ? 9 : 1, 7, 3));
        EXPECT_EQ(hand->activeSelf(), !hold);
        EXPECT_EQ(hand->get<SpriteRenderer>().color.a, hold ? 0.5f : 1);
        EXPECT_EQ(hand->get<SpriteRenderer>().sprite.name(), hold ? "fx/star" : "white");
    }
}

TEST_F(Clips, TransitionsFollowBoolsTriggersAndExitTimes) {
    auto& animator = rig(R"(<clips bools="Go Tired" triggers="Hit">
        <clip name="Idle" loop="true" of="Hand" x="0"><to state="Run" when="Go !Tired" exit="0.5" fade="0.5"/></clip>
        <clip name="Run" loop="true" of="Hand" x="8"/>
        <clip name="Hurt" length="0.2" next="Idle"/>
        <to state="Hurt" when="Hit"/>
      </clips>)");
    // Exit time 0.5 keeps Idle at frame 25 (0.42 s). At frame 45 the fade has run 0.25 s of its
    // 0.5 s, which puts x halfway between 0 and 8.
    animator.setBool("Go", true);
    step(25);
    EXPECT_EQ(animator.state(), "Idle");
    step(20);
    EXPECT_EQ(animator.state(), "Run");
    EXPECT_NEAR(hand->localPosition().x, 4, 0.5f);
    // Go is still set, so without Tired the return to Idle would lead on to Run within the 90
    // frames.
    animator.setBool("Tired", true);
    animator.setTrigger("Hit");
    step();
    EXPECT_EQ(animator.state(), "Hurt");
    step(90);
    EXPECT_EQ(animator.state(), "Idle");
    EXPECT_THROW(animator.play("Fly"), Error);
    EXPECT_THROW(animator.setBool("Fly", true), Error);
}

TEST_F(Clips, EventsComeOnceInEachRound) {
    for (const bool loop : {false, true}) {
        auto& animator = rig(fmt::format(R"(<clip name="A" length="0.5" loop="{}">
            <event at="0" call="note" with="a"/><event at="0.25" call="note" with="b"/><event at="100%" call="note" with="c"/>
          </clip>)",
                                         loop));
        // 70 frames are 1.17 s: two full rounds of 0.5 s and the start of a third, whose event at
        // 0 has come but not the one at 0.25.
        step(70);
        EXPECT_EQ(animator.get<Listener>().heard, loop ? "abcabca" : "abc");
    }
}

TEST_F(Clips, OnlyRealTimeRunsAtTimeScaleZeroButEveryPlayShowsAtOnce) {
    Time::setScale(0);
    const std::string clips = R"(<clip name="A" of="Hand" x="5; 9"/><clip name="B" like="A" reverse="true"/>)";
    rig(clips, R"(realTime="true")");
    step(61);
    EXPECT_EQ(hand->localPosition().x, 9);

    auto& animator = rig(clips);
    step(61);
    EXPECT_EQ(hand->localPosition().x, 5);
    // Called after the frame's updates, play() must still show B's first value by the end of that
    // frame. B is A reversed, so it begins at 9.
    animator.get<Listener>().late = [&] { animator.play("B"); };
    step();
    EXPECT_EQ(hand->localPosition().x, 9);
}

TEST_F(Clips, TheSimplePlayerEndsAndCanBeDrivenByHand) {
    auto& animation = rig<Animation>(R"(<clip name="A" of="Hand" x="0; 8" ease="linear"/>)");
    step();
    EXPECT_EQ(hand->localPosition().x, 1);
    animation.play();
    step(61);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(hand->localPosition().x, 8);

    animation.state("A").time = 0.25f;
    animation.sample();
    EXPECT_EQ(hand->localPosition().x, 2);
    animation.stop();
    // Played backwards, the clip starts from its end: 15 frames take x from 8 down to 6.
    animation.state("A").speed = -1;
    animation.play("A");
    step(15);
    EXPECT_NEAR(hand->localPosition().x, 6, 1e-3f);
}

TEST_F(Clips, RootMotionAddsUpOverLoops) {
    auto& animator = rig(R"(<clip name="A" loop="true" move="0 0; 3 0" ease="linear"/>)", R"(applyRootMotion="true")");
    // 150 frames are two and a half rounds of 3 units each, so 7.5. The jump back to the first key
    // at each loop must not undo the distance covered.
    step(150);
    EXPECT_NEAR(animator.object().position().x, 7.5f, 1e-3f);
}

TEST_F(Clips, MistakesNameTheirLine) {
    for (const std::string clip : {R"(<clip name="A" of="Foot" x="1"/>)", R"(<clip name="A" next="B"/>)",
                                   R"(<clip name="A" length="1" x="0: 0; 2: 1"/>)", R"(<clip name="A" x="0 fast: 1"/>)",
                                   R"(<clip name="A"><to state="A" when="Go"/></clip>)",
                                   R"(<clip name="A"><event at="0" call="nobody"/></clip>)"}) {
        std::string error;
        try {
            // The two line breaks put the clip on the third line of the markup, which the message
            // must give as ":3". Some mistakes may be thrown and others logged, so both texts are
            // gathered.
            rig("\n\n" + clip);
            step();
        } catch (const Error& thrown) {
            error = thrown.what();
        }
        error += takeLoggedErrors();
        EXPECT_TRUE(contains(error, ":3")) << clip << " gave " << error;
    }
}
