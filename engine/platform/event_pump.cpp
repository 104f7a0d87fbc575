/*
 * Drains SDL's event queue and turns it into engine input events and world calls. Pump shows each
 * event to the raw listener and then passes it to Handle, which sends window and controller events
 * on to their own handlers. Input goes to the sink, while quit, pause and focus changes go to the
 * world. Positions are converted to pixels counted from the bottom left. The shared state keeps
 * the open controllers and remembers whether a quit or a minimise has already been acted on.
 */
#include "engine/platform/event_pump.h"

#include <SDL.h>

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/platform/input_event.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace engine {

// The world, window and sink are borrowed and must outlive the pump. Window and sink may be null:
// sizes then read as zero, the ratio as 1, and events for the sink are dropped.
struct EventPump::State {
    World* TheWorld;
    Window* TheWindow;
    InputEventSink* Sink;
    std::function<void(const void*)> Raw;
    std::unordered_map<SDL_JoystickID, SDL_GameController*> Controllers;
    // Never cleared once set, so Pump keeps returning false after the first request to quit.
    bool Quitting = false;
    bool Minimised = false;

    void Send(const InputEvent& event) {
        if (Sink) Sink->Take(event);
    }
    // Pixels per window unit. With a ratio of 2 and a drawable height of 1200, the window point
    // (100, 50) becomes pixel (200, 1100).
    float Ratio() const { return TheWindow ? TheWindow->PixelRatio() : 1.0f; }
    float Height() const { return TheWindow ? TheWindow->DrawableSize().y : 0.0f; }
    Vec2 Drawable() const { return TheWindow ? TheWindow->DrawableSize() : Vec2{0}; }
    // Window units from the top left to pixels from the bottom left.
    Vec2 Pixels(float x, float y) const { return {x * Ratio(), Height() - y * Ratio()}; }

    void Handle(const SDL_Event& e);
    void HandleWindow(const SDL_WindowEvent& e);
    void HandleController(const SDL_Event& e);
    void AskToQuit();
};

namespace {
// Maps to 0, 1 and 2 for left, right and middle. Other buttons give -1, which makes Handle drop
// the event.
int MouseButtonCode(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

EventPump::EventPump(World& world, Window* window, InputEventSink* sink)
    : state(std::make_unique<State>(State{&world, window, sink, {}, {}})) {
    // Tells the sink the starting size, so it need not wait for the first resize.
    if (window) state->Send({.Kind = InputEventKind::ScreenResized, .Position = window->DrawableSize()});
}

EventPump::~EventPump() {
    for (auto& [id, controller] : state->Controllers) SDL_GameControllerClose(controller);
}

void EventPump::SetRawListener(std::function<void(const void*)> listener) { state->Raw = std::move(listener); }

bool EventPump::Pump() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return !state->Quitting && !state->TheWorld->HasQuit();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Runs before any filtering, so the listener also sees key repeats and touch-made mouse
        // events that Handle drops. The pointer refers to a local that the next poll overwrites.
        if (state->Raw) state->Raw(&e);
        state->Handle(e);
    }
    return !state->Quitting && !state->TheWorld->HasQuit();
}

void EventPump::State::AskToQuit() {
    // Closing the last window makes SDL send both a window close and SDL_QUIT; this check lets
    // Quit be called once.
    if (Quitting) return;
    Quitting = true;
    TheWorld->Quit();
}

void EventPump::State::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            AskToQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            TheWorld->Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            TheWorld->Pause(false);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(e.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL repeat the key-down; the sink gets just the first.
            if (e.key.repeat) break;
            Send({.Kind = e.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp,
                  .Code = static_cast<int>(e.key.keysym.scancode)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int code = MouseButtonCode(e.button.button);
            // SDL can also report a touch as a mouse event. The finger events below already carry
            // it, so passing this one on would count the touch twice.
            if (code < 0 || e.button.which == SDL_TOUCH_MOUSEID) break;
            Send({.Kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp,
                  .Code = code,
                  .Position = Pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // The movement is scaled like a position, but only the sign of y is turned, as a
            // difference needs no height offset. At ratio 2, a move of (3, 4) becomes (6, -8).
            Send({.Kind = InputEventKind::MouseMove,
                  .Position = Pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                  .Delta = Vec2{static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)} * Ratio()});
            break;
        case SDL_MOUSEWHEEL: {
            // With flipped ("natural") scrolling SDL reports reversed amounts, and this turns them
            // back.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Send({.Kind = InputEventKind::Wheel, .Delta = Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto kind = e.type == SDL_FINGERDOWN ? InputEventKind::FingerDown
                        : e.type == SDL_FINGERUP ? InputEventKind::FingerUp
                                                 : InputEventKind::FingerMove;
            // Finger positions arrive as fractions of the window from the top left. In an 800 by
            // 600 drawable, (0.25, 0.25) becomes (200, 450).
            Vec2 size = Drawable();
            Send({.Kind = kind,
                  .Finger = static_cast<std::int64_t>(e.tfinger.fingerId),
                  .Position = {e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y}});
            break;
        }
        default:
            HandleController(e);
            break;
    }
}

void EventPump::State::HandleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE:
            AskToQuit();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            TheWorld->Focus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The sink hears of the loss before the world does, so input is told first when the
            // world reacts.
            Send({.Kind = InputEventKind::FocusLost});
            TheWorld->Focus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs each pause with one resume. SDL also sends RESTORED when a maximised
            // window returns to normal size, and that must not resume a world this handler did not
            // pause.
            if (!Minimised) TheWorld->Pause(true);
            Minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (Minimised) TheWorld->Pause(false);
            Minimised = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Asks the window for its size in pixels, because the event's own numbers are in
            // window units.
            Send({.Kind = InputEventKind::ScreenResized, .Position = Drawable()});
            break;
        default:
            break;
    }
}

void EventPump::State::HandleController(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // Here "which" is a device index, but in the removal event it is an instance id. The
            // map is therefore keyed by the instance id taken from the opened controller.
            SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
            if (!controller) break;
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            Controllers[id] = controller;
            log::Info("controller: {}", SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "?");
            Send({.Kind = InputEventKind::ControllerAdded, .Code = static_cast<int>(id)});
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = Controllers.find(e.cdevice.which);
            // A controller that could not be opened was never announced, so its removal is not
            // reported either.
            if (it == Controllers.end()) break;
            SDL_GameControllerClose(it->second);
            Controllers.erase(it);
            Send({.Kind = InputEventKind::ControllerRemoved, .Code = static_cast<int>(e.cdevice.which)});
            break;
        }
        // Axis values run from -32768 to 32767, so the lowest one divides to slightly below -1 and
        // is clamped. A stick pushed fully up reads -32768, clamps to -1 and is sent as +1.
        case SDL_CONTROLLERAXISMOTION:
            // The window system's y points down; ours points up, as on screen.
            Send({.Kind = InputEventKind::ControllerAxis,
                  .Code = e.caxis.axis,
                  .Value =
                      (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY ? -1.0f
                                                                                                               : 1.0f) *
                      std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f)});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Send({.Kind = e.type == SDL_CONTROLLERBUTTONDOWN ? InputEventKind::ControllerButtonDown
                                                             : InputEventKind::ControllerButtonUp,
                  .Code = e.cbutton.button});
            break;
        default:
            break;
    }
}

}  // namespace engine
