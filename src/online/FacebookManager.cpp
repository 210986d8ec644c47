#include "online/FacebookManager.h"

void FacebookManager::onAwake() {
    FacebookObject = this;
    object().keepAcrossScenes();
}

// With no social network nobody is signed in, and there is no one to invite or tell.
void FacebookManager::FaceInvite() {}
void FacebookManager::ProveriPermisije() {}
void FacebookManager::proveraPublish_ActionPermisije() {}
void FacebookManager::FacebookLogin() {}
void FacebookManager::signInFrom(Origin origin, std::function<void(bool)> ended) {
    MestoPozivanjaLogina = origin;
    if (ended) ended(isLoggedIn());
}
void FacebookManager::autoLogin() {}
void FacebookManager::pushCloudCopy() {}
void FacebookManager::logOut(std::function<void(bool)>) {}
void FacebookManager::resetCloudProgress(std::function<void(bool)> done) {
    if (done) done(false);
}
void FacebookManager::forgetFriends() {}
void FacebookManager::OpenPage() {}
