// Reading the bindings file. Every mistake names the file, the entry and the field, since the
// file is edited by hand.

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/input/bindings.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// File is a view, so the text behind it must outlive the Reader. Nothing else is kept between
// calls: each method builds its result from the JSON it is given and leaves by an exception on the
// first mistake.
struct Reader {
    std::string_view File;

    // Being noreturn lets Plane end on a call to Fail without a return value. With the entry game
    // axis "Turn", the field "positive" and an unknown key, the message reads: file name, colon,
    // game axis "Turn", field "positive", colon, reason.
    [[noreturn]] void Fail(std::string_view entry, std::string_view field, std::string_view why) const {
        throw Error(fmt::format("{}: {}, field \"{}\": {}", File, entry, field, why));
    }

    // Every field is optional to the readers below, so without this check a misspelt "mousescale"
    // would leave MouseScale at 1 and nobody would notice. It also proves that the value is an
    // object, with an empty field name in the message when it is not.
    void OnlyFields(const Json& object, std::string_view entry, std::initializer_list<std::string_view> known) const {
        if (!object.is_object()) Fail(entry, "", "expected an object");
        for (auto& [key, value] : object.items())
            if (std::find(known.begin(), known.end(), key) == known.end()) Fail(entry, key, "unknown field");
    }

    // A missing field and an empty list both give no names. A lone string is refused, so even a
    // single key has to be written as a list.
    std::vector<std::string> Names(const Json& object, std::string_view entry, std::string_view field) const {
        std::vector<std::string> names;
        if (!object.contains(field)) return names;
        const Json& list = object.at(std::string(field));
        if (!list.is_array()) Fail(entry, field, "expected a list of names");
        for (auto& item : list) {
            if (!item.is_string()) Fail(entry, field, "expected a list of names");
            names.push_back(item.get<std::string>());
        }
        return names;
    }

    // Order and duplicates are kept as written. Order matters for display, since
    // InputSystem::KeyLabel shows the first key of the list.
    std::vector<Scancode> Keys(const Json& object, std::string_view entry, std::string_view field) const {
        std::vector<Scancode> keys;
        for (auto& name : Names(object, entry, field)) {
            Scancode code = ScancodeFromName(name);
            // Code 0 stands for no key throughout the input code, so it must not get into a
            // binding.
            if (code == 0) Fail(entry, field, fmt::format("unknown key \"{}\"", name));
            keys.push_back(code);
        }
        return keys;
    }

    // Unlike Keys, this requires the field: a missing key and a value that is not a string fail
    // with the same message.
    Scancode OneKey(const Json& object, std::string_view entry, std::string_view field) const {
        if (!object.contains(field) || !object.at(std::string(field)).is_string()) Fail(entry, field, "expected a key");
        auto name = object.at(std::string(field)).get<std::string>();
        Scancode code = ScancodeFromName(name);
        if (code == 0) Fail(entry, field, fmt::format("unknown key \"{}\"", name));
        return code;
    }

    // Comparing a JSON value of another kind with "x" or "y" is simply false, so a number or a
    // list also ends in Fail.
    PlaneAxis Plane(const Json& object, std::string_view entry, std::string_view field) const {
        if (!object.contains(field)) return PlaneAxis::None;
        const Json& value = object.at(std::string(field));
        if (value == "x") return PlaneAxis::X;
        if (value == "y") return PlaneAxis::Y;
        Fail(entry, field, "expected \"x\" or \"y\"");
    }

    // Whole, fractional and negative numbers are all accepted. A negative scale turns its source
    // around: mouseScale -1 makes 5 pixels of movement count as -5.
    float Number(const Json& object, std::string_view entry, std::string_view field, float otherwise) const {
        if (!object.contains(field)) return otherwise;
        const Json& value = object.at(std::string(field));
        if (!value.is_number()) Fail(entry, field, "expected a number");
        return value.get<float>();
    }

    // Sources are independent and optional, and an empty object gives an axis that reads 0. The
    // fallback numbers passed here repeat the defaults of AxisBinding, so change both together.
    AxisBinding Axis(const Json& object, const std::string& entry) const {
        OnlyFields(object, entry,
                   {"positive", "negative", "mouse", "mouseScale", "look", "wheel", "wheelScale", "controller",
                    "controllerScale", "deadZone"});
        AxisBinding axis;
        axis.Positive = Keys(object, entry, "positive");
        axis.Negative = Keys(object, entry, "negative");
        axis.Mouse = Plane(object, entry, "mouse");
        axis.MouseScale = Number(object, entry, "mouseScale", 1);
        axis.Look = Plane(object, entry, "look");
        axis.Wheel = Plane(object, entry, "wheel");
        axis.WheelScale = Number(object, entry, "wheelScale", 1);
        axis.ControllerScale = Number(object, entry, "controllerScale", 1);
        axis.DeadZone = Number(object, entry, "deadZone", 0.2f);
        if (object.contains("controller")) {
            const Json& value = object.at("controller");
            // A value that is not a string becomes -1 and so takes the same failure as an unknown
            // name. Without the field, Controller keeps its default of -1, which AxisFrom reads as
            // no stick.
            axis.Controller = value.is_string() ? ControllerAxisFromName(value.get<std::string>()) : -1;
            if (axis.Controller < 0) Fail(entry, "controller", "unknown controller axis");
        }
        return axis;
    }

