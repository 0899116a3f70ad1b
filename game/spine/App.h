#pragma once

#include <cstdint>

namespace project {

// The application root. For now it only answers the running version; the start-up sequence grows here.
class App {
 public:
  static std::int32_t Version();
};

}  // namespace project
