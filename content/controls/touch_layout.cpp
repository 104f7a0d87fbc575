/*
 * Supplies the positions and sizes of the touch controls, from built-in defaults or from a JSON
 * resource. LoadTouchLayout fetches the text and passes it to ParseTouchLayout, which uses the
 * default layout both as the list of names to look for and as the answer when the text is faulty.
 * Faults inside the parser travel as engine::Error to one catch, so a caller gets a complete
 * layout either way.
 */
#include "content/controls/touch_layout.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/store/json_value.h"
#include "engine/store/resources.h"

namespace content {

namespace {
constexpr const char* LayoutFile = "input/touch_layout.json";

// Right-hand controls are pinned to the bottom-right corner and sit left of it (negative x).
TouchPlacement BottomLeft(float x, float y, float d) { return {{0, 0}, {x, y}, d}; }
// On the 1920-wide canvas an x of -176 puts the centre 1744 from the left edge.
TouchPlacement BottomRight(float x, float y, float d) { return {{1, 0}, {x, y}, d}; }

// Reads a two-number field; `where` names the control and opens the error message.
engine::Vec2 Pair(const engine::json::Value& entry, const char* field, const std::string& where) {
    const engine::json::Value* value = entry.Find(field);
    if (!value) throw engine::Error(where + ": missing \"" + field + "\"");
    // The checks run in this order so that the items are indexed after the size is known to be 2.
    if (!value->IsArray() || value->Size() != 2 || !value->Items()[0].IsNumber() || !value->Items()[1].IsNumber())
        throw engine::Error(where + ": \"" + field + "\" must be two numbers");
    return {static_cast<float>(value->Items()[0].AsDouble()), static_cast<float>(value->Items()[1].AsDouble())};
}
}  // namespace

// The map's transparent comparison lets a string_view be looked up without building a string. The
// reference lives as long as the layout's entry.
const TouchPlacement& TouchLayout::At(std::string_view name) const {
    auto found = Controls.find(name);
    if (found == Controls.end()) throw engine::Error("the touch layout has no control " + std::string(name));
    return found->second;
}

// A control added here also becomes required in the file: a layout file without it is then
// rejected as a whole.
TouchLayout DefaultTouchLayout() {
    TouchLayout layout;
    auto& c = layout.Controls;
    // Bottom left: the stick, centred 210 in and 230 up.
    // Bottom left: the stick, centred 210 in and 230 up.
    c["Stick"] = BottomLeft(210, 230, 276);
    // Bottom right: fire 176 in and 196 up, the actions in two arcs around it. The vehicle panels
    // put their own buttons on these places (gas on fire, brake on jump...).
    c["Fire"] = BottomRight(-176, 196, 196);
    c["Jump"] = BottomRight(-390, 132, 136);
    c["Crouch"] = BottomRight(-555, 112, 112);
    c["Sprint"] = BottomRight(-535, 272, 112);
    c["Kick"] = BottomRight(-378, 306, 112);
    c["Rope"] = BottomRight(-258, 408, 112);
    c["Fly"] = BottomRight(-104, 412, 112);
    c["GetIn"] = BottomRight(-412, 462, 120);
    c["Metro"] = BottomRight(-580, 450, 112);
    c["Transform"] = BottomRight(-700, 300, 112);
    // The car's wheel takes the fire corner; its two steering buttons sit left of it.
    c["Wheel"] = BottomRight(-250, 250, 280);
    c["SteerLeft"] = BottomRight(-700, 120, 112);
    c["SteerRight"] = BottomRight(-560, 120, 112);
    c["Radio"] = BottomRight(-104, 470, 112);
    // Anchored to the middle of the screen, so a zero offset centres it.
    c["Crosshair"] = {{0.5f, 0.5f}, {0, 0}, 72};
    return layout;
}

TouchLayout ParseTouchLayout(std::string_view text, std::string_view fileName) {
    // Built before the try block, so the catch can return it.
    TouchLayout defaults = DefaultTouchLayout();
    try {
        const engine::json::Value document = engine::json::Parse(text, fileName);
        if (!document.IsObject()) throw engine::Error("the layout must be an object of controls");
        // Filled separately from the defaults, so a fault halfway leaves them unmixed.
        TouchLayout read;
        // Walks the default names, so extra names in the file are ignored without an error.
        for (const auto& [name, placement] : defaults.Controls) {
            const engine::json::Value* entry = document.Find(name);
            if (!entry) throw engine::Error("missing control \"" + name + "\"");
            if (!entry->IsObject()) throw engine::Error("control \"" + name + "\" must be an object");
            TouchPlacement p;
            p.Anchor = Pair(*entry, "anchor", "control \"" + name + "\"");
            p.Offset = Pair(*entry, "offset", "control \"" + name + "\"");
            const engine::json::Value* diameter = entry->Find("diameter");
            if (!diameter || !diameter->IsNumber() || diameter->AsDouble() <= 0)
                throw engine::Error("control \"" + name + "\": \"diameter\" must be a positive number");
            p.Diameter = static_cast<float>(diameter->AsDouble());
            // Both ends of the range pass, since the corners sit exactly on 0 and 1.
            if (p.Anchor.x < 0 || p.Anchor.x > 1 || p.Anchor.y < 0 || p.Anchor.y > 1)
                throw engine::Error("control \"" + name + "\": \"anchor\" must lie in 0..1");
            read.Controls[name] = p;
        }
        return read;
    } catch (const engine::Error& error) {
        engine::log::Error("touch layout {}: {}; the default layout is used", fileName, error.what());
        return defaults;
    }
}

TouchLayout LoadTouchLayout() {
    const std::string* text = engine::resources::Text(LayoutFile);
    // A missing resource gives the defaults without a log entry, unlike a faulty one.
    if (!text) return DefaultTouchLayout();
    const auto path = engine::resources::Find(LayoutFile);
    // The path is for messages; without one, the resource name stands in.
    return ParseTouchLayout(*text, path ? path->string() : LayoutFile);
}

}  // namespace content
