/*
 * Starts the filter window as a standalone tool with the funnel icon.
 */
#include "toolkit/widgets/RunTool.h"
#include "tools/filter/frmHaupt.h"

int main(int argc, char* argv[]) {
  return zalvero::RunToolWindow<zalvero::frmHaupt>(argc, argv, zalvero::IconMark::kFunnel);
}
