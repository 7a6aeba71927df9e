/*
 * Makes one uniquely named folder and remembers it, so that the destructor can delete it.
 */
#include "temporary_profile.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fmt/format.h>
#include <system_error>

namespace app {

TemporaryProfile::~TemporaryProfile() {
    std::error_code ec;
    // The error_code overload reports a failed removal in `ec`, where the other would throw out of
    // a destructor.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

std::filesystem::path TemporaryProfile::Make(const std::string& prefix, std::string& error) {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // mkdtemp overwrites the six X's in place, so it needs this writable string.
    std::string name = (base / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(name.data())) {
        error = fmt::format("cannot make a profile folder in '{}': {}", base.string(),
                            std::strerror(errno));
        return {};
    }
    folder_ = name;
    return folder_;
}

} // namespace app
