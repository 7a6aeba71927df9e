#include "engine/platform/services/http_fetch.hpp"

#include "engine/platform/native/shared_library.hpp"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// lib/suitup beside the program's bin/ folder (as installed, and the build tree's app/), then the
// build tree's lib/suitup, for the build's tests and tools. A path, never a bare name, so no
// search path or current folder decides which file is loaded.
std::unique_ptr<native::SharedLibrary> OpenModule() {
    std::vector<fs::path> places;
    std::error_code ec;
    const auto program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) places.push_back(program.parent_path().parent_path() / "lib" / "suitup");
    places.emplace_back(SUITUP_BUILD_MODULE_DIR);
    for (const auto& place : places) {
        const auto file = (place / kHttpModuleFile).lexically_normal();
        if (fs::exists(file, ec)) return std::make_unique<native::SharedLibrary>(file.string());
    }
    return std::make_unique<native::SharedLibrary>(
        (places.front() / kHttpModuleFile).lexically_normal().string());
}

} // namespace

HttpFetchResult HttpFetch(const WebUrl& url, std::chrono::milliseconds timeout) {
    static const auto module = OpenModule();
    static const auto fetch = module->Find<HttpFetchFunction>(kHttpFetchSymbol);
    HttpFetchResult result;
    if (!module->Loaded()) {
        result.error = module->Failure();
    } else if (!fetch) {
        result.error = module->File() + " is from another build of the program";
    } else {
        fetch(url, timeout, result);
    }
    return result;
}

} // namespace engine
