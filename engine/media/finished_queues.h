// PruneFinishedQueues: drops what has finished from a list of queues. Each queue holds shared
// pointers to objects that answer whether they are done; a queue is popped from the front
// while its front is done, and a queue left empty leaves the list (queues are never put into
// it empty). A null entry counts as done. Works on any list and queue with front, pop_front
// and erase (std::list, std::deque). Never throws unless the done test does.
#pragma once

#include <iterator>

// done(object) answers whether the object is finished.
template <class QueueList, class Done>
void PruneFinishedQueues(QueueList& queues, Done done) {
  for (auto it = queues.begin(); it != queues.end();) {
    auto& queue = *it;
    while (!queue.empty() && (!queue.front() || done(*queue.front()))) queue.pop_front();
    it = queue.empty() ? queues.erase(it) : std::next(it);
  }
}

// Objects that tell by IsFinished, such as every TRV_I_MortalObject.
template <class QueueList>
void PruneFinishedQueues(QueueList& queues) {
  PruneFinishedQueues(queues, [](auto& object) { return object.IsFinished(); });
}
