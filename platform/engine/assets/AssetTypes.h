#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/TypeName.h"
#include "platform/engine/assets/AssetSource.h"
#include "platform/engine/objects/EngineObject.h"

namespace platform {

// The kinds of asset a data file can hold, by the type name the asset database writes for them (the
// class's namespace-qualified C++ name, as "core::EntityBuilder"). Built on first use from every
// registrar added before; the engine's own kinds (text assets, pictures, scene-object templates) are
// always there.
class AssetTypes {
 public:
  using Decoder = std::function<std::shared_ptr<EngineObject>(const AssetSource& source)>;
  using Registrar = void (*)(AssetTypes& types);

  // Raises InvalidOperationException once the kinds are built; a registrar added twice counts once.
  static void AddRegistrar(Registrar registrar);
  static const AssetTypes& Get();

  // Raises DuplicateKeyException for a type name added twice.
  void Add(std::string typeName, Decoder decoder);
  // A data asset read field by field: T derives from DataAsset and JsonFields; members no field takes
  // are reported, then T's OnLoaded runs.
  template <class T>
  void AddJsonDataAsset() {
    Add(TypeNameOf<T>(), [](const AssetSource& source) -> std::shared_ptr<EngineObject> {
      auto asset = std::make_shared<T>();
      asset->ReadDesignerFields(source.Json(), source.Origin());
      asset->OnLoaded(source.Origin());
      return asset;
    });
  }

  bool Contains(std::string_view typeName) const { return decoders_.find(typeName) != decoders_.end(); }

  // The asset the source holds, decoded as the type; nothing for an unknown type name or data that does
  // not decode, each written to the error log with the origin. While strict, data that does not decode
  // raises FormatException in DesignerDataError's form (file, line, field) instead.
  static std::shared_ptr<EngineObject> Decode(std::string_view typeName, const AssetSource& source);
  // The executable is strict while it starts: designer data it cannot decode stops the start rather
  // than leave a screen or a setting out.
  static void SetStrict(bool strict);
  static bool IsStrict();
  // The same for data the program cannot run without: an unknown type name raises FormatException, and
  // data that does not decode raises its error (one of the wrong shape as a DesignerDataException
  // naming file, line and field).
  static std::shared_ptr<EngineObject> Read(std::string_view typeName, const AssetSource& source);

 private:
  std::map<std::string, Decoder, std::less<>> decoders_;
};

}  // namespace platform
