/*
 * Finds mark kinds by a linear scan of m_Details; a caller that can cope with a missing kind uses
 * the index form, since the reference form throws.
 */
#include "game/interface/marks/mark_list.h"

#include "engine/base/error.h"

namespace game::interface {

int MarkListBase::GetIndexByType(const std::string& type) const {
    for (int i = 0; i < Count(); ++i)
        if (m_Details[static_cast<std::size_t>(i)].markType == type) return i;
    return -1;
}

const MarkDetails& MarkListBase::GetMarkByType(const std::string& type) const {
    const int index = GetIndexByType(type);
    if (index < 0) throw engine::Error("no mark kind \"" + type + "\" in the mark list");
    return (*this)[index];
}

}  // namespace game::interface
