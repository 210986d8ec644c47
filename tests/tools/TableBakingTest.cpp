/*
 * Bakes small text tables from a temporary folder and checks the XML records that come out, or the
 * message when a table is faulty. The fixture writes a table and its phrase file, hands both to
 * the baker, and the tests read back the first record or catch the error. The helpers reuse fixed
 * file names, so a later call replaces the file an earlier one wrote.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"
#include "tables/Catalogue.h"
#include "tables/Missions.h"

namespace {

using tables::PhraseBook;

class TableBaking : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& content) {
        std::ofstream(folder / name) << content;
        return folder / name;
    }

    // Each call writes the same xx.txt, so a book must have read its texts by the time it is
    // constructed. `missions` builds two books in a row from that one file.
    PhraseBook phrases(const std::string& content) {
        write("xx.txt", content);
        return {folder.path(), "_xx"};
    }

    /// Bakes a whole table that begins with `firstLine`.
    pugi::xml_document missions(const std::string& firstLine) {
        std::string table = "# a comment\n" + firstLine + "\n";
        for (int level = 2; level <= 120; ++level) table += std::to_string(level) + " coins=1 stars=1\n";
        const PhraseBook languages[] = {
            phrases("coins {} coins\nbaboons {} baboons\nbarrels {} barrels\nboss BOSS STAGE! {}"),
            phrases("coins {} monedas\nbaboons {} babuinos\nbarrels {} barriles\nboss JEFE: {}")};
        return tables::bakeMissions(write("missions.txt", table + "bonus\n"), languages);
    }

    pugi::xml_document catalogue(const std::string& table) {
        return tables::bakeCatalogue(write("prices.txt", table), phrases("cap Red Cap"));
    }

    static std::vector<std::string> firstRecord(const pugi::xml_document& document) {
        std::vector<std::string> texts;
        for (const pugi::xml_node field : document.first_child().first_child()) texts.push_back(field.text().get());
        return texts;
    }

    // Catches std::runtime_error alone; an exception of another kind leaves this function and
    // fails the test by itself. The message needs only to contain `part`.
    static void expectError(const auto& action, const std::string& part) {
        try {
            action();
            ADD_FAILURE() << "no error, expected: " << part;
        } catch (const std::runtime_error& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, part, error.what());
        }
    }

    support::TempFolder folder;
};

TEST_F(TableBaking, CountChoosesThePluralForm) {
    const PhraseBook book = phrases("two {} one | {} other\nthree {} one | {} few | {} many");
    for (const std::string text : {"1 one", "2 other", "21 other"}) {
        // std::stoi stops at the space, so "21 other" gives both the count 21 and the full text
        // expected for it.
        EXPECT_EQ(book.counting("two", std::stoi(text)), text);
    }
    // With three forms the last digits decide: 21 takes the first form and 122 the second, while
    // 11 and 112 fall to the third.
    for (const std::string text : {"1 one", "4 few", "5 many", "11 many", "21 one", "80 many", "112 many", "122 few"}) {
        EXPECT_EQ(book.counting("three", std::stoi(text)), text);
    }
}

TEST_F(TableBaking, CountersAndLinesComeInTheGamesOrder) {
    // The line of input names the kinds in another order than the record holds them. Field 0 is
    // the 3 baboons, 7 the 80 coins, 9 the 2 barrels and 13 the 900 points; fields 14 and 15 are
    // the texts, one for each language.
    const std::vector<std::string> expected = {"3",
                                               "0",
                                               "0",
                                               "0",
                                               "0",
                                               "0",
                                               "0",
                                               "80",
                                               "0",
                                               "2",
                                               "0",
                                               "0",
                                               "0",
                                               "900",
                                               "3 baboons\n80 coins\n2 barrels",
                                               "3 babuinos\n80 monedas\n2 barriles"};
    EXPECT_EQ(firstRecord(missions("1 stars=900 barrels=2 coins=80 baboons=3")), expected);
}

TEST_F(TableBaking, BossStageIsMarkedInEveryLanguage) {
    const auto record = firstRecord(missions("1 boss coins=80 stars=900"));
    EXPECT_EQ(record.at(14), "BOSS STAGE! 80 coins");
    // The second language's phrase lacks the words BOSS STAGE, so they follow on a line of their
    // own. The first language already has them and gets no extra line.
    EXPECT_EQ(record.at(15), "JEFE: 80 monedas\nBOSS STAGE");
}

TEST_F(TableBaking, FaultyLevelsNameFileAndLine) {
    // Each line has one fault. The one with four kinds also uses gorillas, which has no phrase
    // here, yet the number of kinds is what gets reported.
    const std::pair<std::string, std::string> cases[] = {
        {"2 coins=5 stars=9", "expected level 1"},
        {"1 cions=5 stars=9", "\"cions\" is not a kind"},
        {"1 coins=5x stars=9", "\"5x\" is not a whole number"},
        {"1 stars=9", "a level without a mission"},
        {"1 coins=5", "the points for three stars"},
        {"1 coins=5 baboons=1 barrels=1 gorillas=1 stars=9", "a level has at most three"},
        {"1 boss distance=100 stars=9", "distance is not measured"},
    };
    for (const auto& [line, message] : cases) expectError([&] { missions(line); }, "missions.txt:2: " + message);
    // A missing phrase is blamed on the phrase file, not on the table that asked for it.
    expectError([&] { missions("1 gorillas=1 stars=9"); }, "xx.txt: \"gorillas\" is missing");
}

TEST_F(TableBaking, CatalogueTakesOnlyDiscountsThatTheShopReadsRight) {
    const pugi::xml_document shop = catalogue("Hats cap 800 25");
    const pugi::xml_node item = shop.first_child().first_child();
    EXPECT_STREQ(item.text().get(), "Red Cap");
    EXPECT_STREQ(item.attribute("coins").value(), "800");
    EXPECT_STREQ(item.attribute("popust").value(), "25");

    // The 5 is refused for itself, as 5 per cent off 400 would leave a whole 380. Half of 999 is
    // refused because it leaves 499.5.
    expectError([&] { catalogue("Hats cap 400 5"); }, "prices.txt:1: \"5\"");
    expectError([&] { catalogue("Hats cap 999 50"); }, "499.5 is not whole");
    expectError([&] { catalogue("Shirts cap 100\nHats cap 100"); }, "prices.txt:2: category");
}

}  // namespace
