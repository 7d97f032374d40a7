// The hook list of a document.
#include "drawing/EventHooks.h"

#include <gtest/gtest.h>

namespace {

lcHandle Wnd(int n) {
    return lcHandleFromInt(n);
}

HookHandler Answer(int value, std::vector<int>* calls = nullptr) {
    return [value, calls](lcEvent&) {
        if (calls) calls->push_back(value);
        return value;
    };
}

}  // namespace

TEST(EventHooksTest, AddRefusesASecondHookOfAnOwnerForOneCode) {
    cHooks hooks;
    EXPECT_TRUE(hooks.Add(7, LC_EVENT_MOUSEMOVE, nullptr, Answer(1)));
    EXPECT_FALSE(hooks.Add(7, LC_EVENT_MOUSEMOVE, Wnd(3), Answer(2)));
    EXPECT_TRUE(hooks.Add(7, LC_EVENT_MOUSEDOWN, nullptr, Answer(1)));
    EXPECT_TRUE(hooks.Add(8, LC_EVENT_MOUSEMOVE, nullptr, Answer(1)));
    EXPECT_FALSE(hooks.Add(9, LC_EVENT_MOUSEMOVE, nullptr, {}));
    EXPECT_EQ(hooks.Count(), 3);
}

TEST(EventHooksTest, HandlersRunInListOrderForTheirWindow) {
    cHooks hooks;
    std::vector<int> calls;
    hooks.Add(1, LC_EVENT_MOUSEUP, Wnd(3), Answer(1, &calls));
    hooks.Add(2, LC_EVENT_MOUSEUP, nullptr, Answer(2, &calls));
    hooks.Add(3, LC_EVENT_MOUSEUP, Wnd(4), Answer(4, &calls));
    hooks.Add(4, LC_EVENT_MOUSEDOWN, nullptr, Answer(8, &calls));
    lcEvent ev;
    struct Case {
        lcHandle window;
        int sum;
        std::vector<int> calls;
    };
    const Case cases[] = {
        {Wnd(3), 3, {1, 2}},      // two hooks answering 1 and 2 give 3
        {Wnd(4), 6, {2, 4}},      // a hook of another window is left out
        {Wnd(5), 2, {2}},         // only the hook for any window
        {nullptr, 7, {1, 2, 4}},  // no window: every hook of the code
    };
    for (const Case& c : cases) {
        calls.clear();
        EXPECT_EQ(hooks.RunSum(LC_EVENT_MOUSEUP, c.window, ev), c.sum);
        EXPECT_EQ(calls, c.calls);
    }
    EXPECT_EQ(hooks.RunSum(LC_EVENT_MOUSEMOVE, Wnd(3), ev), 0);  // no hook: answer 0
    // Entity events answer the last hook's answer, 1 without any hook.
    EXPECT_EQ(hooks.RunLast(LC_EVENT_MOUSEUP, ev), 4);
    EXPECT_EQ(hooks.RunLast(LC_EVENT_ENTMOVE, ev), 1);
}

TEST(EventHooksTest, RemovalsByOwnerWindowAndAll) {
    cHooks hooks;
    hooks.Add(1, LC_EVENT_PAINT, Wnd(3), Answer(1));
    hooks.Add(1, LC_EVENT_ZOOM, Wnd(3), Answer(1));
    hooks.Add(2, LC_EVENT_PAINT, Wnd(4), Answer(1));
    hooks.Add(3, LC_EVENT_PAINT, nullptr, Answer(1));
    hooks.Remove(1, LC_EVENT_PAINT, Wnd(4));  // another window: kept
    EXPECT_EQ(hooks.Count(), 4);
    hooks.Remove(1, LC_EVENT_PAINT);
    EXPECT_EQ(hooks.Count(), 3);
    hooks.RemoveForWindow(Wnd(3));
    EXPECT_EQ(hooks.Count(), 2);
    EXPECT_EQ(hooks.Collect(LC_EVENT_PAINT, Wnd(4)).size(), 2u);
    hooks.Clear();
    EXPECT_EQ(hooks.Count(), 0);
}
