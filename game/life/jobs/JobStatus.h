#pragma once

#include <cstdint>

namespace project {

// Where an employment stands: being made, held, or ended in one of three ways.
enum class JobStatus : std::uint8_t {
  None = 0,
  Active = 1,
  Fired = 2,
  Retired = 3,
  Promoted = 4,
};

// Fired, retired and promoted jobs are over; their worker no longer holds them.
constexpr bool IsEnded(JobStatus status) {
  return status == JobStatus::Fired || status == JobStatus::Retired || status == JobStatus::Promoted;
}

}  // namespace project
