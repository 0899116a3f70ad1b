#include "game/life/races/AvatarAndAge.h"

#include <string>

#include "platform/core/Log.h"

namespace project {

void AvatarAndAge::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  // The visitor works on a location string both ways: it is filled from the picture for writing
  // and compared afterwards for reading.
  std::string location = avatar ? avatar->Location() : std::string();
  const std::string before = location;
  visitor.Field("avatar", location);
  visitor.Field("maxAge", maxAge);
  // An unchanged or absent location keeps the current picture without loading it again; maxAge has
  // been read by now either way.
  if (!visitor.IsReading() || location == before) return;
  avatar = location.empty() ? nullptr : platform::Picture::AtLocation(location);
  if (!location.empty() && !avatar) platform::Log::Error("No picture file at '" + location + "' in " + visitor.Origin());
}

}  // namespace project
