/*
 * Looks the holder up by name on each call, so no pointer is kept from one scene to the next.
 */
#include "ui/Spinner.h"

#include "engine/animation/Animator.h"

namespace {

Object* findHolder() { return findObject("Loading Buffer HOLDER"); }

}  // namespace

void showSpinner() {
    const Object* holder = findHolder();
    // A spinner already on view is left alone, so its entrance does not start over.
    if (!holder || spinnerShown()) return;
    holder->child(0).setActive(true);
    holder->child(0).get<Animator>().play("LoadingBufferUlazAnimation");
}

void showSpinner(const Object& camera) {
    // Only x and y follow the camera.
    if (Object* holder = findHolder()) holder->setXY(camera.position());
    showSpinner();
}

void hideSpinner() {
    if (const Object* holder = findHolder()) holder->child(0).setActive(false);
}

bool spinnerShown() {
    const Object* holder = findHolder();
    return holder && holder->child(0).activeSelf();
}
