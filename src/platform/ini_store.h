#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A key-value ini file of numbers. Sections and keys keep their first-write order and their
// exact names. Numbers read back exactly as written, whatever the locale. Never throws.
class IniStore {
  public:
    IniStore();
    ~IniStore();
    IniStore(IniStore&&) noexcept;
    IniStore& operator=(IniStore&&) noexcept;

    // Opens a file by name; a missing or unreadable file opens as an empty store.
    void open(const std::filesystem::path& file);
    // The number at section/key, or def when missing or not a finite number.
    double read(std::string_view section, std::string_view key, double def) const;
    bool has(std::string_view section, std::string_view key) const;
    // Adds a missing section or key, replaces the value otherwise (keeping its place).
    void write(std::string_view section, std::string_view key, double value);
    // The whole text as it would be written, and replacing it from text.
    std::string text() const;
    void set_text(std::string_view text);
    int section_count() const;
    int key_count() const;
    // Puts the text on disk atomically (temporary file, sync, rename). False when it could
    // not be written; the old file is then left whole. The store is empty afterwards.
    bool close();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Files larger than this are not ours and are not read.
inline constexpr std::uintmax_t kMaxTextFileBytes = 16u << 20;

// What reading a whole file found. `missing` is only "no such file"; a file that is there
// but cannot be read (no permission, a read error, a folder, too large) is `unreadable`.
struct FileRead {
    enum class Status { ok, missing, unreadable };
    Status status = Status::missing;
    std::string text;
    std::string error;  // why it is unreadable, for the log
};
FileRead read_whole_file(const std::filesystem::path& file);

// The temporary name write_text_file_atomic uses beside `file`, up to its random part.
std::string temp_file_prefix(const std::filesystem::path& file);

// A number as the store reads one: decimal text, blanks around it allowed, finite only.
bool parse_ini_number(std::string_view text, double& out);

// Makes what was renamed or made in `dir` last through a loss of power.
void sync_folder(const std::filesystem::path& dir);

// Why a text is not one the store reads whole, or empty when it is: a NUL byte, or a line
// that is neither blank, a comment, a section nor a key with a number (what the store would
// drop without a word).
std::string ini_text_problem(std::string_view text);

// The text with every line holding a NUL byte left out; the others keep their order.
std::string without_nul_lines(std::string_view text);

// "<name>.damaged-<stamp>" beside `file`, with "-2", "-3"... when that is taken.
std::filesystem::path aside_path(const std::filesystem::path& file, const std::string& stamp);

// A file the game reads and later writes: when it is there but cannot be read whole, it is
// kept aside before anything may write over it (moved when it cannot be read at all, else
// copied byte for byte), synced.
struct KeptFile {
    enum class Found { missing, whole, damaged, unreadable };
    Found found = Found::missing;
    std::string text;  // what can be read: the whole file, or its lines without NUL bytes
    std::filesystem::path aside;  // the copy, when one was made
    bool kept = true;             // false when a damaged file could not be kept aside
    std::string problem;          // for the log and stderr
};
KeptFile read_keeping_damaged(const std::filesystem::path& file, const std::string& stamp);

// Whole-file helpers. The write is atomic like IniStore::close.
std::optional<std::string> read_text_file(const std::filesystem::path& file);
bool write_text_file_atomic(const std::filesystem::path& file, std::string_view text);

}  // namespace platform
