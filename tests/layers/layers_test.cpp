// The include rules of src/, on the real tree and on small trees that break
// them one way each.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "layers/layer_rules.h"
#include "support/temp_folder.h"

namespace sledloop::layers {
namespace {

namespace fs = std::filesystem;

// SLEDLOOP_SRC is the game's src/ folder. Each problem becomes its own failure, so one run lists
// every break.
TEST(Layers, TheGameFollowsItsTable) {
    const std::vector<std::string> problems = checkLayers(SLEDLOOP_SRC, gameLayers());
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

// Reads the project's top folders, with quoted includes found below src, tools, tests or fuzz.
TEST(Layers, TheBenchmarksAndFuzzersStandOnTheGameAloneAsTheToolsDo) {
    const std::vector<std::string> problems =
        checkLayers(SLEDLOOP_ROOT, projectLayers(), kProjectIncludeRoots);
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

// A tree of files with the given contents, removed afterwards.
class Tree {
  public:
    // Keys are paths below the root, such as "base/a.h". Their folders are made first because an
    // ofstream does not create them. An empty text leaves an empty file.
    explicit Tree(const std::map<std::string, std::string>& files) {
        for (const auto& [name, text] : files) {
            fs::create_directories((root() / name).parent_path());
            std::ofstream(root() / name) << text;
        }
    }
    const fs::path& root() const { return folder_.path(); }

  private:
    sledloop::testing::TempFolder folder_{"layers"};
};

// Three floors: base uses nothing, rules uses base, and window uses both and alone may include
// headers that start with "SDL".
const std::vector<Layer> kSmallTable{
    {"base", {}, {}},
    {"rules", {"base"}, {}},
    {"window", {"rules", "base"}, {"SDL"}},
};

TEST(Layers, WhatEachBreakLooksLike) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        std::vector<Layer> table;
        const char* problem;  // a part of the one problem expected; nullptr: none
    };
    const Case cases[] = {
        {"downward includes pass",
         {{"base/a.h", ""},
          {"rules/b.cpp", "#include \"base/a.h\"\n"},
          {"window/c.cpp", "#include <SDL.h>\n#include \"rules/b.h\"\n#include \"base/a.h\"\n"},
          {"rules/b.h", ""}},
         kSmallTable,
         nullptr},
        {"an upward include",
         {{"base/a.cpp", "#include \"rules/b.h\"\n"}, {"rules/b.h", ""}},
         kSmallTable,
         "base/a.cpp:1: \"rules/b.h\": base may not include from rules"},
        {"a sideways include",
         {{"rules/b.cpp", "  #  include \"window/w.h\"\n"}, {"window/w.h", ""}},
         kSmallTable,
         "rules may not include from window"},
        {"an outside header kept for another layer",
         {{"rules/b.cpp", "\n\n#include <SDL_mixer.h>\n"}},
         kSmallTable,
         "rules/b.cpp:3: <SDL_mixer.h> is kept for window"},
        {"a folder the table does not know",
         {{"extra/e.cpp", ""}},
         kSmallTable,
         "extra/e.cpp: in no layer of the table"},
        {"a cycle in the table",
         {{"base/a.h", ""}},
         {{"base", {"window"}, {}}, {"rules", {"base"}, {}}, {"window", {"rules"}, {}}},
         "the table has a cycle: base -> window -> rules -> base"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tree tree(c.files);
        const std::vector<std::string> problems = checkLayers(tree.root(), c.table);
        if (!c.problem) {
            // gtest evaluates the streamed message only when the check fails, so front() is called
            // only on a non-empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // ASSERT ends the whole test, so a case with the wrong count stops the cases after it.
        // Past this line there is exactly one problem.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems.front());
        // The expected text need only be part of the message. "rules may not include from window"
        // also matches a message that adds the file, the line and the include.
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

// Read through include roots, as the project's folders are: a benchmark
// that includes a tool's header is caught, its own header beside it is not.
TEST(Layers, IncludeRootsFindWhereAHeaderLies) {
    // "game/a.h" lies below the src root and "replay/s.h" below the tools root. "own.h" lies
    // beside b.cpp in bench, which is no include root.
    const Tree tree(
        {{"src/game/a.h", ""},
         {"tools/replay/s.h", ""},
         {"bench/own.h", ""},
         {"bench/b.cpp", "#include \"game/a.h\"\n#include \"own.h\"\n#include \"replay/s.h\"\n"}});
    const std::vector<Layer> table{{"src", {}, {}}, {"tools", {"src"}, {}}, {"bench", {"src"}, {}}};
    const std::vector<std::string> problems = checkLayers(tree.root(), table, {"src", "tools"});
    // Only the third include breaks the rules, because bench's uses name src but not tools.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems.front());
    EXPECT_NE(
        problems.front().find("bench/b.cpp:3: \"replay/s.h\": bench may not include from tools"),
        std::string::npos)
        << problems.front();
}

}  // namespace
}  // namespace sledloop::layers
