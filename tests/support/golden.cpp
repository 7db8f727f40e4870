/*
 * Compares text a test produced with a recorded copy on disk, or rewrites that copy when an
 * environment variable asks for it. On a mismatch it looks for the first differing line and puts
 * it in the failure message. Pictures can join the same comparison by being reduced to a short
 * line of size and hash.
 */
#include "support/golden.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace testing_support {
namespace {

bool recording() {
    const char* v = std::getenv("MORVASK_RECORD_GOLDEN");
    // Unset, empty and "0" mean off; any other text, even "false", turns recording on.
    return v && *v && std::string(v) != "0";
}

std::string first_difference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool ha = bool(std::getline(a, la)), hb = bool(std::getline(b, lb));
        if (!ha && !hb) return "";
        if (!ha || !hb || la != lb)
            return fmt::format("line {}: recorded \"{}\", now \"{}\"", line, ha ? la : "<end>",
                               hb ? lb : "<end>");
    }
}

}  // namespace

std::filesystem::path golden_dir() {
    return std::filesystem::path(MORVASK_TESTS_DIR) / "golden";
}

std::filesystem::path picture_dir() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path d(MORVASK_PICTURE_DIR);
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

std::string png_pixel_hash(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return "";
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!s) return "";
    uint64_t h = 1469598103934665603ull;
    const auto* bytes = static_cast<const uint8_t*>(s->pixels);
    // Walks row by row through pitch, since rows may carry padding bytes at the end that are not
    // pixels and must not reach the hash.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w * 3; ++x) h = (h ^ bytes[y * s->pitch + x]) * 1099511628211ull;
    const std::string out = fmt::format("{}x{} {:016x}\n", s->w, s->h, h);
    SDL_FreeSurface(s);
    return out;
}

void expect_golden(const std::string& name, const std::string& actual) {
    const auto file = golden_dir() / name;
    if (recording()) {
        std::filesystem::create_directories(file.parent_path());
        // Binary here and in the read below, so line endings are not translated and the comparison
        // sees exact bytes.
        std::ofstream(file, std::ios::binary) << actual;
        std::printf("recorded %s\n", file.c_str());
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file << " is missing; record it with MORVASK_RECORD_GOLDEN=1";
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string want = ss.str();
    EXPECT_TRUE(want == actual) << name << " differs from the recorded run, "
                                << first_difference(want, actual)
                                << "; if the change is meant, record it again with "
                                   "MORVASK_RECORD_GOLDEN=1";
}

}  // namespace testing_support
