// The game's folders and which of them each may include: the rules at the
// bottom, the platforms and the pictures beside them, includes pointing one
// way only. checkLayers reads a source tree and says where it breaks them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sledloop::layers {

struct Layer {
    std::string folder;                // below the tree's root; "" holds the root's own files
    std::vector<std::string> uses;     // the folders its files may include from
    std::vector<std::string> systems;  // outside headers that only it may include ("SDL", "X11/")
};

// The table of src/.
const std::vector<Layer>& gameLayers();
// The table of the project's top folders, with the include roots it is read with.
const std::vector<Layer>& projectLayers();
inline const std::vector<std::string> kProjectIncludeRoots{"src", "tools", "tests", "fuzz"};

// Every break of the table in `root`: a file in no layer, an include from a
// folder not among its layer's uses, an outside header kept for another
// layer, and a cycle among the table's folders. Empty when all is well.
// Quoted includes are paths below `root`, or, given include roots, below
// one of those folders of `root` (then only the table's folders are read).
std::vector<std::string> checkLayers(const std::filesystem::path& root,
                                     const std::vector<Layer>& table,
                                     const std::vector<std::string>& includeRoots = {});

}  // namespace sledloop::layers
