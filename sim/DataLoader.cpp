/*
 * Loads a device data directory in two passes. The schema comes from every .schema file, then
 * values come from every .snmprec file. Each list is sorted by path, and values then fill
 * index-derived columns of every table. The first failure stops loading and leaves a message
 * naming the file, plus the line number for value lines, in error.
 */
#include "DataLoader.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace qrxsim {

namespace fs = std::filesystem;

std::vector<std::string> DataLoader::Files(const std::string& dir, const std::string& extension) {
    std::vector<std::string> out;
    std::error_code ec;
    // The error_code overload makes an unreadable directory yield an empty list instead of
    // throwing.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == extension)
            out.push_back(e.path().string());
    // Directory iteration order is unspecified, so sorting makes the load order repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

bool DataLoader::LoadSchema(const std::string& dir, MibSchema& schema, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = dir + ": no such data directory";
        return false;
    }
    auto files = Files(dir, ".schema");
    if (files.empty()) {
        error = dir + ": no .schema files";
        return false;
    }
    for (const auto& f : files)
        if (!schema.LoadFile(f, error))
            return false;
    // Finish runs once, after every schema file has been read.
    return schema.Finish(error);
}

bool DataLoader::LoadValues(const std::string& dir, MibStore& store, std::string& error) {
    for (const auto& f : Files(dir, ".snmprec")) {
        // Each values file needs a schema file with the same stem, so "ports.snmprec" needs
        // "ports.schema".
        fs::path schemaPath = fs::path(f).replace_extension(".schema");
        std::error_code ec;
        if (!fs::exists(schemaPath, ec)) {
            error = f + ": no " + schemaPath.filename().string() + " beside it";
            return false;
        }
        if (!LoadSnmprec(f, store, error))
            return false;
    }
    // Columns that repeat the index need not be spelt out in the data.
    for (auto& t : store.Schema().Tables())
        for (auto& [index, row] : store.Table(t.get())->rows)
            MibStore::FillFromIndex(*t, index, row);
    return true;
}

bool DataLoader::LoadSnmprec(const std::string& path, MibStore& store, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        error = path + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // Dropping a trailing carriage return lets files with Windows line endings parse like the
        // rest.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        size_t bar1 = line.find('|');
        // When the first bar is missing, npos carries into bar2, so one check rejects lines with
        // fewer than two bars.
        size_t bar2 = bar1 == std::string::npos ? bar1 : line.find('|', bar1 + 1);
        if (bar2 == std::string::npos)
            return fail("expected OID|TAG|VALUE");
        std::string_view oidText(line.data(), bar1);
        std::string_view tagText(line.data() + bar1 + 1, bar2 - bar1 - 1);
        // The value is everything after the second bar, so further '|' characters stay part of it.
        std::string_view valueText(line.data() + bar2 + 1, line.size() - bar2 - 1);
        auto oid = ParseOid(oidText);
        if (!oid)
            return fail("bad OID \"" + std::string(oidText) + "\"");
        // A trailing 'x' on the tag marks hex-encoded value text: "4x" gives tag 4 with hex set.
        bool hex = !tagText.empty() && tagText.back() == 'x';
        if (hex)
            tagText.remove_suffix(1);
        int tag = -1;
        auto [p, ec] = std::from_chars(tagText.data(), tagText.data() + tagText.size(), tag);
        // The tag must be all digits: for "4a", from_chars stops early and the line is refused. A
        // fully parsed number that ValueTypeFromTag does not know is refused too.
        auto type = (ec == std::errc() && p == tagText.data() + tagText.size()) ? ValueTypeFromTag(tag)
                                                                                : std::nullopt;
        if (!type)
            return fail("unknown type tag \"" + std::string(line.substr(bar1 + 1, bar2 - bar1 - 1)) + "\"");
        std::string why;
        auto value = ParseValueText(*type, hex, valueText, why);
        if (!value)
            return fail(why);
        // The string_views point into line, which stays unchanged until the next getline, so they
        // are still valid when used here.
        if (!store.Put(*oid, std::move(*value), why))
            return fail(why);
    }
    return true;
}

} // namespace qrxsim
