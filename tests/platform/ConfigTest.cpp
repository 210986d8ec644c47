/*
 * Parses one text that mixes a byte order mark, both line endings, stray blanks and a junk line.
 */
#include "platform/Config.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Config, ReadsAFileAsPeopleWriteIt) {
    const Config config = Config::parse(
        "\xEF\xBB\xBF"
        "page = http://localhost/?a=b#top \r\n"
        "  # hidden = 1\n"
        "nonsense\n"
        "blank =\n"
        "ads=on\n"
        "\tads\t=\tOFF\n"
        "cloud = perhaps");
    // Only the first = separates key from value, and a # inside a value starts no comment.
    EXPECT_EQ(config.text("page"), "http://localhost/?a=b#top");
    EXPECT_EQ(config.text("# hidden", "absent"), "absent");
    EXPECT_EQ(config.text("blank", "absent"), "");
    EXPECT_FALSE(config.flag("ads", true));
    // "perhaps" is neither on nor off, so the caller's default decides.
    EXPECT_TRUE(config.flag("cloud", true));
    EXPECT_FALSE(config.flag("cloud", false));
}

}  // namespace
}  // namespace platform
