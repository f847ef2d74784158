#pragma once

namespace ombrix::sandbox {

class Answers;

/// The god soul's start and the divine weapons' lines, spirit and refining; a part of the deity feature.
void AddDivineWeaponAnswers(Answers& answers);

}  // namespace ombrix::sandbox
