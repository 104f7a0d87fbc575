#pragma once
// Held, went-down and went-up of one button, by rendered frame. Presses between two frame starts
// are published at the next start and read as went-down for that whole frame. Readers inside a
// physics step see a separate latch that keeps a went-down until a step has run, so a frame
// without a step does not lose it for them (a jump read in the step). While the game is stopped
// (time scale 0) nothing is latched, so a press in the pause menu does not act on resuming.

namespace engine {

class ButtonEdges {
public:
    bool Held() const { return held; }
    bool Down(bool inStep) const { return inStep ? stepDown : frameDown; }
    bool Up(bool inStep) const { return inStep ? stepUp : frameUp; }

    void Press() {
        if (held) return;
        held = true;
        pendingDown = true;
    }
    void Release() {
        if (!held) return;
        held = false;
        pendingUp = true;
    }
    void BeginFrame(bool stepsRun = true) {
        frameDown = pendingDown;
        frameUp = pendingUp;
        stepDown = stepsRun && (stepDown || frameDown);
        stepUp = stepsRun && (stepUp || frameUp);
        pendingDown = pendingUp = false;
    }
    void AfterStep() { stepDown = stepUp = false; }

private:
    bool held = false;
    bool pendingDown = false, pendingUp = false;
    bool frameDown = false, frameUp = false;
    bool stepDown = false, stepUp = false;
};

}  // namespace engine
