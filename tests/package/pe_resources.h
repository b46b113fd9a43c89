// The resources of a Windows program file, read straight from its .rsrc
// section: no Windows, no Wine and no tool of MinGW needed to check them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sledloop::package {

inline constexpr std::uint32_t kResourceIcon = 3;
inline constexpr std::uint32_t kResourceIconGroup = 14;
inline constexpr std::uint32_t kResourceVersion = 16;

struct Resource {
    std::uint32_t type = 0;
    std::uint32_t id = 0;  // resources named by text rather than number are left out
    std::uint32_t language = 0;
    std::string bytes;
};

// Every resource of the program file `image`; nothing, and `error` says
// why, when it is not a 64-bit PE file or its resource tree is broken.
std::optional<std::vector<Resource>> resourcesOf(const std::string& image, std::string& error);

// A node of a version resource: its key, its value (text for a string,
// the raw bytes otherwise) and its children.
struct VersionNode {
    std::string key;
    bool text = false;
    std::string value;  // text: UTF-16 narrowed to ASCII, without the terminating 0
    std::vector<VersionNode> children;

    const VersionNode* child(const std::string& name) const;
};

std::optional<VersionNode> parseVersion(const std::string& bytes, std::string& error);

}  // namespace sledloop::package
