// The front end's steps: banner, argument check and the final output check.
#pragma once

void print_banner();

// Sets path to the single argument, or prints the usage text and ends the
// process with status 1 when there is not exactly one.
void parse_arguments(const char *&path, int argc, char **argv);

// Holds all of standard output back and writes it in one go at exit; a
// failed write then ends the process with status 1.
void hold_output_until_exit();