    // The mouse numbers stored here are cast to MouseButton by InputSystem, so they have to stay
    // in step with that enum.
    ButtonBinding Button(const Json& object, const std::string& entry) const {
        OnlyFields(object, entry, {"keys", "mouse", "controller"});
        ButtonBinding button;
        button.Keys = Keys(object, entry, "keys");
        for (auto& name : Names(object, entry, "mouse")) {
            if (name == "left")
                button.MouseButtons.push_back(0);
            else if (name == "right")
                button.MouseButtons.push_back(1);
            else if (name == "middle")
                button.MouseButtons.push_back(2);
            else
                Fail(entry, "mouse", fmt::format("unknown mouse button \"{}\"", name));
        }
        for (auto& name : Names(object, entry, "controller")) {
            int code = ControllerButtonFromName(name);
            // Here 0 passes as a real button and only a negative code means unknown, unlike
            // scancodes.
            if (code < 0) Fail(entry, "controller", fmt::format("unknown controller button \"{}\"", name));
            button.ControllerButtons.push_back(code);
        }
        return button;
    }

    // A table that is left out is the same as an empty one. JSON object keys are unique once
    // parsed, so emplace always finds the name free.
    BindingTable Table(const Json& root, std::string_view tableName) const {
        BindingTable table;
        if (!root.contains(tableName)) return table;
        const Json& object = root.at(std::string(tableName));
        OnlyFields(object, tableName, {"axes", "buttons"});
        if (object.contains("axes"))
            for (auto& [name, value] : object.at("axes").items())
                table.Axes.emplace(name, Axis(value, fmt::format("{} axis \"{}\"", tableName, name)));
        if (object.contains("buttons"))
            for (auto& [name, value] : object.at("buttons").items())
                table.Buttons.emplace(name, Button(value, fmt::format("{} button \"{}\"", tableName, name)));
        return table;
    }

    // Developer keys are bound to nothing else, so a play binding can never fire a cheat.
    void CheckNoDeveloperKeys(const Bindings& b) const {
        // Keys listed only under withHold stay out of the set: they act for a developer only while
        // the hold key is down, so play may use them too. Hold is 0 when the file has no developer
        // section.
        std::set<Scancode> taken(b.Developer.Alone.begin(), b.Developer.Alone.end());
        if (b.Developer.Hold) taken.insert(b.Developer.Hold);
        // Mouse and controller bindings need no such check, since they are not scancodes.
        auto check = [&](const std::vector<Scancode>& keys, const std::string& entry, std::string_view field) {
            for (Scancode k : keys)
                if (taken.contains(k)) Fail(entry, field, fmt::format("\"{}\" is a developer key", ScancodeName(k)));
        };
        // The pairs carry pointers, so neither table is copied for the loop.
        for (auto [table, name] : {std::pair{&b.Game, "game"}, std::pair{&b.Wrapper, "wrapper"}}) {
            for (auto& [axis, binding] : table->Axes) {
                check(binding.Positive, fmt::format("{} axis \"{}\"", name, axis), "positive");
                check(binding.Negative, fmt::format("{} axis \"{}\"", name, axis), "negative");
            }
            for (auto& [button, binding] : table->Buttons)
                check(binding.Keys, fmt::format("{} button \"{}\"", name, button), "keys");
        }
        for (auto& [widget, keys] : b.Widgets) check(keys, fmt::format("widget \"{}\"", widget), "keys");
    }
};

}  // namespace

// All four sections are optional, so an empty object gives empty bindings. The file name serves
// only the messages. A caller gets either complete bindings or an exception, never a half-filled
// result.
Bindings ParseBindings(std::string_view jsonText, std::string_view fileName) {
    Reader reader{fileName};
    Json root;
    try {
        root = Json::parse(jsonText);
    } catch (const Json::parse_error& error) {
        // The library's parse exception is turned into Error, so callers have one type to catch
        // for bad text.
        throw Error(fmt::format("{}: not JSON: {}", fileName, error.what()));
    }
    reader.OnlyFields(root, "the file", {"game", "wrapper", "widgets", "developer"});
    Bindings bindings;
    bindings.Game = reader.Table(root, "game");
    bindings.Wrapper = reader.Table(root, "wrapper");
    if (root.contains("widgets"))
        for (auto& [name, value] : root.at("widgets").items()) {
            std::string entry = fmt::format("widget \"{}\"", name);
            // A widget's value is a bare list of keys. Wrapping it, so that ["E"] becomes {"keys":
            // ["E"]}, lets Keys read it with the usual checks and messages.
            Json wrapped = {{"keys", value}};
            bindings.Widgets.emplace(name, reader.Keys(wrapped, entry, "keys"));
        }
    if (root.contains("developer")) {
        const Json& developer = root.at("developer");
        reader.OnlyFields(developer, "developer", {"hold", "withHold", "alone"});
        // Once the section exists it must name a hold key, while the two lists may be left out.
        bindings.Developer.Hold = reader.OneKey(developer, "developer", "hold");
        bindings.Developer.WithHold = reader.Keys(developer, "developer", "withHold");
        bindings.Developer.Alone = reader.Keys(developer, "developer", "alone");
    }
    // This has to come last. Before the developer section is read its set would be empty, and
    // every clash would pass.
    reader.CheckNoDeveloperKeys(bindings);
    return bindings;
}

// A file that cannot be opened is reported with its full path, later mistakes with the file name
// alone. An empty file gives empty text, which ParseBindings refuses as not JSON.
Bindings LoadBindingsFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error(fmt::format("cannot read {}", path.string()));
    std::stringstream text;
    text << in.rdbuf();
    return ParseBindings(text.str(), path.filename().string());
}

}  // namespace engine
