#pragma once
// The kinds of line of the in-game message log, each with its fixed pattern ("{0}" is the caller's
// text) and colour.

#include <string_view>

#include "engine/math/types.h"

namespace game::interface {

enum class MessageType {
    Money = 0,
    HealthPack = 1,
    Item = 2,
    Bullets = 3,
    QuestItem = 4,
    QuestStart = 5,
    QuestFinished = 6,
    QuestFailed = 7,
    SitInCar = 8,
    AddQuestTime = 9,
    RadioName = 10,
    Enegry = 11,
    Experience = 12,
    Gems = 13,
    Collect = 14,
    NoTask = 15,
    TaskTips = 16,
    DailyBonus = 17
};

constexpr int MessageTypeCount = 18;

/// The pattern of a kind, with one "{0}".
std::string_view MessagePattern(MessageType type);
/// The colour of a kind (alpha 1).
engine::Vec4 MessageColor(MessageType type);

}  // namespace game::interface
