// The player's files: read back as written, bad ones set aside, writes that
// never leave half a file, and a folder that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/store/folders.h"
#include "platform/store/key_value_file.h"
#include "platform/store/settings.h"
#include "support/slurp.h"
#include "support/system.h"
#include "support/temp_folder.h"

namespace sledloop::store {
namespace {

namespace fs = std::filesystem;

using sledloop::testing::slurp;

class StoreTest : public ::testing::Test {
  protected:
    void write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Sorted names, so tests can compare a folder's contents with a fixed list.
    std::vector<fs::path> filesIn(const fs::path& dir) const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    sledloop::testing::TempFolder folder_{"store"};
    // Refers to folder_'s path; members are built in declaration order, so folder_ exists before
    // this reference is bound.
    const fs::path& dir_ = folder_.path();
};

TEST(KeyValueText, WhatIsUnderstood) {
    struct Case {
        std::string_view text;
        bool understood;
        const char* key;    // looked up when understood
        const char* value;  // nullptr: absent
    };
    // Rows worth noting: a repeated key keeps its last value, a last line without a newline is
    // read, empty text is understood with no keys, and a key with a space, a NUL or a control byte
    // makes the whole text not understood.
    const Case cases[] = {
        {"sound = no\n", true, "sound", "no"},
        {"  zoom=2  \r\n", true, "zoom", "2"},
        {"# a comment\n\n\tfullscreen =   yes\n", true, "fullscreen", "yes"},
        {"name = two words, and = signs\n", true, "name", "two words, and = signs"},
        {"empty =\n", true, "empty", ""},
        {"a = 1\na = 2\n", true, "a", "2"},
        {"stage1.best = 53", true, "stage1.best", "53"},
        {"", true, "sound", nullptr},
        {"just words\n", false, "", nullptr},
        {"= value\n", false, "", nullptr},
        {"bad key = 1\n", false, "", nullptr},
        {std::string_view("nul = a\0b\n", 10), false, "", nullptr},
        {"ctrl = a\x01z\n", false, "", nullptr},
        // What editors write: a byte-order mark, CRLF line ends.
        {"\xEF\xBB\xBFsound = no\r\nzoom = 2\r\n", true, "sound", "no"},
        {"\xEF\xBB\xBF# only a comment\r\n", true, "sound", nullptr},
        {"\xEF\xBB\xBFzoom = 2\r\n", true, "zoom", "2"},
        {"a = 1\r\n\xEF\xBB\xBF"
         "b = 2\n",
         false, "", nullptr},  // a mark only leads the file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const std::optional<KeyValueFile> file = KeyValueFile::parse(c.text);
        // A text is understood exactly when parse returns a value.
        ASSERT_EQ(file.has_value(), c.understood);
        if (!c.understood) continue;
        const std::optional<std::string> got = file->get(c.key);
        if (c.value) {
            EXPECT_EQ(got, std::string(c.value));
        } else {
            EXPECT_FALSE(got);
        }
    }
}

TEST(KeyValueText, TypedValuesFallBackOnNonsense) {
    const auto file = KeyValueFile::parse("z = 3\nbig = 99\nword = two\nb = on\nc = maybe\n");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->getInt("z", 1, 1, 16), 3);
    // getInt(key, fallback, min, max): 99 lies outside 1..16, so the fallback 1 is returned.
    EXPECT_EQ(file->getInt("big", 1, 1, 16), 1);
    EXPECT_EQ(file->getInt("word", 7, 1, 16), 7);
    EXPECT_EQ(file->getInt("missing", 5, 1, 16), 5);
    EXPECT_TRUE(file->getBool("b", false));
    // "maybe" is neither true nor false, so getBool returns its fallback, as the next line shows
    // with true.
    EXPECT_FALSE(file->getBool("c", false));
    EXPECT_TRUE(file->getBool("c", true));
}

// Existing keys are changed in their own lines, a new key is appended at the end, and the comment,
// blank line and unknown key stay where they were.
TEST_F(StoreTest, RewritingKeepsCommentsAndUnknownKeysInTheirPlaces) {
    const fs::path path = dir_ / "settings.txt";
    write(path, "# mine\nsound = yes\nfuture_key = 42\n\nzoom = 1\n");
    KeyValueFile::Found found{};
    KeyValueFile file = KeyValueFile::load(path, &found);
    EXPECT_EQ(found, KeyValueFile::Found::Read);
    file.set("sound", "no");
    file.setInt("zoom", 3);
    file.setBool("fullscreen", true);
    std::string error;
    ASSERT_TRUE(file.save(path, error)) << error;
    EXPECT_EQ(slurp(path), "# mine\nsound = no\nfuture_key = 42\n\nzoom = 3\nfullscreen = yes\n");
    EXPECT_EQ(filesIn(dir_), std::vector<fs::path>{"settings.txt"}) << "no temporary file stays";
}

TEST_F(StoreTest, ABadFileIsSetAsideAndTheGameStartsAfresh) {
    // The second text has a valid line and then a control byte: one bad line makes the whole file
    // set aside.
    for (const char* text : {"this is not a setting\n", "zoom = 2\n\x01\n"}) {
        SCOPED_TRACE(text);
        // Emptied and remade on each pass, so filesIn sees only what this pass left.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const fs::path path = dir_ / "settings.txt";
        write(path, text);
        KeyValueFile::Found found{};
        std::string complaint;
        const KeyValueFile file = KeyValueFile::load(path, &found, &complaint);
        EXPECT_EQ(found, KeyValueFile::Found::SetAside);
        // After a set-aside the loaded file starts empty.
        EXPECT_EQ(file.text(), "");
        EXPECT_NE(complaint.find("settings.txt"), std::string::npos) << complaint;
        const std::vector<fs::path> files = filesIn(dir_);
        // A single entry, starting with settings.txt.bad-, shows the original name no longer
        // exists.
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].string().rfind("settings.txt.bad-", 0), 0u) << files[0];
        EXPECT_EQ(slurp(dir_ / files[0]), text) << "the bad file is kept as it was";
    }
}

