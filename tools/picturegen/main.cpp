// sledloop-picturegen: the pictures that are made when the game is built.
//
//   sledloop-picturegen title DIR   draws the title picture with Cairo and
//                                   writes it packed into DIR, as sources of
//                                   the game: title_shown_packed.cpp (959 x
//                                   478) and title_large_packed.cpp
//   sledloop-picturegen icon FILE   writes the Windows program's icon file
//
// It runs on the machine that builds, also when the game is built for
// another system. Each file is written whole under another name and then
// renamed, so that a build stopped halfway leaves no half a source.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "picturegen/ico_file.h"
#include "picturegen/title_drawing.h"
#include "pictures/packed.h"

namespace {

namespace fs = std::filesystem;
using namespace sledloop::pictures;

bool writeFile(const fs::path& path, const std::string& bytes) {
    const fs::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

std::string packedSource(std::string_view name, const Image& picture) {
    const std::vector<std::uint8_t> bytes = pack(picture);
    std::ostringstream out;
    out << "// Written by sledloop-picturegen when the game is built: the title picture,\n"
        << "// " << picture.width << " x " << picture.height << ", drawn with Cairo, "
        << picture.pixels.size() * 4 << " bytes of pixels packed into " << bytes.size() << ".\n"
        << "#include \"pictures/title_packed.h\"\n\n"
        << "namespace sledloop::pictures::title_packed {\n"
        << "namespace {\n\n"
        << "constexpr std::uint8_t kBytes[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out << (i % 16 == 0 ? "\n   " : "") << ' ' << static_cast<unsigned>(bytes[i]) << ',';
    }
    out << "\n};\n\n"
        << "}  // namespace\n\n"
        << "const PackedPicture " << name << "{" << picture.width << ", " << picture.height
        << ", kBytes};\n\n"
        << "}  // namespace sledloop::pictures::title_packed\n";
    return out.str();
}

int usage() {
    std::cerr << "usage: sledloop-picturegen title DIR | icon FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage();
    const std::string_view what = argv[1];
    const fs::path where = argv[2];
    try {
        if (what == "title") {
            const Image large = drawTitle();
            const Image shown = squeeze(large, kTitleShownWidth, kTitleShownHeight);
            for (const auto& [file, name, picture] :
                 {std::tuple{"title_shown_packed.cpp", "kShown", &shown},
                  std::tuple{"title_large_packed.cpp", "kLarge", &large}}) {
                if (!writeFile(where / file, packedSource(name, *picture))) {
                    std::cerr << "sledloop-picturegen: cannot write " << (where / file).string()
                              << '\n';
                    return 1;
                }
            }
            return 0;
        }
        if (what == "icon") {
            const std::vector<std::uint8_t> bytes = windowIconFile();
            if (!writeFile(where, std::string(bytes.begin(), bytes.end()))) {
                std::cerr << "sledloop-picturegen: cannot write " << where.string() << '\n';
                return 1;
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "sledloop-picturegen: " << e.what() << '\n';
        return 1;
    }
    return usage();
}
