#pragma once
// The city's civilians: twelve people one tells apart at a glance by cut, colour and build.

#include <string_view>

#include "content/people/figure.h"

namespace content::people::npc {

inline constexpr int CivilianLookCount = 12;

/// Civilian `index` (taken modulo the count).
FigureLook CivilianLook(int index);
/// Who that is, for templates and pictures ("OfficeWorker", "Student"...).
std::string_view CivilianLookName(int index);

}  // namespace content::people::npc
