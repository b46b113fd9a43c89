/*
 * Reads the resources of a 64-bit Windows program file, and the version resource among them, from
 * raw bytes. Reader gives bounds-checked little-endian reads that yield 0 past the end.
 * resourcesOf finds the PE header and the section table, which maps addresses of the loaded
 * program to file offsets. It then walks the three-level resource directory recursively.
 * parseVersion walks the nested nodes of a version resource the same way. Each failure returns
 * nothing and leaves its reason in `error`.
 */
#include "package/pe_resources.h"

#include <algorithm>
#include <functional>

namespace sledloop::package {
namespace {

// Keeps only a reference, so the string must outlive the Reader.
class Reader {
  public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    // Written so that at + n cannot overflow. With 10 bytes, at 8 and n 4, 4 <= 2 fails.
    bool has(std::size_t at, std::size_t n) const {
        return at <= bytes_.size() && n <= bytes_.size() - at;
    }
    // Little-endian: bytes 0x34 0x12 give 0x1234. Bytes past the end read as 0.
    std::uint32_t u16(std::size_t at) const { return byte(at) | byte(at + 1) << 8; }
    std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }

  private:
    std::uint32_t byte(std::size_t at) const {
        return has(at, 1) ? static_cast<unsigned char>(bytes_[at]) : 0;
    }
    const std::string& bytes_;
};

// Size is the larger of the virtual and raw sizes.
struct Section {
    std::uint32_t address, size, fileOffset;
};

}  // namespace

std::optional<std::vector<Resource>> resourcesOf(const std::string& image, std::string& error) {
    const Reader in(image);
    if (!in.has(0, 0x40) || image.compare(0, 2, "MZ") != 0) {
        error = "not a Windows program file";
        return std::nullopt;
    }
    // Offset 0x3C of the DOS header holds where the PE signature lies.
    const std::size_t pe = in.u32(0x3C);
    if (!in.has(pe, 24) || image.compare(pe, 4, std::string("PE\0\0", 4)) != 0) {
        error = "no PE header";
        return std::nullopt;
    }
    // The 4-byte signature and the 20-byte file header come before the optional header. The
    // section count is at +6 and the optional header's size at +20.
    const std::uint32_t sections = in.u16(pe + 6);
    const std::size_t optional = pe + 24;
    const std::size_t optionalSize = in.u16(pe + 20);
    // 0x20B marks the 64-bit optional header. Its data directories start at 112 and take 8 bytes
    // each, so reaching the third needs 136 bytes.
    if (in.u16(optional) != 0x20B || optionalSize < 112 + 3 * 8) {
        error = "not a 64-bit program";
        return std::nullopt;
    }
    // The third data directory's address is the resource table's. 0 means there is none.
    const std::uint32_t rsrc = in.u32(optional + 112 + 2 * 8);
    std::vector<Section> table;
    for (std::uint32_t i = 0; i < sections; ++i) {
        // Section headers of 40 bytes follow the optional header: virtual size at +8, address at
        // +12, raw size at +16, raw offset at +20.
        const std::size_t at = optional + optionalSize + 40 * i;
        if (!in.has(at, 40)) {
            error = "section table cut short";
            return std::nullopt;
        }
        table.push_back(
            {in.u32(at + 12), std::max(in.u32(at + 8), in.u32(at + 16)), in.u32(at + 20)});
    }
    // Where an address of the loaded program lies in the file.
    auto fileOffset = [&](std::uint32_t address, std::size_t n) -> std::optional<std::size_t> {
        for (const Section& s : table) {
            // The subtraction comes after the >= test so it cannot wrap. A section at 0x3000 of
            // size 0x200 at file offset 0x1400 maps address 0x3010 with n 16 to 0x1410.
            if (address >= s.address && address - s.address <= s.size &&
                n <= s.size - (address - s.address)) {
                const std::size_t at = s.fileOffset + (address - s.address);
                if (in.has(at, n)) return at;
            }
        }
        return std::nullopt;
    };
    if (rsrc == 0) {
        error = "no resources";
        return std::nullopt;
    }
    const std::optional<std::size_t> base = fileOffset(rsrc, 16);
    if (!base) {
        error = "the resource directory lies outside the file";
        return std::nullopt;
    }

    // Three levels: type, id, language; offsets count from the directory's start.
    std::vector<Resource> found;
    // A directory has a 16-byte header, which counts named and numbered entries at +12 and +14.
    // Its 8-byte entries follow it. A level past 2 is refused, which also stops loops.
    std::function<bool(std::size_t, int, Resource)> walk = [&](std::size_t dir, int level,
                                                               Resource path) {
        const std::size_t at = *base + dir;
        if (level > 2 || !in.has(at, 16)) return false;
        const std::uint32_t entries = in.u16(at + 12) + in.u16(at + 14);
        for (std::uint32_t i = 0; i < entries; ++i) {
            const std::size_t entry = at + 16 + 8 * i;
            if (!in.has(entry, 8)) return false;
            const std::uint32_t name = in.u32(entry), target = in.u32(entry + 4);
            const bool named = name & 0x80000000u;
            Resource next = path;
            (level == 0 ? next.type : level == 1 ? next.id : next.language) = name;
            if (target & 0x80000000u) {
                if (!walk(target & 0x7FFFFFFFu, level + 1, next)) return false;
                continue;
            }
            // Data entries may appear only at the language level. The address they hold is mapped
            // through the sections, not counted from the directory.
            if (level != 2 || !in.has(*base + target, 16)) return false;
            const std::uint32_t address = in.u32(*base + target), size = in.u32(*base + target + 4);
            const std::optional<std::size_t> data = fileOffset(address, size);
            if (!data) return false;
            // A resource with a name instead of a number is dropped, but only after its data was
            // bounds-checked. A broken named entry still fails the walk.
            if (named || (path.type & 0x80000000u) || (path.id & 0x80000000u)) continue;
            next.bytes = image.substr(*data, size);
            found.push_back(next);
        }
        return true;
    };
    if (!walk(0, 0, {})) {
        error = "the resource directory is broken";
        return std::nullopt;
    }
    return found;
}

