#include "app/CTARNToolApp.h"
#include "platform/ui/Application.h"

// The one application object, made before the framework starts.
CTARNToolApp theApp;

int main(int argc, char** argv) {
    ui::Application framework(argc, argv);
    theApp.InitInstance();
    return theApp.ExitInstance();
}
