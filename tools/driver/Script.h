#pragma once

#include <string>
#include <string_view>
#include <vector>

class Driver;

/// One line of a script, split at blanks outside double quotes.
struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
};

/// Leaves out blank lines and comments. Throws on an unclosed quote.
std::vector<ScriptLine> parseScript(std::string_view text);

/// Throws when the command is unknown or fails, or when the game logs an error meanwhile.
void runCommand(Driver& driver, const std::vector<std::string>& line);
