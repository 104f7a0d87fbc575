#pragma once
// The game screen's rewards: the two buff buttons with their countdowns (top right, beside the
// upgrade button), the video-ticket pill and its page (buy a ticket, free gems, free money), and
// the buff panel's three small dialogs.

namespace engine {
class SceneObject;
}

namespace content::publisher {

/// Builds "Rewards" under `game` (the game layer) and its page and dialogs on `canvas`.
void BuildRewardPanel(engine::SceneObject& game, engine::SceneObject& canvas);

}  // namespace content::publisher
