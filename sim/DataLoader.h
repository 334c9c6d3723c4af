#pragma once
#include "MibSchema.h"
#include "MibStore.h"

#include <string>
#include <vector>

namespace qrxsim {

// Reads the device data directory: every GROUP.schema (in name order) and
// the GROUP.snmprec beside it. Faults name the file and line.
class DataLoader {
public:
    static bool LoadSchema(const std::string& dir, MibSchema& schema, std::string& error);
    static bool LoadValues(const std::string& dir, MibStore& store, std::string& error);
    // One .snmprec file: "OID|TAG|VALUE" lines, "#" comments, blank lines.
    static bool LoadSnmprec(const std::string& path, MibStore& store, std::string& error);

private:
    static std::vector<std::string> Files(const std::string& dir, const std::string& extension);
};

} // namespace qrxsim
