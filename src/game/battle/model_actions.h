#pragma once

#include <string>
#include <string_view>

#include "host/scene/ref.h"

namespace ombrix {

namespace gfx {
class Animator;
class ClipPlayer;
}  // namespace gfx

/// Loads the clip at `path` and plays it, named `name`, in place of the player's current one.
void PlayClip(gfx::ClipPlayer& player, const std::string& path, std::string_view name);
/// Takes the current clip off the player, if there is one, and gives it back to the resource cache.
void ReleaseClip(const Ref<gfx::ClipPlayer>& player);
/// Enters a state and shows it at once, if the animator is running.
void PlayState(gfx::Animator& animator, std::string_view name);

}  // namespace ombrix