// A plain file stands where a folder must be made, so save must return false with a message.
TEST_F(StoreTest, AFolderThatCannotBeMadeIsAnErrorNotACrash) {
    write(dir_ / "plain-file", "x");
    KeyValueFile file;
    file.set("a", "1");
    std::string error;
    EXPECT_FALSE(file.save(dir_ / "plain-file" / "sub" / "settings.txt", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(StoreTest, SettingsPersistAndTheFirstRunIsKnown) {
    std::ostringstream log;
    {
        // A first run has sound on and zoom 0; the block ends this Settings before the second one
        // reads the folder.
        Settings settings(dir_, log);
        EXPECT_TRUE(settings.firstRun());
        EXPECT_TRUE(settings.soundOn());
        EXPECT_EQ(settings.zoom(), 0);
        settings.setSoundOn(false);
        settings.setZoom(2);
        settings.setFullscreen(true);
        settings.setHelpSeen(true);
    }
    Settings again(dir_, log);
    EXPECT_FALSE(again.firstRun());
    EXPECT_FALSE(again.soundOn());
    EXPECT_EQ(again.zoom(), 2);
    EXPECT_TRUE(again.fullscreen());
    EXPECT_TRUE(again.helpSeen());
    // A normal save and reload says nothing.
    EXPECT_EQ(log.str(), "");
}

// The folder would lie under a plain file, so every save fails; two changes still give one line,
// and the changes hold for this run.
TEST_F(StoreTest, SettingsInAFolderThatCannotBeWrittenSayItOnce) {
    write(dir_ / "plain-file", "x");
    std::ostringstream log;
    Settings settings(dir_ / "plain-file" / "sledloop", log);
    settings.setSoundOn(false);
    settings.setZoom(3);
    EXPECT_FALSE(settings.soundOn()) << "kept for this run";
    const std::string said = log.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("sledloop: settings are not kept: ", 0), 0u) << said;
}

struct FoldersCase {
    const char *home, *config, *data;
    const char *wantConfig, *wantData;  // nullptr: no folders at all
};

// Reads the environment the caller has just set and compares the folders it yields with the row.
void expectFolders(const FoldersCase& c) {
    const std::optional<Folders> folders = playerFolders();
    if (!c.wantConfig) {
        EXPECT_FALSE(folders);
        return;
    }
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->config, fs::path(c.wantConfig));
    EXPECT_EQ(folders->data, fs::path(c.wantData));
}

#if defined(_WIN32)
// APPDATA alone, for settings and progress both; XDG's variables mean nothing here.
TEST(Folders, FromTheEnvironment) {
    // A relative APPDATA gives no folders, and XDG variables never stand in for a missing APPDATA.
    const FoldersCase cases[] = {
        {"C:\\Users\\p\\AppData\\Roaming", "C:\\cfg", nullptr,
         "C:\\Users\\p\\AppData\\Roaming\\sledloop", "C:\\Users\\p\\AppData\\Roaming\\sledloop"},
        {"relative", nullptr, nullptr, nullptr, nullptr},
        {nullptr, "C:\\cfg", "C:\\dat", nullptr, nullptr},
    };
    for (const FoldersCase& c : cases) {
        SCOPED_TRACE(c.home ? c.home : "-");
        sledloop::testing::setEnv("APPDATA", c.home);
        sledloop::testing::setEnv("XDG_CONFIG_HOME", c.config);
        sledloop::testing::setEnv("XDG_DATA_HOME", c.data);
        expectFolders(c);
    }
}
#else
TEST(Folders, FromTheEnvironment) {
    // Absolute XDG folders are used even without HOME; a relative or empty one falls back to HOME;
    // with none of the three set there are no folders.
    const FoldersCase cases[] = {
        {"/home/p", nullptr, nullptr, "/home/p/.config/sledloop", "/home/p/.local/share/sledloop"},
        {"/home/p", "/cfg", "/dat", "/cfg/sledloop", "/dat/sledloop"},
        {"/home/p", "relative", "", "/home/p/.config/sledloop", "/home/p/.local/share/sledloop"},
        {nullptr, "/cfg", "/dat", "/cfg/sledloop", "/dat/sledloop"},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    for (const FoldersCase& c : cases) {
        SCOPED_TRACE(std::string(c.home ? c.home : "-") + " " + (c.config ? c.config : "-"));
        sledloop::testing::setEnv("HOME", c.home);
        sledloop::testing::setEnv("XDG_CONFIG_HOME", c.config);
        sledloop::testing::setEnv("XDG_DATA_HOME", c.data);
        expectFolders(c);
    }
}
#endif

}  // namespace
}  // namespace sledloop::store
