#pragma once
// Held, went-down and went-up of one button, by rendered frame. Presses between two frame starts
// are published at the next start and read as went-down for that whole frame. Readers inside a
// physics step see a separate latch that keeps a went-down until a step has run, so a frame
// without a step does not lose it for them (a jump read in the step). The step that first ran with
// the latch keeps seeing it to its end, routines resumed after its solve included; later steps do
// not. Steps are told apart by their fixed time. While the game is stopped (time scale 0) nothing
// is latched, so a press in the pause menu does not act on resuming.

namespace engine {

class ButtonEdges {
public:
    bool Held() const { return held; }
    /// `step`: the fixed time of the running step; only read when `inStep`.
    bool Down(bool inStep, double step = 0) const { return inStep ? down.Reads(step) : frameDown; }
    bool Up(bool inStep, double step = 0) const { return inStep ? up.Reads(step) : frameUp; }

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
        down.Carry(stepsRun, frameDown);
        up.Carry(stepsRun, frameUp);
        pendingDown = pendingUp = false;
    }
    /// The step of fixed time `step` has been solved: the latch now belongs to it.
    void AfterStep(double step = 0) {
        down.Spend(step);
        up.Spend(step);
    }

private:
    struct StepLatch {
        bool On = false;
        bool Spent = false;
        double SpentIn = 0;
        bool Reads(double step) const { return On && (!Spent || SpentIn == step); }
        void Spend(double step) {
            if (!On || Spent) return;
            Spent = true;
            SpentIn = step;
        }
        void Carry(bool stepsRun, bool fresh) {
            On = stepsRun && ((On && !Spent) || fresh);
            Spent = false;
        }
    };

    bool held = false;
    bool pendingDown = false, pendingUp = false;
    bool frameDown = false, frameUp = false;
    StepLatch down, up;
};

}  // namespace engine
