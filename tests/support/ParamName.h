#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// A readable name for one case of a parametrised test, so that ctest lists
// "Suite/Test/InnerTpidPadded" rather than the case's bytes: the parts
// joined by "_", "." written "_", any other character a test name cannot
// hold written "x" and its code in hex ("-" is "x2D"), an empty part
// written "empty".
//
//   INSTANTIATE_TEST_SUITE_P(Masks, NetMaskCheck, ::testing::Values(...),
//       [](const auto& info) { return ParamName({info.param.text}); });
inline std::string ParamName(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) {
        if (!out.empty())
            out += '_';
        if (part.empty())
            out += "empty";
        for (char c : part) {
            const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (word) {
                out += c;
            } else if (c == '.' || c == '_') {
                out += '_';
            } else {
                // Other characters by their code, so that "1 0" and "1-0" stay apart.
                constexpr char hex[] = "0123456789ABCDEF";
                out += 'x';
                out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                out += hex[static_cast<unsigned char>(c) & 0xF];
            }
        }
    }
    return out;
}
