#pragma once

#include "pack/recipes/recipe.h"

namespace ombrix::pack {

/// models/*.model with models/*.clips: "Prefabs/Models/<kind>/<id>", and its clips or controller. Needs the atlases.
void PackModels(Job& job);
/// effects/*.effect: "Prefabs/Effects/<name>". Needs the atlases.
void PackEffects(Job& job);
/// sounds/*.sound: the clip "Sounds/<name>" and the template "Prefabs/Sounds/<name>" that carries it.
void PackSounds(Job& job);

/// The particle system that the rest of a line's options describe.
ComponentSpec EmitterOf(const Line& line);

}  // namespace ombrix::pack
