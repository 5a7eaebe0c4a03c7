// Find: the port that appears while the user plugs the adapter in.

#include "link/port_watch.h"

#include <gtest/gtest.h>

using namespace skarvion;

TEST(PortWatch, FindsThePortThatAppears) {
    using Ports = std::vector<std::string>;
    const struct {
        const char* name;
        std::vector<Ports> lists; // the system's list, poll by poll
        std::optional<std::string> found;
    } cases[] = {
        {"plugged in", {{"ttyS0"}, {"ttyS0"}, {"ttyS0", "ttyUSB0"}}, "ttyUSB0"},
        {"unplugged and plugged in again",
         {{"ttyS0", "ttyUSB0"}, {"ttyS0"}, {"ttyS0", "ttyUSB0"}},
         "ttyUSB0"},
        {"unplugged only", {{"ttyS0", "ttyUSB0"}, {"ttyS0"}, {"ttyS0"}}, std::nullopt},
        {"nothing changes", {{"ttyS0"}, {"ttyS0"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PortWatch watch(c.lists.front());
        std::optional<std::string> found;
        for (std::size_t i = 1; i < c.lists.size() && !found; ++i)
            found = watch.update(c.lists[i]);
        EXPECT_EQ(found, c.found);
    }
}
