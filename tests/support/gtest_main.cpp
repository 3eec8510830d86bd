// The entry point of every test executable. It sits in the support archive, so a test program
// that defines its own main keeps it.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
