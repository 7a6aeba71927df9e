#include "engine/platform/native/shared_library.hpp"

#include "engine/core/log.hpp"

#include <dlfcn.h>
#include <utility>

namespace engine::native {

SharedLibrary::SharedLibrary(std::string file) : file_(std::move(file)) {
    // RTLD_LOCAL: what the library pulls in stays its own; a library that needs this one
    // (SDL2_ttf needs SDL2) finds it again by its file name.
    handle_ = ::dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        // dlerror() names the file: "<file>: cannot open shared object file: ...".
        failure_ = why ? fmt::format("{}; is it installed?", why)
                       : fmt::format("{} could not be loaded; is it installed?", file_);
    }
}

void* SharedLibrary::FindSymbol(const char* name) const {
    if (!handle_) return nullptr;
    void* symbol = ::dlsym(handle_, name);
    if (!symbol) log::Warning("{} lacks {} (an older release?)", file_, name);
    return symbol;
}

} // namespace engine::native
