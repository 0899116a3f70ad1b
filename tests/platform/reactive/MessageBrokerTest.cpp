/*
 * Checks that published messages are routed by their type and that delivery happens inside
 * Publish, even when a handler publishes or unsubscribes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reactive/MessageBroker.h"

namespace platform {
namespace {

struct Started {
  int id = 0;
};
struct Stopped {
  std::string why;
};

TEST(MessageBrokerTest, MessagesReachOnlyReceiversOfTheirClass) {
  MessageBroker broker;
  std::vector<std::string> heard;
  broker.Receive<Started>().Subscribe([&](const Started& m) {
    heard.push_back("started " + std::to_string(m.id));
    // This nested Publish runs to its end before the outer one returns, so "stopped after 1" is
    // already recorded when the broker moves on.
    broker.Publish(Stopped{"after " + std::to_string(m.id)});
  });
  broker.Receive<Stopped>().Subscribe([&](const Stopped& m) { heard.push_back("stopped " + m.why); });
  broker.Publish(Started{1});
  broker.Publish(42);  // nobody receives int
  EXPECT_EQ(heard, (std::vector<std::string>{"started 1", "stopped after 1"}));
}

TEST(MessageBrokerTest, ReceiverDisposedInsideItsHandlerHearsNothingMore) {
  MessageBroker broker;
  int heard = 0;
  Disposable subscription;
  // The handler captures the variable by reference because the subscription is assigned only after
  // Subscribe returns.
  subscription = broker.Receive<Started>().Subscribe([&](const Started&) {
    ++heard;
    subscription->Dispose();
  });
  broker.Publish(Started{});
  broker.Publish(Started{});
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace platform
