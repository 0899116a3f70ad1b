#pragma once

namespace platform {

// Where an opened saved game's data may come from.
enum class DataSource {
  ReadCacheOrNetwork,
  ReadNetworkOnly,
};

}  // namespace platform
