/*
 * Keeps numbers under section and key names in text files, and reads and replaces whole files.
 * Text is parsed into a scratch parser and only sound entries are copied into the store; reads and
 * writes work on that copy, and close puts it on disk if it changed. Separately,
 * read_keeping_damaged checks a file line by line and sets a bad one aside before its caller
 * writes over it. Both paths end in write_text_file_atomic, which swaps in a finished temporary
 * file, so the old contents stand until the new are complete.
 */
#include "platform/ini_store.h"

// Plain bytes in, plain bytes out: the files hold ASCII names and numbers. The packaged header
// keeps its template bodies behind SI_IMPLEMENTATION; this is the one file that instantiates them.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

// The error text in read_whole_file states this limit in words, so the two must change together.
constexpr std::uintmax_t kMaxFileBytes = kMaxTextFileBytes;

// Gives the shortest text that parses back to the same double, whatever the locale: 30.0 becomes
// 30 and 0.1 stays 0.1. That form fits well within 64 bytes, so the result code needs no check.
std::string format_number(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// The whole text must be one finite number, and out is left alone on failure. A value of +5 with
// blanks around it gives 5; +-5 keeps its plus and is refused.
bool parse_number(std::string_view s, double& out) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    // Hand-edited files may carry an explicit plus sign, which from_chars refuses.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    if (s.empty()) return false;
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // The end pointer catches trailing text such as 12px; isfinite catches inf and nan, which
    // from_chars accepts.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Names are printable ASCII, as the game's are; anything else might not read back the same.
bool name_ok(std::string_view s, bool is_section) {
    // A section may have an empty name, for keys that stand before any header; a key may not.
    if (s.empty() && !is_section) return false;
    if (!s.empty() && (s.front() == ' ' || s.back() == ' ' || s.front() == ';' || s.front() == '#'))
        return false;
    for (char c : s) {
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned they fail the second.
        if (c < 0x20 || c > 0x7E) return false;
        // These characters would end the name early or make a key line look like a section header.
        if (is_section ? (c == ']') : (c == '=' || c == '[')) return false;
    }
    return true;
}

bool write_all(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        // One call may take only part of the text, so the loop moves on by what was taken; an
        // interrupted call is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

}  // namespace

struct IniStore::Impl {
    // This variant compares names with case, so Best and best are two keys.
    CSimpleIniCaseA ini{false, false, false};
    std::filesystem::path file;
    bool is_open = false;
    bool dirty = false;

    Impl() { configure(); }
    void configure() {
        ini.SetSpaces(false);
        ini.SetQuotes(true);
        ini.SetMultiLine(false);
        ini.SetMultiKey(false);
    }
    // Keeps only what reads back the same: sections and keys with sound names and numbers,
    // in the file's order, each number in our own form. Comments and other lines go.
    void load(std::string_view text) {
        // Emptying comes first, so each early return leaves an empty store; load({}) is how the
        // other methods clear it.
        ini.Reset();
        configure();
        // Binary data is not an ini file; an embedded NUL would also cut the parse short.
        if (text.empty() || text.find('\0') != std::string_view::npos) return;
        CSimpleIniCaseA raw(false, false, false);
        raw.SetQuotes(true);
        if (raw.LoadData(text.data(), text.size()) < 0) return;
        CSimpleIniCaseA::TNamesDepend sections;
        raw.GetAllSections(sections);
        // The parser lists names in its own sorted order. Copying them in load order makes the
        // saved file keep the order it was read in.
        sections.sort(CSimpleIniCaseA::Entry::LoadOrder());
        for (const auto& sec : sections) {
            if (!name_ok(sec.pItem, true)) continue;
            CSimpleIniCaseA::TNamesDepend keys;
            raw.GetAllKeys(sec.pItem, keys);
            keys.sort(CSimpleIniCaseA::Entry::LoadOrder());
            for (const auto& key : keys) {
                double v = 0;
                const char* value = raw.GetValue(sec.pItem, key.pItem, nullptr);
                // One bad entry costs only itself; the rest of its section is still copied.
                if (!name_ok(key.pItem, false) || !value || !parse_number(value, v)) continue;
                // A section enters the store only along with a key, so one without a sound number
                // disappears.
                ini.SetValue(sec.pItem, key.pItem, format_number(v).c_str());
            }
        }
    }
};

// These members are defined here because Impl is complete only in this file. A moved-from store
// has a null impl_, hence the null checks below; open and set_text give it a new one.
IniStore::IniStore() : impl_(std::make_unique<Impl>()) {}
IniStore::~IniStore() = default;
IniStore::IniStore(IniStore&&) noexcept = default;
IniStore& IniStore::operator=(IniStore&&) noexcept = default;

void IniStore::open(const std::filesystem::path& file) {
    try {
        if (!impl_) impl_ = std::make_unique<Impl>();
        impl_->file = file;
        impl_->is_open = true;
        // Dropping comments and bad lines in load does not count as a change: the file keeps them
        // until a write makes the store dirty.
        impl_->dirty = false;
        auto text = read_text_file(file);
        // A missing or unreadable file opens as an empty store, and close can then create it.
        impl_->load(text ? std::string_view(*text) : std::string_view());
    } catch (...) {
        if (impl_) impl_->load({});
    }
}

double IniStore::read(std::string_view section, std::string_view key, double def) const {
    try {
        if (!impl_) return def;
        // The parser wants terminated strings, which a string_view does not promise, so both names
        // are copied.
        const char* v =
            impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
        double out = def;
        if (v && parse_number(v, out)) return out;
    } catch (...) {
    }
    return def;
}

bool IniStore::has(std::string_view section, std::string_view key) const {
    try {
        return impl_ && impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(),
                                            nullptr) != nullptr;
    } catch (...) {
        return false;
    }
}

