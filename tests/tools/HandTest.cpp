// The autopilot's hand: when its gestures reach the pointer, and how a novice's presses slip.

#include <gtest/gtest.h>

#include "autopilot/Hand.h"

namespace {

/// The pointer in each of `frames` frames, with a press decided on in frame 0 and a release in frame `releaseAt`.
std::vector<Finger> pressAndRelease(Hand& hand, int releaseAt, int frames) {
    std::vector<Finger> fingers;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == 0) hand.decide(frame, Finger::Down);
        // The plan wants the press held until the release, and asks for it again at every beat.
        if (frame > 0 && frame < releaseAt && frame % 6 == 0) hand.decide(frame, Finger::Down);
        if (frame == releaseAt) hand.decide(frame, Finger::Up);
        fingers.push_back(hand.at(frame));
    }
    return fingers;
}

/// The frames in which the pointer is down, as first and one past the last of each press.
std::vector<std::pair<int, int>> presses(const std::vector<Finger>& fingers) {
    std::vector<std::pair<int, int>> found;
    for (int frame = 0; frame < std::ssize(fingers); ++frame) {
        const bool down = fingers[frame] == Finger::Down, wasDown = frame > 0 && fingers[frame - 1] == Finger::Down;
        if (down && !wasDown) found.emplace_back(frame, frame);
        if (down) found.back().second = frame + 1;
    }
    return found;
}

TEST(Hand, TheExpertMakesEachGestureInTheFrameItDecidesIt) {
    Hand hand(Skill::expert());
    EXPECT_EQ(presses(pressAndRelease(hand, 20, 60)), (std::vector<std::pair<int, int>>{{0, 20}}));
}

TEST(Hand, TheNoviceMakesEachGestureAQuarterSecondLate) {
    Skill skill = Skill::novice(1);
    skill.misjudged = 0;
    Hand hand(skill);
    EXPECT_EQ(presses(pressAndRelease(hand, 20, 60)), (std::vector<std::pair<int, int>>{{15, 35}}));
}

TEST(Hand, ForeseesThePointerUntilAGestureDecidedNowIsMade) {
    Skill skill = Skill::novice(1);
    skill.misjudged = 0;
    Hand hand(skill);
    hand.decide(0, Finger::Down);
    hand.decide(6, Finger::Up);
    for (int frame = 0; frame < 10; ++frame) hand.at(frame);
    const std::vector<Finger> coming = hand.coming(10);
    ASSERT_EQ(coming.size(), 15u);
    // Down from frame 15 to 20, made after frame 10's view.
    for (int frame = 10; frame < 25; ++frame)
        EXPECT_EQ(coming[frame - 10], frame >= 15 && frame < 21 ? Finger::Down : Finger::Up) << frame;
}

// Every press slips when all are misjudged: it is let go after three frames and not pressed again until the plan lets
// go, or it is let go 12 to 24 frames after the plan did. Over many seeds, both happen.
TEST(Hand, AMisjudgedPressIsHeldTooShortOrTooLong) {
    Skill skill = Skill::novice(0);
    skill.misjudged = 1;
    int tooShort = 0, tooLong = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        skill.seed = seed;
        Hand hand(skill);
        const auto found = presses(pressAndRelease(hand, 20, 80));
        ASSERT_EQ(found.size(), 1u) << seed;
        const auto [from, to] = found.front();
        EXPECT_EQ(from, 15);
        if (to - from == 3) {
            ++tooShort;
        } else {
            EXPECT_GE(to, 35 + 12) << seed;
            EXPECT_LE(to, 35 + 24) << seed;
            ++tooLong;
        }
    }
    EXPECT_GT(tooShort, 5);
    EXPECT_GT(tooLong, 5);
}

// A plan that holds on for ever, as one does at the foot of a step it means to jump, does not keep the hand that let go
// too soon from pressing again.
TEST(Hand, APressLetGoTooSoonComesAgainWhenThePlanNeverLetsGo) {
    Skill skill = Skill::novice(0);
    skill.misjudged = 1;
    int tooShort = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        skill.seed = seed;
        Hand hand(skill);
        const auto found = presses(pressAndRelease(hand, 1000, 200));
        ASSERT_FALSE(found.empty());
        if (found.front().second - found.front().first != 3) continue;
        ++tooShort;
        ASSERT_GE(found.size(), 2u) << seed;
        // With the plan's next word, a second after the slip.
        EXPECT_GE(found[1].first, 15 + 3 + 60) << seed;
        EXPECT_LT(found[1].first, 15 + 3 + 60 + 6) << seed;
    }
    EXPECT_GT(tooShort, 5);
}

// About one press in ten.
TEST(Hand, TheNoviceMisjudgesAboutOnePressInTen) {
    int slipped = 0;
    constexpr int count = 400;
    for (std::uint64_t seed = 1; seed <= count; ++seed) {
        Hand hand(Skill::novice(seed));
        const auto found = presses(pressAndRelease(hand, 20, 80));
        if (found.size() != 1 || found.front() != std::pair{15, 35}) ++slipped;
    }
    EXPECT_GT(slipped, count / 20);
    EXPECT_LT(slipped, count / 6);
}

}  // namespace
