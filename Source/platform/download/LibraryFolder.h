// Where the shared library that holds this code lies.
#pragma once

#include <string>

/// Ends in a slash, and stays right when the program changes its current folder.
const std::string& Library_GetFolder();
