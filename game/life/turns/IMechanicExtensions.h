#pragma once

namespace project {

class IMechanic;

// The on/off flag of a mechanic, its entity's ActivatedComponent (added, off, when missing). A change
// calls the mechanic's hook after the flag is set and announces nothing.
class IMechanicExtensions {
 public:
  static bool IsActivated(const IMechanic& mechanic);
  static void Activate(IMechanic& mechanic);
  static void Deactivate(IMechanic& mechanic);
};

}  // namespace project
