// TRV_WeightedChoice: picks an index with probability proportional to its weight, through
// the engine's random numbers. No positive weight means nothing is picked (-1).
#pragma once

#include <cstdint>
#include <vector>

class TRV_WeightedChoice {
 public:
  void SetWeights(const std::vector<unsigned>& weights);
  // Changes one weight; an index out of range is ignored.
  void SetWeight(int index, unsigned weight);
  unsigned GetWeight(int index) const;  // 0 out of range
  int Pick();

 private:
  std::vector<unsigned> weights_;
  uint64_t sum_ = 0;  // wide, so many large weights never wrap
  bool sumValid_ = false;
};
