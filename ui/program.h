// SPDX-FileCopyrightText: 2026 The morvadel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program from its command line to its closed window, in the library
// so that the start-up benchmark's probe runs the very program users get.
#include "commandline.h"

#include <memory>

class QMessageBox;

namespace Program {

// Answers the command line in the terminal, or opens the window and
// runs until it is closed; returns the exit status.
int run(int argc, char **argv);

// The message box that shows an answer where it would reach no one
// written: a long one for scripts behind its summary, in the box's
// details, which scroll; one in columns (the help) in a font of fixed
// pitch, which lines them up.
std::unique_ptr<QMessageBox> answerBox(const CommandLine::Answer &answer);

} // namespace Program
