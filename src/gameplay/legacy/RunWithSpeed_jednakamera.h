#pragma once

#include "gameplay/RunWithSpeed.h"

/// "One camera": the scrolling layer of a scene with no background camera. It re-enters at the right edge of the view.
class RunWithSpeed_jednakamera : public RunWithSpeed {
public:
    static void describe(Type<RunWithSpeed_jednakamera>& type);

private:
    void onAwake() override;
    void onStart() override {}
    void wrap() override;
    bool scrolls() const override { return heroAdvances(); }
    void scroll() override;

    /// "Give the start speed".
    void startSpeedDaj() { dovoljno = true; }

    /// "Enough": it has scrolled for a moment.
    bool dovoljno = false;
};
