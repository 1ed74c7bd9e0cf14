/*
 * Checks the arithmetic of the shared variables and how a reference chooses between its own
 * constant and a shared variable.
 */
#include <gtest/gtest.h>

#include <climits>

#include "foundation/Variables/References.h"

namespace {

using namespace Core::Variables;

TEST(Variables, SetAndApplyChange) {
    IntVariable i;
    i.SetValue(3);
    i.ApplyChange(-1);
    EXPECT_EQ(i.Value, 2);
    IntVariable five;
    five.SetValue(5);
    i.ApplyChange(five);
    EXPECT_EQ(i.Value, 7);
    i.SetValue(five);
    EXPECT_EQ(i.Value, 5);
    // Going past the maximum must wrap round: INT32_MAX + 1 gives INT32_MIN, where plain signed
    // addition in C++ would be undefined.
    i.SetValue(INT32_MAX);
    i.ApplyChange(1);
    EXPECT_EQ(i.Value, INT32_MIN);

    FloatVariable f;
    f.ApplyChange(1.5f);
    FloatVariable g;
    g.SetValue(0.25f);
    f.ApplyChange(g);
    EXPECT_FLOAT_EQ(f.Value, 1.75f);

    BoolVariable a, b;
    b.SetValue(true);
    a.SetValue(b);
    EXPECT_TRUE(static_cast<bool>(a));
}

TEST(References, ConstantOrSharedVariable) {
    IntReference fresh;
    EXPECT_TRUE(fresh.UseConstant);
    EXPECT_EQ(fresh.Value(), 0);
    IntReference seven(7);
    EXPECT_TRUE(seven.UseConstant);
    EXPECT_EQ(static_cast<int>(seven), 7);

    auto shared = std::make_shared<IntVariable>();
    shared->SetValue(1);
    IntReference constant(9);
    constant.Variable = shared;
    EXPECT_EQ(constant.Value(), 9);  // the constant wins while UseConstant is true

    // Both references point at one variable, so the 2 written through the first is read through
    // the second; separate copies would still give 1.
    IntReference writer, reader;
    for (auto* r : {&writer, &reader}) {
        r->UseConstant = false;
        r->Variable = shared;
    }
    writer.Variable->Value = 2;
    EXPECT_EQ(reader.Value(), 2);
}

TEST(References, ReadingAMissingVariableIsAClearError) {
    BoolReference r;
    // With the constant off and no variable set, there is nothing to read.
    r.UseConstant = false;
    EXPECT_THROW(r.Value(), Engine::NullReferenceError);
    FloatReference f(0.5f);
    EXPECT_FLOAT_EQ(f, 0.5f);
}

}  // namespace
