#pragma once
// Registers the project file extension for the current user.
void registerProjectFileType();
