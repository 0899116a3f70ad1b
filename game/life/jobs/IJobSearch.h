#pragma once

namespace project {

class Npc;

// What the characters need of the jobs manager, which belongs to a higher layer: finding a jobless
// character of job age some work at the year's start.
class IJobSearch {
 public:
  virtual ~IJobSearch() = default;
  virtual void TryFindNewJob(Npc& npc) = 0;
};

}  // namespace project
