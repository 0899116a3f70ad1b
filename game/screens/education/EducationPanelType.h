#pragma once

#include <cstdint>

namespace project {

// The panels of the education screen; it has only its title panel.
enum class EducationPanelType : std::int32_t {
  None = 0,
  Title = 1,
};

}  // namespace project
