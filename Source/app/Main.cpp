/*
 * Runs the application from start-up to exit; ExitInstance gives the exit code even when
 * InitInstance fails and the main loop is skipped.
 */
#include "app/App.h"

#include <vector>

int main(int argc, char** argv)
{
    CGameApp app;
    if (app.InitInstance(std::vector<std::string_view>(argv + 1, argv + argc)))
        app.Run();
    return app.ExitInstance();
}
