#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Events.h"

namespace daub {
namespace {

// What a handler does the first time it is called, while the event is being raised.
enum class Act { DisconnectSelf, DisconnectOther, SubscribeAnother, RaiseAgain };

struct Step {
  char actor;
  Act act;
  char other = ' ';  // for DisconnectOther
};

struct ChangeWhileRaised {
  const char* name;
  std::vector<Step> steps;
  std::string firstRaise;   // who heard it, in order; "(...)" is a raise from inside a handler
  std::string secondRaise;  // who hears the next one
};

class EventChangedWhileRaised : public ::testing::TestWithParam<ChangeWhileRaised> {};

// Handlers A, B and C subscribe in that order; each appends its name to what the raise carries.
TEST_P(EventChangedWhileRaised, LaterRaisesSeeTheChangeAndDisconnectedHandlersAreNotCalled) {
  const ChangeWhileRaised& c = GetParam();
  Event<std::string&> event;
  std::map<char, Connection> connections;
  std::vector<bool> done(c.steps.size(), false);
  std::function<void(char)> subscribe = [&](char name) {
    connections[name] = event.Subscribe([&, name](std::string& heard) {
      heard += name;
      for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        if (step.actor != name || done[i]) continue;
        done[i] = true;
        switch (step.act) {
          case Act::DisconnectSelf:
            connections[name].Reset();
            break;
          case Act::DisconnectOther:
            connections[step.other].Reset();
            break;
          case Act::SubscribeAnother:
            subscribe('D');
            break;
          case Act::RaiseAgain:
            heard += '(';
            event.Raise(heard);
            heard += ')';
            break;
        }
      }
    });
  };
  for (char name : std::string("ABC")) subscribe(name);

  std::string first;
  event.Raise(first);
  EXPECT_EQ(first, c.firstRaise);
  EXPECT_EQ(event.HandlerCount(), c.secondRaise.size());
  std::string second;
  event.Raise(second);
  EXPECT_EQ(second, c.secondRaise);
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventChangedWhileRaised,
    ::testing::Values(
        ChangeWhileRaised{"NothingChanges", {}, "ABC", "ABC"},
        ChangeWhileRaised{"HandlerDisconnectsItself", {{'B', Act::DisconnectSelf}}, "ABC", "AC"},
        ChangeWhileRaised{"LaterHandlerDisconnected", {{'A', Act::DisconnectOther, 'C'}}, "AB", "AB"},
        ChangeWhileRaised{"EarlierHandlerDisconnected", {{'C', Act::DisconnectOther, 'A'}}, "ABC", "BC"},
        ChangeWhileRaised{"HandlerSubscribed", {{'B', Act::SubscribeAnother}}, "ABC", "ABCD"},
        ChangeWhileRaised{"RaisedAgainFromAHandler", {{'B', Act::RaiseAgain}}, "AB(ABC)C", "ABC"},
        ChangeWhileRaised{"DisconnectedInsideANestedRaise",
                          {{'A', Act::RaiseAgain}, {'C', Act::DisconnectSelf}},
                          "A(ABC)B",
                          "AB"}),
    [](const ::testing::TestParamInfo<ChangeWhileRaised>& info) { return std::string(info.param.name); });

// Owners often go in any order: an event's owner may be destroyed by one of its handlers, and a
// connection may be reset after its event is gone.
TEST(Events, EventMayGoWhileRaisedAndConnectionsOutliveIt) {
  auto event = std::make_unique<Event<>>();
  std::string heard;
  Connection first = event->Subscribe([&] {
    heard += 'A';
    event.reset();
  });
  Connection second = event->Subscribe([&] { heard += 'B'; });
  event->Raise();
  EXPECT_EQ(heard, "AB") << "a raise under way finishes with the handlers it began with";
  EXPECT_TRUE(first.Connected());
  first.Reset();
  second.Reset();
  EXPECT_FALSE(first.Connected());
  EXPECT_FALSE(second.Connected());
}

TEST(Events, MovedConnectionKeepsTheSubscriptionAndReassignmentDropsTheOldOne) {
  Event<int> event;
  std::vector<int> heard;
  Connection kept;
  {
    Connection made = event.Subscribe([&](int v) { heard.push_back(v); });
    kept = std::move(made);
  }
  event.Raise(1);
  kept = event.Subscribe([&](int v) { heard.push_back(10 * v); });
  event.Raise(2);
  EXPECT_EQ(heard, (std::vector<int>{1, 20}));
  EXPECT_EQ(event.HandlerCount(), 1u);
}

// A journal nobody keeps neither stores an event nor builds one handed over as a maker; once kept
// again, both forms land in the order they came.
TEST(EventJournal, BuildsEventsOnlyWhileKept) {
  EventJournal journal;
  int built = 0;
  const auto maker = [&built](int n) {
    return [&built, n] {
      ++built;
      return nlohmann::json{{"maker", n}};
    };
  };
  journal.SetEnabled(false);
  journal.Record({{"plain", 1}});
  journal.Record(maker(1));
  EXPECT_EQ(built, 0);
  EXPECT_TRUE(journal.Peek().empty());

  journal.SetEnabled(true);
  journal.Record(maker(2));
  journal.Record({{"plain", 2}});
  EXPECT_EQ(built, 1);
  const std::vector<nlohmann::json> expected{{{"maker", 2}}, {{"plain", 2}}};
  EXPECT_EQ(journal.Take(), expected);
}

// A journal nobody takes from keeps only the newest events, and says how many older ones it let
// go; the count starts again after each take.
TEST(EventJournal, KeepsTheNewestEventsAndCountsTheDropped) {
  EventJournal journal;
  journal.SetLimit(3);
  for (int n = 1; n <= 5; ++n) journal.Record({{"n", n}});
  const std::vector<nlohmann::json> expected{{{"dropped", 2}}, {{"n", 3}}, {{"n", 4}}, {{"n", 5}}};
  EXPECT_EQ(journal.Take(), expected);
  journal.Record({{"n", 6}});
  EXPECT_EQ(journal.Take(), (std::vector<nlohmann::json>{{{"n", 6}}}));
  EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
}  // namespace daub
