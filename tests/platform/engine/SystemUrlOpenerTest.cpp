#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/engine/application/SystemUrlOpener.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

// The handler here is a script that runs until the file it is given exists, as a browser runs until
// it is closed: opening must not wait for it.
TEST(SystemUrlOpenerTest, OpensWithoutWaitingForTheHandlerAndCollectsItOnceItEnds) {
  testsupport::TempFolder folder;
  const auto handler = folder / "handler.sh";
  std::ofstream(handler) << "#!/bin/sh\nwhile [ ! -e \"$1\" ]; do sleep 0.01; done\n";
  std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
  const auto closed = folder / "closed";

  SystemUrlOpener opener(handler.string());
  opener.Open(closed.string());
  EXPECT_EQ(opener.RunningHandlers(), 1u) << "the handler still runs, and Open has returned";

  std::ofstream(closed) << "x";
  for (int i = 0; i < 1000 && opener.RunningHandlers() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(opener.RunningHandlers(), 0u) << "an ended handler is collected";
}

}  // namespace
}  // namespace platform
