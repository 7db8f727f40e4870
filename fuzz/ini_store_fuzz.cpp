// Feeds arbitrary bytes to the ini store as a file's text and checks what must always hold.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/ini_store.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// Every key of the written text reads back as the default or as a finite number.
void check_reads(const platform::IniStore& s, std::string_view text) {
    std::string section;
    size_t at = 0;
    int keys = 0;
    while (at < text.size() && keys < 64) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
        } else if (size_t eq = line.find('='); eq != std::string_view::npos) {
            std::string key(line.substr(0, eq));
            double v = s.read(section, key, -12345.5);
            check(v == -12345.5 || std::isfinite(v));
            ++keys;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::IniStore s;
    s.set_text(text);
    const std::string once = s.text();
    check_reads(s, once);

    // What the store writes, it reads back the same way.
    platform::IniStore t;
    t.set_text(once);
    check(t.text() == once);
    check(t.section_count() == s.section_count());
    check(t.key_count() == s.key_count());

    // A number written into whatever the file held reads back bit for bit.
    double v = 0;
    if (size >= sizeof v) std::memcpy(&v, data, sizeof v);
    if (std::isfinite(v)) {
        t.write("fuzz", "value", v);
        double got = t.read("fuzz", "value", 0);
        check(std::memcmp(&got, &v, sizeof v) == 0);
        platform::IniStore u;
        u.set_text(t.text());
        got = u.read("fuzz", "value", 0);
        check(std::memcmp(&got, &v, sizeof v) == 0);
    }
    return 0;
}
