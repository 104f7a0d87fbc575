#pragma once
// The city's ground: roads with their gutters, lane paint, medians, zebra crossings and stop lines;
// the raised blocks with kerbs and paved sidewalks; the shore round the island (promenade, quays,
// the beach's slope), stairs out of the sea, the sea itself and the far hills that close the view.
// Every ground surface is level or gently sloped, and solid on the "Terrain" layer.

#include "content/city/build/city_context.h"
#include "engine/math/types.h"

namespace content::city {

/// Flat quad on y from a to b (x, z), `halfWidth` to each side, facing up.
void FlatStrip(kit::MeshBuilder& b, engine::Vec2 a, engine::Vec2 c, float halfWidth, float y, engine::Vec4 color);

void BuildRoads(CityContext& city);
/// Raised ground of a block: sidewalk ring and the lot's own surface (`lot` colour). `farSlab`
/// gives the coarse level one slab for the whole block (off where the lot has a hole, as a lake).
void BuildBlockGround(CityContext& city, const Block& block, engine::Vec4 lot, bool lotIsPaved, bool farSlab = true);
void BuildShore(CityContext& city);
void BuildSea(CityContext& city);

}  // namespace content::city
