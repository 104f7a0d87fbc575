#pragma once
// The notices of the event bus (Messager). Several have no sender or no listener in the game; they
// are kept so the numbers stay stable.

#include <boost/describe/enum.hpp>

namespace game::core {

enum class GameEvent {
    UPDATE = 0,
    Time = 1,
    GameStop = 2,
    GameContinue = 3,
    DailyBonusesOn = 4,
    DailyBonusesOff = 5,
    NoVideo = 6,
    StaBuffOn = 7,
    StaBuffState = 8,  ///< bool: rope shots and sprints cost no stamina
    HPMaxOn = 9,
    HPBuffState = 10,
    GetReward = 11,
    QianDao = 12,
    Turntable = 13,
    CheckTurntableShow = 14,
    Call902 = 15,
    HideTips = 16,
    ChangeInvincibleState = 17,  ///< bool: invincible on or off
    VideoTicketsChange = 18,
    RopePoint1 = 19,
    RopePoint2 = 20,
    RopePoint3 = 21,
    HideRopePoint = 22,
    RemainNum = 23,  ///< int: items or kills still needed
    HideTxt = 24,
    ShowWeaponTips = 25,  ///< WeaponTypes
    FinishTutorial = 26,
    InitSucceed = 27,
};
BOOST_DESCRIBE_ENUM(GameEvent, UPDATE, Time, GameStop, GameContinue, DailyBonusesOn, DailyBonusesOff, NoVideo,
                    StaBuffOn, StaBuffState, HPMaxOn, HPBuffState, GetReward, QianDao, Turntable, CheckTurntableShow,
                    Call902, HideTips, ChangeInvincibleState, VideoTicketsChange, RopePoint1, RopePoint2, RopePoint3,
                    HideRopePoint, RemainNum, HideTxt, ShowWeaponTips, FinishTutorial, InitSucceed)

/// The name of an event, for log lines.
const char* NameOf(GameEvent event);

}  // namespace game::core
