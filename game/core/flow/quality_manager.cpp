/*
 * Keeps the graphics settings in the profile and carries them to the renderer, the camera and the
 * traffic. Level changes meet in SetQuality, which queues the engine part on the waiting panel,
 * then updates traffic and store, and finally signals the listeners. The getters read the profile
 * on every call and hold no copy, so code that reads a setting back depends on the store having
 * been written first. Camera and traffic are reached through ports that may be empty.
 */
#include "game/core/flow/quality_manager.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "game/core/flow/waiting_panel_controller.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"

namespace game::core {
namespace {
constexpr const char* QualityLevelKey = "QualityLevel";
constexpr const char* CountVehiclesKey = "MaxCountVehicles";
constexpr const char* CountPedestriansKey = "MaxCountPedestrians";
constexpr const char* FirstInQualityKey = "bFirstInQuality";

// Null both when no world exists and when the world has no renderer, so callers need a single
// test.
engine::Renderer* TheRenderer() {
    auto* world = engine::World::CurrentOrNull();
    return world ? world->Service<engine::Renderer>() : nullptr;
}

// The traffic may be missing (the menu) or refuse in any way; none of it concerns the settings,
// which are stored already.
void TellTraffic(const std::function<void(int)>& set, int value) {
    if (!set) return;
    try {
        set(value);
    } catch (...) {  // NOLINT(bugprone-empty-catch): a refusal of the traffic changes nothing here
    }
}
}  // namespace

QualityManager& QualityManager::Instance() {
    auto& registered = RegisteredInstance<QualityManager>();
    if (!registered) throw engine::Error("QualityManager is not initialized");
    return *registered.Get();
}

engine::Signal<>& QualityManager::UpdateQuality() {
    // Allocated once and never deleted, so a component destroyed late can still unsubscribe. The
    // registered callback only empties the listener list; the reference handed out stays valid.
    static engine::Signal<>* updateQuality = [] {
        auto* made = new engine::Signal<>();
        engine::RegisterProcessState([made] { made->Clear(); });
        return made;
    }();
    return *updateQuality;
}

int QualityManager::QualityLevel() { return BaseProfile::ResolveValue<int>(QualityLevelKey, LowQualityLevelIndex); }
int QualityManager::FarClipPlane() { return BaseProfile::ResolveValue<int>(FarClipPlaneKey, LowQualityClipPlane); }
int QualityManager::CountVehicles() { return BaseProfile::ResolveValue<int>(CountVehiclesKey, 5); }
int QualityManager::CountPedestrians() { return BaseProfile::ResolveValue<int>(CountPedestriansKey, 5); }

QualityLvls QualityManager::QualityLvl() {
    switch (QualityLevel()) {
        case MidQualityLevelIndex:
            return QualityLvls::Mid;
        case HighQualityLevelIndex:
            return QualityLvls::High;
        case UltraQualityLevelIndex:
            return QualityLvls::Ultra;
        default:
            return QualityLvls::Low;
    }
}

void QualityManager::ChangeQuality(QualityLvls lvl, bool setNow) {
    const int value = static_cast<int>(lvl);
    // An enum can carry any number cast into it, so the name is looked up for 0 to 3 only. A value
    // of 7 is logged as "7" and then matches no case below.
    engine::log::Info("ChangeQuality:{}",
                      value >= 0 && value <= 3 ? std::string(engine::EnumName(lvl)) : std::to_string(value));
    switch (lvl) {
        case QualityLvls::Low:
            SetQuality(LowQualityLevelIndex, LowQualityClipPlane, setNow);
            break;
        case QualityLvls::Mid:
            SetQuality(MidQualityLevelIndex, MidQualityClipPlane, setNow);
            break;
        case QualityLvls::High:
            SetQuality(HighQualityLevelIndex, HighQualityClipPlane, setNow);
            break;
        case QualityLvls::Ultra:
            SetQuality(UltraQualityLevelIndex, UltraQualityClipPlane, setNow);
            break;
    }
}

void QualityManager::ChangeQuality(int level, bool setNow) {
    // The formula yields the same clips as the constants: 7 gives 1400 - 1150 = 250, 8 gives 450
    // and 9 gives 650. For 6 it would give 50, below the slider's minimum of 100, so Low is
    // handled apart.
    if (level >= MidQualityLevelIndex && level <= UltraQualityLevelIndex)
        SetQuality(level, 200 * level - 1150, setNow);
    else
        SetQuality(LowQualityLevelIndex, LowQualityClipPlane, setNow);
}

void QualityManager::SetQuality(int level, int farClip, bool change) {
    if (change) {
        // The callback outlives this call, hence the captures by value. Its fog step reads the
        // stored level and far clip instead of the captured ones, which works because the stores
        // below are done by the time the panel runs it.
        if (auto* waiting = WaitingPanelController::Instance())
            waiting->StartWaiting([level, farClip] { ApplyToEngine(level, farClip); });
        else
            engine::log::Error("QualityManager: the scene has no waiting panel; quality {} is not applied", level);
    }
    // Takes the level as an argument because the store still holds the previous one here.
    ChangeTrafficDensity(level);
    BaseProfile::StoreValue(level, QualityLevelKey);
    BaseProfile::StoreValue(farClip, FarClipPlaneKey);
    // Has to stay last: listeners read the settings back from the profile and would otherwise show
    // the old level.
    UpdateQuality().Raise();
}

void QualityManager::ApplyToEngine(int level, int farClip) {
    if (auto* renderer = TheRenderer()) renderer->SetQualityLevel(level);
    // False does not force the fog on; a stored Low level still switches it off.
    ChangeFog(false);
    SetCameraFarClip(static_cast<float>(farClip));
}

void QualityManager::SetCameraFarClip(float metres) {
    if (auto& set = GamePorts().Camera.SetFarClip) set(metres);
}

void QualityManager::ChangeFog(bool disable) {
    auto* renderer = TheRenderer();
    if (!renderer) return;
    engine::FogSettings& fog = renderer->Scene.Fog;
    if (disable || QualityLevel() == LowQualityLevelIndex) {
        fog.Enabled = false;
        return;
    }
    const int end = FarClipPlane();
    fog.Enabled = true;
    fog.Mode = engine::FogMode::Linear;
    // A far clip of 250 starts the fog at 62 and 450 starts it at 112. The fog ends at the far
    // clip itself, so objects are fully fogged where the camera cuts them off.
    fog.Start = static_cast<float>(end / 4);  // NOLINT(bugprone-integer-division): whole metres, as stored
    fog.End = static_cast<float>(end);
}

void QualityManager::SetCountVehicles(int value) {
    BaseProfile::StoreValue(std::clamp(value, MinCountVehicles, MaxCountVehicles), CountVehiclesKey);
    auto& traffic = GamePorts().Traffic;
    if (traffic.UpdateSlider) traffic.UpdateSlider();
    TellTraffic(traffic.SetMaxCountVehicles, value);
}

void QualityManager::SetCountPedestrians(int value) {
    BaseProfile::StoreValue(std::clamp(value, MinCountPedestrians, MaxCountPedestrians), CountPedestriansKey);
    auto& traffic = GamePorts().Traffic;
    if (traffic.UpdateSlider) traffic.UpdateSlider();
    TellTraffic(traffic.SetMaxCountPedestrians, value);
}

void QualityManager::ChangeTrafficDensity(int qualityLevel) {
    if (qualityLevel == LowQualityLevelIndex) {
        SetCountPedestrians(MinCountPedestrians);
        SetCountVehicles(MinCountVehicles);
        return;
    }
    // Storing a count that is already in range changes nothing; the calls matter for handing it to
    // the traffic. Low has overwritten both counts with 3, so going from Low to High keeps 3 and
    // does not bring back earlier numbers.
    SetCountPedestrians(CountPedestrians());
    SetCountVehicles(CountVehicles());
}

void QualityManager::ChangeCameraCliping(float farClip) {
    const int metres = static_cast<int>(farClip);
    SetCameraFarClip(static_cast<float>(metres));
    // Stored before the fog call, which takes its distances from the profile. Camera and store get
    // the same cut value: 449.8 becomes 449 in both.
    BaseProfile::StoreValue(metres, FarClipPlaneKey);
    ChangeFog(false);
}

void QualityManager::OnCreate() { RegisteredInstance<QualityManager>() = engine::Ref<QualityManager>(*this); }

void QualityManager::OnStart() {
    // Applies what was only stored before, for example a choice made in a scene without a manager.
    SetQuality(QualityLevel(), FarClipPlane(), true);
    auto& store = BaseProfile::Store();
    bFirstInQuality = static_cast<int>(store.GetInt(FirstInQualityKey));
    if (bFirstInQuality == 0) {
        bFirstInQuality = 1;
        // Saved before the switch to High, so the switch is not repeated on later starts and the
        // player's own choice then stays.
        store.SetInt(FirstInQualityKey, 1);
        store.Save();
        ChangeQuality(QualityLvls::High, true);
    }
}

}  // namespace game::core
