// Stands in for the game's gm.exe in the starter's program test: each start
// adds to a note beside itself the folder it ran in, one line each.
#include <climits>
#include <fstream>
#include <string>
#include <unistd.h>

int main() {
    char self[PATH_MAX] = {};
    char cwd[PATH_MAX] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) < 0 || !getcwd(cwd, sizeof cwd))
        return 1;
    std::string folder(self);
    folder.erase(folder.rfind('/'));
    std::ofstream(folder + "/gm-started.txt", std::ios::app) << cwd << '\n';
    return 0;
}
