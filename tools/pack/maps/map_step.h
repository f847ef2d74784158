#pragma once

#include "pack/pack.h"

namespace ombrix::pack {

/// Makes a map file and the clips of its picture from each maps/*.map. See docs/maps.md.
void PackMaps(Job& job);

}  // namespace ombrix::pack
