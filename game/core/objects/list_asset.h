#pragma once
// BaseListScriptable: the base of the authored list assets (NPC, vehicle and car lists, road maps,
// stat icons, upgrade tables). An asset may have no list at all: adding to or removing from it then
// does nothing, while counting or indexing it is an error.

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/error.h"

namespace game::core {

template <class T>
class BaseListScriptable {
public:
    virtual ~BaseListScriptable() = default;

    std::optional<std::vector<T>> m_Details = std::vector<T>{};

    const T& operator[](int index) const { return List().at(static_cast<std::size_t>(index)); }
    T& operator[](int index) { return List().at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(List().size()); }
    void Clear() {
        if (m_Details) m_Details->clear();
    }
    void Add(T item) {
        if (m_Details) m_Details->push_back(std::move(item));
    }
    void Remove(const T& item) {
        if (!m_Details) return;
        auto it = std::find(m_Details->begin(), m_Details->end(), item);
        if (it != m_Details->end()) m_Details->erase(it);
    }

private:
    std::vector<T>& List() {
        if (!m_Details) throw engine::Error("the list asset has no list");
        return *m_Details;
    }
    const std::vector<T>& List() const { return const_cast<BaseListScriptable*>(this)->List(); }
};

}  // namespace game::core
