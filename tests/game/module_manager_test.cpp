/*
 * Checks the module command queue as a first-in, first-out ring of 20 slots that holds at most 19
 * commands, including what it does when full, empty or wrapped around.
 */
#include "game/core/module_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace {

TEST(ModuleQueue, NineteenPushesPopInPushOrder) {
  ModulManager queue;
  // The commands cycle through 1, 2, 3 while the module number counts up, so a swap in either half
  // of a pair would show.
  for (int i = 0; i < 19; ++i) queue.pushCommand(1 + i % 3, i);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(queue.popCommand(), std::make_pair(1 + i % 3, i));
  EXPECT_TRUE(queue.isEmpty());
}

TEST(ModuleQueue, TwentiethPushOverflows) {
  ModulManager queue;
  for (int i = 0; i < 19; ++i) queue.pushCommand(CMD_CREATE_MODULE, i);
  try {
    queue.pushCommand(CMD_SET_CURRENT, 99);
    FAIL() << "no overflow";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "ModulManager buffer overflow");
  }
  // The refused push must leave the queue untouched: modules 0 to 18 still come out in order, and
  // 99 never does.
  int popped = 0;
  while (!queue.isEmpty()) {
    EXPECT_EQ(queue.popCommand().second, popped);
    ++popped;
  }
  EXPECT_EQ(popped, 19);
}

TEST(ModuleQueue, OrderSurvivesWrapAround) {
  ModulManager queue;
  int next_push = 0;
  int next_pop = 0;
  for (int round = 0; round < 10; ++round) {  // 70 pushed and popped, ring of 20
    for (int i = 0; i < 7; ++i) queue.pushCommand(CMD_DESTROY_MODULE, next_push++);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(queue.popCommand().second, next_pop++);
  }
  // After 70 commands the ring's positions stand at 10, so filling it now crosses the end of the
  // buffer.
  for (int i = 0; i < 19; ++i) queue.pushCommand(CMD_CREATE_MODULE, next_push++);
  for (int i = 0; i < 19; ++i) EXPECT_EQ(queue.popCommand().second, next_pop++);
}

TEST(ModuleQueue, EmptyQueuePopsZeroPair) {
  ModulManager queue;
  EXPECT_TRUE(queue.isEmpty());
  // Popping while empty is harmless, and the queue still takes a command afterwards.
  EXPECT_EQ(queue.popCommand(), std::make_pair(0, 0));
  queue.pushCommand(CMD_SET_CURRENT, MODULE_MAP);
  EXPECT_FALSE(queue.isEmpty());
}

}  // namespace
