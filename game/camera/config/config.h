#pragma once
// Config: the preset store of a camera mode (or of the obstruction solver). A table of named
// presets ("Default", "Aim", "Helicopter"...), each holding the same typed parameters under the same
// keys. One preset is current; naming another does not jump: every Range and vector blends from the
// values reached so far to the new preset's over its transition time (eased, t + t² − t³), while
// flags, texts and selections switch at once.
//
// A store class (ThirdPersonConfig, CarConfig...) overrides LoadDefault: it builds its presets in
// code, then overlays them from JSON named after the class, then runs the base step that makes
// "Default" current. Overlay sources, first found wins: the data folder's
// "Prefabs/Managers/GameCamera/Resources/Config/<class>.json", the resource set in ResourceAsset,
// the resource "Config/<class>".
//
// Failure: a missing or empty overlay leaves the code defaults. A malformed entry is logged with its
// file and ends the overlay there; entries applied before it stay and the store still becomes
// usable. After every overlay, a preset lacking a key of the first preset (or holding it as another
// kind) takes "Default"'s record, and a preset without a transition time gets 0.25 s.
// The one-key numeric getters, GetVector3Direct and a getter of the wrong kind throw engine::Error;
// the (mode, key) getters answer -1, the zero vector, false or null.
//
// Who advances: every store once per frame by itself (OnFrame), and the running camera mode once
// more in its own frame step, so a running mode's blends take half their nominal time.
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/camera/config/config_params.h"

namespace game::camera {

class Config : public engine::Component {
public:
    using OnTransitMode = std::function<void(const std::string& mode, float t)>;
    using OnTransitionStart = std::function<void(const std::string& oldMode, const std::string& newMode)>;

    static constexpr float DefaultTransition = 0.25f;  ///< Seconds.

    OrderedMap<ParamMap> Params;
    OrderedMap<float> Transitions;  ///< Seconds of the blend to each preset.
    /// Resource path of the overlay set on the component; empty: looked up by the class name.
    std::string ResourceAsset;
    OnTransitMode TransitCallback;
    OnTransitionStart TransitionStartCallback;
    int ModeIndex = 0;
    engine::Vec2 WindowPos{10, 10};
    engine::Vec2 WindowSize{400, 800};

    /// The class name that names the overlay ("ThirdPersonConfig").
    virtual const char* StoreName() const { return "Config"; }

    /// Runs LoadDefault once (the creation step; modes call it too, since their objects may be
    /// created inactive).
    void EnsureLoaded();
    bool Loaded() const { return loaded; }

    // Selection and blending
    bool SetCameraMode(const std::string& mode);
    const std::string& GetCurrentMode() const { return currentMode; }
    /// min(1, elapsed / Transitions[mode]); a time of 0 or less (or none) gives 1.
    float GetTransitionTime(std::string_view mode) const;
    void AdvanceTransition();
    void AdvanceTransition(float deltaTime);
    static void CopyParams(const ParamMap& src, ParamMap& dst);

    // Getters (see the header comment for misses)
    float GetFloat(std::string_view key) const;
    float GetFloat(std::string_view mode, std::string_view key) const;
    float GetFloatMin(std::string_view mode, std::string_view key) const;
    float GetFloatMax(std::string_view mode, std::string_view key) const;
    float GetFloatMin(std::string_view key) const;
    float GetFloatMax(std::string_view key) const;
    engine::Vec3 GetVector3(std::string_view key) const;
    engine::Vec3 GetVector3(std::string_view mode, std::string_view key) const;
    engine::Vec2 GetVector2(std::string_view key) const;
    engine::Vec2 GetVector2(std::string_view mode, std::string_view key) const;
    engine::Vec3 GetVector3Direct(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    bool GetBool(std::string_view mode, std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view mode, std::string_view key) const;
    std::optional<std::string> GetSelection(std::string_view key) const;
    std::optional<std::string> GetSelection(std::string_view mode, std::string_view key) const;
    bool IsBool(std::string_view key) const;
    bool IsFloat(std::string_view key) const;
    bool IsVector3(std::string_view key) const;

    // Setters: replace a stored value of an existing preset and key; nothing otherwise.
    void SetBool(std::string_view mode, std::string_view key, bool value);
    void SetFloat(std::string_view mode, std::string_view key, float value);
    void SetVector3(std::string_view mode, std::string_view key, engine::Vec3 value);
    void SetVector2(std::string_view mode, std::string_view key, engine::Vec2 value);
    void SetString(std::string_view mode, std::string_view key, std::optional<std::string> value);
    void SetSelection(std::string_view mode, std::string_view key, int index);
    void SetSelection(std::string_view mode, std::string_view key, std::string_view text);

    // Editing and persistence
    void AddMode(const std::string& cfgName);
    void DeleteMode(const std::string& cfgName);
    /// The base step: "Default" current, the current and start values copied from it.
    virtual void LoadDefault();
    /// Overlays presets from the JSON text of `file` (or the resources; see the header comment).
    void Deserialize(const std::string& file);
    /// Overlays presets from a JSON text; `place` names it in the log.
    void DeserializeText(const std::string& text, const std::string& place);
    void Serialize(const std::string& file) const;
    std::string SerializeText() const;
    void RefreshResourceAsset() { ResourceAsset = ResourceDirRel + std::string(StoreName()); }
    std::string DefaultConfigPath() const { return ResourceDir() + StoreName() + ".json"; }
    /// The data folder's overlay directory, with a trailing "/"; relative when no save is open.
    static std::string ResourceDir();
    static inline const std::string ResourceDirRel = "Config/";
    void EnableLiveGUI(bool status) { enableLiveGUI = status; }
    /// The live editor window "Live GUI": every preset's records as rows (a change is written into
    /// that preset at once), then the transition times. Drawn in the developer GUI pass.
    void GUIWindow(int id);
    bool LiveGUIEnabled() const { return enableLiveGUI; }

    /// Overrides the data folder that ResourceDir starts from (tests); empty: the save's folder.
    static void SetDataFolder(std::string folder);

protected:
    /// The tail of every store class's LoadDefault: gives each preset 0.25 s, overlays, base step.
    void FinishDefaults();
    static std::unique_ptr<Param> Range(float value, float min, float max) {
        return std::make_unique<RangeParam>(value, min, max);
    }

private:
    void OnCreate() override { EnsureLoaded(); }
    void OnFrame() override { AdvanceTransition(); }
    void OnGui() override;

    const Param* Current(std::string_view key) const;
    const Param* Target(std::string_view key) const;
    const Param* InMode(std::string_view mode, std::string_view key) const;
    Param* InModeMutable(std::string_view mode, std::string_view key);
    /// Fills the gaps an overlay can leave; `place` names the overlay in the warnings.
    void FillGaps(const std::string& place);

    std::string currentMode;
    float transitionTime = 0;
    ParamMap currParams;
    ParamMap oldParams;
    bool enableLiveGUI = false;
    engine::Vec2 scrolling{0};
    int modeIndex = 0;  ///< Shown preset in ["All", presets...]; the selection row never changes it.
    bool showTransitions = false;
    bool loaded = false;
};

}  // namespace game::camera
