#pragma once

// Red-dot checks of the role's own equipment and bag.
namespace ombrix::prompt {

/// Whether a basic slot has a better piece in the bag, or its piece can be forged into the next of its chain.
bool PlayerEquip();
/// Whether the bag holds better god equipment than is worn.
bool PlayerRedEquip();
/// Whether the equipment bag is four fifths full.
bool Smelt();

}  // namespace ombrix::prompt
