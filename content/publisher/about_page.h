#pragma once
// The about page's publisher part: the publishing company, the user agreement and the privacy
// policy (each in two boxes), the customer-service line, the publication notice and the age badge.

namespace engine {
class SceneObject;
}

namespace content::publisher {

/// Fills the about page's card, `size` units, under the game's own words at its top.
void BuildAboutContent(engine::SceneObject& card, float width, float height);

}  // namespace content::publisher
