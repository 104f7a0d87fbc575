/*
 * Finds an index from the point's address inside the list's storage, so equal field values play no
 * part.
 */
#include "game/city/road_map.h"

namespace game::city {

int RoadMap::IndexOf(const RoadMapPoint& point) const {
    if (!m_Details || m_Details->empty()) return -1;
    const RoadMapPoint* first = m_Details->data();
    if (&point < first || &point >= first + m_Details->size()) return -1;
    return static_cast<int>(&point - first);
}

}  // namespace game::city
