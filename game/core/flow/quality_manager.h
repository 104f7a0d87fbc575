#pragma once
// QualityManager: the four graphics levels and the stored settings behind them. A level is an
// index into the engine's quality table (6 Low to 9 Ultra) and a camera far clip in metres; it
// also sets the linear fog and the traffic density.
//
// Stored through BaseProfile as integers: "QualityLevel" (default 6), "FarClipPlane" (default 100),
// "MaxCountVehicles" and "MaxCountPedestrians" (default 5, stored clamped to 3..10); the plain entry
// "bFirstInQuality" turns 1 the first time a quality manager starts, which then moves the game to
// High once, whatever was stored before (the benchmark's choice included).
//
// SetQuality (and so ChangeQuality with setNow) hands its engine part (quality index, fog, far clip)
// to the waiting panel, where it runs two frames later; the stored values, the traffic and the
// UpdateQuality listeners change at once. ChangeCameraCliping and ChangeFog apply at once, without
// the panel. Without a renderer (a game without a window) the engine part is skipped. Main thread only.

#include <boost/describe/enum.hpp>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace game::core {

enum class QualityLvls { Low = 0, Mid = 1, High = 2, Ultra = 3 };
BOOST_DESCRIBE_ENUM(QualityLvls, Low, Mid, High, Ultra)

class QualityManager final : public engine::Component {
public:
    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;
    static constexpr int LowQualityClipPlane = 100;
    static constexpr int MidQualityClipPlane = 250;
    static constexpr int HighQualityClipPlane = 450;
    static constexpr int UltraQualityClipPlane = 650;
    static constexpr int MinFarClipPlane = 100;
    static constexpr int MaxFarClipPlane = 650;
    static constexpr int MinCountVehicles = 3;
    static constexpr int MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3;
    static constexpr int MaxCountPedestrians = 10;

    /// The stored far clip's key; the settings slider stores it too when it does not apply at once.
    static constexpr const char* FarClipPlaneKey = "FarClipPlane";

    /// Mirror of the plain entry "bFirstInQuality".
    int bFirstInQuality = 0;

    /// The registered manager (the last made); throws engine::Error "QualityManager is not
    /// initialized" when there is none.
    static QualityManager& Instance();
    /// Raised at the end of every SetQuality, after the settings are stored. Listeners stay across
    /// scenes; each is bound to an owner and goes with it.
    static engine::Signal<>& UpdateQuality();

    // The stored settings.
    static int QualityLevel();
    static int FarClipPlane();
    static int CountVehicles();
    static int CountPedestrians();
    /// Stored 7 reads Mid, 8 High, 9 Ultra, anything else Low.
    static QualityLvls QualityLvl();

    /// Logs "ChangeQuality:" and the level's name, then sets that level's index and far clip. A
    /// value outside the four levels only logs.
    static void ChangeQuality(QualityLvls lvl, bool setNow);
    /// 7, 8 and 9 take the far clip 200 x level - 1150; every other value means 6 with 100.
    static void ChangeQuality(int level, bool setNow);
    /// `change`: apply now through the waiting panel; otherwise only store (the next start of a
    /// quality manager applies it). A scene without an active waiting panel logs an error and gets
    /// no engine part, but the traffic, the stored values and UpdateQuality still change.
    static void SetQuality(int level, int farClip, bool change);
    /// Off when `disable` or at level 6; else linear from FarClipPlane / 4 (integer) to FarClipPlane.
    static void ChangeFog(bool disable);
    /// Store the value clamped to 3..10 and hand the unclamped value to the traffic, if any.
    static void SetCountVehicles(int value);
    static void SetCountPedestrians(int value);
    /// Level 6 sets both counts to 3 (stored); any other re-applies the stored counts.
    static void ChangeTrafficDensity(int qualityLevel);
    /// The camera's far clip and the stored "FarClipPlane" become `farClip` cut to an integer; the
    /// fog follows. Does not raise UpdateQuality.
    void ChangeCameraCliping(float farClip);

private:
    void OnCreate() override;
    void OnStart() override;
    static void ApplyToEngine(int level, int farClip);
    static void SetCameraFarClip(float metres);
};

}  // namespace game::core
