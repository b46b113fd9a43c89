/*
 * Checks a source tree against a table of layers: each folder may include only from the folders
 * its entry lists, and an angled include whose name starts with a prefix some layer lists is kept
 * to the layers that list it. checkLayers first builds the allowed graph from the table and
 * reports a cycle in it, then reads every .h, .cpp and .c file, gives each the layer of the
 * longest folder that holds it, and checks each include line found in it. Quoted includes are
 * resolved to a file below the root before their layer is compared. An empty result means no
 * problem was found.
 */
#include "layers/layer_rules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string_view>

namespace sledloop::layers {

namespace fs = std::filesystem;

// Each entry is a folder, the folders it may include from, and the angled-include prefixes kept
// for it; the empty folder stands for files at the root itself.
const std::vector<Layer>& gameLayers() {
    static const std::vector<Layer> table{
        {"state", {}, {}},
        {"game", {"state"}, {}},
        {"stages", {"game", "state"}, {}},
        {"sim", {"game", "state"}, {}},
        {"controls", {"game", "state", "stages"}, {}},
        // The front door of the rules: each event to its handler.
        {"rules", {"controls", "sim", "stages", "game", "state"}, {}},
        {"pictures", {"game", "state"}, {}},
        {"platform/common", {"game", "state"}, {}},
        {"platform/script", {"game", "state"}, {}},
        {"platform/null", {"platform/common", "platform/script", "rules", "game", "state"}, {}},
        {"platform/store", {}, {"windows.h"}},  // its file operations on Windows
        {"platform/player",
         {"platform/common", "platform/script", "platform/store", "rules", "game", "state",
          "stages"},
         {}},
        // Plans found on the rules themselves, played through the headless game.
        {"solver",
         {"platform/common", "platform/null", "platform/script", "rules", "game", "state",
          "stages"},
         {}},
        {"platform/sdl",
         {"platform/common", "platform/store", "platform/player", "game", "state", "pictures"},
         {"SDL", "X11/", "fontconfig/", "windows.h", "dlfcn.h"}},
        // The page's program: the window driven by the browser's main loop.
        {"platform/web", {"platform/sdl", "platform/player", "platform/store"}, {"emscripten"}},
        {"", {"platform/sdl"}, {}},  // main.cpp
    };
    return table;
}

// A file under tools/picturegen belongs to that entry rather than to tools, as the longer folder
// wins.
const std::vector<Layer>& projectLayers() {
    // The benchmarks and the fuzzers stand on the game alone, as the tools do;
    // one benchmark times the title's drawing, which the build's picture tool
    // now does, against the game's unpacking of it.
    static const std::vector<Layer> table{
        {"src", {}, {}},
        {"tools", {"src"}, {}},
        {"tools/picturegen", {"src"}, {}},
        {"bench", {"src", "tests", "tools/picturegen"}, {}},
        {"fuzz", {"src"}, {}},
        {"tests", {"src", "tools", "tools/picturegen"}, {}},
    };
    return table;
}

namespace {

std::string named(const std::string& folder) {
    return folder.empty() ? "(root)" : folder;
}

// A folder holds a path only across a slash: "platform" holds "platform/sdl/a.cpp" but neither
// "platformer/a.cpp" nor "platform" itself. The empty folder holds only paths with no slash.
bool holds(std::string_view folder, std::string_view path) {
    if (folder.empty()) return path.find('/') == std::string_view::npos;
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// The layer whose folder is the longest that holds `path`.
const Layer* layerOf(std::string_view path, const std::vector<Layer>& table) {
    // The comparison is strict, so when two entries share a folder the first listed wins; null
    // when no folder holds the path.
    const Layer* best = nullptr;
    for (const Layer& layer : table) {
        if (holds(layer.folder, path) && (!best || layer.folder.size() > best->folder.size()))
            best = &layer;
    }
    return best;
}

struct Include {
    std::string target;
    bool angled;
    int line;
};

std::vector<Include> includesOf(const fs::path& file) {
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::size_t i = text.find_first_not_of(" \t");
        if (i == std::string::npos || text[i] != '#') continue;
        i = text.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || text.compare(i, 7, "include") != 0) continue;
        i = text.find_first_of("<\"", i + 7);
        if (i == std::string::npos) continue;
        const char close = text[i] == '<' ? '>' : '"';
        const std::size_t end = text.find(close, i + 1);
        if (end == std::string::npos) continue;
        found.push_back({text.substr(i + 1, end - i - 1), close == '>', number});
    }
    return found;
}

bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".c";
}

