// Player's files as a hostile or an unlucky player leaves them: whatever the
// file is, the game starts, says one line, keeps what can be kept and never
// harms what it cannot use.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/player/progress.h"
#include "platform/store/key_value_file.h"
#include "platform/store/safe_write.h"
#include "platform/store/settings.h"
#include "platform/store/system_files.h"
#include "support/slurp.h"
#include "support/temp_folder.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace sledloop::store {
namespace {

namespace fs = std::filesystem;
using sledloop::testing::slurp;

// Writes in binary mode so CRLF and byte-order-mark bytes reach the file unchanged; the temporary
// stream is closed at the end of the statement, so the file is complete before the next line runs.
void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Finds entries directly in dir whose names begin with name followed by ".bad-", the prefix a
// set-aside file carries; rfind(prefix, 0) == 0 is a starts-with test, and only the top level of
// dir is scanned.
std::vector<fs::path> setAsideIn(const fs::path& dir, const std::string& name) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind(name + ".bad-", 0) == 0)
            found.push_back(entry.path());
    }
    return found;
}

// What the game does with each of its two kept files: opens it as at start,
// makes one change, and tells whether a later start sees that change.
struct Subject {
    const char* name;
    // Runs as the first start and gets its own log, so the test can check exactly what that start
    // said.
    std::function<void(const fs::path& dir, std::ostream& log)> openAndChange;
    // Builds a fresh object from the folder, so only what reached disk can make it return true.
    std::function<bool(const fs::path& dir, std::ostream& log)> changeSeen;
};

// The main test pairs every fault below with each of these subjects.
const Subject kSubjects[] = {
    {"progress.txt",
     [](const fs::path& dir, std::ostream& log) {
         player::Progress progress(dir, log);
         // The change is stage 2 cleared with a best of 80; changeSeen looks for that 80 on a
         // later start.
         progress.recordClear(2, 80);
         EXPECT_TRUE(progress.stage(2).cleared) << "kept for this run whatever the file";
     },
     [](const fs::path& dir, std::ostream& log) {
         // A new Progress reads the folder again, so a best of 80 here can only come from the
         // saved file.
         return player::Progress(dir, log).stage(2).best == 80;
     }},
    {"settings.txt",
     [](const fs::path& dir, std::ostream& log) {
         Settings settings(dir, log);
         // The change is a zoom of 5, which the later start looks for.
         settings.setZoom(5);
         EXPECT_EQ(settings.zoom(), 5) << "kept for this run whatever the file";
     },
     [](const fs::path& dir, std::ostream& log) { return Settings(dir, log).zoom() == 5; }},
};

// Each value selects its own block of checks in the main test, after the log has been checked.
enum class After {
    Replaced,   // the file holds the change
    SetAside,   // the bad file is kept as NAME.bad-DATE, as it was; the change is kept
    LeftAlone,  // the thing there is untouched and nothing is kept
};

struct Fault {
    const char* what;
    // Makes the fault at `file`; `dir` is a scratch folder beside it.
    std::function<void(const fs::path& file, const fs::path& dir)> make;
    const char* said;  // in the log; nullptr: nothing is said
    After after;
};

// Appends whole comment lines until the text reaches at least bytes, so it may pass bytes by up to
// one line; comments alone are understood, so only the size makes this file bad.
std::string big(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes)
        text += "# a line of comment, kept as it stands, to make the file long\n";
    return text;
}

