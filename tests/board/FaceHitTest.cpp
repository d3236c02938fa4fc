#include "board/FaceHit.h"

#include "tests/common/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvok {
namespace {

struct Case {
    int x;
    int y;
    std::int16_t column;
    std::int16_t row;
    std::string_view letter; // as the move list writes the face; empty: no face
};

std::string letterOfHit(const FaceHit& hit) {
    return hit.face ? std::string(1, letterOf(*hit.face)) : std::string();
}

void check(const Case& c, int penWidth) {
    SCOPED_TRACE(::testing::Message()
                 << "point (" << c.x << ", " << c.y << "), pen width " << penWidth);
    const FaceHit hit = faceHitAt(c.x, c.y, penWidth);
    EXPECT_EQ(letterOfHit(hit), std::string(c.letter));
    if (!c.letter.empty()) {
        EXPECT_EQ(hit.node, (Node{c.column, c.row}));
    }
}

// Faces of 22 pixels: the top face of A1 is centred at (89, 56) and covers
// 78..100 both ways; a side face reaches 33 pixels out from the centre.
TEST(FaceHitAt, FindsEveryFaceOfTheCrossWithItsEdgesAtPenWidthTwo) {
    const Case cases[] = {
        {89, 56, 1, 1, "T"},
        {78, 56, 1, 1, "T"},
        {100, 56, 1, 1, "T"},
        {89, 45, 1, 1, "T"},
        {89, 67, 1, 1, "T"},
        {101, 56, 1, 1, "E"},
        {122, 56, 1, 1, "E"},
        {123, 56, 0, 0, ""},
        {77, 56, 1, 1, "W"},
        {56, 56, 1, 1, "W"},
        {55, 56, 0, 0, ""},
        {89, 44, 1, 1, "N"},
        {89, 23, 1, 1, "N"},
        {89, 22, 0, 0, ""},
        {89, 68, 1, 1, "S"},
        {89, 89, 1, 1, "S"},
        {89, 90, 0, 0, ""},
        {111, 78, 0, 0, ""},
        {100, 67, 1, 1, "T"},
        {122, 67, 1, 1, "E"},
        {56, 45, 1, 1, "W"},
        // G7, the far corner of the board
        {665, 536, 7, 7, "T"},
        {665, 569, 7, 7, "S"},
        {698, 536, 7, 7, "E"},
        {665, 570, 0, 0, ""},
        {699, 536, 0, 0, ""},
    };
    for (const Case& c : cases) {
        check(c, 2);
    }
}

// A point nearer the next node belongs to that node's west or north face, or
// to the left or upper part of its top face; between the crosses lies nothing.
TEST(FaceHitAt, AssignsPointsNearTheNextNodeToThatNode) {
    const Case cases[] = {
        {151, 56, 0, 0, ""},   {152, 56, 2, 1, "W"},  {173, 56, 2, 1, "W"},  {174, 56, 2, 1, "T"},
        {89, 102, 0, 0, ""},   {89, 103, 1, 2, "N"},  {89, 124, 1, 2, "N"},  {89, 125, 1, 2, "T"},
        {111, 125, 1, 2, "E"}, {67, 125, 1, 2, "W"},  {174, 125, 2, 2, "T"}, {601, 456, 6, 6, "E"},
        {632, 456, 7, 6, "W"}, {665, 423, 7, 6, "N"},
    };
    for (const Case& c : cases) {
        check(c, 2);
    }
}

// The pattern goes on beyond the board: margins give columns and rows
// outside 1..7, left and above through a division that rounds down.
TEST(FaceHitAt, RepeatsThePatternInTheMargins) {
    const Case cases[] = {
        {20, 300, 0, 4, "E"}, {89, 5, 1, 0, "S"},   {5, 5, 0, 0, ""},
        {-7, 56, 0, 1, "T"},  {761, 56, 8, 1, "T"}, {727, 56, 7, 1, ""},
        {728, 56, 8, 1, "W"}, {89, 583, 1, 8, "N"}, {89, 582, 0, 0, ""},
    };
    for (const Case& c : cases) {
        check(c, 2);
    }
}

// Before the first die is drawn the pen width is 1: faces of 11 pixels, the
// top face 5 pixels either side of the centre, side faces 6 to 16 out. The
// half-pixel bounds (5.5, 16.5) must not be rounded either way.
TEST(FaceHitAt, UsesHalfPixelBoundsAtPenWidthOne) {
    const Case cases[] = {
        {89, 56, 1, 1, "T"},  {94, 56, 1, 1, "T"}, {84, 56, 1, 1, "T"},  {89, 51, 1, 1, "T"},
        {89, 61, 1, 1, "T"},  {95, 56, 1, 1, "E"}, {105, 56, 1, 1, "E"}, {106, 56, 0, 0, ""},
        {83, 56, 1, 1, "W"},  {73, 56, 1, 1, "W"}, {72, 56, 0, 0, ""},   {89, 50, 1, 1, "N"},
        {89, 40, 1, 1, "N"},  {89, 39, 0, 0, ""},  {89, 62, 1, 1, "S"},  {89, 72, 1, 1, "S"},
        {89, 73, 0, 0, ""},   {95, 62, 0, 0, ""},  {180, 56, 2, 1, "T"}, {179, 56, 2, 1, "W"},
        {169, 56, 2, 1, "W"}, {168, 56, 0, 0, ""}, {89, 130, 1, 2, "N"}, {89, 131, 1, 2, "T"},
    };
    for (const Case& c : cases) {
        check(c, 1);
    }
}

// The rule of the face under a point written out once more, step by step,
// apart from the code: the point against the centre of A1's top face, the
// node at or up-left of it and the offsets into its pitch, then the tests
// across and down in their order, against the bounds h = s / 2 and
// o = 3s / 2, compared exactly.
struct RuleHit {
    int column;
    int row;
    char letter; // 0 for none
};
RuleHit byTheRule(int x, int y, int penWidth) {
    const double s = 11.0 * penWidth;
    const double h = 0.5 * s;
    const double o = 1.5 * s;
    const int u = x - 89;
    const int v = y - 56;
    const auto floorDiv = [](int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); };
    int column = floorDiv(u, 96) + 1;
    int row = floorDiv(v, 80) + 1;
    const int dx = u - 96 * (column - 1);
    const int dy = v - 80 * (row - 1);
    char letter = 0;
    if (h < 96 - dx && 96 - dx <= o) {
        letter = 'W';
        column += 1;
    } else if (96 - dx <= h) {
        letter = 'T';
        column += 1;
    } else if (dx <= h) {
        letter = 'T';
    } else if (dx <= o) {
        letter = 'E';
    }
    if (letter == 'T' && h < 80 - dy && 80 - dy <= o) {
        letter = 'N';
        row += 1;
    } else if (letter != 0 && 80 - dy <= h) {
        row += 1;
    } else if (letter != 0 && dy <= h) {
        // column, row and letter stay
    } else {
        letter = letter == 'T' && dy <= o ? 'S' : 0;
    }
    return {column, row, letter};
}

TEST(FaceHitAt, AgreesWithTheRuleOnEveryPointOfTheClientArea) {
    for (const int penWidth : {1, 2}) {
        for (int y = 0; y < 597; ++y) {
            for (int x = 0; x < 877; ++x) {
                const RuleHit rule = byTheRule(x, y, penWidth);
                const FaceHit hit = faceHitAt(x, y, penWidth);
                const char letter = hit.face ? letterOf(*hit.face) : 0;
                ASSERT_EQ(letter, rule.letter)
                    << "(" << x << ", " << y << ") at pen width " << penWidth;
                if (letter != 0) {
                    ASSERT_EQ(hit.node, (Node{static_cast<std::int16_t>(rule.column),
                                              static_cast<std::int16_t>(rule.row)}))
                        << "(" << x << ", " << y << ") at pen width " << penWidth;
                }
            }
        }
    }
}

} // namespace
} // namespace tarvok
