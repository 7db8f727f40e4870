#pragma once
#include <filesystem>
#include <string>

// Golden files: what a fixed run produced when it was last recorded on purpose. A change in
// behaviour shows as a difference here; re-record with MORVASK_RECORD_GOLDEN=1 once the change
// is meant, and commit the new files with it.
namespace testing_support {

std::filesystem::path golden_dir();

// Where the tests leave their pictures for a look: a folder of this build, so that two
// builds tested at once do not write over each other's.
std::filesystem::path picture_dir();

// FNV-1a over a PNG's decoded RGB pixels, as hex; empty when it cannot be read.
std::string png_pixel_hash(const std::filesystem::path& png);

// Compares `actual` with tests/golden/<name>, or writes it there while recording. Adds a
// test failure naming the first differing line when they differ.
void expect_golden(const std::string& name, const std::string& actual);

}  // namespace testing_support
