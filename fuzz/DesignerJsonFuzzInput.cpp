/*
 * Feeds one input to the designer JSON readers and aborts when a rule about messages or positions
 * breaks. Text that does not parse ends after a check of its error message. Parsed text has its
 * positions checked, then goes to the template, bundle and blueprint readers in turn, each in its
 * own Refusable so that a refusal by one still lets the next run.
 */
#include "fuzz/DesignerJsonFuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/screens/ScreensTypes.h"
#include "game/spine/AppTypes.h"
#include "platform/core/JsonTextPositions.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetSource.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/DesignerDataError.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/engine/time/ManualClock.h"

namespace fuzzing {

namespace {

constexpr const char* Origin = "fuzz.json";

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "designer JSON harness: %s\n", what.c_str());
  std::abort();
}

struct World {
  World() : engine(std::make_shared<platform::ManualClock>()) {
    platform::Log::SetConsoleEnabled(false);
    project::UseAppTypes();
    project::UseScreensTypes();
  }
  platform::Engine engine;
};

// Built on the first call and then kept, so the engine and the type registrations are made once
// per process.
World& TheWorld() {
  static World world;
  return world;
}

// Every value of the document has a line; the message of a refusal is built without failing.
void CheckPositions(const nlohmann::json& node, const platform::JsonTextPositions& positions, const std::string& pointer, int depth) {
  if (!positions.LineOf(pointer)) Fail("no line for the value at '" + pointer + "'");
  // The limit comes after the check, so with the root at depth 0 values down to depth 65 are
  // checked and nothing below them.
  if (depth > 64) return;
  if (node.is_object()) {
    for (const auto& [key, child] : node.items()) {
      std::string token;
      // Escapes the key for a JSON pointer one character at a time, so a "~" made by one escape is
      // not escaped again: "a/b~" becomes "a~1b~0".
      for (const char c : key) token += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
      CheckPositions(child, positions, pointer + "/" + token, depth + 1);
    }
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) CheckPositions(node[i], positions, pointer + "/" + std::to_string(i), depth + 1);
  }
}

template <class Read>
void Refusable(Read read) {
  try {
    read();
  } catch (const std::exception&) {
    // Broken data is refused; only a crash or a sanitizer report is a finding.
  }
}

}  // namespace

void RunDesignerJsonInput(std::span<const std::uint8_t> bytes) {
  TheWorld();
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::shared_ptr<nlohmann::json> document;
  try {
    document = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::parse_error& error) {
    const std::string message = platform::DesignerDataError::NotJson(Origin, text, error).what();
    // A prefix test: the message has to start with "fuzz.json:".
    if (message.rfind(std::string(Origin) + ":", 0) != 0) Fail("the message does not name the file");
    return;
  }
  const platform::JsonTextPositions positions(text);
  CheckPositions(*document, positions, "", 0);

  Refusable([&] {
    try {
      const auto object = platform::TemplateReader::Read(*document, Origin);
      object->Destroy();
    } catch (const std::exception& error) {
      (void)platform::DesignerDataError::Refused(Origin, text, *document, "", error);
      // Rethrown so that Refusable ends this reader like any other refusal.
      throw;
    }
  });
  Refusable([&] {
    const auto bundle = platform::AssetBundle::FromDocument(document, Origin);
    if (!bundle) return;
    // A document with no "assets" member makes at() throw, which Refusable takes as a refusal.
    for (const auto& [name, entry] : document->at("assets").items()) {
      if (const auto asset = bundle->LoadAsset(name)) (void)asset;
    }
    bundle->Unload(true);
  });
  Refusable([&] {
    const auto asset = platform::AssetTypes::Decode("core::EntityBuilder", platform::AssetSource::FromJson(*document, Origin));
    if (asset) asset->Destroy();
  });
}

}  // namespace fuzzing
