#pragma once
// Class names as text, for logs and for the type tags of stored values.

#include <string>
#include <typeinfo>

namespace engine {

/// The readable name of a type, namespaces included ("game::core::PoolManager").
std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

}  // namespace engine
