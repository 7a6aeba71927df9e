// The command line's parser on any arguments (the input split at zero bytes): no crash, no
// sanitizer report, and a refusal always has a message to print.
#include "app/options.hpp"
#include "fuzz/fuzz_check.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        args.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    if (input.empty()) args.clear(); // no arguments at all
    const app::CommandLine line = app::ParseCommandLine(args);
    if (const auto* error = std::get_if<app::CommandLineError>(&line))
        fuzz::Check(!error->message.empty(), "a refusal has a message");
    if (const auto* help = std::get_if<app::HelpRequest>(&line))
        fuzz::Check(!app::Usage(help->topic).empty(), "every help topic has a text");
    return 0;
}
