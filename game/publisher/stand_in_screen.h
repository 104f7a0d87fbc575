#pragma once
// StandInScreen: draws the desktop stand-in's placeholder cards above everything else (a canvas
// sorted over the game's screens and the advert mask) and turns presses of their buttons into the
// stand-in's answers. It lives across scene loads and takes input while the game is paused.
//
// Developer keys (a development run only; none is a play key): F5 sends "153|0", F6 "902|0", F7
// LoadSuccessed, each as if the plugin had said it unasked; F8 turns over whether the next "800"
// fails ("802|0").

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
    /// The developer keys above answer; off unless the game runs for development.
    bool DeveloperKeys = false;

private:
    void OnFrame() override;
    void Rebuild();
    void ReadDeveloperKeys();
    std::shared_ptr<StandInPlugin> plugin;
    std::uint64_t shownVersion = 0;
};

}  // namespace game::publisher
