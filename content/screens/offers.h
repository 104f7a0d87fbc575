#pragma once
// The modal and passing pieces every screen shares: the yes/no offer, the toast, the tooltip and
// the won and lost panels of the level mode.

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace content::screens {

/// "YesNoOffer" with its UniversalYesNoPanel, hidden, on top of `canvas`.
void BuildYesNoOffer(engine::SceneObject& canvas);
/// "Toast": a DialogMgr pill at the top centre (kept across loads when it is the first).
void BuildToast(engine::SceneObject& canvas);
/// "Tooltip": a UIDescriptor, hidden.
void BuildTooltip(engine::SceneObject& canvas);

struct ResultPanels {
    engine::Animator* Won = nullptr;
    engine::Animator* Lost = nullptr;
};
/// "WinPanel" (three stars) and "LoosePanel", hidden; their buttons lead to the menu or play again.
ResultPanels BuildResultPanels(engine::SceneObject& canvas);

}  // namespace content::screens
