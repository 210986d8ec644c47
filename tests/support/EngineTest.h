#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "driver/Driver.h"
#include "engine/Engine.h"

/// A fresh engine with all the game's component types and assets, and no scene. A logged error fails the test, unless
/// the test takes it with `takeLoggedErrors`.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const Driver::Options& options = {});
    ~EngineTest() override;

    /// For component types that only a test has.
    TypeTable& types();
    /// Adds and wakes objects written as in a scene file, and returns the first.
    Object& build(std::string_view xml);
    void step(int frames = 1) { driver.step(frames); }
    /// Runs lines of a driver script.
    void script(std::string_view lines);

    Driver driver;
};
