#include "autopilot/Hand.h"

namespace {

/// A press held too short is let go after this many frames; a release held too long comes this many frames late.
constexpr int shortHoldFrames = 3;
constexpr int longHoldFrames[] = {12, 24};
/// A hand that let go too soon and sees the hero still waiting for his jump presses again after this many frames, even
/// though the plan has gone on holding.
constexpr int noticeFrames = 60;

}  // namespace

Finger Hand::at(int frame) {
    if (slip_ == Slip::TooShort && finger_ != Finger::Up && frame >= shortHoldEnds_) finger_ = Finger::Up;
    if (slip_ == Slip::TooShort && frame >= shortHoldEnds_ + noticeFrames) slip_ = Slip::None;
    while (!coming_.empty() && coming_.front().frame <= frame) {
        const Finger finger = coming_.front().finger;
        coming_.pop_front();
        if (finger == Finger::Up && slip_ == Slip::TooLong && finger_ != Finger::Up) {
            // The hand is late to let go, and what it meant to do next waits behind it.
            std::uniform_int_distribution<int> late(longHoldFrames[0], longHoldFrames[1]);
            coming_.push_front({frame + late(dice_), Finger::Up});
            slip_ = Slip::None;
            break;
        }
        make(frame, finger);
    }
    return finger_;
}

void Hand::make(int frame, Finger finger) {
    if (slip_ == Slip::TooShort) {
        // Having let go too soon, it presses again only once it meant to let go.
        if (finger == Finger::Up) slip_ = Slip::None;
        return;
    }
    if (finger == Finger::Down && finger_ == Finger::Up) {
        slip_ = slipOfPress();
        shortHoldEnds_ = frame + shortHoldFrames;
    }
    finger_ = finger;
}

Hand::Slip Hand::slipOfPress() {
    if (skill_.misjudged <= 0 || std::uniform_real_distribution<float>()(dice_) >= skill_.misjudged) return Slip::None;
    return std::bernoulli_distribution()(dice_) ? Slip::TooShort : Slip::TooLong;
}

std::vector<Finger> Hand::coming(int frame) const {
    std::vector<Finger> fingers;
    Finger finger = finger_;
    auto gesture = coming_.begin();
    for (int end = frame + skill_.lateFrames; frame < end; ++frame) {
        for (; gesture != coming_.end() && gesture->frame <= frame; ++gesture) finger = gesture->finger;
        fingers.push_back(finger);
    }
    return fingers;
}
