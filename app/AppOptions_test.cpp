#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool Parse(std::vector<const char*> args, app::AppOptions& o, std::string& err) {
    args.insert(args.begin(), "game");
    return app::ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), o, err);
}

TEST(AppOptions, ReadsEveryOption) {
    app::AppOptions o;
    std::string err;
    ASSERT_TRUE(
        Parse({"--headless", "--frames", "12", "--screenshot", "a.png", "--data-dir", "/tmp/d", "--offline"},
              o, err));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_TRUE(o.offline);
}

TEST(AppOptions, HeadlessRunsAFixedNumberOfFramesByDefault) {
    app::AppOptions o;
    std::string err;
    ASSERT_TRUE(Parse({"--headless"}, o, err));
    EXPECT_EQ(o.frames, 600);
}

TEST(AppOptions, RejectsBadInput) {
    struct Case {
        std::vector<const char*> args;
    };
    for (auto& c : std::vector<Case>{
             {{"--frames"}}, {{"--frames", "x"}}, {{"--frames", "-3"}}, {{"--bogus"}}, {{"--data-dir"}}}) {
        app::AppOptions o;
        std::string err;
        EXPECT_FALSE(Parse(c.args, o, err));
        EXPECT_FALSE(err.empty());
    }
}

}  // namespace
