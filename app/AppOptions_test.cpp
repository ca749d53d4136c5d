/*
 * Tests the command line parser, the display check and the path checks through their public
 * functions. Parser tests go through one helper that builds an argv, while the display check takes
 * its values as arguments, so no test depends on the machine's own display. The path test works on
 * real files in a folder of its own under the test temp directory, which it clears before and
 * after.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

bool Parse(std::vector<const char*> args, app::AppOptions& o, std::string& err) {
    // ParseOptions starts reading at index 1, so a program name has to fill index 0. `args` is a
    // copy, and the caller's list stays as it was.
    args.insert(args.begin(), "game");
    return app::ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), o, err);
}

TEST(AppOptions, ReadsEveryOption) {
    app::AppOptions o;
    std::string err;
    ASSERT_TRUE(
        Parse({"--headless", "--frames", "12", "--screenshot", "a.png", "--data-dir", "/tmp/d", "--offline",
               "--software-draw"},
              o, err));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_TRUE(o.offline);
    EXPECT_TRUE(o.softwareDraw);
}

TEST(AppOptions, HeadlessRunsAFixedNumberOfFramesByDefault) {
    app::AppOptions o;
    std::string err;
    ASSERT_TRUE(Parse({"--headless"}, o, err));
    EXPECT_EQ(o.frames, 600);
}

// Covers a missing value, text that isn't a number, a negative count and an unknown name. Each
// must also leave a message, since main prints it above the usage text.
TEST(AppOptions, RejectsBadInput) {
    struct Case {
        std::vector<const char*> args;
    };
    for (auto& c : std::vector<Case>{
             {{"--frames"}}, {{"--frames", "x"}}, {{"--frames", "-3"}}, {{"--bogus"}}, {{"--data-dir"}}}) {
        // Fresh for each case, so an error left by the one before can't satisfy the check.
        app::AppOptions o;
        std::string err;
        EXPECT_FALSE(Parse(c.args, o, err));
        EXPECT_FALSE(err.empty());
    }
}

}  // namespace

namespace {

TEST(AppOptions, AWindowNeedsANamedDisplayAndAWindowingDriver) {
    struct Case {
        const char *x11, *wayland, *driver;
        // The rows with no driver stand for the question asked before SDL has started; with ":0"
        // named, the driver alone then decides.
        bool display;
    } cases[] = {
        {nullptr, nullptr, nullptr, false}, {"", "", nullptr, false},        {":0", nullptr, nullptr, true},
        {nullptr, "wayland-0", nullptr, true}, {":0", nullptr, "x11", true}, {":0", nullptr, "offscreen", false},
        {":0", nullptr, "dummy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.x11 ? c.x11 : "-") << " " << (c.wayland ? c.wayland : "-") << " "
                                        << (c.driver ? c.driver : "-"));
        EXPECT_EQ(app::HasDisplay(c.x11, c.wayland, c.driver), c.display);
    }
}

TEST(AppOptions, PathsAreCheckedBeforeTheRun) {
    std::string dir = testing::TempDir() + "/app-options-paths";
    // Files left by an earlier, broken-off run would change the answers, "missing" and "new" above
    // all.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string file = dir + "/plain-file";
    std::FILE* f = std::fopen(file.c_str(), "w");
    // ASSERT leaves the test here, so fclose never gets a null file.
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    EXPECT_EQ(app::ScreenshotPathProblem(dir + "/shot.png"), "");
    EXPECT_NE(app::ScreenshotPathProblem(dir + "/missing/shot.png").find("does not exist"), std::string::npos);
    EXPECT_NE(app::ScreenshotPathProblem(dir).find("is a folder"), std::string::npos);

    // Two levels are missing, so this needs the whole chain made, not just the last folder.
    EXPECT_EQ(app::DataDirProblem(dir + "/new/data"), "");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/new/data")) << "a missing data folder is made";
    EXPECT_NE(app::DataDirProblem(file).find("is a file"), std::string::npos);
    // A path below a plain file doesn't exist, so it passes the "is a file" test and fails only
    // when the folder is to be made.
    EXPECT_NE(app::DataDirProblem(file + "/under").find("cannot be made"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
