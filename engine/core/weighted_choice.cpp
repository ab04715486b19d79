/*
 * Draws a number below the sum of the weights and walks the list to find whose share it falls in,
 * with the sum cached until a setter marks it stale.
 */
#include "engine/core/weighted_choice.h"

#include <cstdlib>

#include "engine/core/random.h"

namespace {

// A draw below n for sums beyond the generator's range.
uint64_t WideBelow(uint64_t n) {
  if (n <= RAND_MAX) return static_cast<uint64_t>(RND_Below(static_cast<int>(n)));
  const uint64_t wide = (static_cast<uint64_t>(rand()) << 31) ^ static_cast<uint64_t>(rand());
  return wide % n;
}

}  // namespace

void TRV_WeightedChoice::SetWeights(const std::vector<unsigned>& weights) {
  weights_ = weights;
  sumValid_ = false;  // summed at the next pick
}

void TRV_WeightedChoice::SetWeight(int index, unsigned weight) {
  if (index < 0 || index >= static_cast<int>(weights_.size())) return;
  weights_[index] = weight;
  sumValid_ = false;
}

unsigned TRV_WeightedChoice::GetWeight(int index) const {
  return index < 0 || index >= static_cast<int>(weights_.size()) ? 0 : weights_[index];
}

int TRV_WeightedChoice::Pick() {
  if (!sumValid_) {
    sum_ = 0;
    for (unsigned w : weights_) sum_ += w;
    sumValid_ = true;
  }
  uint64_t r = WideBelow(sum_);
  for (size_t i = 0; i < weights_.size(); ++i) {
    // With weights 2, 0, 3 and a draw of 2, index 0 fails and leaves 0, index 1 fails since 0 < 0
    // is false, and index 2 is picked.
    if (r < weights_[i]) return static_cast<int>(i);
    r -= weights_[i];
  }
  return -1;
}
