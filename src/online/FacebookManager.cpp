#include "online/FacebookManager.h"

void FacebookManager::onAwake() {
    FacebookObject = this;
    object().keepAcrossScenes();
}

// With no social network nobody is signed in, and there is no one to invite or tell.
void FacebookManager::FaceInvite() {}
void FacebookManager::ProveriPermisije() {}
void FacebookManager::proveraPublish_ActionPermisije() {}
