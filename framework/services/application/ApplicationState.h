#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

class Dimension;

// What belongs to the application rather than to a game: the saved Application dimension and the
// AppTemp dimension, which lives only while the application runs. Saved as the Application dimension,
// one tagged record, in the file "userData.dat" of the persistent data folder.
class ApplicationState final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ApplicationState;
  static constexpr std::string_view FileName = "userData.dat";

  ApplicationState();
  explicit ApplicationState(BlankTag) {}

  const std::shared_ptr<Dimension>& Application() const { return application; }
  // Made on first use.
  const std::shared_ptr<Dimension>& Temp();

  // The application's one state, which the application root sets once at start-up; setting it makes
  // DimensionsUtility answer its two dimensions. Nothing before.
  static std::shared_ptr<ApplicationState> Current();
  static void SetCurrent(std::shared_ptr<ApplicationState> state);
  // The persistent data folder's "userData.dat".
  static std::filesystem::path UserDataPath();

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  // A record that reads back as none gives a new empty Application dimension, one of another dimension
  // raises SerializationException; AppTemp stays unmade.
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

 private:
  std::shared_ptr<Dimension> application;
  std::shared_ptr<Dimension> temp;
};

}  // namespace core
