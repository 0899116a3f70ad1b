/*
 * Stores a copy of each draw command so that a frame can be inspected afterwards. BeginFrame
 * empties the list and notes the screen size; EndFrame only counts, so the commands stay readable
 * until the next BeginFrame.
 */
#pragma once

#include <vector>

#include "platform/ui/IUiRenderer.h"

namespace platform {

// Keeps the commands of the latest frame.
class RecordingRenderer final : public IUiRenderer {
 public:
  void BeginFrame(int screenWidth, int screenHeight) override {
    commands_.clear();
    width_ = screenWidth;
    height_ = screenHeight;
  }
  void Draw(const DrawCommand& command) override { commands_.push_back(command); }
  void EndFrame() override { ++frames_; }

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  int Frames() const { return frames_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  std::vector<DrawCommand> commands_;
  int frames_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
