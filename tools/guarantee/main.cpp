/*
 * Runs the guarantee-system window as the program, marked with the shield icon.
 */
#include "toolkit/widgets/RunTool.h"
#include "tools/guarantee/frmTool.h"

int main(int argc, char* argv[]) {
  return zalvero::RunToolWindow<zalvero::frmTool>(argc, argv, zalvero::IconMark::kShield);
}
