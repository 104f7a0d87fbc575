#pragma once
// StandInScreen: draws the desktop stand-in's placeholder cards above everything else (a canvas
// sorted over the game's screens and the advert mask) and turns presses of their buttons into the
// stand-in's answers. It lives across scene loads and takes input while the game is paused.

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"

namespace game::publisher {

class StandInPlugin;

class StandInScreen final : public engine::Component {
public:
    /// Above the game's screens and the advert mask.
    static constexpr int SortOrder = 30000;
    void Show(std::shared_ptr<StandInPlugin> plugin);

private:
    void OnFrame() override;
    void Rebuild();
    std::shared_ptr<StandInPlugin> plugin;
    std::uint64_t shownVersion = 0;
};

}  // namespace game::publisher