// A cycle among the folders, as "a -> b -> a", or nothing.
std::string cycleIn(const std::map<std::string, std::set<std::string>>& edges) {
    // Depth-first search: an edge to a node marked 1 closes a cycle. For a -> b and b -> a,
    // visiting a then b finds a marked 1 and gives "a -> b -> a". Only the first cycle found is
    // returned, and nodes that appear only as targets start at 0 through operator[].
    std::map<std::string, int> mark;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        mark[node] = 1;
        path.push_back(node);
        if (const auto out = edges.find(node); out != edges.end()) {
            for (const std::string& next : out->second) {
                if (mark[next] == 1) {
                    for (auto it = std::find(path.begin(), path.end(), next); it != path.end();
                         ++it)
                        cycle += named(*it) + " -> ";
                    cycle += named(next);
                    return true;
                }
                if (mark[next] == 0 && visit(next)) return true;
            }
        }
        path.pop_back();
        mark[node] = 2;
        return false;
    };
    for (const auto& entry : edges) {
        if (mark[entry.first] == 0 && visit(entry.first)) return cycle;
    }
    return {};
}

}  // namespace

std::vector<std::string> checkLayers(const fs::path& root, const std::vector<Layer>& table,
                                     const std::vector<std::string>& includeRoots) {
    std::vector<std::string> problems;

    std::map<std::string, std::set<std::string>> allowed;
    for (const Layer& layer : table)
        allowed[layer.folder].insert(layer.uses.begin(), layer.uses.end());
    if (const std::string cycle = cycleIn(allowed); !cycle.empty())
        problems.push_back("the table has a cycle: " + cycle);

    // With include roots, only the table's folders are read (a build folder may lie beside them).
    std::vector<fs::path> files;
    const auto read = [&](const fs::path& folder) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
        }
    };
    if (includeRoots.empty()) {
        read(root);
    } else {
        for (const Layer& layer : table)
            if (fs::is_directory(root / layer.folder)) read(root / layer.folder);
    }
    // Sorted so the reports come out in the same order on every run.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        // generic_string gives '/' separators on every platform, which holds() relies on.
        const std::string path = fs::relative(file, root).generic_string();
        const Layer* layer = layerOf(path, table);
        if (!layer) {
            problems.push_back(path + ": in no layer of the table");
            continue;
        }
        for (const Include& inc : includesOf(file)) {
            const std::string where = path + ":" + std::to_string(inc.line) + ": ";
            if (inc.angled) {
                for (const Layer& other : table) {
                    for (const std::string& system : other.systems) {
                        // A prefix the file's own layer lists is allowed even when another layer
                        // lists it too, as with windows.h. Matching is by prefix, so "SDL" also
                        // catches <SDL2/SDL.h>; a prefix listed by two other layers gives two
                        // reports, and angled includes are never checked against uses.
                        const bool mine = std::find(layer->systems.begin(), layer->systems.end(),
                                                    system) != layer->systems.end();
                        if (!mine && inc.target.starts_with(system))
                            problems.push_back(where + "<" + inc.target + "> is kept for " +
                                               named(other.folder));
                    }
                }
                continue;
            }
            // A quoted include names a header by its path below the root, or
            // below one of the include roots; beside the file, it is its own.
            std::string found;
            // Without include roots the target is taken relative to the root. With them, a header
            // beside the including file is skipped, and otherwise the first root holding it gives
            // its path, so "game/x.h" under "src" becomes "src/game/x.h" for layerOf.
            if (includeRoots.empty()) {
                if (fs::exists(root / inc.target)) found = inc.target;
            } else if (!fs::exists(file.parent_path() / inc.target)) {
                for (const std::string& under : includeRoots)
                    if (found.empty() && fs::exists(root / under / inc.target))
                        found = under + "/" + inc.target;
            }
            // Includes that resolve to no file are not reported.
            if (found.empty()) continue;
            const Layer* target = layerOf(found, table);
            // Includes within the same layer are always allowed.
            if (target == layer) continue;
            // A resolved file that lies in no layer is reported as coming from outside the table.
            if (!target || !allowed[layer->folder].contains(target->folder))
                problems.push_back(where + "\"" + inc.target + "\": " + named(layer->folder) +
                                   " may not include from " +
                                   (target ? named(target->folder) : "outside the table"));
        }
    }
    return problems;
}

}  // namespace sledloop::layers
