// Engine events: one handler per event, the global switch, and the handler's answer.
#include "SampleDrawing.h"

#include <gtest/gtest.h>

// Each event has one handler slot, and the lambdas capture this test's locals by reference, so
// both handlers are cleared at the end.
TEST(Events, EntityEventsReachTheirHandlerUnlessSwitchedOff) {
    EngineDrawing d;
    int added = 0, erased = 0;
    lcHandle lastBlock = nullptr;
    lcOnEventAddEntity([&](lcEvent& ev) {
        ++added;
        lastBlock = ev.hBlock;
        EXPECT_EQ(ev.hDrw, d.drw());
    });
    lcOnEventEntErase([&](lcEvent&) { ++erased; });
    const lcHandle line = lcBlockAddLine(d.model(), 0, 0, 1, 1);
    lcEntErase(line, true);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(erased, 1);
    EXPECT_EQ(lastBlock, d.model());
    // lcEventsEnable returns the previous state, which is true here, and the line added while
    // events are off leaves added at 1.
    EXPECT_TRUE(lcEventsEnable(false));
    lcBlockAddLine(d.model(), 0, 0, 1, 1);
    EXPECT_FALSE(lcEventsEnable(true));
    EXPECT_EQ(added, 1);
    // An empty handler clears the slot, so later tests never call into lambdas whose captured
    // locals are gone.
    lcOnEventAddEntity({});
    lcOnEventEntErase({});
}

TEST(Events, TheHandlerAnswersThroughTheReturnCode) {
    lcOnEventMouseUp([](lcEvent& ev) {
        lcEvent inner;
        inner.id = LC_EVENT_MOUSEMOVE;
        lcRaiseEvent(inner);  // a nested event keeps the outer answer apart
        // The answer is set after the nested raise. With x = 2 the outer raise returns 3, not the
        // inner handler's 99.
        lcEventReturnCode(int(ev.x) + 1);
    });
    lcOnEventMouseMove([](lcEvent&) { lcEventReturnCode(99); });
    lcEvent ev;
    ev.id = LC_EVENT_MOUSEUP;
    ev.x = 2;
    EXPECT_EQ(lcRaiseEvent(ev), 3);
    lcEvent down;
    down.id = LC_EVENT_MOUSEDOWN;
    // With no handler registered for mouse down, the raise returns 0.
    EXPECT_EQ(lcRaiseEvent(down, 0), 0);  // no handler
    EXPECT_FALSE(lcEventReturnCode(5));   // outside any event
    lcOnEventMouseUp({});
    lcOnEventMouseMove({});
}
