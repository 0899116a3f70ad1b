/*
 * Names a signal context for readable text, as Signal::ToString uses it.
 */
#include "framework/services/signals/SignalContext.h"

namespace core {

std::string ToString(SignalContext context) {
  switch (context) {
    case SignalContext::None: return "None";
    case SignalContext::Start: return "Start";
    case SignalContext::Finish: return "Finish";
    case SignalContext::Changed: return "Changed";
    case SignalContext::Success: return "Success";
    case SignalContext::Fail: return "Fail";
    case SignalContext::Unsorted: return "Unsorted";
  }
  // Reached only by values without a case: 7 gives "7", while 30000 has already returned
  // "Unsorted".
  return std::to_string(static_cast<std::int32_t>(context));
}

}  // namespace core
