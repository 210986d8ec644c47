/*
 * Turns script text into numbered lists of words, and remembered answers into text and back. The
 * answers and the script's folder are single values for the whole process, handed out by
 * reference.
 */
#include "driver/Script.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

std::vector<ScriptLine> parseScript(std::string_view text) {
    std::vector<ScriptLine> script;
    int number = 0;
    for (const std::string& source : split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so the number is that of the line
        // in the script.
        ScriptLine line{++number, {}};
        if (trim(source).empty() || trim(source).starts_with('#')) continue;
        // Split at the quotes, every second piece is a quoted one.
        const std::vector<std::string> pieces = split(source, '"');
        // An even number of pieces means an odd number of quotes: tap "Buy Button" gives three,
        // the last one empty.
        if (pieces.size() % 2 == 0) throw Error(fmt::format("line {}: a quote is not closed", number));
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // A quoted piece is one word even when empty, so no line is kept without a word.
            if (i % 2 == 1)
                line.words.push_back(pieces[i]);
            else
                for (const std::string_view word : words(pieces[i])) line.words.emplace_back(word);
        }
        script.push_back(std::move(line));
    }
    return script;
}

std::map<std::string, std::string>& rememberedAnswers() {
    static std::map<std::string, std::string> answers;
    return answers;
}

std::string& scriptFolder() {
    static std::string folder = ".";
    return folder;
}

std::string writeRemembered(const std::map<std::string, std::string>& answers) {
    std::string text;
    for (const auto& [name, answer] : answers) text.append(name).append("=").append(answer).append("\n");
    return text;
}

std::map<std::string, std::string> readRemembered(std::string_view text) {
    std::map<std::string, std::string> answers;
    for (const std::string& line : split(text, '\n')) {
        // Cut at the first sign, so a=b=c reads as the answer b=c for a. A later line of the same
        // name wins.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) answers[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return answers;
}