// An unsound name is dropped silently and leaves the store unchanged. Writing the value already
// held still marks it dirty.
void IniStore::write(std::string_view section, std::string_view key, double value) {
    try {
        if (!impl_ || !name_ok(section, true) || !name_ok(key, false)) return;
        std::string s(section), k(key);
        if (impl_->ini.SetValue(s.c_str(), k.c_str(), format_number(value).c_str()) >= 0)
            impl_->dirty = true;
    } catch (...) {
    }
}

std::string IniStore::text() const {
    std::string out;
    try {
        if (impl_ && impl_->ini.Save(out, false) < 0) out.clear();
    } catch (...) {
        out.clear();
    }
    return out;
}

// Text over the size limit counts as empty. The store is dirty afterwards, but without an earlier
// open there is no target and close writes nothing.
void IniStore::set_text(std::string_view text) {
    try {
        if (!impl_) impl_ = std::make_unique<Impl>();
        impl_->load(text.size() <= kMaxFileBytes ? text : std::string_view());
        impl_->dirty = true;
    } catch (...) {
        if (impl_) impl_->load({});
    }
}

int IniStore::section_count() const {
    if (!impl_) return 0;
    try {
        CSimpleIniCaseA::TNamesDepend sections;
        impl_->ini.GetAllSections(sections);
        return int(sections.size());
    } catch (...) {
        return 0;
    }
}

int IniStore::key_count() const {
    if (!impl_) return 0;
    try {
        CSimpleIniCaseA::TNamesDepend sections;
        impl_->ini.GetAllSections(sections);
        int n = 0;
        for (const auto& s : sections) n += impl_->ini.GetSectionSize(s.pItem);
        return n;
    } catch (...) {
        return 0;
    }
}

// False means either that nothing was open or that the write failed.
bool IniStore::close() {
    if (!impl_ || !impl_->is_open) return false;
    bool ok = true;
    // Reading needs no write: the file on disk already holds what was read.
    if (impl_->dirty) ok = write_text_file_atomic(impl_->file, text());
    // The store is emptied whatever the outcome, so a failed write cannot be retried by calling
    // close again; the caller must still have the values.
    impl_->load({});
    impl_->file.clear();
    impl_->is_open = false;
    impl_->dirty = false;
    return ok;
}

FileRead read_whole_file(const std::filesystem::path& file) {
    FileRead r;
    // Clears the text as well, so a partly read file never reaches the caller.
    auto fail = [&r](std::string why) {
        r.status = FileRead::Status::unreadable;
        r.text.clear();
        r.error = std::move(why);
        return r;
    };
    try {
        std::error_code ec;
        const auto st = std::filesystem::status(file, ec);
        // Tested before ec, because a missing file may also set ec and is not an error here.
        if (st.type() == std::filesystem::file_type::not_found) return r;
        if (ec) return fail(ec.message());
        // Links are followed, so a link to a regular file passes. Folders and pipes stop here,
        // before fopen could wait on a pipe.
        if (!std::filesystem::is_regular_file(st)) return fail("not a regular file");
        const auto size = std::filesystem::file_size(file, ec);
        if (ec) return fail(ec.message());
        if (size > kMaxFileBytes) return fail("larger than 16 MB");
        std::FILE* in = std::fopen(file.c_str(), "rb");
        if (!in) return fail(std::generic_category().message(errno));
        r.text.resize(size_t(size));
        const size_t got = std::fread(r.text.data(), 1, r.text.size(), in);
        // A file that grew since its size was taken is read no further than that size.
        const bool bad = std::ferror(in) != 0;
        // Saved before fclose, which may change errno.
        const int err = errno;
        std::fclose(in);
        if (bad) return fail(std::generic_category().message(err));
        // If the file shrank after its size was taken, the unread tail is cut off.
        r.text.resize(got);
        r.status = FileRead::Status::ok;
        return r;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
}

// Missing and unreadable look the same to the caller; an empty file gives an empty string. Use
// read_whole_file where the difference matters.
std::optional<std::string> read_text_file(const std::filesystem::path& file) {
    FileRead r = read_whole_file(file);
    if (r.status != FileRead::Status::ok) return std::nullopt;
    return std::move(r.text);
}

bool parse_ini_number(std::string_view text, double& out) {
    return parse_number(text, out);
}

// Makes a rename in this folder last through a power cut. Failure is ignored: the file itself is
// already in place by then.
void sync_folder(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string ini_text_problem(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return "holds NUL bytes";
    auto trimmed = [](std::string_view l) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ' || l.back() == '\t'))
            l.remove_suffix(1);
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
        return l;
    };
    for (std::size_t n = 1; !text.empty(); ++n) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') continue;
        const std::size_t eq = line.find('=');
        double v = 0;
        // The split is at the first equals sign, so a=1=2 leaves 1=2, which is no number. A line
        // starting with the sign has no key.
        if (eq == std::string_view::npos || eq == 0 || !parse_number(line.substr(eq + 1), v))
            return "holds a line that is not a number at line " + std::to_string(n);
    }
    return {};
}

