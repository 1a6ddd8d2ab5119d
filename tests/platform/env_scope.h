/*
 * Each set() notes the variable's present state in a list before changing it, and the destructor
 * undoes that list.
 */
#pragma once
// Sets (or unsets, with nullptr) environment variables for one test and restores them after.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vesparin::test {

class EnvScope {
public:
    EnvScope() = default;
    EnvScope(const char* name, const char* value) { set(name, value); }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;
    ~EnvScope() {
        // Newest first, so a variable set twice ends at its oldest state: unset, then A, then B
        // goes back to A and then to unset.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
    }
    EnvScope& set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // A copy, since setenv may invalidate what getenv returned; nullopt means the variable was
        // not set, which is not the same as empty.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
        return *this;
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace vesparin::test
