#pragma once

// Sends the edit constraint's refusals (" Please enter a number between 1 and
// 4094!") through the program's dialog seam, so they are logged and scripted
// like every other box. The bindings install it when they are created.
void InstallConstraintReporter();
