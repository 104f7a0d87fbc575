#pragma once
// LevelsProfile: the record of each level of the level mode (available, best stars), kept in the
// save under "LevelInfo_" + level + "_" + the field's key.

#include <string>

namespace game::interface {

struct LevelInfo {
    int _starsCount = 0;
    bool _isAvailable = false;

    int StarsCount() const { return _starsCount; }
    bool IsAvailable() const { return _isAvailable; }
};

class LevelsProfile {
public:
    // The stored key keeps its old spelling; saves depend on it.
    static constexpr const char* AvailableKey = "LevelInfo.isAvaiable";
    static constexpr const char* StarsKey = "LevelInfo.StarsCount";

    static std::string GetLevelId(int level, const std::string& param);
    static LevelInfo GetLevelInfo(int level);
    static void SetLevelInfo(int level, const LevelInfo& info);
};

}  // namespace game::interface