// Built afresh on each call, so every subject gets the full list; on POSIX systems the
// special-file faults follow the five shared ones.
std::vector<Fault> faults() {
    std::vector<Fault> all = {
        {"a byte-order mark and CRLF line ends",
         [](const fs::path& file, const fs::path&) {
             // Expected to be Replaced with nothing said: a leading mark and CRLF ends are
             // accepted and the content is understood.
             write(file, "\xEF\xBB\xBF# edited\r\nsound = no\r\n");
         },
         nullptr, After::Replaced},
        {"nonsense",
         [](const fs::path& file, const fs::path&) { write(file, "not a setting at all\n"); },
         " is not understood; kept as ", After::SetAside},
        {"a line longer than any setting",
         [](const fs::path& file, const fs::path&) {
             // The "note = " prefix plus kMaxLineBytes letters puts the line past the limit though
             // every byte is plain.
             write(file, "note = " + std::string(kMaxLineBytes, 'x') + "\n");
         },
         " is not understood; kept as ", After::SetAside},
        {"a file past the size limit",
         [](const fs::path& file, const fs::path&) { write(file, big(kMaxKeptFileBytes + 1)); },
         " is larger than 1048576 bytes; kept as ", After::SetAside},
        {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
         " is not a regular file, and is left alone", After::LeftAlone},
    };
#if !defined(_WIN32)
    // Special files that only POSIX systems make here; each must be left alone, since a plain read
    // of them could block or never end.
    const std::vector<Fault> posix = {
        {"a FIFO, which would block a reader",
         [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         " is not a regular file, and is left alone", After::LeftAlone},
        {"a link to an endless device",
         [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/zero", file); },
         ".txt (a link to /dev/zero) is not a regular file, and is left alone", After::LeftAlone},
        {"a link to a file that cannot be read",
         [](const fs::path& file, const fs::path&) { fs::create_symlink("/proc/self/mem", file); },
         "(a link to /proc/self/mem) cannot be read (", After::LeftAlone},
    };
    all.insert(all.end(), posix.begin(), posix.end());
#endif
    return all;
}

// For each subject and fault: builds the fault in a fresh sledloop folder, starts the game once,
// checks the log, then checks the disk according to fault.after.
TEST(HostileFiles, EveryFaultStartsTheGameSaysOneLineAndKeepsWhatItCan) {
    for (const Subject& subject : kSubjects) {
        for (const Fault& fault : faults()) {
            // Names the subject and fault so a failing assertion shows which pair it came from.
            SCOPED_TRACE(std::string(subject.name) + ": " + fault.what);
            // A new temporary folder per pair keeps leftovers of one case out of the next.
            sledloop::testing::TempFolder folder("hostile");
            const fs::path dir = folder.path() / "sledloop";
            fs::create_directories(dir);
            const fs::path file = dir / subject.name;
            // The scratch folder handed over is the TempFolder root, the parent of dir.
            fault.make(file, folder.path());
            // symlink_status records a link as a link rather than as what it points at; the
            // LeftAlone check compares against this type.
            const fs::file_type type = fs::symlink_status(file).type();
            // Only a regular file is read for the before copy; a FIFO, a folder or a link (whose
            // type here is symlink) gets an empty string, so this read never blocks.
            const std::string before = type == fs::file_type::regular ? slurp(file) : "";

            std::ostringstream log;
            subject.openAndChange(dir, log);
            const std::string said = log.str();
            // A message must contain the expected phrase, be exactly one line, and begin with
            // "sledloop: ".
            if (fault.said) {
                EXPECT_NE(said.find(fault.said), std::string::npos) << said;
                EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
                EXPECT_EQ(said.rfind("sledloop: ", 0), 0u) << said;
            } else {
                EXPECT_EQ(said, "");
            }

            // Taken after the first start and before the later one, so it holds only what the
            // first start set aside.
            const std::vector<fs::path> aside = setAsideIn(dir, subject.name);
            // A separate log, so the later start's messages never join those already checked.
            std::ostringstream later;
            switch (fault.after) {
                case After::Replaced:
                    EXPECT_TRUE(subject.changeSeen(dir, later));
                    EXPECT_TRUE(aside.empty());
                    break;
                case After::SetAside:
                    // Exactly one copy: the bad file is kept once, not once per read.
                    ASSERT_EQ(aside.size(), 1u);
                    // The copy must match the bad file byte for byte.
                    EXPECT_EQ(slurp(aside[0]), before) << "kept as it was";
                    EXPECT_NE(said.find(aside[0].filename().string()), std::string::npos)
                        << "the message names the file it kept: " << said;
                    EXPECT_TRUE(subject.changeSeen(dir, later));
                    break;
                case After::LeftAlone:
                    EXPECT_TRUE(aside.empty());
                    // The thing at the path keeps its kind, so a folder, FIFO or link is not
                    // replaced by a regular file.
                    EXPECT_EQ(fs::symlink_status(file).type(), type) << "left as it was";
                    // The change lived only in the first start's memory, so a later start must not
                    // see it.
                    EXPECT_FALSE(subject.changeSeen(dir, later));
                    break;
            }
            // After a replace, the folder holds just .lock and the subject's file: no temporary
            // and no set-aside copy.
            if (fault.after == After::Replaced) {
                // Nothing beside the file but the folder's lock.
                std::vector<std::string> names;
                for (const auto& entry : fs::directory_iterator(dir))
                    names.push_back(entry.path().filename().string());
                // Sorted because directory order is unspecified; ".lock" comes first since '.'
                // sorts before lower-case letters.
                std::sort(names.begin(), names.end());
                EXPECT_EQ(names, (std::vector<std::string>{".lock", subject.name}));
            }
        }
    }
}

// Sets aside three bad files under one name one right after another, through KeyValueFile::load
// itself, and checks that none overwrites another.
TEST(HostileFiles, BadFilesSetAsideInTheSameSecondAreAllKept) {
    sledloop::testing::TempFolder folder("hostile");
    const fs::path file = folder.path() / "progress.txt";
    std::vector<std::string> said;
    // Each pass writes a bad file at the same path and loads it, collecting the complaint it
    // gives.
    for (const char* text : {"first bad\n", "second bad\n", "third bad\n"}) {
        write(file, text);
        KeyValueFile::Found found{};
        std::string complaint;
        KeyValueFile::load(file, &found, &complaint);
        EXPECT_EQ(found, KeyValueFile::Found::SetAside);
        said.push_back(complaint);
    }
    // Three distinct entries show each set-aside got a name of its own.
    std::vector<fs::path> aside = setAsideIn(folder.path(), "progress.txt");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const fs::path& path : aside) {
        contents.push_back(slurp(path));
        const std::string name = path.filename().string();
        // Each kept name, followed by a comma, must appear in exactly one complaint, so every
        // message names the copy it made.
        EXPECT_EQ(std::count_if(said.begin(), said.end(),
                                [&](const std::string& s) {
                                    return s.find("kept as " + name + ",") != std::string::npos;
                                }),
                  1)
            << name << " is named by its own message";
    }
    // Sorted because directory order need not follow the order of the writes.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad\n", "second bad\n", "third bad\n"}));
}

// Without a folder, a clear and a try are both recorded in memory, yet the log holds exactly one
// line: the missing folder is said once, not on each change.
TEST(HostileFiles, NoHomeFolderIsSaidOnceAndTheGameGoesOn) {
    std::ostringstream log;
    player::Progress progress(std::nullopt, log);
    progress.recordClear(1, 63);
    progress.countTry(2);
    EXPECT_TRUE(progress.stage(1).cleared);
    EXPECT_EQ(log.str(), "sledloop: progress is not kept: no home folder\n");
}

// readBounded(path, limit) reports how a read ended; worked: a 100-byte file is Read with a limit
// of 100 and TooLarge with 99, so a file of exactly the limit is accepted.
TEST(HostileFiles, TheReaderIsBoundedAndReadsRegularFilesOnly) {
    sledloop::testing::TempFolder folder("reader");
    const fs::path file = folder.path() / "script.txt";
    write(file, std::string(100, 'x'));
    EXPECT_EQ(readBounded(file, 100).outcome, ReadResult::Outcome::Read);
    EXPECT_EQ(readBounded(file, 100).text, std::string(100, 'x'));
    EXPECT_EQ(readBounded(file, 99).outcome, ReadResult::Outcome::TooLarge);
    // A path that does not exist is Missing, kept apart from a failed read.
    EXPECT_EQ(readBounded(folder.path() / "none", 99).outcome, ReadResult::Outcome::Missing);
    EXPECT_EQ(readBounded(folder.path(), 99).outcome, ReadResult::Outcome::NotRegular);
#if !defined(_WIN32)
    // A character device is refused before reading, so the endless /dev/zero is never read.
    EXPECT_EQ(readBounded("/dev/zero", 99).outcome, ReadResult::Outcome::NotRegular);
#endif
#if defined(__linux__)
    // A regular file that grows while read: procfs sizes read as zero.
    const ReadResult endless = readBounded("/proc/self/maps", 10);
    // TooLarge here shows the limit is checked on the bytes actually read, since the size reported
    // up front is zero.
    EXPECT_EQ(endless.outcome, ReadResult::Outcome::TooLarge);
    // This file passes the regular-file check but fails when read, and the failure carries the
    // system's reason.
    const ReadResult failed = readBounded("/proc/self/mem", 10);
    EXPECT_EQ(failed.outcome, ReadResult::Outcome::Failed);
    EXPECT_FALSE(failed.reason.empty());
#endif
}

#if defined(__linux__)
// A folder where not even root can make a file.
TEST(HostileFiles, AFailedWriteSaysTheSystemsReason) {
    std::string error;
    // The write goes first to PATH.tmp- plus a suffix, so the error names that temporary rather
    // than the target.
    EXPECT_FALSE(writeAtomically("/proc/self/settings.txt", "zoom = 2\n", error));
    EXPECT_EQ(error.rfind("cannot write /proc/self/settings.txt.tmp-", 0), 0u) << error;
    // The system's reason is the text after the last ": "; either message is accepted.
    const std::string reason = error.substr(error.rfind(": ") + 2);
    EXPECT_TRUE(reason == "No such file or directory" || reason == "Permission denied") << error;
}
#endif

#if !defined(_WIN32)
// Runs with the link's target present and with it absent; both times the save must go through the
// link to the target.
TEST(HostileFiles, ALinkStaysALinkAndItsTargetGetsTheChange) {
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "a link to a file" : "a link to a file not made yet");
        sledloop::testing::TempFolder folder("links");
        const fs::path dir = folder.path() / "sledloop";
        const fs::path elsewhere = folder.path() / "dotfiles";
        fs::create_directories(dir);
        fs::create_directories(elsewhere);
        if (targetExists) write(elsewhere / "progress.txt", "stage3.cleared = yes\n");
        // A relative link target resolves from the link's own folder, so it points into elsewhere.
        fs::create_symlink("../dotfiles/progress.txt", dir / "progress.txt");

        std::ostringstream log;
        player::Progress progress(dir, log);
        // Stage 3 shows as cleared only when the target existed and was read through the link.
        EXPECT_EQ(progress.stage(3).cleared, targetExists);
        progress.recordClear(1, 63);
        // The link itself survives the save and is not replaced by a regular file.
        EXPECT_TRUE(fs::is_symlink(dir / "progress.txt"));
        const std::string target = slurp(elsewhere / "progress.txt");
        EXPECT_NE(target.find("stage1.best = 63"), std::string::npos) << target;
        EXPECT_EQ(target.find("stage3") != std::string::npos, targetExists) << target;
        // One entry in elsewhere: the save leaves no temporary beside the target.
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1)
            << "no temporary stays beside the target";
        EXPECT_EQ(log.str(), "");
    }
}

