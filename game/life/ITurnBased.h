#pragma once

namespace project {

// A mechanic with yearly duties; the turns manager calls them in its fixed order.
class ITurnBased {
 public:
  virtual ~ITurnBased() = default;
  virtual void OnTurnStart() = 0;
  virtual void OnTurnEnd() = 0;
};

}  // namespace project
