/*
 * Prepares the texts, then either exits with the command line's answer or runs the application.
 */
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "app/VelmoraApp.h"

int main(int argc, char** argv) {
  velmora::startup::prepareTexts();
  if (const auto status = velmora::answerCommandLine(argc, argv)) return *status;
  return velmora::VelmoraApp::create()->run(argc, argv);
}
