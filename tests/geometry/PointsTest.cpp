// Scalar functions and the fields of a point's text.
#include "geometry/Geometrie.h"

#include <gtest/gtest.h>

// Sign treats 1e-11 as zero but not −2e-10. Compare treats a difference of 9e-6 as equal and 2e-5
// as different. Between accepts its bounds in either order and includes them.
TEST(Scalars, TolerancesOfSignCompareBetween) {
    EXPECT_EQ(Sign(1e-11), 0);
    EXPECT_EQ(Sign(-2e-10), -1);
    EXPECT_EQ(Sign(3), 1);
    EXPECT_EQ(Compare(1, 1.000009), 0);
    EXPECT_EQ(Compare(1, 1.00002), 1);
    EXPECT_EQ(Compare(1, 0.99998), -1);
    EXPECT_TRUE(Between(5, 1, 1));
    EXPECT_TRUE(Between(1, 5, 3));
    EXPECT_FALSE(Between(1, 5, 5.0001));
    EXPECT_DOUBLE_EQ(Distance(3, 4), 5);
}

// Fields are split on '|'. Fields 1 to 5 are trimmed and field 6 is kept with its blanks. Anything
// past the split, such as field 9, is empty.
TEST(PointFields, FieldTrimsOneToFiveAndKeepsSix) {
    gPoint p(0, 0, 0, QStringLiteral(" P1 | 12 ||a| b | six |seven"));
    EXPECT_EQ(p.Name(), "P1");
    EXPECT_EQ(p.Field(2), "12");
    EXPECT_EQ(p.Field(3), "");
    EXPECT_EQ(p.Field(5), "b");
    EXPECT_EQ(p.Field(6), " six ");
    EXPECT_EQ(p.Field(9), "");
}

// SetField rewrites the text as exactly six fields and drops the seventh. Fields 1 and 7 are
// refused and leave the text unchanged.
TEST(PointFields, SetFieldRebuildsSixFields) {
    gPoint p(0, 0, 0, QStringLiteral(" P1 |a| b |c|d| six |seven"));
    p.SetField(3, " x ");
    EXPECT_EQ(p.Text(), "P1|a| x |c|d| six ");
    gPoint q;
    q.SetField(2, "code");
    EXPECT_EQ(q.Text(), "|code||||");
    q.SetField(7, "ignored");
    q.SetField(1, "name");  // a name changes through the list
    EXPECT_EQ(q.Text(), "|code||||");
}
