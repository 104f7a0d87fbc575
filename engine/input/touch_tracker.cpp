/*
 * Down, Move and Up only record what happened to a finger; BeginFrame turns that into one phase
 * for each finger and rebuilds the published list. A finger is Fresh until first reported, then
 * moves or rests, is reported ended once Ending is set, and is erased at the following frame
 * start.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {

TouchTracker::Finger* TouchTracker::Live(std::int64_t device) {
    // Skipping an ending finger lets the same device begin a new touch while the old one still
    // waits to be reported.
    for (auto& f : fingers)
        if (f.Device == device && !f.Ending && !f.Gone) return &f;
    return nullptr;
}

bool TouchTracker::IsDown(std::int64_t device) const {
    return std::any_of(fingers.begin(), fingers.end(),
                       [&](const Finger& f) { return f.Device == device && !f.Ending && !f.Gone; });
}

int TouchTracker::FreeId() const {
    for (int id = 0;; ++id)
        // An ended touch already reported goes away at the next frame start, before this one shows.
        if (std::none_of(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.Id == id && !f.Gone; }))
            return id;
}

void TouchTracker::Down(std::int64_t device, Vec2 position, double now) {
    // A second Down without an Up cancels the first, so a device has at most one live finger.
    if (Finger* old = Live(device)) Up(device, old->Position, now, true);
    Finger f;
    f.Device = device;
    f.Id = FreeId();
    f.Position = f.Published = position;
    f.LastChange = now;
    bool near = glm::length(position - lastTapAt) <= TapPixels;
    // After a tap released at 10.0 s, a touch 30 pixels away at 10.2 s counts 2, but at 10.4 s it
    // counts 1 again.
    f.TapCount = now - lastTapTime <= TapSeconds && near ? lastTapCount + 1 : 1;
    fingers.push_back(f);
}

void TouchTracker::Move(std::int64_t device, Vec2 position) {
    Finger* f = Live(device);
    if (!f || f->Position == position) return;
    f->Position = position;
    f->Moved = true;
}

void TouchTracker::Up(std::int64_t device, Vec2 position, double now, bool cancelled) {
    Finger* f = Live(device);
    if (!f) return;
    f->Position = position;
    f->Ending = true;
    f->Cancelled = cancelled;
    // A cancelled touch is no tap, so the next touch is still measured against the last real
    // release.
    if (!cancelled) {
        lastTapAt = position;
        lastTapTime = now;
        lastTapCount = f->TapCount;
    }
}

void TouchTracker::CancelAll(double now) {
    // Up sets flags without adding or removing fingers, so the loop's references stay valid.
    for (auto& f : fingers)
        if (!f.Ending && !f.Gone) Up(f.Device, f.Position, now, true);
}

void TouchTracker::BeginFrame(double now) {
    std::erase_if(fingers, [](const Finger& f) { return f.Gone; });
    published.clear();
    for (auto& f : fingers) {
        Touch t;
        t.FingerId = f.Id;
        t.Position = f.Position;
        t.PreviousPosition = f.Published;
        t.TapCount = f.TapCount;
        t.DeltaTime = static_cast<float>(now - f.LastChange);
        // Tested before Ending, so a finger pressed and released within one frame shows Began now
        // and its end next frame.
        if (f.Fresh) {
            t.Phase = TouchPhase::Began;
            t.PreviousPosition = f.Position;
            f.Fresh = false;
        } else if (f.Ending) {
            t.Phase = f.Cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
            f.Gone = true;
            f.LastChange = now;
        } else if (f.Moved) {
            t.Phase = TouchPhase::Moved;
            f.LastChange = now;
        } else {
            t.Phase = TouchPhase::Stationary;
        }
        if (t.Phase == TouchPhase::Began) f.LastChange = now;
        f.Published = f.Position;
        f.Moved = false;
        published.push_back(t);
    }
}

}  // namespace engine
