/*
 * Translates between pictures held in memory and the location strings of designer data. One visit
 * serves both directions: the strings are filled from the current pictures, offered to the
 * visitor, and turned back into pictures only when it is reading.
 */
#include "framework/entities/core/PictureComponent.h"

#include <string>

#include "platform/core/Log.h"

namespace core {

namespace {

std::string LocationOf(const std::shared_ptr<const platform::Picture>& picture) {
  return picture ? picture->Location() : std::string();
}

std::shared_ptr<const platform::Picture> PictureAt(const std::string& location, const std::string& origin) {
  if (location.empty()) return nullptr;
  auto found = platform::Picture::AtLocation(location);
  if (!found) platform::Log::Error("No picture file at '" + location + "' in " + origin);
  return found;
}

}  // namespace

void PictureComponent::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  std::string location = LocationOf(picture);
  std::vector<std::string> locations;
  for (const auto& each : pictures) locations.push_back(LocationOf(each));
  visitor.Field("picture", location);
  visitor.Field("hasSeveralPictures", hasSeveralPictures);
  visitor.Field("pictures", locations);
  if (!visitor.IsReading()) return;
  // An unchanged location keeps the picture already held and skips the lookup.
  if (location != LocationOf(picture)) picture = PictureAt(location, visitor.Origin());
  pictures.clear();
  // An empty or unknown location still adds a null entry, so positions match the data.
  for (const std::string& each : locations) pictures.push_back(PictureAt(each, visitor.Origin()));
}

}  // namespace core
