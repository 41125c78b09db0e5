// Rectangle helpers: intersections and unions, including the empty and touching cases.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/gdi.h"
#include "tests/platform/gdi/pixel_check.h"

namespace {

// Checks rectangle arithmetic on rectangles whose right and bottom edges are exclusive. Each Case
// holds a pair with the expected answers of IntersectRect and UnionRect, and one loop runs them
// all, comparing through RectText so that a failure shows the coordinates.
struct Case {
    const char* name;
    RECT a, b;
    BOOL intersects;
    RECT intersection;  // (0, 0)-(0, 0) when there is none
    RECT unionRect;
};

const Case CASES[] = {
    {"overlapping", {0, 0, 10, 10}, {5, 5, 15, 20}, TRUE, {5, 5, 10, 10}, {0, 0, 15, 20}},
    {"one inside the other", {0, 0, 10, 10}, {2, 3, 4, 5}, TRUE, {2, 3, 4, 5}, {0, 0, 10, 10}},
    {"edges touching share no pixel",
     {0, 0, 10, 10},
     {10, 0, 20, 10},
     FALSE,
     {0, 0, 0, 0},
     {0, 0, 20, 10}},
    {"apart", {0, 0, 2, 2}, {5, 5, 6, 6}, FALSE, {0, 0, 0, 0}, {0, 0, 6, 6}},
    {"an empty one adds nothing to a union",
     {3, 3, 3, 9},
     {1, 1, 2, 2},
     FALSE,
     {0, 0, 0, 0},
     {1, 1, 2, 2}},
};

TEST(Rect, IntersectAndUnion) {
    for (const Case& c : CASES) {
        // Starts with values no case expects, so the zeros for a missing intersection must have
        // been written by the call.
        RECT out{-1, -1, -1, -1};
        EXPECT_EQ(c.intersects, IntersectRect(&out, &c.a, &c.b)) << c.name;
        EXPECT_EQ(RectText(c.intersection), RectText(out)) << c.name;
        EXPECT_TRUE(UnionRect(&out, &c.a, &c.b)) << c.name;
        EXPECT_EQ(RectText(c.unionRect), RectText(out)) << c.name;
        EXPECT_TRUE(UnionRect(&out, &c.b, &c.a)) << c.name << ", the other way round";
        EXPECT_EQ(RectText(c.unionRect), RectText(out)) << c.name << ", the other way round";
    }
    RECT empty{5, 5, 5, 5}, out{};
    EXPECT_FALSE(UnionRect(&out, &empty, &empty));
    EXPECT_TRUE(IsRectEmpty(&out));
}

TEST(Rect, PointsOnTheRightAndBottomEdgesAreOutside) {
    const RECT r{1, 2, 4, 6};
    // (3, 5) is the last pixel inside, one short of right 4 and bottom 6.
    const struct {
        POINT p;
        BOOL in;
    } points[] = {
        {{1, 2}, TRUE}, {{3, 5}, TRUE}, {{4, 2}, FALSE}, {{1, 6}, FALSE}, {{0, 3}, FALSE}};
    for (const auto& c : points) EXPECT_EQ(c.in, PtInRect(&r, c.p)) << c.p.x << ", " << c.p.y;
}

TEST(Rect, OffsetAndInflateMoveTheEdges) {
    RECT r;
    SetRect(&r, 1, 2, 3, 4);
    OffsetRect(&r, 10, -2);
    EXPECT_EQ(RectText(RECT{11, 0, 13, 2}), RectText(r));
    // Each edge moves outward, so the width grows by 2 and the height by 4.
    InflateRect(&r, 1, 2);
    EXPECT_EQ(RectText(RECT{10, -2, 14, 4}), RectText(r));
    // The edges move inward until they meet at (12, 1)-(12, 1), which is empty.
    InflateRect(&r, -2, -3);
    EXPECT_TRUE(IsRectEmpty(&r)) << RectText(r);
}

}  // namespace
