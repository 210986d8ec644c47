/*
 * Gives one tutorial lesson at a trigger. onStart fills in the popup's text and hides it;
 * onTriggerEnter grants the move, freezes time and shows the popup in front of the camera. Both
 * look the lesson up by the object's name, and a name without a lesson's digit still stops the
 * game, but sets no text and grants nothing.
 */
#include "gameplay/TutorialEvents.h"

#include <array>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "gameplay/Manage.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"

namespace {

constexpr float popupDistance = 10;

struct Lesson {
    const char* digit;
    bool MonkeyController2D::*ability;
    // A pointer, because the table is built at program start; onStart reads the text that is there
    // by then.
    const std::string* text;
};

const std::array<Lesson, 3> lessons{{{"1", &MonkeyController2D::KontrolisaniSkok, &LanguageManager::TutorialTapJump},
                                     {"2", &MonkeyController2D::Glide, &LanguageManager::TutorialGlide},
                                     {"3", &MonkeyController2D::SlideNaDole, &LanguageManager::TutorialSwipe}}};

const Lesson* lessonNamed(const std::string& name) {
    // Table order decides, not the order in the name: "Lesson 3 of 1" finds lesson 1.
    const auto found =
        std::ranges::find_if(lessons, [&](const Lesson& lesson) { return contains(name, lesson.digit); });
    return found == lessons.end() ? nullptr : &*found;
}

}  // namespace

void TutorialEvents::onStart() {
    Object& holder = object().child(0);
    if (const Lesson* lesson = lessonNamed(name()))
        setLabel(holder.child(0), fmt::format("AnimationHolder/Tutorial{} Popup/Tutorial Text", lesson->digit),
                 *lesson->text, Fit::Shrink);
    holder.setActive(false);
}

void TutorialEvents::onTriggerEnter(Collider2D& other) {
    logDebug("Test     " + other.object().tag());
    if (!other.hasTag("Monkey")) return;
    postavljenCollider = false;
    Manage::pauseEnabled = false;
    if (const Lesson* lesson = lessonNamed(name())) other.get<MonkeyController2D>().*lesson->ability = true;
    Time::setScale(0);
    // Off for good as far as this class goes, so the lesson is given once.
    get<Collider2D>().setEnabled(false);
    object().setPosition(Camera::main().object().position() + Vec3(0, 0, popupDistance));
    Object& holder = object().child(0);
    holder.setActive(true);
    holder.child(0).get<Animator>().play("OpenPopup");
}
