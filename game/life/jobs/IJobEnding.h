#pragma once

namespace project {

// What a character needs of its job, which belongs to a higher layer, when it dies: the job ends at
// once, without the events the hero's own leaving goes through, and frees its place.
class IJobEnding {
 public:
  virtual ~IJobEnding() = default;
  virtual void EndAtWorkersDeath() = 0;
};

}  // namespace project
