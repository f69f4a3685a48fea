/*
 * Checks that an event stays sound when its listeners change during a raise, and that a
 * subscription ends its listener when reset or destroyed, even after the event is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace {

TEST(Event, HandlerUnsubscribingItselfAndAnotherDuringRaise) {
  eng::Event<int> ev;
  std::vector<int> calls;
  eng::Subscription a, b, c;
  a = ev.Subscribe([&](int v) {
    calls.push_back(1 * 10 + v);
    // Ends the handler that is running right now, so the event must cope with a listener removed
    // in mid-call.
    a.Reset();  // itself
    c.Reset();  // one still to come
  });
  b = ev.Subscribe([&](int v) { calls.push_back(2 * 10 + v); });
  c = ev.Subscribe([&](int v) { calls.push_back(3 * 10 + v); });
  ev.Raise(1);
  // Handler 1 gives 10 + 1, handler 2 gives 20 + 1, and handler 3 was removed before its turn.
  EXPECT_EQ(calls, (std::vector<int>{11, 21}));
  calls.clear();
  ev.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{22}));
  EXPECT_EQ(ev.ListenerCount(), 1u);
}

TEST(Event, SubscribedDuringRaiseWaitsForTheNextRaise) {
  eng::Event<> ev;
  int late = 0;
  std::vector<eng::Subscription> subs;
  subs.push_back(ev.Subscribe([&] {
    if (subs.size() < 50) subs.push_back(ev.Subscribe([&] { ++late; }));  // may grow storage mid-raise
  }));
  ev.Raise();
  EXPECT_EQ(late, 0);
  ev.Raise();
  // The second raise runs the one listener added by the first; the listener it adds itself must
  // wait again.
  EXPECT_EQ(late, 1);
}

TEST(Event, ReverseOrderAndSubscriptionOutlivingEvent) {
  std::vector<int> order;
  eng::Subscription s1, s2;
  {
    auto ev = std::make_unique<eng::Event<>>();
    s1 = ev->Subscribe([&] { order.push_back(1); });
    s2 = ev->Subscribe([&] { order.push_back(2); });
    ev->RaiseReverse();
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
  }
  s1.Reset();  // the event is gone: must be harmless
  EXPECT_FALSE(s2.Active());
}

TEST(Event, SubscriptionLeavingScopeUnsubscribes) {
  eng::Event<> ev;
  int n = 0;
  { auto s = ev.Subscribe([&] { ++n; }); ev.Raise(); }
  ev.Raise();
  EXPECT_EQ(n, 1);
}

}  // namespace
