#pragma once

// The program: sets the title, creates the main window, runs the event loop.
int Project1(int argc, char **argv);
