#pragma once
// Empties the window system's event queue between frames. Keys, mouse, touches and the game
// controller go to the input sink (engine/input's InputSystem) as InputEvents in pixels from the
// bottom left; pausing, focus and quitting (also closing the window) go to the world as
// World::Pause, World::Focus and World::Quit. FrameLoop calls Pump before each frame.

#include <functional>
#include <memory>

namespace engine {

class World;
class Window;
class InputEventSink;

class EventPump {
public:
    /// `window` and `sink` may be null (no coordinates to convert, nobody to feed). All three
    /// must outlive the pump.
    EventPump(World& world, Window* window, InputEventSink* sink);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Handles every waiting event. Returns false once the game has been asked to quit.
    bool Pump();

    /// Sees every raw event first (an SDL_Event*), for the developer GUI backend.
    void SetRawListener(std::function<void(const void* nativeEvent)> listener);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
