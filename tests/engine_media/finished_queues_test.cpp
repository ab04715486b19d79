#include "engine/media/finished_queues.h"

#include <gtest/gtest.h>

#include <deque>
#include <list>
#include <memory>
#include <vector>

#include "engine/media/trv_motion.h"

namespace {

using Motion = std::shared_ptr<TRV_Motion>;
using Queue = std::deque<Motion>;

// A motion is made finished; a restarted one runs until stopped.
Motion MakeMotion(bool running) {
  auto m = std::make_shared<TRV_Motion>(0.0f, 0.0f, 0.0f, 10.0f, 0.0f, nullptr);
  if (running) m->Restart();
  return m;
}

TEST(PruneFinishedQueues, PopsFinishedHeadsAndDropsEmptiedQueues) {
  const Motion live = MakeMotion(true), liveBehind = MakeMotion(true);
  std::list<Queue> queues = {
      {MakeMotion(false), MakeMotion(false), live},  // two finished heads go
      {MakeMotion(false), MakeMotion(false)},        // emptied: leaves the list
      {liveBehind, MakeMotion(false)},               // a finished entry behind a live head stays
      {nullptr, MakeMotion(false)},                  // a null entry counts as finished
  };
  PruneFinishedQueues(queues);
  ASSERT_EQ(queues.size(), 2u);
  EXPECT_EQ(queues.front(), Queue{live});
  EXPECT_EQ(queues.back().size(), 2u);
  EXPECT_EQ(queues.back().front(), liveBehind);

  // Once the heads finish, the rest of their queues goes too.
  live->Stop();
  liveBehind->Stop();
  PruneFinishedQueues(queues);
  EXPECT_TRUE(queues.empty());
  PruneFinishedQueues(queues);  // an empty list stays empty
  EXPECT_TRUE(queues.empty());
}

TEST(PruneFinishedQueues, TakesTheCallersDoneTest) {
  struct Flyer {
    bool arrived;
    bool isFinished() const { return arrived; }
  };
  std::vector<std::deque<std::shared_ptr<Flyer>>> queues(2);
  queues[0] = {std::make_shared<Flyer>(Flyer{true}), std::make_shared<Flyer>(Flyer{false})};
  queues[1] = {std::make_shared<Flyer>(Flyer{true})};
  PruneFinishedQueues(queues, [](const Flyer& f) { return f.isFinished(); });
  ASSERT_EQ(queues.size(), 1u);
  ASSERT_EQ(queues[0].size(), 1u);
  EXPECT_FALSE(queues[0].front()->arrived);
}

}  // namespace
