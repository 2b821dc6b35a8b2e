// SPDX-License-Identifier: MIT
#include "ui/main/form1.h"
#include "ui/toolkit/program.h"

// Hands Form1 to the toolkit's RunProgram, whose result becomes the exit status.
int main(int argc, char* argv[]) {
    return ulmero::toolkit::RunProgram<ulmero::Form1>(argc, argv, ULMERO_APP_ID, ulmero::Form1::FontStandIns());
}