// The first child with this key, or nullptr.
const VersionNode* VersionNode::child(const std::string& name) const {
    for (const VersionNode& c : children) {
        if (c.key == name) return &c;
    }
    return nullptr;
}

namespace {

// wLength, wValueLength, wType, the key in UTF-16 up to its 0, the value on a
// 4-byte boundary, then the children, each on a 4-byte boundary.
std::optional<VersionNode> versionNode(const Reader& in, const std::string& bytes, std::size_t at,
                                       std::size_t end, std::string& error) {
    // Rounds up to a multiple of 4: 13 gives 16, 16 stays 16.
    auto aligned = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
    if (!in.has(at, 6) || end > bytes.size()) {
        error = "version node cut short";
        return std::nullopt;
    }
    const std::size_t length = in.u16(at), valueLength = in.u16(at + 2);
    const std::size_t nodeEnd = at + length;
    // A length of at least 6 ensures that each child moves the loop below forward.
    if (length < 6 || nodeEnd > end) {
        error = "version node longer than its parent";
        return std::nullopt;
    }
    VersionNode node;
    // A type of 1 marks a text value.
    node.text = in.u16(at + 4) == 1;
    // Reads until a 0 or the limit. Characters outside ASCII become '?'.
    auto utf16 = [&](std::size_t& p, std::size_t limit) {
        std::string s;
        while (p + 2 <= limit) {
            const std::uint32_t c = in.u16(p);
            p += 2;
            if (c == 0) break;
            s.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        }
        return s;
    };
    std::size_t p = at + 6;
    node.key = utf16(p, nodeEnd);
    p = aligned(p);
    if (node.text) {
        std::size_t q = p;
        // For text, valueLength counts UTF-16 characters, so it covers twice as many bytes. The
        // read stops at the node's end.
        node.value = utf16(q, std::min(nodeEnd, p + 2 * valueLength));
        p += 2 * valueLength;
    } else {
        if (p + valueLength > nodeEnd) {
            error = "version value longer than its node";
            return std::nullopt;
        }
        node.value = bytes.substr(p, valueLength);
        p += valueLength;
    }
    // Children follow while a 6-byte header still fits in the node. Each is parsed within this
    // node's end, then skipped by its own length and realigned.
    for (p = aligned(p); p + 6 <= nodeEnd; p = aligned(p)) {
        std::optional<VersionNode> c = versionNode(in, bytes, p, nodeEnd, error);
        if (!c) return std::nullopt;
        p += in.u16(p);
        node.children.push_back(std::move(*c));
    }
    return node;
}

}  // namespace

// The whole buffer is read as one root node. Bytes past the root's length are not read.
std::optional<VersionNode> parseVersion(const std::string& bytes, std::string& error) {
    const Reader in(bytes);
    return versionNode(in, bytes, 0, bytes.size(), error);
}

}  // namespace sledloop::package
