/*
 * Starts the combinations tool window with the kPair icon mark.
 */
#include "toolkit/widgets/RunTool.h"
#include "tools/combinations/frmTool.h"

int main(int argc, char* argv[]) {
  return zalvero::RunToolWindow<zalvero::frmTool>(argc, argv, zalvero::IconMark::kPair);
}
