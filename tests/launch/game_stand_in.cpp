// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the game's gm.exe in the starter's program test: each start
// adds to a note beside itself the folder it ran in, one line each. While a
// file gm-stay.txt lies beside it, it keeps running, as the game would.
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

int main() {
    char self[PATH_MAX] = {};
    char cwd[PATH_MAX] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) < 0 || !getcwd(cwd, sizeof cwd))
        return 1;
    std::string folder(self);
    folder.erase(folder.rfind('/'));
    std::ofstream(folder + "/gm-started.txt", std::ios::app) << cwd << '\n';
    while (std::filesystem::exists(folder + "/gm-stay.txt"))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 0;
}
