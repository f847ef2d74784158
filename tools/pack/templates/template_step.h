#pragma once

#include "pack/pack.h"

namespace ombrix::pack {

/// Packs templates/<path>.xml as the resource "Prefabs/<path>", with the styles of theme/. See docs/templates.md.
void PackTemplates(Job& job);

}  // namespace ombrix::pack
