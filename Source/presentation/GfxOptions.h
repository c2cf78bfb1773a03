// The graphics options and their file.
#pragma once

void GfxOptions_Load();