// The loader refuses a whole text over one NUL, so dropping just the lines that hold one saves the
// others: of three lines with a NUL in the second, the first and third remain.
std::string without_nul_lines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line =
            text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        if (line.find('\0') == std::string_view::npos) out.append(line);
        text.remove_prefix(line.size());
    }
    return out;
}

// Tries the plain stamped name, then endings -2, -3 and so on, so earlier copies are not
// overwritten. A dangling link also counts as a taken name.
std::filesystem::path aside_path(const std::filesystem::path& file, const std::string& stamp) {
    const std::string base = file.filename().string() + ".damaged-" + stamp;
    std::filesystem::path p = file.parent_path() / base;
    std::error_code ec;
    // A name that cannot even be looked up ends the search; the move then fails and says so.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(p, ec)); ++n)
        p = file.parent_path() / (base + "-" + std::to_string(n));
    return p;
}

KeptFile read_keeping_damaged(const std::filesystem::path& file, const std::string& stamp) {
    KeptFile k;
    FileRead r = read_whole_file(file);
    if (r.status == FileRead::Status::missing) return k;
    if (r.status == FileRead::Status::ok) {
        k.problem = ini_text_problem(r.text);
        k.found = k.problem.empty() ? KeptFile::Found::whole : KeptFile::Found::damaged;
        // The text is moved out only when whole. A damaged text must stay intact in r, since the
        // copy set aside is made from it below, NUL bytes included.
        k.text = k.problem.empty() ? std::move(r.text) : without_nul_lines(r.text);
        if (k.found == KeptFile::Found::whole) return k;
        k.aside = aside_path(file, stamp);
        // The damaged original stays where it is; only a copy goes aside.
        k.kept = write_text_file_atomic(k.aside, r.text);
    } else {
        k.found = KeptFile::Found::unreadable;
        k.problem = "could not be read: " + r.error;
        k.aside = aside_path(file, stamp);
        std::error_code ec;
        // Contents that cannot be read cannot be copied, so the file itself is moved. That needs
        // rights on the folder, not on the file, and frees the old name.
        std::filesystem::rename(file, k.aside, ec);
        k.kept = !ec;
        if (k.kept) sync_folder(file.parent_path());
    }
    // A caller can thus rely on a non-empty aside path naming a file that was really kept.
    if (!k.kept) k.aside.clear();
    return k;
}

// For leaderboards.ini this is .leaderboards.ini.tmp- and mkstemp then fills in six more
// characters.
std::string temp_file_prefix(const std::filesystem::path& file) {
    // Built up in place: g++ 12 warns of a false overlap in "." + std::string&&.
    std::string prefix = ".";
    prefix += file.filename().string();
    prefix += ".tmp-";
    return prefix;
}

bool write_text_file_atomic(const std::filesystem::path& file, std::string_view text) {
    try {
        if (file.filename().empty()) return false;
        std::filesystem::path dir = file.parent_path();
        if (dir.empty()) dir = ".";
        // The temporary file sits beside the target so the rename never crosses file systems.
        std::string name = temp_file_prefix(file) + "XXXXXX";
        std::string temp = (dir / name).string();
        int fd = ::mkstemp(temp.data());
        if (fd < 0) return false;
        // The data must be on disk before the rename; otherwise a power cut could leave the final
        // name on an incomplete file.
        bool ok = write_all(fd, text) && ::fsync(fd) == 0;
        // Close runs even after a failed write, so the descriptor is not leaked, and its own error
        // counts too.
        ok = (::close(fd) == 0) && ok;
        // The rename replaces the target in one step, so a reader sees the old text or the new.
        // The result carries the owner-only mode mkstemp gives, not the old file's.
        if (ok) ok = std::rename(temp.c_str(), file.c_str()) == 0;
        if (!ok) {
            ::unlink(temp.c_str());
            return false;
        }
        sync_folder(dir);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace platform
