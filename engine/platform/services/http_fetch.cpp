#include "engine/platform/services/http_fetch.hpp"

#include "engine/platform/native/shared_library.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// $SUITUP_MODULE_DIR when set (the build's tests, whose programs live elsewhere), else lib/suitup
// beside the program's bin/ folder (as installed, and the build tree's app/). A path, never a
// bare name, so no search path or current folder decides which file is loaded; no build folder
// is compiled in, so an installed tree runs wherever it is moved.
std::unique_ptr<native::SharedLibrary> OpenModule() {
    std::vector<fs::path> places;
    if (const char* dir = std::getenv("SUITUP_MODULE_DIR"); dir != nullptr && *dir != '\0')
        places.emplace_back(dir);
    std::error_code ec;
    const auto program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) places.push_back(program.parent_path().parent_path() / "lib" / "suitup");
    if (places.empty()) places.emplace_back(fs::path("/") / "lib" / "suitup"); // no /proc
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
