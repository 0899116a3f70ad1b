#pragma once

namespace platform {

// What a sign-in reports: success is 0, every other value a failure.
struct SignInResult {
  static constexpr int Success = 0;
  static constexpr int Canceled = 1;
  static constexpr int Failed = 2;
};

}  // namespace platform
