/*
 * Checks a signal that calls its subscribers in the order they subscribed, each for as long as its
 * token holds. Each Invoke works from a snapshot, so newcomers wait for a later Invoke while
 * removed subscribers are skipped at once.
 */
#include "platform/scene/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(SignalTest, CallsSubscribersInOrderUntilTheirTokenDies) {
  Signal<int> signal;
  std::vector<std::string> calls;
  SignalToken a = signal.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  std::optional<SignalToken> b =
      signal.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  signal.Invoke(1);
  b.reset();
  signal.Invoke(2);
  // Moving a token hands the subscription over, so a3 is still recorded; resetting the new holder
  // ends it.
  SignalToken moved = std::move(a);
  signal.Invoke(3);
  moved.Reset();
  signal.Invoke(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2", "a3"}));
  EXPECT_EQ(signal.SubscriberCount(), 0u);
}

TEST(SignalTest, ChangesDuringDispatchFollowTheSnapshotRules) {
  Signal<> signal;
  std::vector<std::string> calls;
  SignalToken late;
  SignalToken second;
  int depth = 0;
  SignalToken first = signal.Subscribe([&] {
    calls.push_back("first");
    second.Reset();  // removed during dispatch: not called, even later in this dispatch
    if (!late.IsSubscribed())
      late = signal.Subscribe([&] { calls.push_back("late"); });  // next Invoke on
    // Only the outermost run re-enters, as depth is 1 by the nested one. That one finds late
    // subscribed and calls it, giving first, first, late.
    if (depth++ == 0) signal.Invoke();                            // re-entrant
  });
  second = signal.Subscribe([&] { calls.push_back("second"); });
  signal.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}))
      << "the nested Invoke takes a new snapshot (with the newcomer); the outer one does not "
         "see the newcomer, and the removed subscriber is never called";
  calls.clear();
  signal.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(SignalTest, ASubscriberMayUnsubscribeItselfAndTokensMayOutliveTheSignal) {
  SignalToken token;
  int calls = 0;
  {
    Signal<> signal;
    token = signal.Subscribe([&] {
      ++calls;
      token.Reset();
    });
    signal.Invoke();
    signal.Invoke();
    // Subscribed again so that the token is still live when the signal is destroyed at the closing
    // brace.
    token = signal.Subscribe([] {});
  }
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(token.IsSubscribed());
  token.Reset();  // the signal is gone: harmless
}

}  // namespace
}  // namespace platform
