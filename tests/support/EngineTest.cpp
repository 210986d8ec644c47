/*
 * Lets tests add scene XML to a running engine and drive it with script lines, and fails a test
 * that leaves a logged error behind.
 */
#include "support/EngineTest.h"

#include "driver/Script.h"
#include "engine/Runtime.h"
#include "engine/scene/Expander.h"
#include "engine/scene/SceneBuilder.h"

EngineTest::EngineTest(const Driver::Options& options) : driver(options) {}

EngineTest::~EngineTest() { EXPECT_EQ(takeLoggedErrors(), ""); }

TypeTable& EngineTest::types() { return driver.game().types; }

Object& EngineTest::build(std::string_view xml) {
    // The wrapper gives the parser a single root, so a test may write several objects side by
    // side.
    return *SceneBuilder::build(expand(Element::parse(fmt::format("<scene>{}</scene>", xml), "test.xml"))).at(0);
}

void EngineTest::script(std::string_view lines) {
    for (const ScriptLine& line : parseScript(lines)) {
        try {
            runCommand(driver, line.words);
        } catch (const std::exception& error) {
            // Names the script line that failed, which the inner message alone may not.
            throw Error(fmt::format("{}: {}", join(line.words, " "), error.what()));
        }
    }
}
