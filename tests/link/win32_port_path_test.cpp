/*
 * Checks how Win32PortPath turns a user's port name into a device path: a COM name from COM1 to
 * COM256 in any letter case, or a path already starting with the device prefix, is accepted. Every
 * other name is expected to give an empty path.
 */
#include "link/win32_serial_connection.h"

#include <gtest/gtest.h>

using namespace skarvion;

TEST(Win32PortPath, NamesAComPortOrADevicePathButNeverAFile) {
    const struct {
        const char* name;
        const wchar_t* path;
    } cases[] = {
        {"COM3", L"\\\\.\\COM3"},
        {"com12", L"\\\\.\\com12"},
        {"\\\\.\\COM12", L"\\\\.\\COM12"},
        {"COM256", L"\\\\.\\COM256"},
        {"\\\\.\\CNCA0", L"\\\\.\\CNCA0"}, // a virtual port by its device path
        {"COM0", L""},
        {"COM", L""},
        {"COM1234", L""},
        {"COM3.txt", L""},
        {"site.SK2050", L""},
        {"C:\\projects\\COM1", L""},
        {"\\\\.\\", L""},
        {"", L""},
    };
    // The name is streamed with each failure, so a failing case shows which input it was.
    for (const auto& c : cases)
        EXPECT_EQ(Win32PortPath(c.name), std::wstring(c.path)) << c.name;
}
