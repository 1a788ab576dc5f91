// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the game's gm.exe in the tests: each start adds to a note
// beside itself the folder it ran in, with its arguments after tabs, one line
// each. While a file gm-stay.txt lies beside it, it keeps running, as the game
// would. A gm-exit-code.txt beside it makes it end at once, with that code
// (or, holding "crash", killed by a signal); a gm-writes.txt is what it writes
// over options.ini in its folder as it ends, in place, as the game writes its
// settings.
#include <chrono>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

int finish(const std::string& folder) {
    if (std::filesystem::exists(folder + "/gm-writes.txt"))
        std::ofstream("options.ini", std::ios::binary | std::ios::trunc)
            << contents(folder + "/gm-writes.txt");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    char self[PATH_MAX] = {};
    char cwd[PATH_MAX] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) < 0 || !getcwd(cwd, sizeof cwd))
        return 1;
    std::string folder(self);
    folder.erase(folder.rfind('/'));
    {
        std::ofstream note(folder + "/gm-started.txt", std::ios::app);
        note << cwd;
        for (int i = 1; i < argc; ++i)
            note << '\t' << argv[i];
        note << '\n';
    }
    if (std::filesystem::exists(folder + "/gm-exit-code.txt")) {
        const std::string code = contents(folder + "/gm-exit-code.txt");
        finish(folder);
        if (code.rfind("crash", 0) == 0)
            kill(getpid(), SIGKILL);
        return std::atoi(code.c_str());
    }
    while (std::filesystem::exists(folder + "/gm-stay.txt"))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return finish(folder);
}
