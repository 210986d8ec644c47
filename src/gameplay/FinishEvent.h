/*
 * Finishes the run when a Monkey touches it, first switching its collider off against a second
 * contact.
 */
#pragma once

#include "gameplay/MonkeyController2D.h"

/// A finish line.
class FinishEvent : public Component {
public:
    void onTriggerEnter(Collider2D& other) override {
        if (!other.hasTag("Monkey")) return;
        get<Collider2D>().setEnabled(false);
        MonkeyController2D::Instance()->Finish();
    }
};
