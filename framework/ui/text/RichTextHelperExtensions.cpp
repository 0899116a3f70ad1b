/*
 * Each wrapper hands its text and a small lambda to one shared function, which looks up the
 * scene's RichTextHelper and either runs the lambda on it or logs an error and returns a plain
 * copy of the text.
 */
#include "framework/ui/text/RichTextHelperExtensions.h"

#include "framework/ui/text/RichTextHelper.h"
#include "platform/core/Log.h"

namespace core {

namespace {

// The callback runs before this returns, so the lambdas below can capture a string_view without
// copying its characters.
template <class Wrap>
std::string WithHelper(std::string_view text, Wrap wrap) {
  const auto helper = RichTextHelper::Instance();
  if (!helper) {
    platform::Log::Error("RichTextHelper is not in the scene: the text stays uncoloured");
    return std::string(text);
  }
  return wrap(*helper);
}

}  // namespace

std::string RichTextHelperExtensions::RedNegativeColor(std::string_view text) {
  return WithHelper(text, [text](const RichTextHelper& helper) { return helper.RedNegativeColor(text); });
}

std::string RichTextHelperExtensions::MoneyColor(std::string_view text) {
  return WithHelper(text, [text](const RichTextHelper& helper) { return helper.MoneyColor(text); });
}

std::string RichTextHelperExtensions::APColor(std::string_view text) {
  return WithHelper(text, [text](const RichTextHelper& helper) { return helper.APColor(text); });
}

std::string RichTextHelperExtensions::CurseColor(std::string_view text) {
  return WithHelper(text, [text](const RichTextHelper& helper) { return helper.CurseColor(text); });
}

std::string RichTextHelperExtensions::Strike(std::string_view text) {
  // The lambda ignores the helper, but the lookup still decides: without one, the strike-through
  // tags are left out too.
  return WithHelper(text, [text](const RichTextHelper&) { return RichTextHelper::Strike(text); });
}

}  // namespace core
