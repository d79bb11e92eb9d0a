// Stands in for the component-base editor: appends its arguments as one line to
// $EDITORSTUB_DIR/starts, then runs until $EDITORSTUB_DIR/stop exists (at most 30 s).
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char **argv)
{
    const char *dir = std::getenv("EDITORSTUB_DIR");
    if (!dir)
        return 2;
    const std::string folder(dir);
    {
        std::ofstream starts(folder + "/starts", std::ios::app);
        for (int i = 1; i < argc; ++i)
            starts << (i > 1 ? " " : "") << argv[i];
        starts << '\n';
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        if (std::ifstream(folder + "/stop").good())
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 1;
}