// Puts a FIFO, a folder or a link to another file where the folder's .lock goes, then saves and
// reloads; the game must not hang, must keep the save, and must leave both the lock and the link's
// target as they were.
TEST(HostileFiles, WhateverSitsAtTheLockNeverHoldsTheGameNorIsWrittenThrough) {
    struct Case {
        const char* what;
        // A plain function pointer works because none of the lambdas captures anything.
        void (*make)(const fs::path& lock, const fs::path& victim);
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& lock, const fs::path&) { ::mkfifo(lock.c_str(), 0600); }},
        {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
        {"a link",
         [](const fs::path& lock, const fs::path& victim) { fs::create_symlink(victim, lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sledloop::testing::TempFolder folder("lock");
        const fs::path dir = folder.path() / "sledloop";
        fs::create_directories(dir);
        const fs::path victim = folder.path() / "victim.txt";
        write(victim, "precious\n");
        c.make(dir / ".lock", victim);
        const fs::file_type type = fs::symlink_status(dir / ".lock").type();
        std::ostringstream log;
        // Saved by one Progress and read by another, so 63 must have reached disk despite what
        // sits at the lock.
        player::Progress(dir, log).recordClear(1, 63);
        EXPECT_EQ(player::Progress(dir, log).stage(1).best, 63);
        EXPECT_EQ(fs::symlink_status(dir / ".lock").type(), type);
        // A link at the lock must not lead the game to write into the file it points at.
        EXPECT_EQ(slurp(victim), "precious\n");
        EXPECT_EQ(log.str(), "");
    }
}

TEST(HostileFiles, ATemporaryPlacedAsALinkIsNeverWrittenThrough) {
    sledloop::testing::TempFolder folder("links");
    const fs::path dir = folder.path() / "sledloop";
    fs::create_directories(dir);
    const fs::path victim = folder.path() / "victim.txt";
    write(victim, "precious\n");
    // The older naming, left where the game would clean it up.
    fs::create_symlink(victim, dir / "progress.txt.tmp");
    // The exclusive create refuses any name that is there, a link above all.
    bool exists = false;
    std::string reason;
    // writeNewFile refuses a name already taken and reports it through exists; the link's target
    // stays untouched.
    EXPECT_FALSE(writeNewFile(dir / "progress.txt.tmp", "overwritten\n", reason, exists));
    EXPECT_TRUE(exists) << reason;

    std::ostringstream log;
    // A real save with the stale link in place must neither write through it nor fail.
    player::Progress progress(dir, log);
    progress.recordClear(1, 63);
    EXPECT_EQ(slurp(victim), "precious\n");
    EXPECT_FALSE(fs::is_symlink(dir / "progress.txt.tmp")) << "a stale temporary is removed";
    // The save still reached disk, and nothing was said about the stale temporary.
    EXPECT_EQ(player::Progress(dir, log).stage(1).best, 63);
    EXPECT_EQ(log.str(), "");
}
#endif

}  // namespace
}  // namespace sledloop::store
