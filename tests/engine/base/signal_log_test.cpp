// Signals and the log's listeners when a listener throws.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"

namespace {
class Owner final : public engine::Object {};
}  // namespace

TEST(BaseSignal, AThrowingListenerLeavesTheSignalUsable) {
    engine::Signal<int> signal;
    Owner owner;
    // Counts living copies of the listener: the test holds one reference and the stored callable
    // another, so 1 means the callable was destroyed.
    auto token = std::make_shared<int>(0);
    signal.Add(owner, [token](int n) {
        if (n == 1) throw engine::Error("listener broke");
    });
    EXPECT_THROW(signal.Raise(1), engine::Error);
    signal.Clear();
    EXPECT_EQ(token.use_count(), 1);  // the listener's callable is gone, not parked for a raise
    EXPECT_TRUE(signal.Empty());
}

TEST(BaseLog, AThrowingListenerDoesNotSilenceTheOthers) {
    engine::log::SetConsole(false);
    int heard = 0;
    const int bad = engine::log::AddListener([](engine::log::Level, std::string_view) { throw engine::Error("no"); });
    // Added after the throwing listener, so it may miss the first message. Only the second is sure
    // to arrive, which is why the check below asks for at least one.
    const int good = engine::log::AddListener([&](engine::log::Level, std::string_view) { ++heard; });
    EXPECT_THROW(engine::log::Info("first"), engine::Error);
    engine::log::RemoveListener(bad);
    engine::log::Info("second");
    EXPECT_GE(heard, 1);
    // The listener refers to a local variable, so it must be removed before the test returns.
    engine::log::RemoveListener(good);
    engine::log::SetConsole(true);
}
