// ShellComponents: registers the shell's and the free-roam overlay's component types that panel
// layouts attach by name ("components": ["MsgPanel"]). Call once at start-up, before any layout
// is loaded.
#pragma once

namespace mc {

void registerShellComponents();

}  // namespace mc
