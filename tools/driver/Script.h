#pragma once

#include <map>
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

/// The answers that `remember NAME QUERY` kept, by name; `$NAME` stands for one in what `expect` and `until` wait for.
/// They are carried over each `restart`.
std::map<std::string, std::string>& rememberedAnswers();

/// The folder of the script, where `copy` finds the files that it names.
std::string& scriptFolder();

/// One answer a line, as `NAME=ANSWER`, and back.
std::string writeRemembered(const std::map<std::string, std::string>& answers);
std::map<std::string, std::string> readRemembered(std::string_view text);
