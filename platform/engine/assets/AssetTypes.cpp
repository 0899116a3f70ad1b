/*
 * Maps asset type names to the functions that decode them. Registrars are collected first; the
 * first use of the table adds the engine's own types, then runs the registrars, and from then on
 * new ones are refused. Decode and Read both look up a type and run its decoder, but differ in how
 * they report failure: Decode logs and returns nothing unless strict, while Read raises in either
 * mode.
 */
#include "platform/engine/assets/AssetTypes.h"

#include <algorithm>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/assets/DesignerDataError.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/engine/assets/TextAsset.h"

namespace platform {

namespace {

// A function-local static is built on first call, so registrars can be added during static
// initialization of other source files, whatever its order.
std::vector<AssetTypes::Registrar>& Registrars() {
  static std::vector<AssetTypes::Registrar> registrars;
  return registrars;
}

bool& Built() {
  static bool built = false;
  return built;
}

std::shared_ptr<EngineObject> DecodePicture(const AssetSource& source) {
  // A picture is found by location, not decoded from the source's bytes: a file source supplies
  // its own location, and an inline value must be a JSON string holding one.
  const std::string location = source.IsFile() ? source.Location() : source.Json().get<std::string>();
  auto picture = Picture::AtLocation(location);
  if (!picture) throw FormatException("No picture file at '" + location + "'");
  return picture;
}

void AddEngineTypes(AssetTypes& types) {
  types.Add(TypeNameOf<TextAsset>(),
            [](const AssetSource& source) -> std::shared_ptr<EngineObject> { return std::make_shared<TextAsset>(source.Bytes()); });
  types.Add(TypeNameOf<Picture>(), &DecodePicture);
  types.Add(TypeNameOf<SceneObject>(), [](const AssetSource& source) -> std::shared_ptr<EngineObject> {
    return TemplateReader::Read(source.Json(), source.Origin());
  });
}

}  // namespace

void AssetTypes::AddRegistrar(Registrar registrar) {
  auto& registrars = Registrars();
  // The duplicate test comes before the Built test, so adding a known registrar again is harmless
  // even after the table is built.
  if (std::find(registrars.begin(), registrars.end(), registrar) != registrars.end()) return;
  if (Built()) throw InvalidOperationException("Asset type registrars must be added before the asset types are first used");
  registrars.push_back(registrar);
}

const AssetTypes& AssetTypes::Get() {
  static AssetTypes types;
  if (!Built()) {
    // Set before the registrars run: one that calls Get receives the table being filled instead of
    // starting a second build, and one that adds a new registrar is refused rather than growing
    // the vector during the loop.
    Built() = true;
    AddEngineTypes(types);
    for (Registrar registrar : Registrars()) registrar(types);
  }
  return types;
}

void AssetTypes::Add(std::string typeName, Decoder decoder) {
  // emplace alone would silently keep the first decoder and drop the second.
  if (Contains(typeName)) throw DuplicateKeyException("The asset type " + typeName + " is added twice");
  decoders_.emplace(std::move(typeName), std::move(decoder));
}

std::shared_ptr<EngineObject> AssetTypes::Decode(std::string_view typeName, const AssetSource& source) {
  // An unknown type name is logged and gives nothing even while strict; strictness covers failures
  // of the decoder.
  if (!Get().Contains(typeName)) {
    Log::Error("Unknown asset type '" + std::string(typeName) + "' in " + source.Origin());
    return nullptr;
  }
  try {
    return Get().decoders_.find(typeName)->second(source);
  } catch (const std::exception& error) {
    if (IsStrict()) {
      // Such an error already carries its place, so it passes unchanged; other exceptions are
      // wrapped with the source's file and line.
      if (dynamic_cast<const DesignerDataException*>(&error)) throw;
      throw DesignerDataError::OfAsset(source, error);
    }
    Log::Error("Cannot read the asset in " + source.Origin() + ": " + error.what());
    return nullptr;
  }
}

namespace {

bool& Strict() {
  static bool strict = false;
  return strict;
}

}  // namespace

void AssetTypes::SetStrict(bool strict) { Strict() = strict; }

bool AssetTypes::IsStrict() { return Strict(); }

std::shared_ptr<EngineObject> AssetTypes::Read(std::string_view typeName, const AssetSource& source) {
  const AssetTypes& types = Get();
  const auto found = types.decoders_.find(typeName);
  if (found == types.decoders_.end())
    throw FormatException("Unknown asset type '" + std::string(typeName) + "' in " + source.Origin());
  try {
    return found->second(source);
  } catch (const DesignerDataException&) {
    throw;
  } catch (const FormatException& error) {
    // Data of the wrong shape is named by its place in the file; other refusals keep their kind.
    throw DesignerDataError::OfAsset(source, error);
  }
}

}  // namespace platform
