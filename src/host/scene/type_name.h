#pragma once

#include <string>
#include <typeinfo>

namespace ombrix {

/// The type as source code spells it, without the outer namespace: "ui::Label".
std::string TypeName(const std::type_info& type);

}  // namespace ombrix
