#include "engine/scene/runtime.h"

int main() {
  Kavento::Application::QuitOnSignals();
  Kavento::Runtime runtime;
  runtime.Run();
}
